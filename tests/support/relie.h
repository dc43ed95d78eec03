#pragma once
// Test diagrams: a wire (Tlien) or a voltage arrow (TTension) between two terminals,
// appended to the diagram, which frees it.
#include "noeuds.h"
#include "voltaker.h"

class TObjet;

template <class T>
T *Relie(TObjet *debut, int bd, TObjet *fin, int bf)
{
    auto *o = new T;
    o->Debut = debut, o->BorneDebut = bd, o->Fin = fin, o->BorneFin = bf;
    ListeObjets->Add(o);
    return o;
}
