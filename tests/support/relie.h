#pragma once
// Test diagrams are wired with the placement helpers the example diagrams are drawn with:
// Relie<T> (a wire or a voltage arrow between two terminals), Fil, Fleche, Pose…
#include "pose.h"

#include <cmath>

// Appends a dipole so that the writers' path enters it at terminal `entree`: alone it is entered
// at terminal 1; after a junction beyond terminal 2 and the wire from it, the path comes along
// the wire and enters at terminal 2.
inline TDipole *AjouteEntreePar(TDipole *d, int entree)
{
    if (entree == 2) {
        const TPointF p = d->PointRel(d->Distance2() + 40, 0);
        Fil(Noeud(p.x, p.y), 1, d, 2);
    }
    ListeObjets->Add(d);
    return d;
}

// Wires each terminal of `e` to a junction of its own 1 cm out from `centre`, along the way from
// the centre to the terminal (below a terminal on the centre), on the 10 px grid.
inline void RelieAuxJonctions(TObjet *e, TPointF centre)
{
    for (int i = 1; i <= e->Nbornes; ++i) {
        const TPointF p = e->getBorne(i);
        float ux = p.x - centre.x, uy = p.y - centre.y;
        const float l = std::hypot(ux, uy);
        ux = l > 0 ? ux / l : 0, uy = l > 0 ? uy / l : -1;
        Fil(Noeud(std::round((p.x + 40 * ux) / 10) * 10, std::round((p.y + 40 * uy) / 10) * 10), 1, e, i);
    }
}
