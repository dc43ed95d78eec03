/*
 * Keeps the end references of wires and voltage arrows consistent when a diagram is read, written
 * or has elements removed. Extremites is the one place that knows which classes have ends;
 * BorneValide, ExtremitesValides and Dependants read ends only through it. TPositionsEcrites
 * objects form a stack through a file-scope pointer, and LitExtremites resolves saved positions
 * through the innermost live one, or through ListeObjets when none lives.
 */
#include "dependants.h"

#include "cles.h"
#include "fabrique.h"
#include "inifile.h"
#include "lien.h"
#include "noeuds.h"
#include "tension.h"

#include <algorithm>

namespace {
// Innermost live TPositionsEcrites, null outside any loader. Each destructor restores the one its
// constructor found, so instances must end in reverse order of creation.
TPositionsEcrites *Positions = nullptr;
} // namespace

TPositionsEcrites::TPositionsEcrites() : precedente_(Positions) { Positions = this; }

TPositionsEcrites::~TPositionsEcrites() { Positions = precedente_; }

void TPositionsEcrites::Note(const QString &section, TObjet *e)
{
    // A section name without a position notes nothing; emplace leaves an existing entry alone, so
    // the first section with a given position keeps it.
    if (const std::optional<int> position = PositionDeSection(section))
        elements_.emplace(*position, e);
}

TObjet *TPositionsEcrites::Element(int position) const
{
    const auto it = elements_.find(position);
    return it == elements_.end() ? nullptr : it->second;
}

bool Extremites(const TObjet &o, TObjet *&debut, int &borneDebut, TObjet *&fin, int &borneFin)
{
    if (auto *l = dynamic_cast<const Tlien *>(&o)) {
        debut = l->Debut;
        fin = l->Fin;
        borneDebut = l->BorneDebut;
        borneFin = l->BorneFin;
        return true;
    }
    if (auto *t = dynamic_cast<const TTension *>(&o)) {
        debut = t->Debut;
        fin = t->Fin;
        borneDebut = t->BorneDebut;
        borneFin = t->BorneFin;
        return true;
    }
    return false;
}

bool BorneValide(const TObjet *e, int borne)
{
    if (!e)
        return false;
    // A wire accepts terminals 1 to 3 whatever its Nbornes; any other element is capped at 4, e.g.
    // Nbornes 2 gives 1..2, Nbornes 6 gives 1..4.
    const int n = dynamic_cast<const Tlien *>(e) ? 3 : std::min<int>(e->Nbornes, 4);
    return borne >= 1 && borne <= n;
}

bool ExtremitesValides(const TObjet &o)
{
    TObjet *debut, *fin;
    int bd, bf;
    // Elements without ends have nothing to check.
    if (!Extremites(o, debut, bd, fin, bf))
        return true;
    return debut && fin && ListeObjets->IndexOf(debut) >= 0 && ListeObjets->IndexOf(fin) >= 0 &&
           BorneValide(debut, bd) && BorneValide(fin, bf);
}

std::vector<TObjet *> Dependants(const std::vector<TObjet *> &elements)
{
    auto dans = [](const std::vector<TObjet *> &v, const TObjet *o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    // Ends normally come before what hangs on them, but nothing here relies on it:
    // passes repeat until no new dependant turns up.
    std::vector<TObjet *> partants = elements;
    std::vector<bool> pris(ListeObjets->count(), false);
    for (bool nouveau = true; nouveau;) {
        nouveau = false;
        for (int i = 0; i < ListeObjets->count(); ++i) {
            TObjet *o = (*ListeObjets)[i];
            // The starting elements are never marked, so they stay out of the result.
            if (pris[i] || dans(elements, o))
                continue;
            TObjet *debut, *fin;
            int bd, bf;
            // partants grows during a pass, but a wire met before its end was taken needs another
            // pass. List [w2, w1, R], deleting R, w1 on R, w2 on w1: pass 1 takes w1, pass 2 takes
            // w2, pass 3 finds nothing and stops.
            if (Extremites(*o, debut, bd, fin, bf) && (dans(partants, debut) || dans(partants, fin))) {
                pris[i] = true;
                partants.push_back(o);
                nouveau = true;
            }
        }
    }
    // The result follows list order, not the order of discovery.
    std::vector<TObjet *> r;
    for (int i = 0; i < ListeObjets->count(); ++i)
        if (pris[i])
            r.push_back((*ListeObjets)[i]);
    return r;
}

void EcritExtremites(TMemIniFile &F, const QString &S, const TObjet *debut, int borneDebut, const TObjet *fin,
                     int borneFin)
{
    F.WriteInteger(S, stOD, IndexObjet(debut));
    F.WriteInteger(S, stOF, IndexObjet(fin));
    F.WriteInteger(S, stD, borneDebut);
    F.WriteInteger(S, stF, borneFin);
}

bool LitExtremites(TMemIniFile &F, const QString &S, TObjet *&debut, int32_t &borneDebut, TObjet *&fin,
                   int32_t &borneFin)
{
    // Terminal numbers come first and default to the caller's current values.
    borneDebut = F.ReadInteger(S, stD, borneDebut);
    borneFin = F.ReadInteger(S, stF, borneFin);
    auto element = [](int i) -> TObjet * {
        if (Positions)
            return Positions->Element(i);
        // Without a loader the number is a list index, range-checked.
        return (i >= 0 && i < ListeObjets->count()) ? (*ListeObjets)[i] : nullptr;
    };
    // A missing key reads as 0, the element at position 0.
    debut = element(F.ReadInteger(S, stOD, 0));
    fin = element(F.ReadInteger(S, stOF, 0));
    return debut && fin && BorneValide(debut, borneDebut) && BorneValide(fin, borneFin);
}
