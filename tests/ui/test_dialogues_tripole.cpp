// The tripole and quadripole options dialogs: what each model shows, the inversion caption,
// the output dialect they set, OK, Abandon, defaults and captions.
#include "dialogues_fixture.h"

#include "inifile.h"
#include "quadripole.h"
#include "quadripoleU.h"
#include "tripole.h"
#include "tripoleU.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The model-dependent controls shown, by name.
QString Montres(TTripoleDlg &g)
{
    // Collects the objectName of each of the eight model-dependent controls that would be visible
    // with the dialog, in a fixed order, joined by single spaces; the result is an empty string
    // when none shows. isVisibleTo(&g) judges visibility relative to the dialog, so the answer is
    // the same whether or not the dialog itself is on screen.
    QStringList l;
    const QList<QWidget *> controles{g.InversionCB, g.alimentationCB, g.frenchCB, g.TransistorLB, g.DiodeCB,
                                     g.zigzagCB,    g.HautBasRG,      g.InterGB};
    for (QWidget *w : controles)
        if (w->isVisibleTo(&g))
            l << w->objectName();
    return l.join(QLatin1Char(' '));
}

} // namespace

// Each slot builds one tripole or quadripole, opens its options dialog through edite, and checks
// either the dialog while it is open or the element, dialect, undo stack and ini file after OK or
// Abandon.
class TestDialoguesTripole : public QObject, public BaseTestDialogues {
    Q_OBJECT

    static TTripoleDlg &tri(QDialog &d) { return static_cast<TTripoleDlg &>(d); }
    static TQuadripoleDlg &quad(QDialog &d) { return static_cast<TQuadripoleDlg &>(d); }

    // Builds a tripole of model m, passes it to ajoute, then names it; the default names let tests
    // that never look at the name skip it.
    TTripole *tripole(gTripole m, const QString &nom = QStringLiteral("T1"))
    {
        auto *t = ajoute(new TTripole(m));
        t->Fnom = nom;
        return t;
    }
    TQuadripole *quadripole(gQuadripole m, const QString &nom = QStringLiteral("Q1"))
    {
        auto *q = ajoute(new TQuadripole(m));
        q->Fnom = nom;
        return q;
    }

    // Opens the element's dialog, lets `f` act, then presses OK or Abandon.
    template <class D>
    void edite(TObjet *o, std::function<void(D &)> f, bool ok = true)
    {
        // The element is selected first because ModifieObjet, called without an argument, opens
        // the dialog for what the window has selected.
        fenetre->Geste.Selectionne(o);
        // The hook has to be installed before ModifieObjet runs the dialog; f and ok are captured
        // by value, so the lambda does not depend on edite's own frame.
        action = [f, ok](QDialog &q) {
            // f may be empty, as in caseCacheeGardee, to press OK on the dialog exactly as it
            // opened.
            if (f)
                f(static_cast<D &>(q));
            // The two dialogs spell their OK button differently (OKbtn for the tripole, OKBtn for
            // the quadripole), while Abandon is escBtn in both. If findChild finds nothing, the
            // click dereferences a null pointer, so a renamed button crashes the test rather than
            // passing it quietly.
            const bool tripole = std::is_same<D, TTripoleDlg>::value;
            q.findChild<QPushButton *>(ok ? (tripole ? QStringLiteral("OKbtn") : QStringLiteral("OKBtn"))
                                          : QStringLiteral("escBtn"))
                ->click();
        };
        fenetre->ModifieObjet();
    }

private slots:
    // Runs before every slot, so each test starts from a freshly prepared set of dialogs.
    void init() { prepareDialogues(); }
    // Runs after every slot, even when a check failed.
    void cleanup() { termineDialogues(); }

    // ---- Tripoles.

    void visibiliteParModele_data()
    {
        // Each row pairs a model with its visible controls, listed in Montres order. The two
        // transistor models show the same set, the mixer and the circulator share HautBasRG, and
        // the two gates show none.
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("montres");
        QTest::newRow("AO") << int(AO) << "InversionCB alimentationCB frenchCB";
        QTest::newRow("npn") << int(tnpn) << "InversionCB TransistorLB DiodeCB";
        QTest::newRow("pnp") << int(tpnp) << "InversionCB TransistorLB DiodeCB";
        QTest::newRow("potar") << int(tpotar) << "zigzagCB";
        QTest::newRow("switch") << int(tSwitch) << "InterGB";
        QTest::newRow("mixer") << int(tMixer) << "HautBasRG";
        QTest::newRow("circulator") << int(tCirculator) << "HautBasRG";
        QTest::newRow("AND") << int(tAND) << "";
        QTest::newRow("XOR") << int(tXOR) << "";
    }

