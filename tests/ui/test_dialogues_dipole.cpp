// The dipole options dialog: filling from the element, the model list's reactions, OK with
// its angle conversion, Abandon, defaults and captions.
#include "dialogues_fixture.h"

#include "dipole.h"
#include "dipoleU.h"
#include "inifile.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// Drives the dipole options dialog through the main window. Each test builds a dipole with
// `dipole`, stores a callback in `action` that inspects or edits the opened TDipoleDlg, then calls
// fenetre->ModifieObjet to open the dialog on that element. Once the dialog closes, the test
// checks the element's fields, the undo stack, the modified flag, the messages and the settings
// file. `valide` wraps the common sequence: select, act, press OK. Slots ending in _data feed rows
// to the slot of the same name through QTest's data mechanism.
class TestDialoguesDipole : public QObject, public BaseTestDialogues {
    Q_OBJECT

    TDipole *dipole(gDipole m, const QString &nom)
    {
        // The name is set after construction so each test starts from a known Fnom, whatever the
        // constructor takes from the settings (defautsEcrits shows a new dipole reading stored
        // defaults).
        auto *d = ajoute(new TDipole(m));
        d->Fnom = nom;
        return d;
    }
    // The callback receives a plain QDialog, and the cast assumes it is a TDipoleDlg, which holds
    // here because every test opens the dialog on a dipole.
    static TDipoleDlg &dlg(QDialog &d) { return static_cast<TDipoleDlg &>(d); }

    // Opens the dialog on `d`, lets `f` act, and presses OK.
    void valide(TDipole *d, std::function<void(TDipoleDlg &)> f)
    {
        // ModifieObjet opens the dialog for the selected object, so the element is selected first.
        fenetre->Geste.Selectionne(d);
        // f is copied into the stored callback because `action` is a member that keeps the lambda
        // after `valide` returns, when the parameter f is gone.
        action = [f](QDialog &q) {
            // A null f just presses OK, validating the dialog exactly as it was filled from the
            // element.
            if (f)
                f(dlg(q));
            // OK is pressed after f, so the edits f made are the ones the dialog writes back.
            dlg(q).OKbtn->click();
        };
        fenetre->ModifieObjet();
    }

private slots:
    // Each row starts from fresh dialog state and is torn down afterwards, since tests here change
    // FichierIni, moteur, the default locale and the undo stack.
    void init() { prepareDialogues(); }
    void cleanup() { termineDialogues(); }

    // Only the pst dialect shows the two inversion boxes; tikz and IEC hide them.
    void remplitDepuisElement_data()
    {
        QTest::addColumn<int>("moteurTest");
        QTest::addColumn<bool>("inverses");
        QTest::newRow("tikz") << int(mTikz) << false;
        QTest::newRow("pst") << int(mPst) << true;
        QTest::newRow("iec") << int(mIEC) << false;
    }

