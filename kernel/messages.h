#pragma once
// Texts that the windows set in code, in French and English, chosen by `langue`
// when they are asked for. Section and key names are in cles.h. The texts are inline
// so that a global of another file may read them while it is being set up.
#include "voltaker.h"

#include <QString>
#include <array>
#include <iterator>

// Pairs indexed by TLanguageVolta (fr, en); read them with Texte(paire).
using TPaireTextes = QString[2];

inline const TPaireTextes SauverFichierStr = {QStringLiteral("Sauver le fichier ?"), QStringLiteral("Save the file ?")};
inline const TPaireTextes NonTrouveStr = {QStringLiteral(" non trouvé"), QStringLiteral(" not found")};
inline const TPaireTextes TexteCaption = {QStringLiteral("Texte"), QStringLiteral("Text")};
inline const TPaireTextes TextePrompt = {QStringLiteral("texte : "), QStringLiteral("text : ")};
inline const TPaireTextes EmetteurHautStr = {QStringLiteral("Emetteur en haut"), QStringLiteral("Emitter up")};
inline const TPaireTextes EmetteurBasStr = {QStringLiteral("Emetteur en bas"), QStringLiteral("Emitter down")};
inline const TPaireTextes DrainBasStr = {QStringLiteral("Drain en bas"), QStringLiteral("Drain down")};
inline const TPaireTextes DrainHautStr = {QStringLiteral("Drain en haut"), QStringLiteral("Drain up")};

// The text of a pair in the current language.
const QString &Texte(const TPaireTextes &paire);

// What opening a damaged file left out, counted by kind (TgenreObjet; the last entry counts
// the sections of no known kind), singular then plural, in French and English.
using TNombresLaisses = std::array<int, NbGenres + 1>;
inline const QString GenresLaissesFr[NbGenres + 1][2] = {
    {QStringLiteral("masse"), QStringLiteral("masses")},
    {QStringLiteral("dipôle"), QStringLiteral("dipôles")},
    {QStringLiteral("tripôle"), QStringLiteral("tripôles")},
    {QStringLiteral("quadripôle"), QStringLiteral("quadripôles")},
    {QStringLiteral("lien"), QStringLiteral("liens")},
    {QStringLiteral("nœud"), QStringLiteral("nœuds")},
    {QStringLiteral("flèche de tension"), QStringLiteral("flèches de tension")},
    {QStringLiteral("texte"), QStringLiteral("textes")},
    {QStringLiteral("cadre"), QStringLiteral("cadres")},
    {QStringLiteral("section d'un genre inconnu"), QStringLiteral("sections d'un genre inconnu")},
};
inline const QString GenresLaissesEn[NbGenres + 1][2] = {
    {QStringLiteral("ground"), QStringLiteral("grounds")},
    {QStringLiteral("dipole"), QStringLiteral("dipoles")},
    {QStringLiteral("tripole"), QStringLiteral("tripoles")},
    {QStringLiteral("quadrupole"), QStringLiteral("quadrupoles")},
    {QStringLiteral("connection"), QStringLiteral("connections")},
    {QStringLiteral("node"), QStringLiteral("nodes")},
    {QStringLiteral("voltage arrow"), QStringLiteral("voltage arrows")},
    {QStringLiteral("text"), QStringLiteral("texts")},
    {QStringLiteral("frame"), QStringLiteral("frames")},
    {QStringLiteral("section of an unknown kind"), QStringLiteral("sections of an unknown kind")},
};
inline const TPaireTextes LaissesStr = {
    QStringLiteral("Dans %1, des parties n'ont pas pu être lues et ont été laissées de côté : %2."),
    QStringLiteral("In %1, some parts could not be read and were left out: %2.")};
inline const TPaireTextes FichierCoupeStr = {
    QStringLiteral("Le fichier s'arrête au milieu d'une section : il a sans doute été coupé."),
    QStringLiteral("The file ends in the middle of a section: it was probably cut short.")};
inline const TPaireTextes EnregistrerSansStr = {
    QStringLiteral("Enregistrer écrira le schéma sans elles ; d'ici là, le fichier reste tel quel."),
    QStringLiteral("Saving will write the diagram without them; until then the file is left as it is.")};

// The message after opening `chemin`, in the current language: what was left out, whether the
// file ends inside a section, and that a save writes the diagram without them.
QString ElementsLaisses(const QString &chemin, const TNombresLaisses &nombres, bool coupe);

