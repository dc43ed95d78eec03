#include "undo.h"

#include "fabrique.h"
#include "noeuds.h"
#include "objet.h"
#include "voltaker.h"

#include <memory>

Tsauvegarde::Tsauvegarde(TObjet *objetCourant, TgenreSauvegarde aUndo) : FobjetSauve(objetCourant), Fundo(aUndo)
{
    if ((aUndo == uMove || aUndo == uModif) && objetCourant) {
        // Held in a unique_ptr until complete: a throwing Assign must not leak it.
        std::unique_ptr<TObjet> copie(CreeSemblable(*objetCourant));
        copie->Assign(*objetCourant);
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

void Tsauvegarde::AddObjetDetruit(TObjet *Aobjet) { FpileDelete.push_back(Aobjet); }

void Tsauvegarde::Restaure()
{
    switch (Fundo) {
    case uDelete:
        // Back at the end in their former relative order, so that every wire and
        // voltage arrow still stands after its two ends.
        for (TObjet *o : FpileDelete)
            ListeObjets->Add(o);
        FpileDelete.clear();
        break;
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
