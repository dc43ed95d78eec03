// The main menu: its items, their captions in both languages, the language commands,
// and the recent-file and examples items.
#include "voltau.h"

#include "cles.h"
#include "inifile.h"
#include "voltau_form.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

// A pair of UTF-8 captions, chosen by langue in TraduitMenus.
struct Legendes {
    const char *fr;
    const char *en;
};

} // namespace

// Each menu's and item's objectName is also the key passed to FormeVoltau::Texte for its first
// caption. The two Branche calls come last because they connect actions made here.
void TvoltaMainForm::CreeMenus()
{
    QMenuBar *barre = menuBar();
    barre->setObjectName(QStringLiteral("MainMenu"));

    // A null parent puts the menu in the menu bar. Both the QMenu and its menuAction get the name.
    auto menu = [&](QMenu *parent, const char *nom) {
        QMenu *m = parent ? parent->addMenu(QString()) : barre->addMenu(QString());
        m->setObjectName(QString::fromLatin1(nom));
        m->menuAction()->setObjectName(QString::fromLatin1(nom));
        FixeTexte(m, FormeVoltau::Texte(nom));
        return m;
    };
    // The default empty key sequence means the item has no shortcut.
    auto item = [](QMenu *m, const char *nom, const QKeySequence &raccourci = QKeySequence()) {
        QAction *a = m->addAction(QString());
        a->setObjectName(QString::fromLatin1(nom));
        FixeTexte(a, FormeVoltau::Texte(nom));
        a->setShortcut(raccourci);
        return a;
    };
    const auto ctrl = [](Qt::Key touche) { return QKeySequence(Qt::CTRL | touche); };

    voltaItem = menu(nullptr, "voltaItem");
    AboutMenu = item(voltaItem, "AboutMenu");
    ExitMenu = item(voltaItem, "ExitMenu", ctrl(Qt::Key_Q));

    FileMenu = menu(nullptr, "FileMenu");
    NewMenu = item(FileMenu, "NewMenu", ctrl(Qt::Key_N));
    OpenMenu = item(FileMenu, "OpenMenu", ctrl(Qt::Key_O));
    CloseMenu = item(FileMenu, "CloseMenu", ctrl(Qt::Key_W));
    SaveMenu = item(FileMenu, "SaveMenu", ctrl(Qt::Key_S));
    SaveAsMenu = item(FileMenu, "SaveAsMenu", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    PrintMenu = item(FileMenu, "PrintMenu", ctrl(Qt::Key_P));
    MRUseparator = FileMenu->addSeparator();
    MRUseparator->setObjectName(QStringLiteral("MRUseparator"));
    MRU0 = item(FileMenu, "MRU0");
    MRU1 = item(FileMenu, "MRU1");
    MRU2 = item(FileMenu, "MRU2");
    MRU3 = item(FileMenu, "MRU3");
    // The values 0 to 3 are read back by N2Click as indexes into MruList.
    QAction *mru[] = {MRU0, MRU1, MRU2, MRU3};
    for (int i = 0; i < 4; ++i)
        mru[i]->setData(i); // the entry it stands for

    EditionItem = menu(nullptr, "EditionItem");
    UndoItem = item(EditionItem, "UndoItem", ctrl(Qt::Key_Z));
    CopyItem = item(EditionItem, "CopyItem", ctrl(Qt::Key_C));
    PasteItem = item(EditionItem, "PasteItem", ctrl(Qt::Key_V));

    LatexItem = menu(nullptr, "LatexItem");
    PreambPstMenu = item(LatexItem, "PreambPstMenu");
    SchemaPstMenu = item(LatexItem, "SchemaPstMenu");
    PreambTikzMenu = item(LatexItem, "PreambTikzMenu");
    SchemaTikzMenu = item(LatexItem, "SchemaTikzMenu");
    PreambuleIECMenu = item(LatexItem, "PreambuleIECMenu");
    schemaIECMenu = item(LatexItem, "schemaIECMenu");
    // The IEC items exist but stay hidden.
    PreambuleIECMenu->setVisible(false);
    schemaIECMenu->setVisible(false);

    HelpMenu = menu(nullptr, "HelpMenu");
    AideMenu = item(HelpMenu, "AideMenu");
    ExemplesItem = menu(HelpMenu, "ExemplesItem");
    // Index i is also the ini section "i" read by LitExemples and the ExemplesList slot used by
    // MenuItem14Click.
    const char *exemples[11] = {"MenuItem14", "MenuItem15", "MenuItem16", "MenuItem17",
                                "MenuItem18", "MenuItem21", "MenuItem22", "MenuItem23",
                                "MenuItem24", "MenuItem25", "MenuItem26"};
    for (int i = 0; i < 11; ++i) {
        ItemsExemples[i] = item(ExemplesItem, exemples[i]);
        ItemsExemples[i]->setData(i); // the section of the examples list it stands for
    }
    LangItem = menu(HelpMenu, "LangItem");
    FrenchMenu = item(LangItem, "FrenchMenu");
    EnglishMenu = item(LangItem, "EnglishMenu");
    AidepdfItem = item(HelpMenu, "AidepdfItem");

    connect(ExitMenu, &QAction::triggered, this, [this] { Protege([this] { Quitter1Click(); }); });
    connect(FrenchMenu, &QAction::triggered, this, [this] { Protege([this] { FrenchMenuClick(); }); });
    connect(EnglishMenu, &QAction::triggered, this, [this] { Protege([this] { EnglishMenuClick(); }); });
    BrancheFichiers();
    BrancheCommandes();
}

// Only the components in the table are recaptioned; menus such as LaTeX, language and examples
// keep their captions. The open and save dialog filters are also set here.
void TvoltaMainForm::TraduitMenus()
{
    const struct {
        QObject *composant;
        Legendes texte;
    } table[] = {
        {AboutMenu, {"A propos", "About"}},
        {ExitMenu, {"Quitter Voltadraw", "Quit Voltadraw"}},
        {FileMenu, {"Fichier", "File"}},
        {HelpMenu, {"Aide", "Help"}},
        {AideMenu, {"Aide", "Help"}},
        {NewMenu, {"Nouveau", "New"}},
        {OpenMenu, {"Ouvrir...", "Open..."}},
        {CloseMenu, {"Fermer", "Close"}},
        {SaveMenu, {"Enregistrer", "Save"}},
        {SaveAsMenu, {"Enregistrer sous...", "Save as..."}},
        {PrintMenu, {"Imprimer...", "Print..."}},
        {EditionItem, {"Edition", "Edition"}},
        {UndoItem, {"Défaire", "Undo"}},
        {CopyItem, {"Copier", "Copy"}},
        {PasteItem, {"Coller", "Paste"}},
        {PreambPstMenu, {"Préambule PST vers presse-papiers", "Préambule PST to clipboard"}},
        {SchemaPstMenu, {"Schéma PST vers presse-papiers", "Schéma PST to clipboard"}},
        {PreambTikzMenu, {"Préambule Tikz vers presse-papiers", "Préambule Tikz to clipboard"}},
        {SchemaTikzMenu, {"Schéma Tikz vers presse-papiers", "Schéma Tikz to clipboard"}},
    };
    for (const auto &l : table) {
        // fromUtf8 is used because several captions contain accented letters.
        const QString texte = QString::fromUtf8(langue == en ? l.texte.en : l.texte.fr);
        // The cast picks the right FixeTexte overload; a component that is neither a menu nor an
        // action is skipped.
        if (auto *m = qobject_cast<QMenu *>(l.composant))
            FixeTexte(m, texte);
        else if (auto *a = qobject_cast<QAction *>(l.composant))
            FixeTexte(a, texte);
    }
    const QString filtre = langue == en ? QStringLiteral("Voltadraw file (*.pst)")
                                        : QStringLiteral("Fichier voltadraw (*.pst)");
    OpenDialog.Filtre = filtre;
    SaveDialog.Filtre = filtre;
}

void TvoltaMainForm::FrenchMenuClick()
{
    Lang.Active(QStringLiteral("fr"));
    // langue must be set before TraduitMenus, which reads it to choose each caption.
    langue = fr;
    ChargeTraductionsQt(QStringLiteral("fr"));
    TraduitMenus();
    codeLangue = QStringLiteral("fr");
}

void TvoltaMainForm::EnglishMenuClick()
{
    Lang.Active(QStringLiteral("en"));
    langue = en;
    ChargeTraductionsQt(QStringLiteral("en"));
    TraduitMenus();
    codeLangue = QStringLiteral("en");
}

// n is min(count, 4). With 2 entries, items 0 and 1 show their file names, items 2 and 3 are
// hidden and the separator shows. With 0 entries the separator is hidden too. Null MRUitem slots
// are skipped.
void TvoltaMainForm::MajMRU()
{
    const int n = static_cast<int>(qMin<qsizetype>(MruList.count(), 4));
    for (int i = 0; i < 4; ++i) {
        if (!MRUitem[i])
            continue;
        if (i < n) {
            const QString &chemin = MruList[i];
            FixeTexte(MRUitem[i], chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1));
        }
        MRUitem[i]->setVisible(i < n);
    }
    MRUseparator->setVisible(n > 0);
}

void TvoltaMainForm::LitExemples()
{
    // The list is reset to 11 empty names and the submenu hidden first, so a missing Exemples.ini
    // leaves no example to open.
    ExemplesList.clear();
    for (int i = 0; i < 11; ++i)
        ExemplesList << QString();
    ExemplesItem->menuAction()->setVisible(false);
    const QString liste = RepExemples + QStringLiteral("Exemples.ini");
    if (!QFileInfo::exists(liste))
        return;
    TMemIniFile f(liste);
    // For sections "0" to "10", an item shows only when its name is not empty, and its caption
    // falls back to that name. The submenu shows as soon as one example is found.
    for (int i = 0; i <= 10; ++i) {
        QAction *a = ItemsExemples[i];
        a->setVisible(false);
        const QString section = QString::number(i);
        const QString nom = f.ReadString(section, stNomExemple, QString());
        if (nom.isEmpty())
            continue;
        a->setVisible(true);
        FixeTexte(a, f.ReadString(section, stTexteExemple, nom));
        ExemplesList[i] = nom;
        ExemplesItem->menuAction()->setVisible(true);
    }
}
