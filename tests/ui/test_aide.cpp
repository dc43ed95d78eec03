// The help window and the about box, opened from the main window's menus.
#include "voltau_fixture.h"

#include "AboutU.h"
#include "aideU.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// Runs `f` on the next modal dialog once it is up, then closes it if `f` did not.
void QuandModal(std::function<void(QDialog *)> f)
{
    // The dialog's own event loop runs this timer while the trigger that opened the dialog is
    // blocked. So QuandModal must be called before the action that opens the dialog.
    auto *t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Ticks before a modal dialog is up and visible do nothing, so polling continues every 5
        // ms until one appears.
        if (!d || !d->isVisible())
            return;
        // Stopping the timer first keeps f from running on a later dialog. deleteLater frees the
        // timer once control is back in the event loop.
        t->stop();
        t->deleteLater();
        f(d);
        // If f left the dialog open, rejecting it ends the modal loop so the test cannot hang.
        if (d->isVisible())
            d->reject();
    });
    t->start();
}

QStringList Lignes(const QPlainTextEdit *m) { return m->toPlainText().split(QLatin1Char('\n')); }

} // namespace

class TestAide : public QObject, public BaseTestVoltau {
    Q_OBJECT

private slots:
    // Each slot gets a fresh kernel from prepare, which termine tears down after the slot.
    void init() { prepare(); }
    void cleanup() { termine(); }

    void fenetreDAide()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        TvoltaMainForm f;
        QVERIFY(AideDlg.isNull());
        QStringList vues;
        QuandModal([&](QDialog *d) {
            auto *a = dynamic_cast<TAideDlg *>(d);
            QVERIFY(a);
            QCOMPARE(a->windowTitle(), QStringLiteral("Aide Voltadraw"));
            QCOMPARE(a->size(), QSize(662, 420));
            QCOMPARE(a->Memo1->geometry(), QRect(0, 0, 662, 369));
            QCOMPARE(a->Button1->geometry(), QRect(291, 384, 80, 22));
            QCOMPARE(a->Button1->text(), QStringLiteral("OK"));
            QVERIFY(!a->Memo1->isReadOnly());
            vues = Lignes(a->Memo1);
            // The text is overwritten before OK so the second opening can show that what the user
            // typed is not kept.
            a->Memo1->setPlainText(QStringLiteral("tapé par l'utilisateur"));
            a->Button1->click();
        });
        // Returns only after the dialog has closed, so vues is filled by the next line.
        f.AideMenu->trigger();
        QCOMPARE(vues.size(), 19);
        QCOMPARE(vues[0], QStringLiteral("Pour ajouter un composant, cliquer sur le bouton correspondant, puis cliquer "
                                         "à l'endroit où vous voulez le placer."));
        QCOMPARE(vues[4], QStringLiteral("Pour supprimer un composant, cliquer dessus et appuyez sur \"Suppr\"."));
        QCOMPARE(vues[18], QStringLiteral("Une aide contextuelle  est disponible en bas de la fenêtre."));
        // These indices are the blank separator lines of the French guide.
        for (int i : {1, 3, 5, 7, 11, 14, 17})
            QCOMPARE(vues[i], QString());
        QCOMPARE(AideDlg->result(), int(QDialog::Accepted));
        // Kept so the second opening can be checked to reuse this same dialog object.
        const TAideDlg *premiere = AideDlg;