    void remplitDepuisElement()
    {
        QFETCH(int, moteurTest);
        QFETCH(bool, inverses);
        // moteur picks the output dialect, which decides below whether the inversion boxes are
        // visible.
        moteur = Tmoteur(moteurTest);
        TDipole *d = dipole(dC, QStringLiteral("C3"));
        d->tension = QStringLiteral("U");
        d->courant = QStringLiteral("i");
        // Fangle counts 45-degree steps, so 1 shows as 45 in the angle box.
        d->Fangle = 1;
        d->variable = true;
        d->inverseCourant = true;
        // Captured by reference, which works because the callback runs inside ModifieObjet while
        // `inverses` is still in scope.
        action = [&](QDialog &q) {
            TDipoleDlg &g = dlg(q);
            QCOMPARE(g.NomEdit->text(), QStringLiteral("C3"));
            QCOMPARE(g.TensionEdit->text(), QStringLiteral("U"));
            QCOMPARE(g.CourantEdit->text(), QStringLiteral("i"));
            QCOMPARE(g.AngleEdit->text(), QStringLiteral("45"));
            // The list row equals the gDipole value, so int(dC) is also the capacitor's row.
            QCOMPARE(g.GenreLB->currentRow(), int(dC));
            QCOMPARE(g.GenreLB->currentItem()->text(), QStringLiteral("Capacité"));
            // isVisibleTo(&g) tests visibility relative to the dialog, so the answer does not
            // depend on whether the window itself is on screen yet.
            QVERIFY(g.VariableCB->isVisibleTo(&g));
            QVERIFY(g.VariableCB->isChecked());
            QVERIFY(!g.zigzagCB->isVisibleTo(&g));
            QVERIFY(!g.FiltreRG->isVisibleTo(&g));
            // Label1 shows a sample name for the chosen model; Button1 copies it into the name box
            // (see clicSurLeModeleChoisiEtInsertion).
            QCOMPARE(g.Label1->text(), QStringLiteral("C_1=\\SI{3}{\\micro\\farad}"));
            QCOMPARE(g.InverseTensionCB->isVisibleTo(&g), inverses);
            QCOMPARE(g.InverseCourantCB->isVisibleTo(&g), inverses);
            QVERIFY(g.InverseCourantCB->isChecked());
            QVERIFY(!g.InverseTensionCB->isChecked());
        };
        fenetre->ModifieObjet();
        // The dialog opened exactly once, and with no OK pressed it left nothing on the undo
        // stack.
        QCOMPARE(ouvertures, 1);
        QCOMPARE(PileUndo->count(), 0); // closed by its close box
    }

    void visibiliteSelonModele_data()
    {
        // Per model: whether the variable box, the zigzag box and the filter list show, and the
        // sample text; an empty sample means the model has none.
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<bool>("zigzag");
        QTest::addColumn<bool>("filtre");
        QTest::addColumn<QString>("exemple");
        QTest::newRow("R") << int(dR) << true << true << false << "R_1=\\SI{3}{\\kilo\\ohm}";
        QTest::newRow("L") << int(dL) << true << false << false << "L_1=\\SI{3}{\\milli\\henry}";
        QTest::newRow("filtre") << int(dFilter) << false << false << true << "";
        QTest::newRow("diode") << int(dDiode) << false << false << false << "";
    }

    void visibiliteSelonModele()
    {
        QFETCH(int, modele);
        QFETCH(bool, variable);
        QFETCH(bool, zigzag);
        QFETCH(bool, filtre);
        QFETCH(QString, exemple);
        auto check = [&](TDipoleDlg &g) {
            QCOMPARE(g.VariableCB->isVisibleTo(&g), variable);
            QCOMPARE(g.zigzagCB->isVisibleTo(&g), zigzag);
            QCOMPARE(g.FiltreRG->isVisibleTo(&g), filtre);
            QCOMPARE(g.Label1->text(), exemple);
        };
        // At opening for such an element, and when the user picks the model from another one.
        TDipole *d = dipole(gDipole(modele), QStringLiteral("X"));
        // First pass: the dialog opens on an element that already has the model.
        action = [&](QDialog &q) { check(dlg(q)); };
        fenetre->ModifieObjet();
        // Second pass: an element of another model (VCO, or R when the row itself is VCO), so that
        // setting the row is a real change and the list's change handler runs.
        TDipole *autre = dipole(modele == dVCO ? dR : dVCO, QStringLiteral("Y"));
        action = [&](QDialog &q) {
            // Setting the row from code must refresh the controls the same way a user's choice
            // does.
            dlg(q).GenreLB->setCurrentRow(modele);
            check(dlg(q));
        };
        fenetre->ModifieObjet();
        // d keeps its model because neither opening pressed OK.
        QCOMPARE(d->Modele, gDipole(modele));
        QVERIFY(autre);
    }

