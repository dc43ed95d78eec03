#pragma once
// Voltage arrows: an arrow from the node of terminal `BorneDebut` of `Debut` (its base) to
// the node of terminal `BorneFin` of `Fin` (its head). It makes no node of its own and has
// no terminals: it copies the nodes its ends hold when its node search runs.
#include "objet.h"

class TTension : public TObjet {
public:
    // Reads "labelOffset" and "Straight" of section "Tension" of the settings file, only
    // when that file exists ("Straight" goes to the kernel's `straight`).
    TTension();
    QString NomClasse() const override { return QStringLiteral("TTension"); }

    void Assign(const TObjet &Source) override;
    QString getCodeBorne(indexBornes i) override;
    void Affiche(TAlphaColor couleur) override;
    // Drawing and the two LaTeX lines take the nodes the ends hold at that moment (a wire
    // listed after the arrow gives a component terminal its node only after the arrow's
    // search). An end whose terminal has no node stands at the terminal itself: the LaTeX
    // lines give it the node its element would make there.
    void EcritLatex() override;
    QString DessineCircuitikz() override;
    // The IEC picture's arrow, straight from one end to the other as on the screen; asked once.
    QString TexteIEC(int j) override;
    // Copies the nodes its ends hold now, and takes its direction from them.
    void ChercheNoeuds() override;
    // Writes section "V" + index, the label offset included.
    void EcritFichier(TMemIniFile &F, int index) override;
    // Reads section S; without a label offset the arrow keeps its default. The ends are
    // elements read before it (dependants.h). When an end index names none, or a terminal
    // number is not a terminal of its end, ExtremitesValides() is false afterwards and the
    // loader must leave the arrow out.
    void LitFichier(TMemIniFile &F, const QString &S) override;
    // The distance to the nearest of its middle, the middles of its halves and its label.
    float Proche(float Xs, float Ys) const override;
    // Reverses the arrow.
    void Rotate() override;
    // Stores "labelOffset" and "Straight" in section "Tension" of the settings file, keeping
    // its other sections. Throws std::runtime_error when the file cannot be read or written.
    void EcritDefault() override;

    // Both ends set, in ListeObjets, with terminal numbers that exist on them.
    bool ExtremitesValides() const;
    // Where end k (1 base, 2 head) is: its node, or its terminal while that has none.
    TPointF PointBout(int k) const;
    // Where the label is centred, for the arrow's middle: 4 × LabelOffset pixels across the
    // arrow's way rounded to 45 degrees, right of it for a positive offset.
    TPointF PointEtiquette(TPointF milieu) const;

    TObjet *Debut = nullptr; // base, not owned
    TObjet *Fin = nullptr;   // head, not owned
    int32_t BorneDebut = 0;
    int32_t BorneFin = 0;

private:
    // Gives each end without a node the node of its terminal; true for each made (k = 1, 2).
    void NoeudsBouts(bool nouveau[3]);
    // The label as a TikZ node where the screen has it, for an arrow from P1 to P2; none without
    // a label.
    QString EtiquetteTikz(TPointF P1, TPointF P2) const;
};