// Model captions, indexed by the model's ordinal (gDipole, gTripole); messages.cpp checks
// that each table has one caption per model.
inline const QString NomDipoleFr[] = {
    QStringLiteral("Résistance"),
    QStringLiteral("Capacité"),
    QStringLiteral("Inductance"),
    QStringLiteral("Générateur de tension"),
    QStringLiteral("Générateur de courant"),
    QStringLiteral("Ampéremètre"),
    QStringLiteral("Voltmètre"),
    QStringLiteral("Quartz"),
    QStringLiteral("Interrupteur"),
    QStringLiteral("Batterie"),
    QStringLiteral("Diode"),
    QStringLiteral("Diode Zener"),
    QStringLiteral("GTO"),
    QStringLiteral("D.E.L."),
    QStringLiteral("Interrupteur commandé"),
    QStringLiteral("Photodiode"),
    QStringLiteral("Varicap"),
    QStringLiteral("Lampe"),
    QStringLiteral("Filtre"),
    QStringLiteral("VCO"),
    QStringLiteral("Amplificateur"),
    QStringLiteral("Moteur cc"),
    QStringLiteral("NOT"),
    QStringLiteral("Vac"),
};
inline const QString NomDipoleEn[] = {
    QStringLiteral("Resistor"),
    QStringLiteral("Capacitor"),
    QStringLiteral("Inductor"),
    QStringLiteral("Voltage source"),
    QStringLiteral("Current source"),
    QStringLiteral("Ammeter"),
    QStringLiteral("Voltmeter"),
    QStringLiteral("Quartz"),
    QStringLiteral("Switch"),
    QStringLiteral("Battery"),
    QStringLiteral("Diode"),
    QStringLiteral("Zener diode"),
    QStringLiteral("GTO"),
    QStringLiteral("L.E.D."),
    QStringLiteral("Switch"),
    QStringLiteral("Photodiode"),
    QStringLiteral("Varicap"),
    QStringLiteral("Lamp"),
    QStringLiteral("Filter"),
    QStringLiteral("VCO"),
    QStringLiteral("Amplifier"),
    QStringLiteral("DC motor"),
    QStringLiteral("NOT"),
    QStringLiteral("Vac"),
};
inline const QString NomTripoleFr[] = {
    QStringLiteral("AO"),          QStringLiteral("NPN"), QStringLiteral("PNP"),  QStringLiteral("Potentiomètre"),
    QStringLiteral("Interrupteur"), QStringLiteral("Mélangeur"), QStringLiteral("Circulateur"), QStringLiteral("AND"),
    QStringLiteral("OR"),          QStringLiteral("NAND"), QStringLiteral("NOR"), QStringLiteral("XOR"),
};
inline const QString NomTripoleEn[] = {
    QStringLiteral("AO"),     QStringLiteral("NPN"),   QStringLiteral("PNP"),        QStringLiteral("Potentiometer"),
    QStringLiteral("Switch"), QStringLiteral("Mixer"), QStringLiteral("Circulator"), QStringLiteral("AND"),
    QStringLiteral("OR"),     QStringLiteral("NAND"),  QStringLiteral("NOR"),        QStringLiteral("XOR"),
};

// Resource strings of the status bar and of the element hint.
inline const QString clicStr = QStringLiteral("Cliquer sur un point rouge ou un espace vide ");
inline const QString MoveObjectStr = QStringLiteral("Déplacer l'objet");
inline const QString DebutStr = QStringLiteral("(début)");
inline const QString FinStr = QStringLiteral("(fin)");
inline const QString AddStr = QStringLiteral("Cliquer pour ajouter l'objet");
inline const QString DecaleStr = QStringLiteral("Déplacer le dessin");
inline const QString baseStr = QStringLiteral("(base)");
inline const QString flecheStr = QStringLiteral("(flèche)");
inline const QString aideMoveStr =
    QStringLiteral(" : clic droit pour modifier ; Suppr pour supprimer ; clic+Ctrl pour pivoter");
inline const QString clicStrEn = QStringLiteral("Click on a red point or a blank space ");
inline const QString MoveObjectStrEn = QStringLiteral("Move about the object");
inline const QString DebutStrEn = QStringLiteral("(start)");
inline const QString FinStrEn = QStringLiteral("(stop)");
inline const QString AddStrEn = QStringLiteral("Click on the diagram to add the object");
inline const QString DecaleStrEn = QStringLiteral("Shift diagram");
inline const QString baseStrEn = QStringLiteral("(base)");
inline const QString flecheStrEn = QStringLiteral("(arrow)");
inline const QString aideMoveStrEn = QStringLiteral(" : right-click to change ; Del. to delete ; Ctrl+click to rotate");

// Dialog texts, French only (the windows' translation tables give the English).
inline const QString InvertStr = QStringLiteral("Inversion des bornes + et -");
inline const QString CoupleurStr = QStringLiteral("Coupleur");
inline const QString GenericStr = QStringLiteral("Générique");
inline const QString optoCoupleurStr = QStringLiteral("Opto-Coupleur");
inline const QString CoupleurBisStr = QStringLiteral("Coupleur bis");

// Caption of a dipole or tripole model in the current language; empty for an
// ordinal outside the model range.
QString NomDipole(int Modele);
QString NomTripole(int Modele);
// Status-bar help of an editing state in the current language.
QString TexteAide(Tetat Etat);
// The hint shown after an element's class name.
QString AideDeplacement();