    // What choosing a model puts in the text boxes, by dialect.
    void choixDuModele_data()
    {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("moteurTest");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("tension");
        QTest::addColumn<QString>("courant");
        QTest::newRow("R tikz") << int(dR) << int(mTikz) << "R" << "u" << "j";
        QTest::newRow("GT tikz") << int(dGT) << int(mTikz) << "" << "E" << "I";
        QTest::newRow("Bat tikz") << int(dBat) << int(mTikz) << "" << "E" << "j";
        QTest::newRow("GTac tikz") << int(dGTac) << int(mTikz) << "" << "E" << "j";
        QTest::newRow("GC tikz") << int(dGC) << int(mTikz) << "I" << "u" << "j";
        QTest::newRow("GT pst") << int(dGT) << int(mPst) << "E" << "u" << "j";
        QTest::newRow("Bat iec") << int(dBat) << int(mIEC) << "E" << "u" << "j";
        QTest::newRow("Lampe") << int(dLampe) << int(mTikz) << "" << "u" << "j";
    }

    void choixDuModele()
    {
        QFETCH(int, modele);
        QFETCH(int, moteurTest);
        QFETCH(QString, nom);
        QFETCH(QString, tension);
        QFETCH(QString, courant);
        moteur = Tmoteur(moteurTest);
        // Starting from a VCO makes every listed model a change of row.
        TDipole *d = dipole(dVCO, QStringLiteral("V1"));
        d->tension = QStringLiteral("u");
        d->courant = QStringLiteral("j");
        action = [&](QDialog &q) {
            TDipoleDlg &g = dlg(q);
            g.GenreLB->setCurrentRow(modele);
            QCOMPARE(g.NomEdit->text(), nom);
            QCOMPARE(g.TensionEdit->text(), tension);
            QCOMPARE(g.CourantEdit->text(), courant);
        };
        fenetre->ModifieObjet();
        QCOMPARE(d->Fnom, QStringLiteral("V1")); // not confirmed
    }

    // Opening the dialog must not rewrite the name, but a click on the row that is already current
    // must, and the insert button must then fill the name with the sample.
    void clicSurLeModeleChoisiEtInsertion()
    {
        dipole(dR, QStringLiteral("R7"));
        action = [&](QDialog &q) {
            TDipoleDlg &g = dlg(q);
            QCOMPARE(g.NomEdit->text(), QStringLiteral("R7")); // opening is not a choice
            // A real mouse click on the item's centre is used because Qt emits no row-change
            // signal when the current row is set again; the dialog must react to the click itself.
            const QRect r = g.GenreLB->visualItemRect(g.GenreLB->item(dR));
            QTest::mouseClick(g.GenreLB->viewport(), Qt::LeftButton, {}, r.center());
            QCOMPARE(g.NomEdit->text(), QStringLiteral("R")); // a click on the same model counts
            // Button1 puts the model's sample into the name box.
            QTest::mouseClick(g.Button1, Qt::LeftButton);
            QCOMPARE(g.NomEdit->text(), QStringLiteral("R_1=\\SI{3}{\\kilo\\ohm}"));
        };
        fenetre->ModifieObjet();
    }

    void okEcritTout()
    {
        // pst, so the inversion boxes are shown and their ticks are real choices.
        moteur = mPst;
        TDipole *d = dipole(dR, QStringLiteral("R1"));
        valide(d, [](TDipoleDlg &g) {
            // The model is chosen first because choosing a model rewrites the name, voltage and
            // current boxes; texts typed afterwards are the ones OK writes.
            g.GenreLB->setCurrentRow(dFilter);
            g.NomEdit->setText(QStringLiteral("F_1"));
            g.TensionEdit->setText(QStringLiteral("v_e"));
            g.CourantEdit->setText(QStringLiteral("i_e"));
            // 270 degrees / 45 = 6 steps, checked below as Fangle 6.
            g.AngleEdit->setText(QStringLiteral("270"));
            g.FiltreRG->setCurrentRow(cBande);
            g.VariableCB->setChecked(true); // hidden now, still written
            g.zigzagCB->setChecked(true);
            g.InverseTensionCB->setChecked(true);
            g.InverseCourantCB->setChecked(true);
        });
        QCOMPARE(d->Modele, dFilter);
        QCOMPARE(d->Fnom, QStringLiteral("F_1"));
        QCOMPARE(d->tension, QStringLiteral("v_e"));
        QCOMPARE(d->courant, QStringLiteral("i_e"));
        QCOMPARE(d->Fangle, 6);
        QCOMPARE(d->filtre, cBande);
        QVERIFY(d->variable);
        QVERIFY(d->zigzag);
        QVERIFY(d->inverseTension);
        QVERIFY(d->inverseCourant);
        // One undo record covers the whole edit; the file is marked modified, the dialog is hidden
        // and no message is raised.
        QCOMPARE(PileUndo->count(), 1);
        QVERIFY(fenetre->fichierModifie);
        QVERIFY(!dernier->isVisible());
        QVERIFY(rep.messages.isEmpty());
    }

