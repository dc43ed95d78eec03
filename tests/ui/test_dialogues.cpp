// Editing an element from the main window: which dialog opens, the selection and state
// around it, the undo record of the edit, the free text's prompt, and the modal show itself.
#include "dialogues_fixture.h"

#include "carrefour.h"
#include "dipole.h"
#include "dipoleU.h"
#include "frame.h"
#include "lien.h"
#include "monopole.h"
#include "quadripole.h"
#include "tension.h"
#include "textelibre.h"
#include "tripole.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

class TestDialogues : public QObject, public BaseTestDialogues {
    Q_OBJECT

private slots:
    // Each test starts from the dialog fixture's preparation, and cleanup undoes it.
    void init() { prepareDialogues(); }
    void cleanup() { termineDialogues(); }

    void rienAEditer_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::newRow("lien") << "lien";
        QTest::newRow("cadre") << "cadre";
        QTest::newRow("aucun") << "aucun";
        QTest::newRow("hors schema") << "hors schema";
    }

    void rienAEditer()
    {
        QFETCH(QString, cas);
        // The "hors schema" case selects a dipole that is not in the list and is owned here, so it
        // is freed at the end of the test.
        std::unique_ptr<TDipole> horsSchema;
        if (cas == QLatin1String("lien"))
            ajoute(new Tlien());
        else if (cas == QLatin1String("cadre"))
            ajoute(new TFrame());
        else if (cas == QLatin1String("hors schema")) {
            horsSchema.reset(new TDipole(dR));
            fenetre->Geste.Selectionne(horsSchema.get());
        }
        TObjet *avant = fenetre->objetCourant();
        // The gesture is moved out of rest first, so the test can show that a refused edit leaves
        // the state alone as well as the selection.
        fenetre->Geste.Entre(eDeplace);
        fenetre->ModifieObjet();
        QCOMPARE(ouvertures, 0);
        QCOMPARE(fenetre->objetCourant(), avant);
        QCOMPARE(fenetre->etat(), eDeplace);
        QVERIFY(!fenetre->fichierModifie);
    }

    // Each kind opens its own dialog on the element; the element is deselected first.
    void dialogueParGenre_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("dialogue");
        QTest::addColumn<int>("enregistrements");
        QTest::newRow("dipole") << int(Un_dipole) << "DipoleDlg" << 1;
        // Editing a junction marks the file as modified but pushes no undo record.
        QTest::newRow("carrefour") << int(Un_Carrefour) << "CarrefourDlg" << 0;
        QTest::newRow("tension") << int(Une_tension) << "TensionDlg" << 1;
        QTest::newRow("masse") << int(Un_monopole) << "MasseDlg" << 1;
        QTest::newRow("tripole") << int(Un_tripole) << "TripoleDlg" << 1;
        QTest::newRow("quadripole") << int(Un_quadripole) << "QuadripoleDlg" << 1;
    }

    void dialogueParGenre()
    {
        QFETCH(int, genre);
        QFETCH(QString, dialogue);
        QFETCH(int, enregistrements);
        TObjet *o = nullptr;
        switch (genre) {
        case Un_dipole: o = new TDipole(dL); break;
        case Un_Carrefour: o = new TCarrefour(); break;
        case Une_tension: o = new TTension(); break;
        case Un_tripole: o = new TTripole(tnpn); break;
        case Un_quadripole: o = new TQuadripole(qGyrator); break;
        default: o = new TMonopole(); break;
        }
        ajoute(o);
        fenetre->Geste.Entre(eDeplace);
        QString vu;
        TObjet *selectionPendant = o;
        TObjet *edite = nullptr;
        // This lambda runs when the dialog would be shown. It checks that the selection and the
        // gesture were cleared before opening, and that the dialog is modal and owned by the
        // window.
        action = [&](QDialog &d) {
            vu = d.objectName();
            selectionPendant = fenetre->objetCourant();
            QCOMPARE(fenetre->etat(), eNone);
            QVERIFY(d.isModal());
            QCOMPARE(d.parent(), fenetre.get());
            edite = o;
            // The OK button has a different object name in each dialog: Button1 for MasseDlg,
            // OKbtn for DipoleDlg and TripoleDlg, and OKBtn for the others.
            const QString ok = d.objectName() == QLatin1String("MasseDlg") ? QStringLiteral("Button1")
                               : d.objectName() == QLatin1String("DipoleDlg") || d.objectName() == QLatin1String("TripoleDlg")
                                   ? QStringLiteral("OKbtn")
                                   : QStringLiteral("OKBtn");
            d.findChild<QPushButton *>(ok)->click();
        };
        fenetre->ModifieObjet();
        QCOMPARE(vu, dialogue);
        QCOMPARE(selectionPendant, nullptr);
        QCOMPARE(edite, o);
        QCOMPARE(fenetre->objetCourant(), nullptr);
        QCOMPARE(fenetre->etat(), eNone);
        QCOMPARE(PileUndo->count(), enregistrements);
        QVERIFY(fenetre->fichierModifie);
        if (enregistrements) {
            // Popping the record hands it to a unique_ptr, which frees it. The record is a
            // modification of `o` that holds a separate snapshot object in Fobjet.
            std::unique_ptr<Tsauvegarde> s(PileUndo->pop());
            QCOMPARE(s->Fundo, uModif);
            QCOMPARE(s->FobjetSauve, o);
            QVERIFY(s->Fobjet && s->Fobjet != o);
        }
    }

    // The record holds the element as it was when the dialog opened, even after OK changed it.
    void enregistrementAvantLEdition()
    {
        auto *d = ajoute(new TDipole(dR));
        d->Fnom = QStringLiteral("R1");
        action = [](QDialog &q) {
            auto &g = static_cast<TDipoleDlg &>(q);
            g.NomEdit->setText(QStringLiteral("R2"));
            g.OKbtn->click();
        };
        fenetre->ModifieObjet();
        // The first edit left nothing selected, so the dipole is selected again before the second
        // edit.
        fenetre->Geste.Selectionne(d);
        action = [](QDialog &q) {
            auto &g = static_cast<TDipoleDlg &>(q);
            g.NomEdit->setText(QStringLiteral("R3"));
            g.OKbtn->click();
        };
        fenetre->ModifieObjet();
        QCOMPARE(PileUndo->count(), 2);
        // Records are restored newest first: R3 goes back to R2, then R2 goes back to R1.
        std::unique_ptr<Tsauvegarde>(PileUndo->pop())->Restaure();
        QCOMPARE(d->Fnom, QStringLiteral("R2"));
        std::unique_ptr<Tsauvegarde>(PileUndo->pop())->Restaure();
        QCOMPARE(d->Fnom, QStringLiteral("R1"));
    }

    // An edit ends a wire or frame being drawn; the window frees it (the sanitizer checks).
    void gesteEnCoursLibere()
    {
        auto *d = ajoute(new TDipole(dR));
        // The wire under construction is owned by the gesture; ModifieObjet must end the gesture
        // and free it.
        fenetre->Geste.Commence(eLienFin, std::make_unique<Tlien>());
        fenetre->ModifieObjet();
        QCOMPARE(fenetre->lienCourant(), nullptr);
        QCOMPARE(fenetre->etat(), eNone);
        fenetre->Geste.Selectionne(d);
        fenetre->Geste.Commence(eFrameFin, std::make_unique<TFrame>());
        fenetre->ModifieObjet();
        QCOMPARE(fenetre->frameCourant(), nullptr);
        // The frame being drawn was never added to the list, which still holds only the dipole.
        QCOMPARE(ListeObjets->count(), 1);
    }

    void texteConfirme_data()
    {
        QTest::addColumn<bool>("anglais");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("invite");
        QTest::newRow("fr") << false << "Texte" << "texte : ";
        QTest::newRow("en") << true << "Text" << "text : ";
    }

    void texteConfirme()
    {
        QFETCH(bool, anglais);
        QFETCH(QString, titre);
        QFETCH(QString, invite);
        if (anglais)
            langueAnglaise();
        auto *t = ajoute(new TTexte(QStringLiteral("ancien")));
        fenetre->Geste.Entre(eNone);
        QStringList demande;
        // The input hook receives the title, the prompt and the current text. It then empties the
        // value and accepts it.
        Plateforme.Saisie = [&](QWidget *, const QString &ti, const QString &inv, QString &valeur) {
            demande << ti << inv << valeur;
            valeur = QString();
            return true;
        };
        fenetre->ModifieObjet();
        QCOMPARE(demande, QStringList({titre, invite, "ancien"}));
        // An empty text is kept as the new name; it is not treated as a cancel.
        QCOMPARE(t->Fnom, QString()); // an empty text is taken
        QCOMPARE(fenetre->objetCourant(), t); // still selected
        QVERIFY(fenetre->fichierModifie);
        QCOMPARE(ouvertures, 0);
        QCOMPARE(PileUndo->count(), 1);
        std::unique_ptr<Tsauvegarde>(PileUndo->pop())->Restaure();
        QCOMPARE(t->Fnom, QStringLiteral("ancien"));
    }

    void texteAnnule()
    {
        auto *t = ajoute(new TTexte(QStringLiteral("ancien")));
        // The hook writes a new value but returns false; the value is ignored and nothing is
        // recorded.
        Plateforme.Saisie = [](QWidget *, const QString &, const QString &, QString &valeur) {
            valeur = QStringLiteral("nouveau");
            return false;
        };
        fenetre->ModifieObjet();
        QCOMPARE(t->Fnom, QStringLiteral("ancien"));
        QCOMPARE(PileUndo->count(), 0);
        QVERIFY(!fenetre->fichierModifie);
        QCOMPARE(fenetre->objetCourant(), t);
    }

    // The dialogs live with the window: kept between openings, gone with it.
    void dialogueGardeAvecLaFenetre()
    {
        ajoute(new TDipole(dR));
        fenetre->ModifieObjet();
        // The QPointer empties itself when the dialog is deleted, so it can be checked after the
        // window goes.
        QPointer<TDipoleDlg> premier = DipoleDlg;
        QVERIFY(premier);
        fenetre->Geste.Selectionne(ListeObjets->Items(0));
        fenetre->ModifieObjet();
        QCOMPARE(DipoleDlg.data(), premier.data());
        QCOMPARE(premier->objetCourant, nullptr); // no stale element between openings
        fenetre.reset();
        QVERIFY(!DipoleDlg);
    }

    // The real modal loop: the dialog comes up, is filled, and OK closes it.
    void boucleModaleReelle()
    {
        // This restores the real modal show instead of the fixture's action hook.
        ExecuteModal = ExecuteModalParDefaut;
        auto *d = ajoute(new TDipole(dR));
        d->Fnom = QStringLiteral("R1");
        QString vu;
        // A zero timer runs once the dialog's event loop is processing, which is when the dialog
        // is visible. ModifieObjet returns only after OK closes it.
        QTimer::singleShot(0, [&] {
            TDipoleDlg *g = DipoleDlg;
            QVERIFY(g && g->isVisible());
            vu = g->NomEdit->text();
            g->NomEdit->setText(QStringLiteral("R8"));
            QTest::mouseClick(g->OKbtn, Qt::LeftButton);
        });
        fenetre->ModifieObjet();
        QCOMPARE(vu, QStringLiteral("R1"));
        QCOMPARE(d->Fnom, QStringLiteral("R8"));
        QCOMPARE(PileUndo->count(), 1);
    }

    // After the message about a bad value, coming back to the dialog keeps what was typed;
    // any later activation refills from the element.
    void retourApresMessage()
    {
        auto *d = ajoute(new TDipole(dR));
        d->Fnom = QStringLiteral("R1");
        bool garde = false, rempli = false;
        action = [&](QDialog &q) {
            auto &g = static_cast<TDipoleDlg &>(q);
            // The message hook imitates a message box taking focus: it deactivates the dialog, so
            // the next activation counts as a return from the message.
            Plateforme.Message = [&](QWidget *parent, const QString &t) {
                rep.messages << t;
                QEvent quitte(QEvent::WindowDeactivate);
                QCoreApplication::sendEvent(parent, &quitte);
            };
            g.NomEdit->setText(QStringLiteral("R2"));
            // The angle "x" is rejected, so OK shows the message and leaves both the dialog open
            // and the element unchanged.
            g.AngleEdit->setText(QStringLiteral("x"));
            g.OKbtn->click();
            QEvent revient(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&g, &revient);
            garde = g.NomEdit->text() == QLatin1String("R2") && g.AngleEdit->text() == QLatin1String("x");
            // A second activation, not preceded by a message, refills the fields from the element,
            // which still reads R1.
            QCoreApplication::sendEvent(&g, &revient);
            rempli = g.NomEdit->text() == QLatin1String("R1");
        };
        fenetre->ModifieObjet();
        QCOMPARE(rep.messages.size(), 1);
        QVERIFY(garde);
        QVERIFY(rempli);
        QCOMPARE(d->Fnom, QStringLiteral("R1"));
    }
};

VOLTAU_TEST_MAIN(TestDialogues)
#include "test_dialogues.moc"
