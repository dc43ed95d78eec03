#pragma once
// The example diagrams shipped in Resources/Exemples, each built here and saved by the
// editor's own save, so that the files are what the program writes.
#include <QString>
#include <functional>
#include <vector>

class TvoltaMainForm;

struct Exemple {
    QString fichier; // name in the examples folder
    QString texte;   // caption in the examples menu
    std::function<void()> construit; // appends the diagram to ListeObjets
};

// In the order of the menu: entry i is section "i" of Exemples.ini.
const std::vector<Exemple> &Exemples();

// Clears the diagram, builds `e` and saves it as `chemin` through `f`.
bool EcritExemple(TvoltaMainForm &f, const Exemple &e, const QString &chemin);

// Writes Exemples.ini, the menu's list, into `dossier`.
bool EcritListeExemples(const QString &dossier);