    void angle_data()
    {
        // Degrees are divided by 45 and cut toward zero, with no wrap: 134.9 gives 2.998, cut to
        // 2; -50 gives -1.11, cut to -1; 400 gives 8.89, cut to 8. Spaces are trimmed, and the
        // locale's decimal separator, digits and minus sign are accepted; under fr_FR a point is
        // accepted as well as a comma.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("angle");
        QTest::newRow("90") << "C" << "90" << 2;
        QTest::newRow("100") << "C" << "100" << 2;
        QTest::newRow("44") << "C" << "44" << 0;
        QTest::newRow("-50") << "C" << "-50" << -1;
        QTest::newRow("-90") << "C" << "-90" << -2;
        QTest::newRow("135") << "C" << "135" << 3;
        QTest::newRow("179") << "C" << "179" << 3;
        QTest::newRow("400") << "C" << "400" << 8;
        QTest::newRow("blancs") << "C" << " 45 " << 1;
        QTest::newRow("point") << "C" << "90.9" << 2;
        QTest::newRow("virgule fr") << "fr_FR" << "134,9" << 2;
        QTest::newRow("point fr") << "fr_FR" << "135.0" << 3;
        QTest::newRow("Persian digits") << "fa_IR" << "۹۰" << 2;
        QTest::newRow("Latin digits under fa_IR") << "fa_IR" << "135" << 3;
        QTest::newRow("Arabic-Indic digits and separator") << "ar_EG" << "١٣٤٫٩" << 2;
        QTest::newRow("minus sign") << "fa_IR" << "\u2212۹۰" << -2;
    }

    void angle()
    {
        QFETCH(QString, locale);
        QFETCH(QString, texte);
        QFETCH(int, angle);
        // The default locale is set before the dialog opens, so the angle box reads the text under
        // it.
        QLocale::setDefault(QLocale(locale));
        TDipole *d = dipole(dR, QStringLiteral("R"));
        // texte can be captured by reference because the dialog runs and closes within `valide`.
        valide(d, [&](TDipoleDlg &g) { g.AngleEdit->setText(texte); });
        QCOMPARE(d->Fangle, angle);
    }

    void angleRefuse_data()
    {
        // Rows that must be refused: letters, an empty box, infinity, a value far beyond int, and
        // -96636764160, which is 45 × -2^31, so even a step count that lands exactly on the lowest
        // int is refused.
        QTest::addColumn<QString>("texte");
        QTest::newRow("lettres") << "9O";
        QTest::newRow("vide") << "";
        QTest::newRow("infini") << "inf";
        QTest::newRow("enorme") << "1e300";
        QTest::newRow("hors entiers") << "-96636764160";
    }