    // At opening for the model, and when the user picks it in the list from another one.
    void visibiliteParModele()
    {
        QFETCH(int, modele);
        QFETCH(QString, montres);
        // First case: the dialog opens on an element that already has the model.
        tripole(gTripole(modele));
        edite<TTripoleDlg>(fenetre->objetCourant(), [&](TTripoleDlg &g) { QCOMPARE(Montres(g), montres); }, false);
        // Second case: a fresh element of another model (the switch for the mixer row, the mixer
        // for every other row), so that picking the row is a real change of model.
        tripole(modele == tMixer ? tSwitch : tMixer);
        edite<TTripoleDlg>(
            fenetre->objetCourant(),
            [&](TTripoleDlg &g) {
                // The row index is the gTripole value itself, so this relies on modeleLB listing
                // the models in enum order.
                g.modeleLB->setCurrentRow(modele);
                QCOMPARE(Montres(g), montres);
            },
            false);
    }

    void legendeInversion_data()
    {
        // The caption depends on both the model and the transistor kind. The AO row carries tFet,
        // but it still gets the op-amp caption. For npn, bipolar and IGBT read "Emitter up" and
        // FET and MOS read "Drain down"; the pnp rows turn up into down and the reverse.
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("transistor");
        QTest::addColumn<QString>("fr");
        QTest::addColumn<QString>("en");
        QTest::newRow("AO") << int(AO) << int(tFet) << "Inversion des bornes + et -" << "Invert +-";
        QTest::newRow("npn bipolaire") << int(tnpn) << int(tBipolaire) << "Emetteur en haut" << "Emitter up";
        QTest::newRow("npn FET") << int(tnpn) << int(tFet) << "Drain en bas" << "Drain down";
        QTest::newRow("npn MOS") << int(tnpn) << int(tMos) << "Drain en bas" << "Drain down";
        QTest::newRow("npn IGBT") << int(tnpn) << int(tigbt) << "Emetteur en haut" << "Emitter up";
        QTest::newRow("pnp photo") << int(tpnp) << int(tPhoto) << "Emetteur en bas" << "Emitter down";
        QTest::newRow("pnp MOS") << int(tpnp) << int(tMos) << "Drain en haut" << "Drain up";
    }

    void legendeInversion()
    {
        QFETCH(int, modele);
        QFETCH(int, transistor);
        QFETCH(QString, fr);
        QFETCH(QString, en);
        auto *t = tripole(gTripole(modele));
        t->ModeleTransistor = gTransistor(transistor);
        edite<TTripoleDlg>(t, [&](TTripoleDlg &g) { QCOMPARE(g.InversionCB->text(), fr); }, false);
        // The same element is edited again after switching to English, so only the language
        // differs between the two checks.
        langueAnglaise();
        edite<TTripoleDlg>(t, [&](TTripoleDlg &g) { QCOMPARE(g.InversionCB->text(), en); }, false);
    }

    // The user's choices in the two lists change the caption, never the name.
    void choixDansLesListes()
    {
        auto *t = tripole(tnpn, QStringLiteral("Q7"));
        t->ModeleTransistor = tFet;
        edite<TTripoleDlg>(
            t,
            [](TTripoleDlg &g) {
                // At opening, the transistor list shows the element's stored kind.
                QCOMPARE(LigneChoisie(g.TransistorLB), int(tFet));
                QVERIFY(!g.DiodeCB->isChecked());
                // Changing either list rewrites the caption at once, without OK: pnp with MOS
                // gives "Drain en haut", and pnp with Photo gives "Emetteur en bas".
                g.modeleLB->setCurrentRow(tpnp);
                g.TransistorLB->setCurrentRow(tMos);
                QCOMPARE(g.InversionCB->text(), QStringLiteral("Drain en haut"));
                g.TransistorLB->setCurrentRow(tPhoto);
                QCOMPARE(g.InversionCB->text(), QStringLiteral("Emetteur en bas"));
                QCOMPARE(g.NomEdit->text(), QStringLiteral("Q7"));
            },
            false);
    }

