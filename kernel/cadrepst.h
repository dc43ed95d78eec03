#pragma once
// The box the pst-circ picture's ink takes, for "\begin{pspicture}": pst-circ does not size its
// pictures, and a pasted picture whose box is short of its ink runs over the text around it.
#include <QString>

#include <limits>

// How large TeX sets a label as TexteMath writes it (math, or the label's own dollars and the
// text round them), read from the label itself, in points at 10 pt: its width, and its height
// and depth from the baseline.
struct TTailleTexte {
    float largeur = 0, hauteur = 0, profondeur = 0;
};
TTailleTexte TailleEtiquette(const QString &etiquette);

class TObjet;

// The box of the picture's ink, from each element's nodes, symbol and labels, added element by
// element while the picture is written, each just before it writes its lines (a dipole's
// free terminals get their nodes then).
class TCadrePst {
public:
    void ajoute(TObjet *o);
    // "(x0,y0)(x1,y1)", rounded out to half a millimetre; empty when nothing was added.
    QString texte() const;

private:
    float x0_ = std::numeric_limits<float>::max(), y0_ = x0_, x1_ = -x0_, y1_ = -x0_;
};