        // Again, in English: the same window, the English guide, what was typed gone.
        f.EnglishMenuClick();
        QuandModal([&](QDialog *d) { vues = Lignes(dynamic_cast<TAideDlg *>(d)->Memo1); });
        f.Aide2Click();
        // The same dialog pointer as before, yet with 21 lines of the English guide instead of 19
        // French ones.
        QCOMPARE(AideDlg.data(), premiere);
        QCOMPARE(vues.size(), 21);
        QCOMPARE(vues[0], QStringLiteral("To insert a component (ie diode), click on the corresponding button,"));
        QCOMPARE(vues[9], QStringLiteral("To create a connection between the components, click the button \"Connection\""));
        QCOMPARE(vues[20], QStringLiteral("Contextual help is available below."));
        for (int i : {2, 4, 6, 8, 13, 16, 19})
            QCOMPARE(vues[i], QString());
        // The help window has no tables: the main window's stays active.
        QCOMPARE(Traduit(QStringLiteral("Masse")), QStringLiteral("Ground"));
    }

    void fenetreLibereeAvecLaFenetrePrincipale()
    {
        {
            // f lives only in this scope. Both dialogs exist while it lives and must read null
            // once it is destroyed.
            TvoltaMainForm f;
            QuandModal([](QDialog *) {});
            f.Aide2Click();
            QuandModal([](QDialog *) {});
            f.Apropos1Click();
            QVERIFY(!AideDlg.isNull() && !AboutBox.isNull());
        }
        QVERIFY(AideDlg.isNull());
        QVERIFY(AboutBox.isNull());
    }

    void aProposEnAnglais()
    {
        // The locale is set before the window is built, so the window starts in English.
        QLocale::setDefault(QLocale(QLocale::English));
        TvoltaMainForm f;
        QString titre, paquets, debug, fenetre;
        QSize taille;
        QRect ok;
        QuandModal([&](QDialog *d) {
            auto *b = dynamic_cast<TAboutBox *>(d);
            QVERIFY(b);
            fenetre = b->windowTitle();
            taille = b->size();
            titre = b->ProductName->text();
            paquets = b->Paquets->text();
            debug = b->Credits[3]->text();
            ok = b->OKButton->geometry();
            QVERIFY(b->OKButton->isDefault());
            b->OKButton->click();
        });
        // Blocks until the box is closed, so every captured value is set when the comparisons run.
        f.AboutMenu->trigger();
        QCOMPARE(fenetre, QStringLiteral("Voltadraw"));
        QCOMPARE(taille, QSize(340, 202));
        QCOMPARE(ok, QRect(222, 169, 82, 25));
        // The product name is expected in French even with the English locale.
        QCOMPARE(titre, QStringLiteral("Génération de commande Latex 1.0"));
        QCOMPARE(paquets, QStringLiteral("Circuitikz or Pst-circ"));
        QCOMPARE(debug, QStringLiteral("Debug Tikz : Voltadraw QA"));
        QCOMPARE(AboutBox->result(), int(QDialog::Accepted));
        // Its table stays active after it closes, and still serves the main window.
        QCOMPARE(Traduit(QStringLiteral("Circuitikz ou Pst-circ")), QStringLiteral("Circuitikz or Pst-circ"));
        QCOMPARE(Traduit(QStringLiteral("Masse")), QStringLiteral("Ground"));
        QCOMPARE(f.FileMenu->title(), QStringLiteral("File"));
    }

    void aProposEnFrancais()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        TvoltaMainForm f;
        // Snapshots every action caption so the test can show that opening the about box leaves
        // the main window's menus unchanged.
        QStringList avant;
        for (QAction *a : f.findChildren<QAction *>())
            avant << a->text();
        QString paquets, debug;
        QuandModal([&](QDialog *d) {
            auto *b = dynamic_cast<TAboutBox *>(d);
            paquets = b->Paquets->text();
            debug = b->Credits[3]->text();
        });
        f.Apropos1Click();
        const TAboutBox *premiere = AboutBox;
        QCOMPARE(paquets, QStringLiteral("Circuitikz ou Pst-circ"));
        QCOMPARE(debug, QStringLiteral("Déboguage Tikz : Voltadraw QA"));
        QStringList apres;
        for (QAction *a : f.findChildren<QAction *>())
            apres << a->text();
        QCOMPARE(apres, avant);

        // Switched to English, the same box shows its English texts.
        f.EnglishMenuClick();
        QuandModal([&](QDialog *d) { paquets = dynamic_cast<TAboutBox *>(d)->Paquets->text(); });
        f.Apropos1Click();
        // Switching language reuses the existing box rather than creating another one.
        QCOMPARE(AboutBox.data(), premiere);
        QCOMPARE(paquets, QStringLiteral("Circuitikz or Pst-circ"));
    }
};

VOLTAU_TEST_MAIN(TestAide)
#include "test_aide.moc"
