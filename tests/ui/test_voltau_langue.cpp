// The interface language: the system's language, the translation tables, the menu
// captions in both languages and the language commands.
#include "voltau_fixture.h"

#include "voltau_form.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Reduces a menu to its captions in order, with a separator shown as "-", so a whole menu compares
// as one list.
QStringList Titres(const QList<QAction *> &actions)
{
    QStringList l;
    for (QAction *a : actions)
        l << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return l;
}

const QStringList MenusFr{"Voltadraw", "Fichier", "Edition", "Latex", "Aide"};
const QStringList FichierFr{"Nouveau", "Ouvrir...", "Fermer", "Enregistrer", "Enregistrer sous...", "Imprimer...", "-",
                            "MRU0", "MRU1", "MRU2", "MRU3"};
// The four MRU entries keep the same captions in both languages.
const QStringList FichierEn{"New", "Open...", "Close", "Save", "Save as...", "Print...", "-",
                            "MRU0", "MRU1", "MRU2", "MRU3"};
const QStringList LatexFr{"Préambule PST vers presse-papiers", "Schéma PST vers presse-papiers",
                          "Préambule Tikz vers presse-papiers", "Schéma Tikz vers presse-papiers",
                          "Préambule IEC -> Presse-papier", "Schéma IEC -> Presse-papier"};
// In English only the PST and Tikz captions change, and they keep their French first word. The two
// IEC captions are identical in both lists.
const QStringList LatexEn{"Préambule PST to clipboard", "Schéma PST to clipboard", "Préambule Tikz to clipboard",
                          "Schéma Tikz to clipboard", "Préambule IEC -> Presse-papier",
                          "Schéma IEC -> Presse-papier"};

} // namespace

class TestVoltauLangue : public QObject, public BaseTestVoltau {
    Q_OBJECT

    void verifieFrancais(TvoltaMainForm &f)
    {
        QCOMPARE(Titres(f.menuBar()->actions()), MenusFr);
        QCOMPARE(Titres(f.voltaItem->actions()), QStringList({"A propos", "Quitter Voltadraw"}));
        QCOMPARE(Titres(f.FileMenu->actions()), FichierFr);
        QCOMPARE(Titres(f.EditionItem->actions()), QStringList({"Défaire", "Copier", "Coller"}));
        QCOMPARE(Titres(f.LatexItem->actions()), LatexFr);
        QCOMPARE(Titres(f.HelpMenu->actions()), QStringList({"Aide", "Exemples", "Language", "Aide (pdf)"}));
        QCOMPARE(Titres(f.LangItem->actions()), QStringList({"French", "English"}));
    }

    void verifieAnglais(TvoltaMainForm &f)
    {
        QCOMPARE(Titres(f.menuBar()->actions()), QStringList({"Voltadraw", "File", "Edition", "Latex", "Help"}));
        QCOMPARE(Titres(f.voltaItem->actions()), QStringList({"About", "Quit Voltadraw"}));
        QCOMPARE(Titres(f.FileMenu->actions()), FichierEn);
        QCOMPARE(Titres(f.EditionItem->actions()), QStringList({"Undo", "Copy", "Paste"}));
        QCOMPARE(Titres(f.LatexItem->actions()), LatexEn);
        QCOMPARE(Titres(f.HelpMenu->actions()), QStringList({"Help", "Exemples", "Language", "Aide (pdf)"}));
        QCOMPARE(Titres(f.LangItem->actions()), QStringList({"French", "English"}));
    }

private slots:
    void init() { prepare(); }
    void cleanup() { termine(); }