    void okEcritTout()
    {
        // The test starts in Tikz, so the PSTricks choice below is a visible change of dialect.
        moteur = mTikz;
        auto *t = tripole(AO, QStringLiteral("A1"));
        // Every control is set, including those the switch model hides, and OK writes each of them
        // back to the element.
        edite<TTripoleDlg>(t, [](TTripoleDlg &g) {
            g.modeleLB->setCurrentRow(tSwitch);
            g.NomEdit->setText(QStringLiteral("K1"));
            g.InversionCB->setChecked(true);
            g.alimentationCB->setChecked(true);
            g.frenchCB->setChecked(true);
            g.zigzagCB->setChecked(true);
            g.DiodeCB->setChecked(true);
            g.TransistorLB->setCurrentRow(tigbt);
            g.enhautrb->setChecked(true);
            g.GaucheR->setChecked(true);
            g.PSTricksBtn->setChecked(true);
        });
        QCOMPARE(t->Modele, tSwitch);
        QCOMPARE(t->Fnom, QStringLiteral("K1"));
        QVERIFY(t->inversion);
        QVERIFY(t->alimentation);
        QVERIFY(t->french);
        QVERIFY(t->zigzag);
        QVERIFY(t->withDiode);
        QCOMPARE(t->ModeleTransistor, tigbt);
        QVERIFY(t->SortieEnHaut);
        QCOMPARE(t->DroiteGauche, aGauche);
        QCOMPARE(moteur, mPst);
        // The whole edit makes a single undo record.
        QCOMPARE(PileUndo->count(), 1);
        QVERIFY(fenetre->fichierModifie);
        // Undo gives the element back, not the dialect.
        std::unique_ptr<Tsauvegarde>(PileUndo->pop())->Restaure();
        QCOMPARE(t->Modele, AO);
        QCOMPARE(t->Fnom, QStringLiteral("A1"));
        QVERIFY(!t->withDiode);
        QCOMPARE(moteur, mPst);
    }

    void cibleEtAbandon_data()
    {
        // Columns: the dialect before opening, the radio button to tick, OK or Abandon, and the
        // dialect expected afterwards.
        QTest::addColumn<int>("avant");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("apres");
        QTest::newRow("tikz ok") << int(mPst) << "tIKZBtn" << true << int(mTikz);
        QTest::newRow("iec ok") << int(mPst) << "IECBtn" << true << int(mIEC);
        QTest::newRow("pst ok") << int(mIEC) << "PSTricksBtn" << true << int(mPst);
        QTest::newRow("tikz abandon") << int(mPst) << "tIKZBtn" << false << int(mPst);
    }

    void cibleEtAbandon()
    {
        QFETCH(int, avant);
        QFETCH(QString, bouton);
        QFETCH(bool, ok);
        QFETCH(int, apres);
        moteur = Tmoteur(avant);
        auto *t = tripole(tAND, QStringLiteral("G"));
        // The list order matches the index chosen below: mPst maps to 0, mTikz to 1, and any other
        // value (here mIEC) to 2.
        const QStringList cibles{"PSTricksBtn", "tIKZBtn", "IECBtn"};
        edite<TTripoleDlg>(
            t,
            [&](TTripoleDlg &g) {
                // The dialect in force is the one ticked at opening.
                for (const QString &c : cibles)
                    QCOMPARE(g.findChild<QRadioButton *>(c)->isChecked(),
                             c == cibles[avant == mPst ? 0 : avant == mTikz ? 1 : 2]);
                g.findChild<QRadioButton *>(bouton)->setChecked(true);
                g.NomEdit->setText(QStringLiteral("H"));
                // With OK, ticking defautCB writes the ini file; with Abandon, nothing is written,
                // so QFile::exists tracks ok. This assumes the file is absent when the test
                // starts.
                g.defautCB->setChecked(true);
            },
            ok);
        QCOMPARE(int(moteur), apres);
        QCOMPARE(t->Fnom, ok ? QStringLiteral("H") : QStringLiteral("G"));
        // One undo record after OK and none after Abandon, even though the name was changed in
        // both cases.
        QCOMPARE(PileUndo->count(), ok ? 1 : 0);
        QCOMPARE(QFile::exists(FichierIni), ok);
    }

