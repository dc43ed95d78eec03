#pragma once
// Two-terminal components: resistors, capacitors, sources, meters, diodes, filters…
#include "objet.h"

#include <QString>
#include <array>
#include <cstdint>

enum gDipole : TOrdinalModele {
    dR,
    dC,
    dL,
    dGT,
    dGC,
    dAm,
    dVm,
    dQuartz,
    dSwitch,
    dBat,
    dDiode,
    dZener,
    dGTO,
    dLed,
    dinterC,
    dPhotoDiode,
    dVaricap,
    dLampe,
    dFilter,
    dVCO,
    dAmpli,
    dMotor,
    dNot,
    dGTac
};
constexpr int NbModelesDipole = 24;

enum gFiltre : uint8_t { pBas, pBande, pHaut, cBande };
constexpr int NbFiltres = 4;

// Default label of each model.
extern const std::array<QString, NbModelesDipole> PrefixeDipole;
// The filter's name in the three LaTeX dialects.
extern const QString NomFiltre[NbFiltres];

// Range-checked views of the tables: a value read from a file may lie outside them.
bool ModeleConnu(int m); // ModeleValide(Un_dipole, m)
QString PrefixeDe(int m); // empty for an unknown model

class TDipole : public TObjet {
public:
    // A new dipole with the kind's default options from the settings file.
    explicit TDipole(gDipole ModeleD);
    // A resistor labelled "R" that reads no defaults (file loading, copy buffer).
    static TDipole *CreateSimple();

    QString NomClasse() const override { return QStringLiteral("TDipole"); }

    void Assign(const TObjet &Source) override;
    QString getCodeBorne(indexBornes i) override;
    TPointF getBorne(indexBornes i) const override;
    Torientation getOrientation(indexBornes i) const override;
    void Affiche(TAlphaColor couleur) override;
    void EcritLatex() override;
    QString DessineCircuitikz() override;
    QString TexteCircuitikz(int j) override;
    QString TexteIEC(int j) override;
    void EcritFichier(TMemIniFile &F, int index) override;
    void LitFichier(TMemIniFile &F, const QString &s) override;
    void EcritDefault() override;

    gDipole Modele = dR;
    bool variable = false;
    bool zigzag = false;
    bool inverseTension = false;
    bool inverseCourant = false;
    QString tension;
    QString courant;
    gFiltre filtre = pBas;

    // Distances of terminal 1 and terminal 2 from the position along the axis.
    float Distance1() const;
    float Distance2() const;
    // The model and filter name a symbol LaTeX knows.
    bool SortieLatexConnue() const;
    // Where the arrow heads point, as pst-circ draws them from its options: every picture
    // and the screen follow it.
    bool TensionVersBorne2() const;
    bool CourantVersBorne2() const { return inverseCourant; }
    // Where pst-circ sets one of its texts, upright: `decalage` cm left of the way from terminal 1
    // to terminal 2 (right when negative) on the page, whatever the symbol's scale, centred there
    // (`course` 0) or running from there leftward (-1, \llap) or rightward (+1, \rlap).
    struct TTextePst {
        double decalage = 0;
        int course = 0;
    };
    // What its pst-circ line draws, known before it is written: the points its symbol lies
    // between (its own terminals when it stands between them, else its nodes; a free terminal's
    // node is made on it), the scale of the symbol, whether it stands between its terminals, and
    // where its texts go: the name beside the middle of the symbol (on it when `decalage` is 0),
    // the voltage's text there too, the current's beside its arrow.
    struct TPiecePst {
        TPointF bout1, bout2;
        double echelle = 1;
        double demiCorps = 0; // half the symbol's length at scale 1, in cm; 0 when not known
        bool entreBornes = false;
        TTextePst nom, tension, courant;
    };
    TPiecePst PiecePst() const;

private:
    TDipole(); // CreateSimple
    int angleNormal() const { return AngleModulo8(Fangle); }

    // The head of a CircuiTikZ or IEC path piece entered at terminal j: marks the dipole as
    // written and gives both terminals their nodes; false when no piece follows, else j is
    // made 1 or 2.
    bool DebutPiece(int &j);
    // `avant` + the label key for its left (`gauche`) or right side of the path + the label + `fin`.
    void FlecheCourantApart(const QString &avant, const QString &gauche, const QString &droite,
                            const QString &fin = QString()) const;
    // The label of a current arrow laid apart stands left of the way from terminal 1 to terminal 2
    // (a free terminal counts its node as made on it).
    bool CourantApartAGauche() const;

    // Screen symbols.
    void trace(float u1, float v1, float u2, float v2) const;
    void texte(float u, float v, const QString &s) const;
    void DessineResistance(bool zig);
    void DessineCondensateur(bool quartz);
    void DessineBobine();
    void DessineSourceTension();
    void DessineSourceCourant();
    void DessineCercleTexte(const QString &S);
    void DessineInterrupteur();
    void DessineBatterie();
    void DessineDiode();
    void DessineLampe();
    void DessineBoite(const QString &S);
    void DessineNot();
    void DessineFlecheCourant();
    void DessineFlecheTension();
    void DessineFleches();
    void Recentre();
};
