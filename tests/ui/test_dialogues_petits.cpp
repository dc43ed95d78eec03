// The voltage-arrow, junction and ground options dialogs.
#include "dialogues_fixture.h"

#include "canvas_enregistreur.h"
#include "carrefour.h"
#include "ecrivains.h"
#include "carrefourU.h"
#include "inifile.h"
#include "masseU.h"
#include "monopole.h"
#include "tension.h"
#include "tensionU.h"

#include <QApplication>
#include <QKeyEvent>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

// Drives three small option dialogs (voltage arrows, junctions and grounds) through the main
// window. `edite` selects an element, stores a callback that acts on the opened dialog cast to its
// class, then closes it with OK or Abandon, found by an object name that differs per dialog. Once
// the dialog closes, tests check the element's fields, the undo stack, the modified flag, the
// messages, the settings file and, for arrows, the program-wide `straight` option. `coche` and
// `bouton` read the junction's direction buttons. One test saves and reloads a diagram to follow
// an offset through drawing and pst output.
class TestDialoguesPetits : public QObject, public BaseTestDialogues {
    Q_OBJECT

    template <class D>
    static D &dlg(QDialog &d)
    {
        // The caller names the dialog class that matches the element given to `edite`.
        return static_cast<D &>(d);
    }

    // Opens the element's dialog, lets `f` act, then presses `ok` when given.
    template <class D>
    void edite(TObjet *o, std::function<void(D &)> f, bool ok)
    {
        fenetre->Geste.Selectionne(o);
        // f and ok are copied into the callback because `action` keeps the lambda after `edite`
        // returns.
        action = [f, ok](QDialog &q) {
            if (f)
                f(dlg<D>(q));
            // The ground dialog's OK button is named Button1; the other two use OKBtn.
            const char *bouton = std::is_same<D, TMasseDlg>::value ? "Button1" : "OKBtn";
            // Abandon is Button3 for junctions, Button2 for grounds and escBtn for voltage arrows.
            const char *abandon = std::is_same<D, TCarrefourDlg>::value ? "Button3"
                                  : std::is_same<D, TMasseDlg>::value ? "Button2"
                                                                      : "escBtn";
            // Finding buttons by object name lets one template serve all three dialog classes.
            q.findChild<QPushButton *>(QString::fromLatin1(ok ? bouton : abandon))->click();
        };
        fenetre->ModifieObjet();
    }

    // Returns the radio button whose tag equals `tag`, or nullptr if none has it; tag 3 gives
    // RadioButton1 (see carrefourDisposition).
    static QRadioButton *bouton(TCarrefourDlg &g, int tag)
    {
        for (QRadioButton *b : g.findChildren<QRadioButton *>())
            if (TCarrefourDlg::Tag(b) == tag)
                return b;
        return nullptr;
    }
    // Joins the object names of the ticked buttons among the eight in Positions(); empty when none
    // is ticked.
    static QString coche(TCarrefourDlg &g)
    {
        QString s;
        for (int i = 0; i < 8; ++i)
            if (g.Positions()[i]->isChecked())
                s += g.Positions()[i]->objectName();
        return s;
    }

private slots:
    void init() { prepareDialogues(); }
    void cleanup() { termineDialogues(); }

    // ---- Voltage arrows.

    void chiffresDeToutesEcritures_data()
    {
        // Each row types digits of one script, with or without a sign, and expects the same
        // integer: Persian digits under fa_IR, Arabic-Indic under ar_EG, Latin under any locale.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<int>("valeur");
        QTest::newRow("Latin under fa_IR") << "fa_IR" << "3" << 3;
        QTest::newRow("Persian under fa_IR") << "fa_IR" << "۵" << 5;
        QTest::newRow("negative, Persian") << "fa_IR" << "-۲" << -2;
        QTest::newRow("Arabic-Indic under ar_EG") << "ar_EG" << "٤" << 4;
        QTest::newRow("Latin under fr_FR") << "fr_FR" << "-6" << -6;
    }

