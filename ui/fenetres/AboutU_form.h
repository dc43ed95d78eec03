#pragma once
// The about box as designed: size and place of its parts, its texts and its translation
// tables.
#include "traduction.h"

#include <QRect>
#include <QString>

namespace FormeAbout {

constexpr int Largeur = 340; // inner size
constexpr int Hauteur = 202;
constexpr QRect Panneau(16, 8, 313, 145);
// Inside the panel.
constexpr QRect Icone(8, 8, 32, 32);
constexpr QRect Titre(50, 8, 255, 17);
constexpr QRect Paquets(80, 28, 225, 17);
constexpr QRect Credits[4] = {QRect(8, 49, 297, 17), QRect(8, 70, 297, 17), QRect(8, 91, 297, 17),
                              QRect(8, 112, 297, 17)};
constexpr QRect BoutonOK(222, 169, 82, 25);

inline const QString Version = QStringLiteral("1.0");
// The title line reads the same in both languages: no table entry matches it.
inline const QString TexteTitre = QStringLiteral("Génération de commande Latex ") + Version;
inline const QString TextePaquets = QStringLiteral("Circuitikz ou Pst-circ");
inline const QString TextesCredits[4] = {
    QStringLiteral("Idée : des schémas pst-circ à la souris, 2024"),
    QStringLiteral("V. D., juin 2025, voltadraw@example.org"),
    QStringLiteral("Contributions : l'équipe Voltadraw"),
    QStringLiteral("Déboguage Tikz : Voltadraw QA"),
};

} // namespace FormeAbout

// The about box's translation component: tables "fr" and "en".
TLang LangAbout();
