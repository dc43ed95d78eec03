/*
 * Holds the help window's guide in French and in English, one array element per line shown, and
 * gives the window a translation component with no tables.
 */
#include "aideU_form.h"

// The initializer must stay in step with NbLignesAideFr: more strings than that fail to compile,
// and fewer leave the missing last lines as empty strings, which show as blank lines. An empty
// QString() between two strings makes a paragraph gap.
const QString aideFr[NbLignesAideFr] = {
    QStringLiteral("Pour ajouter un composant, cliquer sur le bouton correspondant, puis cliquer à l'endroit où "
                   "vous voulez le placer."),
    QString(),
    QStringLiteral("Pour déplacer un composant, cliquer-glisser celui-ci (il devient rouge lorsque cela est "
                   "possible)."),
    QString(),
    QStringLiteral("Pour supprimer un composant, cliquer dessus et appuyez sur \"Suppr\"."),
    QString(),
    QStringLiteral("Pour faire tourner un composant, cliquer dessus avec la touche Ctrl enfoncée."),
    QString(),
    QStringLiteral("Pour ajouter une liaison, cliquer sur Lien puis cliquer sur les points à relier correspondant"),
    QStringLiteral("(ils deviennent rouges lorsque cela est possible). Cliquer dans un espace vide crée un noeud."),
    QStringLiteral("Ce mode reste actif tant qu'on n'a pas recliqué sur le bouton Lien."),
    QString(),
    QStringLiteral("Pour modifier les options d'un composant (y compris son type R -> C par ex.)"),
    QStringLiteral("cliquer avec le bouton droit (ou double cliquer) sur le composant."),
    QString(),
    QStringLiteral("Pour déplacer l'ensemble, cliquer-glisser à partir d'un endroit libre."),
    QStringLiteral("La touche ESC permet de sortir de l'état courant."),
    QString(),
    QStringLiteral("Une aide contextuelle  est disponible en bas de la fenêtre."),
};

// The English guide is not line for line the French one: some sentences are split differently, so
// it has two more lines, and NbLignesAideEn must change with any line added or removed here.
const QString aideEn[NbLignesAideEn] = {
    QStringLiteral("To insert a component (ie diode), click on the corresponding button,"),
    QStringLiteral("then click anywhere you want the new component to be."),
    QString(),
    QStringLiteral("Drag and drop the component you want to move about."),
    QString(),
    QStringLiteral("To delete a component, click on it for selectr and strike on \"Delete\"."),
    QString(),
    QStringLiteral("To rotate a component, control click on the component."),
    QString(),
    QStringLiteral("To create a connection between the components, click the button \"Connection\""),
    QStringLiteral("then click on the anchors you want to be connected, they turn red when the connection is "
                   "possible."),
    QStringLiteral("Clicking on a blank space will create a node."),
    QStringLiteral("This mode will remain active as long as you don't click on the \"Connection\" button again."),
    QString(),
    QStringLiteral("To modify the options of any component (even its type : for instance, resistor can be changed "
                   "into capacitor)"),
    QStringLiteral("right-click or double click on the component."),
    QString(),
    QStringLiteral("To shift the whole diagram, drag and drop from a blank space."),
    QStringLiteral("ESC enables you to get back to the previous situation."),
    QString(),
    QStringLiteral("Contextual help is available below."),
};

// Returns a default-built component with no tables added, unlike the other windows, whose
// components start from the shared entries.
TLang LangAide() { return TLang(); }
