#include "messages.h"

#include "dipole.h"
#include "fabrique.h"
#include "tripole.h"

// One caption per model, in each language.
static_assert(std::size(NomDipoleFr) == NbModelesDipole && std::size(NomDipoleEn) == NbModelesDipole);
static_assert(std::size(NomTripoleFr) == NbModelesTripole && std::size(NomTripoleEn) == NbModelesTripole);

static bool Anglais() { return langue == en; }

const QString &Texte(const TPaireTextes &paire) { return paire[Anglais() ? 1 : 0]; }

QString NomDipole(int Modele)
{
    if (!ModeleValide(Un_dipole, Modele))
        return QString();
    return Anglais() ? NomDipoleEn[Modele] : NomDipoleFr[Modele];
}

QString NomTripole(int Modele)
{
    if (!ModeleValide(Un_tripole, Modele))
        return QString();
    return Anglais() ? NomTripoleEn[Modele] : NomTripoleFr[Modele];
}

QString TexteAide(Tetat Etat)
{
    const bool a = Anglais();
    switch (Etat) {
    case eDeplace: return a ? MoveObjectStrEn : MoveObjectStr;
    case eLienDebut: return a ? clicStrEn + DebutStrEn : clicStr + DebutStr;
    case eLienFin: return a ? clicStrEn + FinStrEn : clicStr + FinStr;
    case eAjoute: return a ? AddStrEn : AddStr;
    case eDecale: return a ? DecaleStrEn : DecaleStr;
    case eTensionDebut: return a ? clicStrEn + baseStrEn : clicStr + baseStr;
    case eTensionFin: return a ? clicStrEn + flecheStrEn : clicStr + flecheStr;
    case eFrameDebut:
    case eFrameFin: return a ? clicStrEn : clicStr;
    case eNone:
    case eConfiguration: break;
    }
    return QString();
}

QString AideDeplacement() { return Anglais() ? aideMoveStrEn : aideMoveStr; }
