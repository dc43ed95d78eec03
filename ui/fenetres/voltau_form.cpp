/*
 * Keeps the main window's designed captions in a table looked up by component name, and builds its
 * translation tables from the shared entries alone.
 */
#include "voltau_form.h"

#include "traductions_communes.h"

#include <cstring>

namespace {

// Pairs a component's object name with its designed caption; both are string literals, so the
// pointers stay valid for the whole run.
struct Legende {
    const char *composant;
    const char *texte;
};

// Captions as designed. The menu items also get theirs in code, by language.
const Legende Legendes[] = {
    {"voltaMainForm", "Voltadraw"},
    {"voltaItem", "Voltadraw"},
    {"AboutMenu", "A propos"},
    {"ExitMenu", "Quitter Voltadraw"},
    {"FileMenu", "Fichier"},
    {"NewMenu", "Nouveau"},
    {"OpenMenu", "Ouvrir..."},
    {"CloseMenu", "Fermer"},
    {"SaveMenu", "Enregistrer"},
    {"SaveAsMenu", "Enregistrer sous..."},
    {"PrintMenu", "Imprimer..."},
    {"MRU0", "MRU0"},
    {"MRU1", "MRU1"},
    {"MRU2", "MRU2"},
    {"MRU3", "MRU3"},
    {"EditionItem", "Edition"},
    {"UndoItem", "Défaire"},
    {"CopyItem", "Copier"},
    {"PasteItem", "Coller"},
    {"LatexItem", "Latex"},
    {"PreambPstMenu", "Préambule PST vers presse-papiers"},
    {"SchemaPstMenu", "Schéma PST vers presse-papiers"},
    {"PreambTikzMenu", "Préambule Tikz vers presse-papiers"},
    {"SchemaTikzMenu", "Schéma Tikz vers presse-papiers"},
    {"PreambuleIECMenu", "Préambule IEC -> Presse-papier"},
    {"schemaIECMenu", "Schéma IEC -> Presse-papier"},
    {"HelpMenu", "Aide"},
    {"AideMenu", "Aide"},
    {"ExemplesItem", "Exemples"},
    {"MenuItem14", "Exemple 1"},
    {"MenuItem15", "Exemple 2"},
    {"MenuItem16", "Exemple 3"},
    {"MenuItem17", "Exemple 4"},
    {"MenuItem18", "Exemple 5"},
    {"MenuItem21", "Exemple 6"},
    {"MenuItem22", "Exemple 7"},
    {"MenuItem23", "Exemple 8"},
    {"MenuItem24", "Exemple 9"},
    {"MenuItem25", "Exemple 10"},
    {"MenuItem26", "Exemple 11"},
    {"LangItem", "Language"},
    {"FrenchMenu", "French"},
    {"EnglishMenu", "English"},
    {"AidepdfItem", "Aide (pdf)"},
    {"AideLabel", "Aide"},
};

} // namespace

// A linear search with strcmp: the name must match exactly, case included, and the first pair with
// that name wins. For example, Texte("UndoItem") gives "Défaire", while Texte("undoitem") gives an
// empty string.
QString FormeVoltau::Texte(const char *composant)
{
    for (const Legende &l : Legendes)
        if (std::strcmp(l.composant, composant) == 0)
            return QString::fromUtf8(l.texte);
    return QString();
}

// Adds no entries of its own: the main window's captions are translated only through the shared
// lists.
TLang LangVoltau()
{
    TLang lang;
    lang.Tables.emplace_back(QStringLiteral("fr"), EntreesFrancaisCommunes());
    lang.Tables.emplace_back(QStringLiteral("en"), EntreesAnglaisCommunes());
    return lang;
}
