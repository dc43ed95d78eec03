/*
 * Records one user action so it can be undone, and keeps those records on a bounded stack. A
 * record for uMove or uModif snapshots the element at once; for uDelete the caller adds each
 * removed element with its former place; for uAdd it only remembers the live element. Restaure
 * reverses the action, and TpileSauvegarde owns the records and drops the oldest in batches.
 */
#include "undo.h"

#include "fabrique.h"
#include "noeuds.h"
#include "objet.h"
#include "voltaker.h"

#include <algorithm>
#include <memory>

Tsauvegarde::Tsauvegarde(TObjet *objetCourant, TgenreSauvegarde aUndo) : FobjetSauve(objetCourant), Fundo(aUndo)
{
    if ((aUndo == uMove || aUndo == uModif) && objetCourant) {
        // Held in a unique_ptr until complete: a throwing Assign must not leak it.
        std::unique_ptr<TObjet> copie(CreeSemblable(*objetCourant));
        copie->Assign(*objetCourant);
        // For a move the snapshot keeps the position from before the drag, taken from oldPoint,
        // not the current one.
        if (aUndo == uMove)
            copie->FPointF = objetCourant->oldPoint();
        Fobjet = copie.release();
    }
}

Tsauvegarde::~Tsauvegarde()
{
    while (!FpileDelete.empty()) {
        delete FpileDelete.back();
        FpileDelete.pop_back();
    }
    delete Fobjet;
}

void Tsauvegarde::AddObjetDetruit(TObjet *Aobjet, int place)
{
    FpileDelete.push_back(Aobjet);
    FplacesDelete.push_back(place);
}

void Tsauvegarde::Restaure()
{
    switch (Fundo) {
    case uDelete: {
        // Each back at its own place: where a dipole is drawn depends on the list's order,
        // and the file follows it.
        std::vector<std::pair<int, TObjet *>> retours;
        retours.reserve(FpileDelete.size());
        for (size_t i = 0; i < FpileDelete.size(); ++i)
            retours.emplace_back(FplacesDelete[i], FpileDelete[i]);
        // Places ascending, and equal places in the order they were recorded.
        std::stable_sort(retours.begin(), retours.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        ListeObjets->RemetAuxPlaces(retours);
        // The elements are back in the list, so the destructor must no longer free them.
        FpileDelete.clear();
        FplacesDelete.clear();
        break;
    }
    case uAdd:
        ListeObjets->Remove(FobjetSauve);
        delete FobjetSauve;
        FobjetSauve = nullptr;
        break;
    case uMove:
    case uModif:
        if (Fobjet)
            FobjetSauve->Assign(*Fobjet);
        break;
    }
}

TpileSauvegarde::~TpileSauvegarde() { Reset(); }

void TpileSauvegarde::push(Tsauvegarde *s)
{
    // With Capacite 21 and Elagage 6, a 22nd push frees the six oldest records first, leaving 15
    // and then 16.
    if (count() >= Capacite)
        for (int i = 0; i < Elagage; ++i) {
            delete Liste.front();
            Liste.erase(Liste.begin());
        }
    Liste.push_back(s);
}

Tsauvegarde *TpileSauvegarde::pop()
{
    if (Liste.empty())
        return nullptr;
    Tsauvegarde *s = Liste.back();
    Liste.pop_back();
    return s;
}

void TpileSauvegarde::Reset()
{
    while (!Liste.empty()) {
        delete Liste.front();
        Liste.erase(Liste.begin());
    }
}
