#pragma once
// Test diagrams are wired with the placement helpers the example diagrams are drawn with:
// Relie<T> (a wire or a voltage arrow between two terminals), Fil, Fleche, Pose…
#include "pose.h"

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