    // A bad number: a message, the dialog stays open, nothing is written or recorded.
    void angleRefuse()
    {
        QFETCH(QString, texte);
        TDipole *d = dipole(dR, QStringLiteral("R1"));
        // A non-zero starting angle shows that a refusal leaves Fangle as it was instead of
        // resetting it.
        d->Fangle = 2;
        bool resteOuvert = false;
        valide(d, [&](TDipoleDlg &g) {
            // The name, voltage and default box are also set, so the test can show that none of
            // them reaches the element or the settings file.
            g.NomEdit->setText(QStringLiteral("R2"));
            g.TensionEdit->setText(QStringLiteral("U"));
            g.AngleEdit->setText(texte);
            g.defautCB->setChecked(true);
            // This press is the first; `valide` presses OK again after the callback returns,
            // giving the two refusals counted below.
            g.OKbtn->click();
            // Read between the two presses: the dialog must still be shown after a refused OK.
            resteOuvert = g.isVisible();
            QCOMPARE(g.NomEdit->text(), QStringLiteral("R2")); // what the user typed stays
        });
        QVERIFY(resteOuvert);
        QCOMPARE(rep.messages.size(), 2); // the same refusal at both presses
        QVERIFY2(rep.messages[0].contains(QStringLiteral("angle")), qPrintable(rep.messages[0]));
        QCOMPARE(d->Fnom, QStringLiteral("R1"));
        QVERIFY(d->tension.isEmpty());
        QCOMPARE(d->Fangle, 2);
        QCOMPARE(PileUndo->count(), 0);
        QVERIFY(!fenetre->fichierModifie);
        // No settings file was created even though the default box was ticked.
        QVERIFY(!QFile::exists(FichierIni));
    }

    // A model read from a file that no item stands for: nothing selected, nothing changed
    // by the list taking the focus, and OK keeps the model.
    void modeleInconnu()
    {
        // 200 is outside the model list, standing for a model read from a file.
        TDipole *d = dipole(gDipole(200), QStringLiteral("X1"));
        valide(d, [](TDipoleDlg &g) {
            // Giving the list focus must not pick a row, because picking one would rewrite the
            // name and the model.
            g.GenreLB->setFocus();
            // -1: no row is chosen.
            QCOMPARE(LigneChoisie(g.GenreLB), -1);
            QCOMPARE(g.NomEdit->text(), QStringLiteral("X1"));
            QVERIFY(g.Label1->text().isEmpty());
        });
        // OK keeps the unknown model rather than replacing it with a listed one.
        QCOMPARE(int(d->Modele), 200);
        QCOMPARE(d->Fnom, QStringLiteral("X1"));
    }

    void abandonNEcritRien()
    {
        TDipole *d = dipole(dR, QStringLiteral("R1"));
        action = [](QDialog &q) {
            TDipoleDlg &g = dlg(q);
            // Model, angle and the default box are all changed before Abandon, so each can be
            // shown to go nowhere.
            g.GenreLB->setCurrentRow(dL);
            g.AngleEdit->setText(QStringLiteral("90"));
            g.defautCB->setChecked(true);
            QTest::mouseClick(g.escBtn, Qt::LeftButton);
        };
        fenetre->ModifieObjet();
        QCOMPARE(d->Fnom, QStringLiteral("R1"));
        QCOMPARE(d->Modele, dR);
        // 0 is the angle a new R gets here; the test never set it.
        QCOMPARE(d->Fangle, 0);
        QCOMPARE(PileUndo->count(), 0);
        QVERIFY(!fenetre->fichierModifie);
        QVERIFY(!QFile::exists(FichierIni));
    }

    void annulationRestaure()
    {
        TDipole *d = dipole(dR, QStringLiteral("R1"));
        // Starting values that differ from what the dialog sets, so the restore can be seen.
        d->Fangle = 2;
        d->zigzag = true;
        valide(d, [](TDipoleDlg &g) {
            g.GenreLB->setCurrentRow(dC);
            g.NomEdit->setText(QStringLiteral("C9"));
            g.AngleEdit->setText(QStringLiteral("0"));
            g.zigzagCB->setChecked(false);
        });
        QCOMPARE(d->Fnom, QStringLiteral("C9"));
        // The popped record is held in a unique_ptr and deleted at the end of the test.
        std::unique_ptr<Tsauvegarde> s(PileUndo->pop());
        QCOMPARE(s->Fundo, uModif);
        // Restaure puts back the model, name, angle and zigzag from before the OK.
        s->Restaure();
        QCOMPARE(d->Fnom, QStringLiteral("R1"));
        QCOMPARE(d->Modele, dR);
        QCOMPARE(d->Fangle, 2);
        QVERIFY(d->zigzag);
    }

