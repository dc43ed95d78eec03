#pragma once
// The box the pst-circ picture's ink takes, for "\begin{pspicture}": pst-circ does not size its
// pictures, and a pasted picture whose box is short of its ink runs over the text around it.
#include <QString>

// How large TeX sets a label written as LaTeX (math between dollars, text outside), in points
// at 10 pt: its width, and its height and depth from the baseline.
struct TTailleTexte {
    float largeur = 0, hauteur = 0, profondeur = 0;
};
TTailleTexte TailleTexteLatex(const QString &latex);

// "(x0,y0)(x1,y1)": the box of every element's ink, from the nodes' points and each element's
// symbol and labels, rounded out to half a millimetre; empty for an empty diagram. Runs after
// the node search, before the elements write.
QString CadrePst();