    // frenchCB is filled only for an op-amp: a gate edited after one keeps the box's state.
    void caseCacheeGardee()
    {
        auto *ao = tripole(AO);
        ao->french = true;
        // For an op-amp the box shows the element's value, and unticking it clears the value.
        edite<TTripoleDlg>(ao, [](TTripoleDlg &g) {
            QVERIFY(g.frenchCB->isChecked());
            g.frenchCB->setChecked(false);
        });
        QVERIFY(!ao->french);
        auto *porte = tripole(tAND);
        porte->french = true;
        // The gate's dialog leaves the box as the previous edit left it, unticked, and OK writes
        // that over porte's true.
        edite<TTripoleDlg>(porte, nullptr);
        QVERIFY(!porte->french);
    }

    void sortieEtPositions()
    {
        // SortieEnHaut is shown by enhautrb or enbasRB, and DroiteGauche by DroiteR, GaucheR or
        // CentreR.
        auto *t = tripole(tMixer);
        t->SortieEnHaut = true;
        t->DroiteGauche = aCentre;
        edite<TTripoleDlg>(t, [](TTripoleDlg &g) {
            QVERIFY(g.enhautrb->isChecked());
            QVERIFY(g.CentreR->isChecked());
        });
        t->SortieEnHaut = false;
        t->DroiteGauche = aDroite;
        edite<TTripoleDlg>(t, [](TTripoleDlg &g) {
            QVERIFY(g.enbasRB->isChecked());
            QVERIFY(!g.enhautrb->isChecked());
            QVERIFY(g.DroiteR->isChecked());
        });
        // Pressing OK without changing anything keeps both values as they were.
        QVERIFY(!t->SortieEnHaut);
        QCOMPARE(t->DroiteGauche, aDroite);
    }

    // The default box stays ticked from one opening to the next.
    void defautsGardes()
    {
        auto *a = tripole(tpotar);
        // The first opening shows the box unticked. OK with the box ticked makes zigzag the
        // default, so the new potentiometer built just after has it; unique_ptr frees that probe.
        edite<TTripoleDlg>(a, [](TTripoleDlg &g) {
            QVERIFY(!g.defautCB->isChecked());
            g.zigzagCB->setChecked(true);
            g.defautCB->setChecked(true);
        });
        QVERIFY(std::unique_ptr<TTripole>(new TTripole(tpotar))->zigzag);
        auto *b = tripole(tpotar);
        b->zigzag = false;
        // At the next opening the box is still ticked, so this OK stores b's zigzag = false as the
        // default.
        edite<TTripoleDlg>(b, [](TTripoleDlg &g) { QVERIFY(g.defautCB->isChecked()); });
        QVERIFY(!std::unique_ptr<TTripole>(new TTripole(tpotar))->zigzag);
    }

    void defautsNonEcrits()
    {
        // The ini path sits in a folder that does not exist, so storing the defaults fails.
        FichierIni = dossier->filePath(QStringLiteral("absent/voltadraw.ini"));
        auto *t = tripole(AO);
        edite<TTripoleDlg>(t, [](TTripoleDlg &g) {
            g.NomEdit->setText(QStringLiteral("U1"));
            g.defautCB->setChecked(true);
        });
        // The failure produces exactly one message through rep, while the name change and its undo
        // record still go through.
        QCOMPARE(rep.messages.size(), 1);
        QCOMPARE(t->Fnom, QStringLiteral("U1"));
        QCOMPARE(PileUndo->count(), 1);
    }

    void legendesTripole_data()
    {
        QTest::addColumn<bool>("anglais");
        QTest::newRow("fr") << false;
        QTest::newRow("en") << true;
    }