    void defautsEcrits()
    {
        // The settings file already has another section, to show that storing defaults keeps it.
        ecritIni("[Fichier]\r\nLangue=fr\r\n");
        TDipole *d = dipole(dR, QStringLiteral("R1"));
        valide(d, [](TDipoleDlg &g) {
            g.TensionEdit->setText(QStringLiteral("U_R"));
            g.zigzagCB->setChecked(true);
            g.VariableCB->setChecked(true);
            g.defautCB->setChecked(true);
        });
        TMemIniFile f(FichierIni);
        QCOMPARE(f.ReadString(QStringLiteral("Fichier"), QStringLiteral("Langue"), QString()), QStringLiteral("fr"));
        QVERIFY(f.SectionExists(QStringLiteral("Dipole")));
        // A dipole created after the OK takes the stored voltage, zigzag and variable defaults.
        std::unique_ptr<TDipole> neuf(new TDipole(dR));
        QCOMPARE(neuf->tension, QStringLiteral("U_R"));
        QVERIFY(neuf->zigzag);
        QVERIFY(neuf->variable);
        // The box is unticked at the next opening; a second OK stores nothing.
        action = [](QDialog &q) {
            QVERIFY(!dlg(q).defautCB->isChecked());
            dlg(q).TensionEdit->setText(QStringLiteral("autre"));
            dlg(q).OKbtn->click();
        };
        // Selected again before the second opening.
        fenetre->Geste.Selectionne(d);
        fenetre->ModifieObjet();
        // A new R still gets U_R, so the second OK, with the box unticked, stored nothing.
        QCOMPARE(std::unique_ptr<TDipole>(new TDipole(dR))->tension, QStringLiteral("U_R"));
    }

    // The settings file cannot be written: the message is shown, the edit stands and is recorded.
    void defautsNonEcrits()
    {
        // A file in a folder that does not exist, so writing the defaults fails.
        FichierIni = dossier->filePath(QStringLiteral("absent/voltadraw.ini"));
        TDipole *d = dipole(dR, QStringLiteral("R1"));
        valide(d, [](TDipoleDlg &g) {
            g.NomEdit->setText(QStringLiteral("R2"));
            g.defautCB->setChecked(true);
        });
        QCOMPARE(rep.messages.size(), 1);
        QVERIFY2(rep.messages[0].startsWith(QStringLiteral("Les valeurs par défaut n'ont pas été enregistrées")),
                 qPrintable(rep.messages[0]));
        // The failed save does not undo the edit: the new name is written and recorded.
        QCOMPARE(d->Fnom, QStringLiteral("R2"));
        QCOMPARE(PileUndo->count(), 1);
        QVERIFY(fenetre->fichierModifie);
    }

    void deuxElementsSuccessifs()
    {
        TDipole *a = dipole(dR, QStringLiteral("R1"));
        TDipole *b = dipole(dL, QStringLiteral("L2"));
        QStringList vus;
        // Each opening records the name followed by the row: R1 at row 0 gives R10, L2 at row 2
        // gives L22.
        action = [&](QDialog &q) { vus << dlg(q).NomEdit->text() + QString::number(dlg(q).GenreLB->currentRow()); };
        fenetre->Geste.Selectionne(a);
        fenetre->ModifieObjet();
        // The dialog from the first opening, compared after the second.
        TDipoleDlg *premier = DipoleDlg;
        fenetre->Geste.Selectionne(b);
        fenetre->ModifieObjet();
        QCOMPARE(vus, QStringList({"R10", "L22"}));
        QCOMPARE(DipoleDlg.data(), premier); // made once, kept
    }

