#pragma once
// Three-terminal elements: op-amps, transistors, potentiometers, changeover switches,
// mixers, circulators and the two-input logic gates.
#include "fabrique.h"
#include "objet.h"

enum gTripole : TOrdinalModele {
    AO,
    tnpn,
    tpnp,
    tpotar,
    tSwitch,
    tMixer,
    tCirculator,
    tAND,
    tOR,
    tNAND,
    tNOR,
    tXOR
};
constexpr int NbModelesTripole = 12;
// The logic gates close the enumeration; their tables are indexed from tAND.
constexpr int NbPortes = NbModelesTripole - tAND;

enum gTransistor { tBipolaire, tFet, tMos, tigbt, tPhoto };
constexpr int NbTransistors = 5;

enum gDroiteGauche { aDroite, aGauche, aCentre };
constexpr int NbDroiteGauche = 3;

class TTripole : public TObjet {
public:
    // A new tripole with the kind's default options from the settings file (the tools' constructor).
    explicit TTripole(gTripole ModeleT);
    static TTripole *Create(gTripole ModeleT) { return new TTripole(ModeleT); }
    // An op-amp with every option clear, reading nothing (file loading and copies).
    static TTripole *CreateSimple();

    QString NomClasse() const override { return QStringLiteral("TTripole"); }

    void Assign(const TObjet &Source) override;
    QString getCodeBorne(indexBornes i) override;
    TPointF getBorne(indexBornes i) const override;
    Torientation getOrientation(indexBornes i) const override;
    bool Atracer() const override;
    void Affiche(TAlphaColor couleur) override;
    void EcritLatex() override;
    QString DessineCircuitikz() override;
    QString TexteCircuitikz(int j) override;
    QString DessineIEC() override;
    // The way from terminal j's node to the terminal (JambeIEC), once; the tripole itself is left out.
    QString TexteIEC(int j) override;
    void EcritFichier(TMemIniFile &F, int index) override;
    void LitFichier(TMemIniFile &F, const QString &S) override;
    float Proche(float Xs, float Ys) const override;
    void EcritDefault() override;
    bool EstPorteLogique() const override;

    gTripole Modele = AO;
    gTransistor ModeleTransistor = tBipolaire;
    bool inversion = false;
    bool alimentation = false;
    bool ideal = false;
    bool zigzag = false;
    bool french = false;
    bool SortieEnHaut = false;
    gDroiteGauche DroiteGauche = aDroite;
    bool inputArrow = false;
    bool withDiode = false;
    bool BorneATracer[5] = {false, false, false, false, false}; // entries 1 to 4 are used

private:
    struct Simple {};
    explicit TTripole(Simple);

    bool modeleValide() const { return ModeleValide(Un_tripole, Modele); }
    bool estTransistor() const { return Modele == tnpn || Modele == tpnp; }
    // The transistor kind, a kind outside the enumeration counting as bipolar.
    gTransistor transistor() const;
    // Offset of terminal i in the element's own frame; false for a number other than 1 to 3.
    bool decalageBorne(indexBornes i, TPointF &d) const;
    // A point's offset from the position, turned back into the element's own frame.
    TPointF DansRepere(TPointF p) const;
    // The node-name stem: the base name with only what pst-circ takes in a node name, starting
    // with a letter; as a gate's label it is also typeset as text, so without _ and ^ then.
    QString stemNoeud(bool texte);
    // Gives terminal i a node at its point, named by its code, when it has none.
    void DonneNoeud(indexBornes i, bool ecritPnode);

    // Screen symbols.
    void DessineAO();
    void DessineTransistor();
    void DessinePotentiometre();
    void DessineInverseur();
    void DessineMelangeur();
    void DessineCirculateur();
    void DessinePorte();

    // pst-circ pieces.
    QString OptionsPst();
    QString PrefixePorte();
};