    void legendesTripole()
    {
        // The slot runs once per row: in French, or after switching to English.
        QFETCH(bool, anglais);
        if (anglais)
            langueAnglaise();
        auto *t = tripole(AO);
        edite<TTripoleDlg>(
            t,
            [&](TTripoleDlg &g) {
                QCOMPARE(g.windowTitle(), anglais ? QStringLiteral("Tripole options") : QStringLiteral("Options tripole"));
                // Each entry is "objectName|French text|English text", checked against the
                // language given by anglais.
                VerifieLegendes(g,
                                {"InversionCB|Inversion des bornes + et -|Invert +-",
                                 "alimentationCB|Alimentation|power supply", "zigzagCB|zigzag style|zigzag style",
                                 "frenchCB|french|french", "DiodeCB|Diode anti parallèle|bodydiode", "NomEdit_LBL|Nom|Name",
                                 "HautBasRG|Entrée|Input", "enhautrb|en haut|up", "enbasRB|en bas|down",
                                 "MoteurRG|Destination|Target", "PSTricksBtn|PSTricks|PSTricks", "tIKZBtn|Tikz|Tikz",
                                 "IECBtn|IEC|IEC", "InterGB|Position de l'inter.|Position de l'inter.",
                                 "DroiteR|Droite|Right", "GaucheR|Gauche|Left", "CentreR|Centre|Center",
                                 "defautCB|valeur actuelle par défaut|Current value as default value", "OKbtn|OK|OK",
                                 "escBtn|Abandon|Escape"},
                                anglais);
                // The transistor rows follow gTransistor order, which other tests rely on when
                // they call setCurrentRow(tMos) or setCurrentRow(tigbt).
                QCOMPARE(Items(g.TransistorLB), QStringList({anglais ? "bipolar" : "bipolaire", "FET", "MOS", "IGBT", "Photo"}));
                const QStringList modeles = Items(g.modeleLB);
                // Twelve models; rows 3 and 4, the potentiometer and the switch, are checked as
                // samples of the translation.
                QCOMPARE(modeles.size(), 12);
                QCOMPARE(modeles[3], anglais ? QStringLiteral("Potentiometer") : QStringLiteral("Potentiomètre"));
                QCOMPARE(modeles[4], anglais ? QStringLiteral("Switch") : QStringLiteral("Interrupteur"));
            },
            false);
    }

    // ---- Quadripoles.

    void quadripoleCibleEtItems()
    {
        // The dialect is PSTricks at opening, and the element's model is qOptoBis.
        moteur = mPst;
        auto *q = quadripole(qOptoBis, QStringLiteral("T"));
        edite<TQuadripoleDlg>(
            q,
            [](TQuadripoleDlg &g) {
                QCOMPARE(g.NomEdit->text(), QStringLiteral("T"));
                QCOMPARE(LigneChoisie(g.GenreLB), int(qOptoBis));
                QVERIFY(g.PSTricksBtn->isChecked());
                // Under PSTricks, rows 2 and 3 read "Coupleur" and "Générique". After ticking
                // Tikz, the list is refilled with "Opto-Coupleur" and "Coupleur bis" there, and
                // the selected row is kept.
                QCOMPARE(Items(g.GenreLB), QStringList({"Transformateur", "Gyrateur", "Coupleur", "Générique",
                                                        "Générique", "Double dipôle"}));
                g.tIKZBtn->setChecked(true);
                QCOMPARE(Items(g.GenreLB), QStringList({"Transformateur", "Gyrateur", "Opto-Coupleur", "Coupleur bis",
                                                        "Générique", "Double dipôle"}));
                QCOMPARE(LigneChoisie(g.GenreLB), int(qOptoBis));
            },
            false);
        // Abandon drops the Tikz choice.
        QCOMPARE(moteur, mPst);
    }

    void quadripoleIEC()
    {
        // IEC is ticked alone at opening, and row 2 carries the same "Opto-Coupleur" label as
        // under Tikz.
        moteur = mIEC;
        auto *q = quadripole(qTransfo);
        edite<TQuadripoleDlg>(
            q,
            [](TQuadripoleDlg &g) {
                QVERIFY(g.IECBtn->isChecked());
                QVERIFY(!g.PSTricksBtn->isChecked());
                QVERIFY(!g.tIKZBtn->isChecked());
                QCOMPARE(Items(g.GenreLB)[2], QStringLiteral("Opto-Coupleur"));
            },
            true);
        // OK with IEC still ticked leaves the dialect as it was.
        QCOMPARE(moteur, mIEC);
    }

