#pragma once
// Junctions: connection points that wires and voltage arrows end on, with an optional label.
#include "objet.h"

// Label directions, indexed by the angle in steps of 45 degrees counter-clockwise from "right".
inline const QString PositionPst[8] = {QStringLiteral("r"), QStringLiteral("ur"), QStringLiteral("u"),
                                       QStringLiteral("ul"), QStringLiteral("l"), QStringLiteral("dl"),
                                       QStringLiteral("d"), QStringLiteral("dr")};
inline const QString PositionTikz[8] = {QStringLiteral("right"),      QStringLiteral("above right"),
                                        QStringLiteral("above"),      QStringLiteral("above left"),
                                        QStringLiteral("left"),       QStringLiteral("below left"),
                                        QStringLiteral("below"),      QStringLiteral("below right")};

class TCarrefour : public TObjet {
public:
    TCarrefour();

    QString NomClasse() const override { return QStringLiteral("TCarrefour"); }

    void Assign(const TObjet &Source) override;
    QString getCodeBorne(indexBornes i) override;
    void Affiche(TAlphaColor couleur) override;
    void EcritLatex() override;
    QString DessineCircuitikz() override;
    QString TexteCircuitikz(int j) override;
    QString TexteIEC(int j) override;
    void ChercheNoeuds() override;
    void EcritFichier(TMemIniFile &F, int index) override;
    void LitFichier(TMemIniFile &F, const QString &S) override;
    int NoeudProche(float Xs, float Ys, float &dMin) const override;
    // Junctions sit on the 10 px grid.
    void SetPosition(float x, float y) override;

    bool Fconnected = true; // a filled dot; an outlined ring when false
    // Set by a CircuiTikZ path that carries this junction's mark as its pole;
    // cleared by the node search that starts every picture.
    bool marqueSurChemin = false;
};

class TNoeud;

// What the junctions on a node show on the screen: none there, a dot (one of them is
// connected: its disc covers the others' rings), or a ring.
enum class TEtatJonction { Aucune, Connectee, Ouverte };
TEtatJonction EtatJonction(const TNoeud *n);
// The mark every picture gives the junctions on a node, by one rule: a ring when they are open;
// a dot when connected and labelled, or where three lines or more meet (BranchesSur); nothing
// at a bend of two wires, at a line's end, or where no junction stands.
enum class TMarqueJonction { Aucune, Point, Anneau };
TMarqueJonction MarqueJonction(const TNoeud *n);
// That mark as a CircuiTikZ pole: "*" for a dot, "o" for a ring, none otherwise.
QString MarqueExtremite(const TNoeud *n);

// The marks a picture's junctions still need, one line per node, written last so that a
// ring lies over the wires that reach it: every ring (over the pole a CircuiTikZ path may have
// put there), and every dot that no labelled junction drew already (its pst-circ dot) nor a
// CircuiTikZ pole. For the dialect `moteur`.
QStringList MarquesJonctions();
