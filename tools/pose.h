#pragma once
// Places elements on the diagram (ListeObjets, which frees them) as a user would: the
// example diagrams are drawn with these, and so are the tests' diagrams.
#include "carrefour.h"
#include "dipole.h"
#include "frame.h"
#include "lien.h"
#include "monopole.h"
#include "noeuds.h"
#include "tension.h"
#include "textelibre.h"
#include "tripole.h"

template <class T>
T *Pose(T *o, float x, float y, int angle = 0)
{
    o->FPointF = TPointF(x, y);
    o->Fangle = angle;
    ListeObjets->Add(o);
    return o;
}

inline TDipole *Dipole(gDipole m, float x, float y, int angle = 0, const QString &nom = QString())
{
    auto *d = Pose(new TDipole(m), x, y, angle);
    if (!nom.isEmpty())
        d->Fnom = nom;
    return d;
}

inline TCarrefour *Noeud(float x, float y, const QString &nom = QString())
{
    auto *n = Pose(new TCarrefour, x, y);
    n->Fnom = nom;
    return n;
}

inline TTripole *Tripole(gTripole m, float x, float y, int angle = 0, const QString &nom = QString())
{
    auto *t = Pose(new TTripole(m), x, y, angle);
    t->Fnom = nom;
    return t;
}

// An end of a diagram (an input or an output): a junction drawn without its dot.
inline TCarrefour *Borne(float x, float y, const QString &nom = QString())
{
    TCarrefour *n = Noeud(x, y, nom);
    n->Fconnected = false;
    return n;
}

inline TMonopole *Masse(float x, float y, gMasse m = mTerre)
{
    auto *o = Pose(new TMonopole, x, y);
    o->ModeleM = m;
    return o;
}

// A wire (Tlien) or a voltage arrow (TTension) between two terminals.
template <class T>
T *Relie(TObjet *debut, int bd, TObjet *fin, int bf)
{
    auto *o = new T;
    o->Debut = debut, o->BorneDebut = bd, o->Fin = fin, o->BorneFin = bf;
    ListeObjets->Add(o);
    return o;
}

inline Tlien *Fil(TObjet *debut, int bd, TObjet *fin, int bf) { return Relie<Tlien>(debut, bd, fin, bf); }

inline TTension *Fleche(TObjet *debut, int bd, TObjet *fin, int bf, const QString &nom)
{
    auto *t = Relie<TTension>(debut, bd, fin, bf);
    t->Fnom = nom;
    return t;
}

inline TTexte *Texte(const QString &texte, float x, float y) { return Pose(new TTexte(texte), x, y); }

inline TFrame *Cadre(TPointF a, TPointF b)
{
    auto *f = new TFrame;
    f->Debut = a;
    f->Fin = b;
    ListeObjets->Add(f);
    return f;
}
