#pragma once
// Four-terminal components drawn as a box: transformers, gyrators, couplers,
// generic four-ports and double dipoles.
#include "objet.h"

#include <QString>
#include <array>

enum gQuadripole : TOrdinalModele { qTransfo, qGyrator, qOptoC, qOptoBis, qGenerique, qDoubleDipole };
constexpr int NbModelesQuadripole = 6;

// Screen labels: row 0 when the dialect is not CircuiTikZ, row 1 when it is.
extern const std::array<std::array<const char *, NbModelesQuadripole>, 2> NomQuadripole;
// CircuiTikZ anchors of the four-port shapes, by terminal 1 to 4 (entry 0 unused).
extern const char NumeroBorneQuadripole[5];

class TQuadripole : public TObjet {
public:
    // The tool's and the undo snapshot's constructor: reads the defaults from the
    // settings file when there is one.
    explicit TQuadripole(gQuadripole ModeleQ);
    // For the file loader and the copy command: reads no defaults.
    static TQuadripole *CreateSimple();

    QString NomClasse() const override { return QStringLiteral("TQuadripole"); }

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
    // The way from terminal j's node to the terminal (JambeIEC), once; the quadripole itself is left out.
    QString TexteIEC(int j) override;
    void EcritFichier(TMemIniFile &F, int index) override;
    void LitFichier(TMemIniFile &F, const QString &s) override;
    void EcritDefault() override;

    // The model as a table index; a value outside the six models reads as the transformer.
    int IndexModele() const;
    // The screen label for the current dialect.
    QString LabelEcran() const;

    bool primaireAtracer = false;
    bool secondaireAtracer = false;
    bool JambeATracer[5] = {false, false, false, false, false}; // IEC picture, terminals 1 to 4
    gQuadripole Modele = qTransfo;
    bool ideal = false;
    bool noyau = false;

private:
    struct Simple {};
    explicit TQuadripole(Simple);
    // Gives every terminal without a node its own node; true for each one made.
    void FaitNoeuds(bool ecritPnode);
    QString AncreTikz(indexBornes i) const;
};