    // Every French locale, including fr_CA, gives "fr". Any other locale, including "C", falls
    // back to "en".
    void langueDuSysteme_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("fr_FR") << "fr_FR" << "fr";
        QTest::newRow("fr_CA") << "fr_CA" << "fr";
        QTest::newRow("de_DE") << "de_DE" << "en";
        QTest::newRow("en_US") << "en_US" << "en";
        QTest::newRow("C") << "C" << "en";
    }

    void langueDuSysteme()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(LangueSysteme(), code);
    }

    void rechercheDansUneTable()
    {
        // Each entry is split at its first "=", so "a=b=c" maps "a" to "b=c". "Vide=" maps to an
        // empty text that still counts as found. "sans egal" has no "=" and is never found, not
        // even by its whole text.
        TTableTraduction t(QStringLiteral("en"),
                           {"Aide=Help", "Aide=Second", "Vide=", "sans egal", "a=b=c", "Masse=Ground"});
        QString v;
        QVERIFY(t.Cherche(QStringLiteral("Aide"), v));
        QCOMPARE(v, QStringLiteral("Help")); // the first entry wins
        QVERIFY(t.Cherche(QStringLiteral("Vide"), v));
        QCOMPARE(v, QString());
        QVERIFY(t.Cherche(QStringLiteral("a"), v));
        QCOMPARE(v, QStringLiteral("b=c"));
        QVERIFY(!t.Cherche(QStringLiteral("aide"), v)); // letter case counts
        QVERIFY(!t.Cherche(QStringLiteral("Aid"), v));  // whole text only
        QVERIFY(!t.Cherche(QStringLiteral("a=b"), v));  // a text with "=" never matches
        QVERIFY(!t.Cherche(QStringLiteral("sans egal"), v));
    }

    // TLang holds the named tables. Active picks one and relabels every control registered through
    // FixeTexte from its source text.
    void tableActive()
    {
        TLang lang;
        lang.Tables.emplace_back(QStringLiteral("en"), QStringList{"Masse=Ground", "Vide="});
        lang.Tables.emplace_back(QStringLiteral("fr"), QStringList{"Switch=Inter."});
        auto *bouton = new QPushButton;
        // Registers the button with "Masse" as its source text; later Active calls relabel it from
        // that source.
        FixeTexte(bouton, QStringLiteral("Masse"));
        // No table yet: every text as it is.
        QVERIFY(TableActive() == nullptr);
        QCOMPARE(Traduit(QStringLiteral("Masse")), QStringLiteral("Masse"));
        QCOMPARE(bouton->text(), QStringLiteral("Masse"));

        QVERIFY(lang.Active(QStringLiteral("EN"))); // names compare without case
        QCOMPARE(TableActive()->Nom, QStringLiteral("en"));
        QCOMPARE(bouton->text(), QStringLiteral("Ground"));
        // Traduit returns the entry's empty value as it stands. Only a text with no entry, like
        // "Autre", comes back unchanged.
        QCOMPARE(Traduit(QStringLiteral("Vide")), QString());
        QCOMPARE(Traduit(QString()), QString());
        QCOMPARE(Traduit(QStringLiteral("Autre")), QStringLiteral("Autre"));

        // An unknown code changes nothing.
        QVERIFY(!lang.Active(QStringLiteral("de")));
        QCOMPARE(TableActive()->Nom, QStringLiteral("en"));

        // Shown again from the source text, not from the shown one.
        QVERIFY(lang.Active(QStringLiteral("fr")));
        QCOMPARE(bouton->text(), QStringLiteral("Masse"));
        FixeTexte(bouton, QStringLiteral("Switch"));
        QCOMPARE(bouton->text(), QStringLiteral("Inter."));
        // The source text stays "Switch" even though the button shows "Inter.".
        QCOMPARE(TexteSource(bouton), QStringLiteral("Switch"));
        FixeTexte(bouton, QStringLiteral("R&C.pst")); // a file name, not a mnemonic
        // The single "&" is doubled so the button shows it literally instead of taking it as a
        // mnemonic marker.
        QCOMPARE(bouton->text(), QStringLiteral("R&&C.pst"));

        // The table stays active after its owner has gone; a destroyed control is forgotten.
        delete bouton;
        QVERIFY(lang.Active(QStringLiteral("en")));
        QCOMPARE(TableActive()->Nom, QStringLiteral("en"));
    }

    void tablesDeLaFenetre()
    {
        // LangVoltau builds the window's own tables; activating "en" makes Traduit use the English
        // one.
        const TLang lang = LangVoltau();
        QVERIFY(lang.Active(QStringLiteral("en")));
        const QStringList boutons{"Géné.", "Moteur", "Masse", "Tension", "Quadripole", "Lien (F2)", "Noeud",
                                  "Texte", "Cadre", "R", "C", "L", "Diode", "Zener", "LED", "Quartz", "GTO", "AO",
                                  "Transistor", "Pot.", "Inverseur", "NOT", "NAND", "AND", "NOR", "OR", "XOR"};
        const QStringList anglais{"Source", "Motor", "Ground", "Voltage", "Quadrupole", "Connection (F2)", "Node",
                                  "Text", "Frame", "R", "C", "L", "Diode", "Zener", "LED", "Quartz", "GTO", "AO",
                                  "Transistor", "Pot.", "Inverseur", "NOT", "NAND", "AND", "NOR", "OR", "XOR"};
        // Button names and their English captions are compared pair by pair. Names such as "R" or
        // "Inverseur" stay as they are.
        for (int i = 0; i < boutons.size(); ++i)
            QCOMPARE(Traduit(boutons[i]), anglais[i]);
        QCOMPARE(Traduit(QStringLiteral("valeur actuelle par défaut")),
                 QStringLiteral("Current value as default value"));
        QCOMPARE(Traduit(QStringLiteral("Triangle (signal)")), QStringLiteral("Signal"));
        QCOMPARE(Traduit(QStringLiteral("Inversion des bornes + et -")), QStringLiteral("Invert +-"));
        // Traduit leaves "Fichier" unchanged, so the "File" caption in verifieAnglais does not
        // come from this table; codeEnMajuscules relies on that.
        for (const char *inchange : {"Exemples", "Language", "French", "English", "Aide (pdf)", "Latex",
                                     "Voltadraw", "Fichier"})
            QCOMPARE(Traduit(QString::fromUtf8(inchange)), QString::fromUtf8(inchange));
        // The French table maps English source texts to French, while a French text such as
        // "Masse" comes back unchanged.
        QVERIFY(lang.Active(QStringLiteral("fr")));
        QCOMPARE(Traduit(QStringLiteral("Switch")), QStringLiteral("Inter."));
        QCOMPARE(Traduit(QStringLiteral("connecting dot")), QStringLiteral("pointillé"));
        QCOMPARE(Traduit(QStringLiteral("Masse")), QStringLiteral("Masse"));
    }

    void menusEtRaccourcis()
    {
        // A French default locale makes the window start in French, with the "fr" table active.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        TvoltaMainForm f;
        verifieFrancais(f);
        const QList<QPair<QAction *, QKeySequence>> raccourcis{
            {f.ExitMenu, QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {f.NewMenu, QKeySequence(Qt::CTRL | Qt::Key_N)},
            {f.OpenMenu, QKeySequence(Qt::CTRL | Qt::Key_O)},
            {f.CloseMenu, QKeySequence(Qt::CTRL | Qt::Key_W)},
            {f.SaveMenu, QKeySequence(Qt::CTRL | Qt::Key_S)},
            {f.SaveAsMenu, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
            {f.PrintMenu, QKeySequence(Qt::CTRL | Qt::Key_P)},
            {f.UndoItem, QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {f.CopyItem, QKeySequence(Qt::CTRL | Qt::Key_C)},
            {f.PasteItem, QKeySequence(Qt::CTRL | Qt::Key_V)},
        };
        for (const auto &r : raccourcis)
            QCOMPARE(r.first->shortcut(), r.second);
        for (QAction *a : {f.AboutMenu, f.AideMenu, f.AidepdfItem, f.PreambPstMenu, f.FrenchMenu})
            QVERIFY(a->shortcut().isEmpty());
        // Both IEC items are hidden, while the Tikz schema item is shown.
        QVERIFY(!f.PreambuleIECMenu->isVisible());
        QVERIFY(!f.schemaIECMenu->isVisible());
        QVERIFY(f.SchemaTikzMenu->isVisible());
        QCOMPARE(f.ExemplesItem->actions().size(), 11);
        // Each recent-file item carries its own index 0..3 as data.
        for (int i = 0; i < 4; ++i)
            QVERIFY(f.MRUitem[i]->data().toInt() == i);
        f.close();
    }

    void basculeDeLangue()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        TvoltaMainForm f;
        QCOMPARE(TableActive()->Nom, QStringLiteral("fr"));
        auto *masse = new QPushButton(f.Outils.TripoleToolBar);
        FixeTexte(masse, QStringLiteral("Masse"));
        FixeTexte(f.AideLabel, QStringLiteral("Déplacer le dessin"));

        // The English command sets the globals langue and codeLangue and the active table, then
        // relabels the menus and the registered toolbar button.
        f.EnglishMenu->trigger();
        QCOMPARE(langue, en);
        QCOMPARE(codeLangue, QStringLiteral("en"));
        QCOMPARE(TableActive()->Nom, QStringLiteral("en"));
        verifieAnglais(f);
        QCOMPARE(masse->text(), QStringLiteral("Ground"));
        // Status texts set in code wait for the next one.
        QCOMPARE(f.AideLabel->text(), QStringLiteral("Déplacer le dessin"));

        f.FrenchMenu->trigger();
        QCOMPARE(langue, fr);
        QCOMPARE(codeLangue, QStringLiteral("fr"));
        verifieFrancais(f);
        QCOMPARE(masse->text(), QStringLiteral("Masse"));

        f.EnglishMenu->trigger();
        verifieAnglais(f);
        f.close();
        // Saved at close, read at the next start.
        QVERIFY(litIni().contains("Langue=en\n"));
        // Locale, globals and active table are reset to French here, so English in the next window
        // can only come from the saved "Langue=en".
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        langue = fr;
        codeLangue.clear();
        OublieTableActive();
        TvoltaMainForm g;
        QCOMPARE(langue, en);
        verifieAnglais(g);
        g.close();
    }

    void textesDeQt()
    {
        // The standard dialogs and buttons follow the interface language, and so does the
        // filter of the file dialogs.
        const auto annuler = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        TvoltaMainForm f;
        QCOMPARE(annuler(), QStringLiteral("Annuler"));
        QCOMPARE(f.OpenDialog.Filtre, QStringLiteral("Fichier voltadraw (*.pst)"));
        f.EnglishMenu->trigger();
        QCOMPARE(annuler(), QStringLiteral("Cancel"));
        QCOMPARE(f.OpenDialog.Filtre, QStringLiteral("Voltadraw file (*.pst)"));
        QCOMPARE(f.SaveDialog.Filtre, QStringLiteral("Voltadraw file (*.pst)"));
        f.FrenchMenu->trigger();
        QCOMPARE(annuler(), QStringLiteral("Annuler"));
        QCOMPARE(f.SaveDialog.Filtre, QStringLiteral("Fichier voltadraw (*.pst)"));
        // Ends with Qt's English texts loaded, and the load must report success.
        QVERIFY(ChargeTraductionsQt(QStringLiteral("en")));
    }

    // The save question shows Qt's own buttons, in the interface language like Qt's other
    // texts, whichever way the language was chosen.
    void boutonsDeLaQuestion_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("menuAnglais");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("boutons");
        const QLocale fr(QLocale::French, QLocale::France);
        const QStringList anglais{"Yes", "No", "Cancel"};
        QTest::newRow("French system") << fr << false << "Sauver le fichier ?" << QStringList{"Oui", "Non", "Annuler"};
        QTest::newRow("English system") << QLocale(QLocale::English) << false << "Save the file ?" << anglais;
        QTest::newRow("English from the menu") << fr << true << "Save the file ?" << anglais;
    }

    void boutonsDeLaQuestion()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, menuAnglais);
        QFETCH(QString, question);
        QFETCH(QStringList, boutons);
        QLocale::setDefault(locale);
        // Restores the Question of a default TPlateforme, so a real QMessageBox opens for the
        // timer below to find.
        Plateforme.Question = TPlateforme().Question;
        TvoltaMainForm f;
        if (menuAnglais)
            f.EnglishMenu->trigger();
        // Marks the diagram modified so that closing asks whether to save.
        f.fichierModifie = true;
        QString texte, parDefaut;
        QStringList vus;
        // close() blocks in the question's modal loop, so a 5 ms timer polls for the active
        // QMessageBox. Once found, it records the text, the Yes, No and Reject buttons in that
        // order with "&" stripped, and the default button, then cancels the box.
        QTimer attente;
        attente.setInterval(5);
        connect(&attente, &QTimer::timeout, [&] {
            auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!b)
                return;
            attente.stop();
            texte = b->text();
            const auto montre = [](const QAbstractButton *x) { return x ? x->text().remove(QLatin1Char('&')) : QString(); };
            for (QMessageBox::ButtonRole r : {QMessageBox::YesRole, QMessageBox::NoRole, QMessageBox::RejectRole})
                for (QAbstractButton *x : b->buttons())
                    if (b->buttonRole(x) == r)
                        vus << montre(x);
            parDefaut = montre(b->defaultButton());
            b->reject(); // Escape: the cancel button
        });
        attente.start();
        // Cancel keeps the window and the diagram.
        QVERIFY(!f.close());
        QCOMPARE(texte, question);
        QCOMPARE(vus, boutons);
        // The default button is the Yes one, the first in role order.
        QCOMPARE(parDefaut, boutons[0]);
        QVERIFY(f.fichierModifie);
        // Cleared so the window can be destroyed without asking again.
        f.fichierModifie = false;
    }

    void codeEnMajuscules()
    {
        // The tables are found without regard to case, the code-set captions only by "en".
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        ecritIni("[Fichier]\nLangue=EN\n");
        {
            TvoltaMainForm f;
            // "EN" finds the "en" table because table names ignore case. langue stays fr, though,
            // so the captions set by code keep French while the table-translated "Aide" turns into
            // "Help".
            QCOMPARE(langue, fr);
            QCOMPARE(TableActive()->Nom, QStringLiteral("en"));
            QCOMPARE(f.FileMenu->title(), QStringLiteral("Fichier"));
            QCOMPARE(f.NewMenu->text(), QStringLiteral("Nouveau"));
            // "Aide" is in the English table.
            QCOMPARE(f.HelpMenu->title(), QStringLiteral("Help"));
            QCOMPARE(f.AideMenu->text(), QStringLiteral("Help"));
            f.close();
        }
        // The code is saved back exactly as it was read, in capitals.
        QVERIFY(litIni().contains("Langue=EN\n"));
    }

    void codeInconnu()
    {
        // "de" has no table, so the window keeps French captions, no table is active, and the
        // unknown code is still written back at close.
        ecritIni("[Fichier]\nLangue=de\n");
        {
            TvoltaMainForm f;
            QCOMPARE(langue, fr);
            QVERIFY(TableActive() == nullptr);
            verifieFrancais(f);
            f.close();
        }
        QVERIFY(litIni().contains("Langue=de\n"));
    }
};

VOLTAU_TEST_MAIN(TestVoltauLangue)
#include "test_voltau_langue.moc"