    void chiffresDeToutesEcritures()
    {
        // The label offset of the voltage-arrow dialog takes both kinds of digits.
        QFETCH(QString, locale);
        QFETCH(QString, tape);
        QFETCH(int, valeur);
        QLocale::setDefault(QLocale(locale));
        // Built alone with no parent, since only the spin box's input handling is under test.
        TTensionDlg g(nullptr);
        // Reset to 0, shown so it takes key events, and its text selected so the typed characters
        // replace it.
        g.labelOffsetSE->setValue(0);
        g.labelOffsetSE->show();
        g.labelOffsetSE->selectAll();
        // Typed one character at a time, as a keyboard of any layout sends them.
        for (const QChar c : tape) {
            // Key code 0 leaves only the event's text for the spin box to use.
            QKeyEvent presse(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(g.labelOffsetSE, &presse);
        }
        // interpretText commits the typed text to value() without waiting for Enter or a focus
        // change.
        g.labelOffsetSE->interpretText();
        QCOMPARE(g.labelOffsetSE->value(), valeur);
    }

    void tensionLitEtEcrit()
    {
        auto *t = ajoute(new TTension());
        t->LabelOffset = 4;
        t->Fnom = QStringLiteral("V");
        edite<TTensionDlg>(
            t,
            [](TTensionDlg &g) {
                QCOMPARE(g.labelOffsetSE->value(), 4);
                QCOMPARE(g.NomEdit->text(), QStringLiteral("V"));
                // StraightCB shows the program-wide straight option, which is on at this point.
                QVERIFY(g.StraightCB->isChecked());
                QVERIFY(!g.DefautCB->isChecked());
                g.labelOffsetSE->setValue(-2);
                g.NomEdit->setText(QStringLiteral("U_1"));
                g.StraightCB->setChecked(false);
            },
            true);
        QCOMPARE(t->LabelOffset, -2);
        QCOMPARE(t->Fnom, QStringLiteral("U_1"));
        // Unticking Straight turns off the program-wide option, not only this arrow's.
        QVERIFY(!straight);
        QCOMPARE(PileUndo->count(), 1);
        QVERIFY(fenetre->fichierModifie);
        // With the default box unticked, nothing is written to the settings.
        QVERIFY(!QFile::exists(FichierIni));
        // The undo record restores the arrow, not the program-wide option.
        std::unique_ptr<Tsauvegarde> s(PileUndo->pop());
        s->Restaure();
        QCOMPARE(t->LabelOffset, 4);
        QCOMPARE(t->Fnom, QStringLiteral("V"));
        QVERIFY(!straight);
    }

    void tensionDecalageHorsBornes_data()
    {
        // Stored offsets outside the spin box's -6 to 6 range are shown clamped, and OK writes the
        // clamped value back: 9 becomes 6, -40 becomes -6.
        QTest::addColumn<int>("stocke");
        QTest::addColumn<int>("montre");
        QTest::newRow("9") << 9 << 6;
        QTest::newRow("-40") << -40 << -6;
        QTest::newRow("6") << 6 << 6;
    }

    void tensionDecalageHorsBornes()
    {
        QFETCH(int, stocke);
        QFETCH(int, montre);
        auto *t = ajoute(new TTension());
        t->LabelOffset = stocke;
        edite<TTensionDlg>(t, [&](TTensionDlg &g) { QCOMPARE(g.labelOffsetSE->value(), montre); }, true);
        QCOMPARE(t->LabelOffset, montre);
    }

    // Straight voltages: off until the next arrow is made, unless stored as the default.
    void tensionStraight_data()
    {
        QTest::addColumn<bool>("defaut");
        QTest::newRow("sans defaut") << false;
        QTest::newRow("avec defaut") << true;
    }

    void tensionStraight()
    {
        QFETCH(bool, defaut);
        // The settings start with Straight on and offset 0.
        ecritIni("[Tension]\r\nStraight=1\r\nlabelOffset=0\r\n");
        auto *t = ajoute(new TTension());
        edite<TTensionDlg>(
            t,
            [&](TTensionDlg &g) {
                g.StraightCB->setChecked(false);
                g.labelOffsetSE->setValue(3);
                g.DefautCB->setChecked(defaut);
            },
            true);
        // Straight is off right after OK, whether or not the default was stored.
        QVERIFY(!straight);
        // Creating an arrow rereads the settings: straight comes back on unless the default box
        // stored it off, and the new offset is 3 only if it was stored.
        std::unique_ptr<TTension> neuve(new TTension());
        QCOMPARE(straight, !defaut);
        QCOMPARE(neuve->LabelOffset, defaut ? 3 : 0);
        // The box is cleared at the next opening.
        edite<TTensionDlg>(t, [](TTensionDlg &g) { QVERIFY(!g.DefautCB->isChecked()); }, false);
    }

    // The offset set in the dialog is saved with the arrow and comes back with it: the label
    // as far from the line on the screen, and the same labeloffset in pst-circ.
    void tensionDecalageEnregistre()
    {
        ecritIni("[Fichier]\nLangue=fr\n"); // a new arrow gets 4
        auto *a = ajoute(new TCarrefour());
        a->FPointF = TPointF(100, 100);
        auto *b = ajoute(new TCarrefour());
        b->FPointF = TPointF(300, 100);
        auto *t = ajoute(new TTension());
        t->Debut = a, t->BorneDebut = 1, t->Fin = b, t->BorneFin = 1;
        QCOMPARE(t->LabelOffset, 4);
        edite<TTensionDlg>(t, [](TTensionDlg &g) { g.labelOffsetSE->setValue(-3); }, true);
        const auto ecran = [this] {
            // Nothing is selected while drawing, so both recordings are made in the same state.
            fenetre->Geste.Selectionne(nullptr);
            TCanvasEnregistreur c;
            // Drawn into a recording canvas at a fixed size so the calls made before and after
            // reloading can be compared.
            fenetre->DessineSchema(c, 890, 466);
            return c;
        };
        const auto etiquette = [](const TCanvasEnregistreur &c) {
            // The label's centre is the middle of the two corners passed with the Texte call that
            // draws V.
            for (const auto &appel : c.De(QStringLiteral("Texte")))
                if (appel.texte == QLatin1String("V"))
                    return QPointF((appel.valeurs[0] + appel.valeurs[2]) / 2, (appel.valeurs[1] + appel.valeurs[3]) / 2);
            // A null point if no label V is drawn, which then fails the comparison.
            return QPointF();
        };
        const TCanvasEnregistreur avant = ecran();
        QCOMPARE(etiquette(avant), QPointF(200, 88)); // 3 × 4 pixels above the arrow
        const QString fichier = dossier->filePath(QStringLiteral("fleche.pst"));
        QVERIFY(fenetre->EnregistreFichier(fichier));
        // Reopening into a new diagram shows that the offset comes from the file, not from memory.
        fenetre->NewClick();
        QVERIFY(fenetre->OuvreFichier(fichier));
        // Item 2 is the arrow, added after the two junctions.
        auto *lu = dynamic_cast<TTension *>(ListeObjets->Items(2));
        QVERIFY(lu);
        QCOMPARE(lu->LabelOffset, -3);
        const TCanvasEnregistreur apres = ecran();
        QCOMPARE(etiquette(apres), QPointF(200, 88));
        // The lines drawn match those from before saving.
        QCOMPARE(apres.Lignes(), avant.Lignes());
        QString image;
        // Clipboard writes are redirected into `image` so the generated pst text can be checked,
        // then restored to null.
        CopiePressePapiers = [&image](const QString &texte) { image = texte; };
        EcritPst();
        CopiePressePapiers = nullptr;
        QVERIFY2(image.contains(QStringLiteral("\\tension[labeloffset=0.6](N0)(N1){$V$}")), qPrintable(image));
    }

    void tensionDefautNonEcrit()
    {
        FichierIni = dossier->path(); // a folder: cannot be read as a settings file
        auto *t = ajoute(new TTension());
        edite<TTensionDlg>(
            t,
            [](TTensionDlg &g) {
                g.NomEdit->setText(QStringLiteral("W"));
                g.DefautCB->setChecked(true);
            },
            true);
        // One message about the failed save; the edit itself still applies and is recorded.
        QCOMPARE(rep.messages.size(), 1);
        QCOMPARE(t->Fnom, QStringLiteral("W"));
        QCOMPARE(PileUndo->count(), 1);
    }

    void tensionAbandon()
    {
        auto *t = ajoute(new TTension());
        t->Fnom = QStringLiteral("V");
        edite<TTensionDlg>(
            t,
            [](TTensionDlg &g) {
                g.NomEdit->setText(QStringLiteral("X"));
                g.StraightCB->setChecked(false);
                g.DefautCB->setChecked(true);
            },
            false);
        QCOMPARE(t->Fnom, QStringLiteral("V"));
        // Abandon leaves the program-wide straight option on even though the box was unticked.
        QVERIFY(straight);
        QCOMPARE(PileUndo->count(), 0);
        QVERIFY(!fenetre->fichierModifie);
        QVERIFY(!QFile::exists(FichierIni));
    }

    // ---- Junctions.

    void carrefourPositions_data()
    {
        // Each Fangle from 0 to 7 has its own button; for example 2 ticks RadioButton7 and 7 ticks
        // RadioButton9, as carrefourLitEtEcrit also checks.
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("bouton");
        QTest::newRow("0") << 0 << "RadioButton3";
        QTest::newRow("1") << 1 << "RadioButton8";
        QTest::newRow("2") << 2 << "RadioButton7";
        QTest::newRow("3") << 3 << "RadioButton1";
        QTest::newRow("4") << 4 << "RadioButton4";
        QTest::newRow("5") << 5 << "RadioButton6";
        QTest::newRow("6") << 6 << "RadioButton2";
        QTest::newRow("7") << 7 << "RadioButton9";
    }

    // Each direction opens with its button ticked, and that button writes it back.
    void carrefourPositions()
    {
        QFETCH(int, angle);
        QFETCH(QString, bouton);
        auto *c = ajoute(new TCarrefour());
        c->Fangle = angle;
        edite<TCarrefourDlg>(c, [&](TCarrefourDlg &g) { QCOMPARE(coche(g), bouton); }, true);
        QCOMPARE(c->Fangle, angle);
        // Moved to (angle + 3) % 8, e.g. 6 for 3, so that ticking the button has to change Fangle
        // back.
        c->Fangle = (angle + 3) % 8;
        edite<TCarrefourDlg>(c, [&](TCarrefourDlg &g) { g.findChild<QRadioButton *>(bouton)->setChecked(true); }, true);
        QCOMPARE(c->Fangle, angle);
    }

    void carrefourLitEtEcrit()
    {
        auto *c = ajoute(new TCarrefour());
        c->Fnom = QStringLiteral("A");
        c->Fangle = 2;
        c->Fconnected = true;
        edite<TCarrefourDlg>(
            c,
            [](TCarrefourDlg &g) {
                QCOMPARE(g.NomEdit->text(), QStringLiteral("A"));
                QVERIFY(g.ConnectCB->isChecked());
                QVERIFY(g.RadioButton7->isChecked());
                // RadioButton9 stands for direction 7.
                g.RadioButton9->setChecked(true);
                g.ConnectCB->setChecked(false);
                g.NomEdit->setText(QStringLiteral("B"));
            },
            true);
        QCOMPARE(c->Fangle, 7);
        QVERIFY(!c->Fconnected);
        QCOMPARE(c->Fnom, QStringLiteral("B"));
        // Not recorded for undo, but the diagram has changed.
        QCOMPARE(PileUndo->count(), 0);
        QVERIFY(fenetre->fichierModifie);
    }

    // A direction that no button stands for: none ticked at first, then the last one used.
    void carrefourDirectionInconnue()
    {
        auto *c = ajoute(new TCarrefour());
        // 11 lies outside 0 to 7, so no button stands for it.
        c->Fangle = 11;
        edite<TCarrefourDlg>(c, [](TCarrefourDlg &g) { QCOMPARE(coche(g), QString()); }, true);
        QCOMPARE(c->Fangle, 11);
        auto *d = ajoute(new TCarrefour());
        d->Fangle = 5;
        // Confirming d's direction 5 leaves RadioButton6 as the last button ticked.
        edite<TCarrefourDlg>(d, nullptr, true);
        // Reopened on c, the dialog keeps that button ticked, so OK writes direction 5 onto c.
        edite<TCarrefourDlg>(c, [](TCarrefourDlg &g) { QCOMPARE(coche(g), QStringLiteral("RadioButton6")); }, true);
        QCOMPARE(c->Fangle, 5);
    }

    void carrefourAbandon()
    {
        auto *c = ajoute(new TCarrefour());
        c->Fnom = QStringLiteral("A");
        edite<TCarrefourDlg>(
            c,
            [](TCarrefourDlg &g) {
                g.NomEdit->setText(QStringLiteral("B"));
                g.RadioButton1->setChecked(true);
            },
            false);
        QCOMPARE(c->Fnom, QStringLiteral("A"));
        // 0 is a new junction's direction; RadioButton1, which stands for direction 3, was
        // discarded with the rest.
        QCOMPARE(c->Fangle, 0);
        QVERIFY(!fenetre->fichierModifie);
    }

    void carrefourDisposition()
    {
        auto *c = ajoute(new TCarrefour());
        edite<TCarrefourDlg>(
            c,
            [](TCarrefourDlg &g) {
                // Designed 150 wide, wider for its title to show whole in a title bar; the
                // designed column stands in the middle.
                QCOMPARE(g.size(), QSize(LargeurPourTitre(QStringLiteral("Options noeud")), 296));
                QVERIFY(g.width() > 150);
                // The designed 150-pixel column is centred: x is half of the extra width.
                const int x = (g.width() - 150) / 2;
                QCOMPARE(g.NomGB->geometry(), QRect(x, 0, 150, 81));
                QCOMPARE(g.RadioButton1->geometry(), QRect(8, 24, 20, 19));
                QCOMPARE(g.RadioButton9->geometry(), QRect(109, 72, 20, 19));
                QCOMPARE(g.PositionGB->geometry(), QRect(x, 81, 150, 100));
                QCOMPARE(g.OKBtn->geometry(), QRect(x + 8, 248, 40, 22));
                QStringList ordre;
                for (int i = 0; i < 8; ++i)
                    ordre << g.Positions()[i]->objectName();
                // Positions() lists the buttons in an order that differs from their numbering, and
                // `coche` reads them in this order.
                QCOMPARE(ordre, QStringList({"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton7",
                                             "RadioButton6", "RadioButton4", "RadioButton8", "RadioButton9"}));
                // Tag 3 finds RadioButton1, the button that writes direction 3 in
                // carrefourPositions.
                QVERIFY(bouton(g, 3) == g.RadioButton1);
            },
            false);
    }

    // ---- Grounds.

    void masseLitEtEcrit()
    {
        auto *m = ajoute(new TMonopole());
        m->ModeleM = mChassis;
        m->connectingDot = true;
        edite<TMasseDlg>(
            m,
            [](TMasseDlg &g) {
                // List rows match the gMasse values, so int(mChassis) is also the chassis row.
                QCOMPARE(g.ModeleRG->currentRow(), int(mChassis));
                QCOMPARE(g.ModeleRG->currentItem()->text(), QStringLiteral("Chassis"));
                QVERIFY(g.ConnectCB->isChecked());
            },
            true);
        QCOMPARE(m->ModeleM, mChassis);
        QVERIFY(m->connectingDot);
        edite<TMasseDlg>(
            m,
            [](TMasseDlg &g) {
                g.ModeleRG->setCurrentRow(mTrait);
                g.ConnectCB->setChecked(false);
            },
            true);
        QCOMPARE(m->ModeleM, mTrait);
        QVERIFY(!m->connectingDot);
        // Two OKs give two undo records; restoring the later one brings back chassis and the dot.
        QCOMPARE(PileUndo->count(), 2);
        std::unique_ptr<Tsauvegarde>(PileUndo->pop())->Restaure();
        QCOMPARE(m->ModeleM, mChassis);
        QVERIFY(m->connectingDot);
    }

    // A style read from a file that no item stands for stays as it is.
    void masseStyleInconnu()
    {
        auto *m = ajoute(new TMonopole());
        // 7 stands for a style that no list item covers.
        m->ModeleM = gMasse(7);
        edite<TMasseDlg>(m, [](TMasseDlg &g) { QCOMPARE(LigneChoisie(g.ModeleRG), -1); }, true);
        // OK with no row chosen leaves the unknown style in place.
        QCOMPARE(int(m->ModeleM), 7);
    }

    void masseDefaut()
    {
        auto *m = ajoute(new TMonopole());
        m->connectingDot = true;
        edite<TMasseDlg>(
            m,
            [](TMasseDlg &g) {
                QVERIFY(!g.DefautCB->isChecked());
                g.ModeleRG->setCurrentRow(mTriangle);
                g.ConnectCB->setChecked(false);
                g.DefautCB->setChecked(true);
            },
            true);
        // A ground created after the OK takes the stored style and dot setting.
        std::unique_ptr<TMonopole> neuve(new TMonopole());
        QCOMPARE(neuve->ModeleM, mTriangle);
        QVERIFY(!neuve->connectingDot);
        // Still ticked at the next opening: a second OK stores this ground's options.
        auto *autre = ajoute(new TMonopole());
        autre->ModeleM = mChassis;
        edite<TMasseDlg>(autre, [](TMasseDlg &g) { QVERIFY(g.DefautCB->isChecked()); }, true);
        // The second OK stored the chassis style from the other ground.
        QCOMPARE(std::unique_ptr<TMonopole>(new TMonopole())->ModeleM, mChassis);
    }

    void masseAbandon()
    {
        auto *m = ajoute(new TMonopole());
        m->ModeleM = mTerre;
        edite<TMasseDlg>(
            m,
            [](TMasseDlg &g) {
                g.ModeleRG->setCurrentRow(mChassis);
                g.DefautCB->setChecked(true);
            },
            false);
        QCOMPARE(m->ModeleM, mTerre);
        QCOMPARE(PileUndo->count(), 0);
        // Nothing is written to the settings even though the default box was ticked.
        QVERIFY(!QFile::exists(FichierIni));
    }

    // ---- Captions of the three dialogs in both languages.

    void legendes_data()
    {
        QTest::addColumn<bool>("anglais");
        QTest::newRow("fr") << false;
        QTest::newRow("en") << true;
    }

    void legendes()
    {
        QFETCH(bool, anglais);
        if (anglais)
            langueAnglaise();
        // The default box caption is shared by the voltage and ground dialogs.
        const QString defaut = QStringLiteral("DefautCB|valeur actuelle par défaut|Current value as default value");
        auto *t = ajoute(new TTension());
        edite<TTensionDlg>(
            t,
            [&](TTensionDlg &g) {
                QCOMPARE(g.windowTitle(), anglais ? QStringLiteral("Voltage options") : QStringLiteral("Options tension"));
                // Each entry is objectName|French caption|English caption, and the flag says which
                // caption must show.
                VerifieLegendes(g,
                                {"NomEdit_LBL|Texte|Text", "GroupBox1|Décalage du texte|text offset",
                                 "StraightCB|StraightVoltages|StraightVoltages", defaut, "OKBtn|OK|OK",
                                 "escBtn|Abandon|Escape"},
                                anglais);
            },
            false);
        auto *c = ajoute(new TCarrefour());
        edite<TCarrefourDlg>(
            c,
            [&](TCarrefourDlg &g) {
                QCOMPARE(g.windowTitle(), anglais ? QStringLiteral("Node options") : QStringLiteral("Options noeud"));
                VerifieLegendes(g,
                                {"NomGB|Noeud|Node", "NomEdit_LBL|Nom|Name", "PositionGB|Position|Position",
                                 "ConnectCB|Borne connectée|Connected node", "OKBtn|OK|OK", "Button3|Abandon|Escape"},
                                anglais);
            },
            false);
        auto *m = ajoute(new TMonopole());
        edite<TMasseDlg>(
            m,
            [&](TMasseDlg &g) {
                QCOMPARE(g.windowTitle(), anglais ? QStringLiteral("Ground options") : QStringLiteral("Options masse"));
                VerifieLegendes(g, {defaut, "ConnectCB|pointillé|connecting dot", "Button1|OK|OK", "Button2|Abandon|Escape"},
                                anglais);
                // The style list's texts in row order, in the chosen language.
                QCOMPARE(Items(g.ModeleRG),
                         anglais ? QStringList({"Ground", "Reference", "Signal", "Chassis"})
                                 : QStringList({"Terre", "Trait (réf.)", "Triangle (signal)", "Chassis"}));
            },
            false);
    }
};

// The moc file is included at the end because the Q_OBJECT class is declared in this .cpp; without
// it the slots would not link.
VOLTAU_TEST_MAIN(TestDialoguesPetits)
#include "test_dialogues_petits.moc"