    void quadripoleOK_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<int>("apres");
        QTest::newRow("pst") << "PSTricksBtn" << int(mPst);
        QTest::newRow("tikz") << "tIKZBtn" << int(mTikz);
        QTest::newRow("iec") << "IECBtn" << int(mIEC);
    }

    void quadripoleOK()
    {
        QFETCH(QString, bouton);
        QFETCH(int, apres);
        // The test starts from a dialect other than the target: mPst when the target is Tikz,
        // mTikz otherwise. This way every row makes a real change.
        moteur = apres == mTikz ? mPst : mTikz;
        auto *q = quadripole(qTransfo, QStringLiteral("T1"));
        edite<TQuadripoleDlg>(q, [&](TQuadripoleDlg &g) {
            g.findChild<QRadioButton *>(bouton)->setChecked(true);
            g.GenreLB->setCurrentRow(qDoubleDipole);
            g.NomEdit->setText(QStringLiteral("D2"));
        });
        QCOMPARE(int(moteur), apres);
        QCOMPARE(q->Modele, qDoubleDipole);
        QCOMPARE(q->Fnom, QStringLiteral("D2"));
        QCOMPARE(PileUndo->count(), 1);
        // Undo restores the model and the name; the dialect is not checked here because the record
        // does not carry it.
        std::unique_ptr<Tsauvegarde>(PileUndo->pop())->Restaure();
        QCOMPARE(q->Modele, qTransfo);
        QCOMPARE(q->Fnom, QStringLiteral("T1"));
    }

    void quadripoleAbandon()
    {
        // A new dialect, a new model and the defaults box are all set, then Abandon discards them
        // all: no record, and no ini file.
        moteur = mTikz;
        auto *q = quadripole(qGyrator, QStringLiteral("G"));
        edite<TQuadripoleDlg>(
            q,
            [](TQuadripoleDlg &g) {
                g.PSTricksBtn->setChecked(true);
                g.GenreLB->setCurrentRow(qTransfo);
                g.defautCB->setChecked(true);
            },
            false);
        QCOMPARE(moteur, mTikz);
        QCOMPARE(q->Modele, qGyrator);
        QCOMPARE(PileUndo->count(), 0);
        QVERIFY(!QFile::exists(FichierIni));
    }

    // Defaults stored at OK; the box is cleared at the next opening.
    void quadripoleDefauts()
    {
        // OK with the box ticked stores the chosen model in the ini file.
        auto *q = quadripole(qTransfo);
        edite<TQuadripoleDlg>(q, [](TQuadripoleDlg &g) {
            g.GenreLB->setCurrentRow(qGenerique);
            g.defautCB->setChecked(true);
        });
        TMemIniFile f(FichierIni);
        // The key is M in section Quadripole; -1 as the fallback makes a missing key fail the
        // comparison.
        QCOMPARE(f.ReadInteger(QStringLiteral("Quadripole"), QStringLiteral("M"), -1), int(qGenerique));
        // Unlike the tripole dialog in defautsGardes, this box opens unticked again.
        edite<TQuadripoleDlg>(q, [](TQuadripoleDlg &g) { QVERIFY(!g.defautCB->isChecked()); }, false);
    }

    void legendesQuadripole_data()
    {
        QTest::addColumn<bool>("anglais");
        QTest::newRow("fr") << false;
        QTest::newRow("en") << true;
    }

    void legendesQuadripole()
    {
        QFETCH(bool, anglais);
        if (anglais)
            langueAnglaise();
        // PSTricks is chosen so the model list shows its PSTricks labels.
        moteur = mPst;
        auto *q = quadripole(qTransfo);
        edite<TQuadripoleDlg>(
            q,
            [&](TQuadripoleDlg &g) {
                QCOMPARE(g.windowTitle(),
                         anglais ? QStringLiteral("Quadrupole options") : QStringLiteral("Options quadripole"));
                VerifieLegendes(g,
                                {"NomEdit_LBL|Nom|Name", "MoteurRG|Destination|Target", "PSTricksBtn|PSTricks|PSTricks",
                                 "tIKZBtn|Tikz|Tikz", "IECBtn|IEC`|IEC`",
                                 "defautCB|valeur actuelle par défaut|Current value as default value", "OKBtn|OK|OK",
                                 "escBtn|Abandon|Escape"},
                                anglais);
                // In English only some items are translated: "Coupleur" and "Double dipôle" stay
                // as in French.
                QCOMPARE(Items(g.GenreLB),
                         anglais ? QStringList({"Transformer", "Gyrator", "Coupleur", "Generic", "Generic", "Double dipôle"})
                                 : QStringList({"Transformateur", "Gyrateur", "Coupleur", "Générique", "Générique",
                                                "Double dipôle"}));
            },
            false);
    }
};

VOLTAU_TEST_MAIN(TestDialoguesTripole)
#include "test_dialogues_tripole.moc"
