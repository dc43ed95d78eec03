#pragma once
// The help window as designed: size and place of its parts, its guide in both languages.
#include "traduction.h"

#include <QString>

namespace FormeAide {

constexpr int Largeur = 662; // inner size
constexpr int Hauteur = 420;
constexpr int HauteurMemo = 369;
constexpr int BoutonGauche = 291;
constexpr int BoutonHaut = 384;
constexpr int BoutonLargeur = 80;
constexpr int BoutonHauteur = 22;

} // namespace FormeAide

// The guide, one string per line; an empty string is an empty line.
constexpr int NbLignesAideFr = 19;
constexpr int NbLignesAideEn = 21;
extern const QString aideFr[NbLignesAideFr];
extern const QString aideEn[NbLignesAideEn];

// The help window's translation component: it has no tables.
TLang LangAide();
