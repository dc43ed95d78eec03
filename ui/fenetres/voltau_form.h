#pragma once
// The main window as designed: its size and place, the captions of its parts, and its
// translation tables.
#include "traduction.h"

#include <QString>

namespace FormeVoltau {

constexpr int Largeur = 890; // inner size, without the menu bar
constexpr int Hauteur = 466;
constexpr int Gauche = 358;
constexpr int Haut = 203;
constexpr int HauteurBarreOutils = 22;
constexpr int HauteurBarreEtat = 22;

// The designed caption of a component, by its name; empty for an unknown name.
QString Texte(const char *composant);

} // namespace FormeVoltau

// The main window's translation component: tables "fr" and "en".
TLang LangVoltau();