    // A reactivation refills the controls from the element.
    void activationRemplit()
    {
        dipole(dR, QStringLiteral("R1"));
        action = [](QDialog &q) {
            TDipoleDlg &g = dlg(q);
            g.NomEdit->setText(QStringLiteral("autre"));
            g.GenreLB->setCurrentRow(dC);
            // FormActivate is called directly, as on a reactivation, and must discard the
            // unconfirmed edits made just above.
            g.FormActivate();
            QCOMPARE(g.NomEdit->text(), QStringLiteral("R1"));
            QCOMPARE(g.GenreLB->currentRow(), int(dR));
            QCOMPARE(g.Label1->text(), QStringLiteral("R_1=\\SI{3}{\\kilo\\ohm}"));
        };
        fenetre->ModifieObjet();
    }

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
        moteur = mPst;
        dipole(dR, QStringLiteral("R1"));
        action = [&](QDialog &q) {
            TDipoleDlg &g = dlg(q);
            QCOMPARE(g.windowTitle(), anglais ? QStringLiteral("Bipole options") : QStringLiteral("Options dipole"));
            // Each entry is objectName|French caption|English caption, and the flag says which
            // caption must show.
            VerifieLegendes(q,
                            {"NomEdit_LBL|Nom|Name", "Button1|Insérer dans nom|Insert in name",
                             "TensionEdit_LBL|Tension|Voltage", "InverseTensionCB|Inverse|Invert",
                             "CourantEdit_LBL|Courant|Current", "InverseCourantCB|Inverse|Invert",
                             "AngleEdit_LBL|Angle|Angle", "VariableCB|Variable|Variable",
                             "zigzagCB|ZigZag style|ZigZag style",
                             "defautCB|valeur actuelle par défaut|Current value as default value", "OKbtn|OK|OK",
                             "escBtn|Abandon|Escape"},
                            anglais);
            QCOMPARE(Items(g.FiltreRG), anglais ? QStringList({"lowpass", "bandpass", "highpass", "notch filter"})
                                                : QStringList({"passe-bas", "passe-bande", "passe-haut", "coupe-bande"}));
            const QStringList modeles = Items(g.GenreLB);
            // 24 models; the last one keeps the same text in both languages.
            QCOMPARE(modeles.size(), 24);
            QCOMPARE(modeles[0], anglais ? QStringLiteral("Resistor") : QStringLiteral("Résistance"));
            QCOMPARE(modeles[5], anglais ? QStringLiteral("Ammeter") : QStringLiteral("Ampéremètre"));
            QCOMPARE(modeles[23], QStringLiteral("Vac"));
        };
        fenetre->ModifieObjet();
    }

    void dispositionCommeDessinee()
    {
        dipole(dR, QStringLiteral("R1"));
        action = [](QDialog &q) {
            TDipoleDlg &g = dlg(q);
            // Wider than designed (429) by what the example label needs to show whole.
            QCOMPARE(g.size(), QSize(465, 437));
            QCOMPARE(g.GenreLB->geometry(), QRect(0, 0, 153, 369));
            QCOMPARE(g.NomEdit->geometry(), QRect(176, 25, 121, 23));
            QCOMPARE(g.Label1->geometry().topLeft(), QPoint(176, 54));
            QCOMPARE(g.Label1->width(), 180);
            QCOMPARE(g.defautCB->geometry(), QRect(8, 381, 281, 17));
            // OK and Abandon sit 109 - 16 = 93 pixels from the right edge, at x = 372, and 48 and
            // 104 pixels down.
            QCOMPARE(g.OKbtn->mapTo(&g, QPoint(0, 0)), QPoint(465 - 109 + 16, 48));
            QCOMPARE(g.escBtn->mapTo(&g, QPoint(0, 0)), QPoint(465 - 109 + 16, 104));
        };
        fenetre->ModifieObjet();
    }
};

// The moc file is included at the end because the Q_OBJECT class is declared in this .cpp; without
// it the slots would not link.
VOLTAU_TEST_MAIN(TestDialoguesDipole)
#include "test_dialogues_dipole.moc"
