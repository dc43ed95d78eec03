/*
 * Picks the French or English text of model captions, status-bar help and the message after
 * opening a damaged file, reading `langue` afresh at each call so that a change of language shows
 * at once. The static_asserts tie each caption table's length to its model count at compile time.
 */
#include "messages.h"

#include "dipole.h"
#include "fabrique.h"
#include "tripole.h"

#include <QStringList>

// One caption per model, in each language.
static_assert(std::size(NomDipoleFr) == NbModelesDipole && std::size(NomDipoleEn) == NbModelesDipole);
static_assert(std::size(NomTripoleFr) == NbModelesTripole && std::size(NomTripoleEn) == NbModelesTripole);

static bool Anglais() { return langue == en; }

// Index 1 is English, as the pairs follow TLanguageVolta's order (fr, en).
const QString &Texte(const TPaireTextes &paire) { return paire[Anglais() ? 1 : 0]; }

QString NomDipole(int Modele)
{
    // The range check keeps an unknown ordinal from indexing past the caption tables.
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
    // These states have no help text and fall through to the empty string.
    case eNone:
    case eConfiguration: break;
    }
    return QString();
}

QString ElementsLaisses(const QString &chemin, const TNombresLaisses &nombres, bool coupe)
{
    const QString(&noms)[NbGenres + 1][2] = Anglais() ? GenresLaissesEn : GenresLaissesFr;
    QStringList liste;
    for (int g = 0; g <= NbGenres; ++g)
        if (nombres[g] > 0)
            // French takes the singular for 0 and 1, English for 1 alone; 0 is never listed.
            liste << QString::number(nombres[g]) + QLatin1Char(' ') + noms[g][nombres[g] > 1];
    // %1 takes the path, %2 the list: with nombres[1] = 2 and nombres[5] = 1 in English, "…left
    // out: 2 dipoles, 1 node."
    QString t = Texte(LaissesStr).arg(chemin, liste.join(QStringLiteral(", ")));
    if (coupe)
        t += QLatin1Char(' ') + Texte(FichierCoupeStr);
    return t + QLatin1Char(' ') + Texte(EnregistrerSansStr);
}

QString AideDeplacement() { return Anglais() ? aideMoveStrEn : aideMoveStr; }
