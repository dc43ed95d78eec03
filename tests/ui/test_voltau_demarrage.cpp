// Start-up, the settings file, the close query and the exception guard of the main window.
#include "voltau_fixture.h"

#include "inifile.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace {

// A window whose save succeeds or fails on demand.
class TFenetreEssai : public TvoltaMainForm {
public:
    // Records each name it is asked to save under and answers with reussit, without writing
    // anything, so questionALaFermeture can count save attempts and make them fail on demand.
    bool EnregistreFichier(const QString &nom) override
    {
        enregistres << nom;
        return reussit;
    }
    // A save succeeds unless the test sets this to false before closing the window.
    bool reussit = true;
    // The names passed to EnregistreFichier, in call order; its size is the number of saves
    // attempted.
    QStringList enregistres;
};

// An object whose event handler throws on a QEvent::User, so exceptionHorsGestionnaire can raise
// an exception that no handler of the window guards.
class Lanceur : public QObject {
public:
    bool event(QEvent *e) override
    {
        // Only the User event throws; every other event goes on to QObject::event, so the object
        // otherwise behaves as a plain QObject.
        if (e->type() == QEvent::User)
            throw std::runtime_error("boum");
        return QObject::event(e);
    }
};

// Written ahead of every settings file the tests expect, since litIni returns the file's raw
// bytes.
const QByteArray Bom("\xEF\xBB\xBF");

} // namespace

// Start-up and shutdown tests of the main window; each slot runs between prepare and termine, and
// most build a TvoltaMainForm, close it and compare the settings file written at close.
class TestVoltauDemarrage : public QObject, public BaseTestVoltau {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every test function, so each one starts from the
    // state prepare sets up.
    void init() { prepare(); }
    void cleanup() { termine(); }

    // A first start with no settings file: the constructor must leave the kernel's values as set
    // here and show no recent files.
    void premierDemarrage()
    {
        // A French system, so French is the language chosen at start.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        moteur = mPst;
        straight = false;
        {
            TvoltaMainForm f;
            // No settings file: the kernel's values stay, the recent files are empty.
            QCOMPARE(moteur, mPst);
            QCOMPARE(straight, false);
            // Changed after construction, so the file written at close must carry these values:
            // mTikz is written as Moteur=1 and straight as Straight=1.
            moteur = mTikz;
            straight = true;
            QVERIFY(f.MruList.isEmpty());
            QVERIFY(!f.MRUseparator->isVisible());
            for (QAction *a : f.MRUitem)
                QVERIFY(!a->isVisible());
            QCOMPARE(codeLangue, QStringLiteral("fr"));
            QCOMPARE(langue, fr);
            QCOMPARE(TableActive()->Nom, QStringLiteral("fr"));
            QCOMPARE(f.AideLabel->text(), QString());
            QCOMPARE(f.etat(), eNone);
            QVERIFY(!f.fichierModifie);
            QVERIFY(f.objetCourant() == nullptr && f.lienCourant() == nullptr && f.ObjetCopie == nullptr);
            QVERIFY(CanvasDessin == nullptr);
            // No Documents folder here: the home folder.
            QCOMPARE(f.OpenDialog.DossierInitial, QDir::homePath());
            QCOMPARE(f.SaveDialog.DossierInitial, QDir::homePath());
            QCOMPARE(f.SaveDialog.ExtensionParDefaut, QStringLiteral("pst"));
            QVERIFY(!f.ExemplesItem->menuAction()->isVisible());
            // Eleven example entries exist even when no examples file is found and the menu stays
            // hidden.
            QCOMPARE(f.ExemplesList.size(), 11);
            QCOMPARE(f.windowTitle(), QStringLiteral("Voltadraw"));
            // Nothing was modified, so the window closes without asking anything.
            QVERIFY(f.close());
            QVERIFY(rep.questions.isEmpty());
        }
        // Written at close: sections in this order, each followed by a blank line.
        QCOMPARE(litIni(), Bom + "[Fichier]\nMoteur=1\nLangue=fr\n\n[Tension]\nStraight=1\n\n");
    }

    // Each row gives a screen's free area and where the designed frame (358, 203, 898 x 510) must
    // go; in the 1093 x 582 row the right edge 358 + 898 = 1256 passes 1093, so x becomes 1093 -
    // 898 = 195, and the bottom 203 + 510 = 713 passes 582, so y becomes 582 - 510 = 72.
    void placeDansEcran_data()
    {
        QTest::addColumn<QRect>("disponible");
        QTest::addColumn<QRect>("attendu");
        // The designed frame: inner area 890 x 466 at (358, 203), with menu, title bar and border.
        QTest::newRow("fits: as designed") << QRect(0, 0, 1920, 1040) << QRect(358, 203, 898, 510);
        QTest::newRow("1366x768 at 125 %: moved up and left")
            << QRect(0, 0, 1093, 582) << QRect(195, 72, 898, 510);
        // The frame is larger than the free area both ways, so it takes the free area itself.
        QTest::newRow("1366x768 at 200 %: shrunk to the free area")
            << QRect(0, 27, 683, 357) << QRect(0, 27, 683, 357);
        // The designed x 358 lies left of that screen, so the frame moves to its left edge 1920; y
        // stays 203 because 713 fits within 1024.
        QTest::newRow("second screen to the right") << QRect(1920, 0, 1280, 1024) << QRect(1920, 203, 898, 510);
    }

    void placeDansEcran()
    {
        QFETCH(QRect, disponible);
        QFETCH(QRect, attendu);
        // PlaceDansEcran is static and called without a window, on the designed frame.
        QCOMPARE(TvoltaMainForm::PlaceDansEcran(QRect(358, 203, 898, 510), disponible), attendu);
    }

    // On a screen large enough the window keeps its size at the designed point; on a small one it
    // shrinks and lies wholly inside.
    void fenetreAjusteeALEcran()
    {
        TvoltaMainForm f;
        const QSize avant = f.size();
        f.AjusteAEcran(QRect(0, 0, 1920, 1040));
        QCOMPARE(f.size(), avant);
        QCOMPARE(f.pos(), QPoint(358, 203));
        // 683 x 352 is smaller than the 898 x 510 frame, so both sides must shrink.
        f.AjusteAEcran(QRect(0, 0, 683, 352));
        QVERIFY(f.width() <= 683 && f.height() <= 352);
        QVERIFY(QRect(0, 0, 683, 352).contains(QRect(f.pos(), f.size())));
    }

    void erreurSurLaFenetre()
    {
        // An error that escaped a handler is shown over the main window.
        QList<QWidget *> parents;
        // Records the parent of each message shown, instead of showing it.
        Plateforme.Message = [&](QWidget *p, const QString &) { parents << p; };
        TvoltaMainForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Protege must catch the thrown error and show it once, over the shown main window; QTRY
        // waits because it may come only as events are processed.
        Protege([] { throw std::runtime_error("echec"); });
        QTRY_COMPARE(parents.size(), 1);
        QCOMPARE(parents[0], &f);
    }

    // With a Documents folder present, both file dialogs start there rather than in the home
    // folder.
    void dossierDesDialogues()
    {
        QVERIFY(QDir().mkpath(RepDocuments));
        TvoltaMainForm f;
        QCOMPARE(f.OpenDialog.DossierInitial, RepDocuments);
        QCOMPARE(f.SaveDialog.DossierInitial, RepDocuments);
    }

    // The designed layout: four tool rows 22 high and 890 wide, a drawing area of 890 x 356 below
    // them, then a 22-high status bar.
    void fenetreAffichee()
    {
        TvoltaMainForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(!(f.windowState() & Qt::WindowMinimized));
        QCOMPARE(f.PaintBox->size(), QSize(890, 356));
        const TBarresOutils &o = f.Outils;
        for (QWidget *b : {o.DipoleToolBar, o.LogicToolBar, o.TripoleToolBar, o.LienToolBar}) {
            QCOMPARE(b->height(), 22);
            QCOMPARE(b->width(), 890);
        }
        // Top to bottom: the four rows, then the drawing area, then the status bar.
        QVERIFY(f.Outils.DipoleToolBar->y() < f.Outils.LogicToolBar->y());
        QVERIFY(f.Outils.LogicToolBar->y() < f.Outils.TripoleToolBar->y());
        QVERIFY(f.Outils.TripoleToolBar->y() < f.Outils.LienToolBar->y());
        QCOMPARE(f.PaintBox->y(), f.Outils.LienToolBar->y() + 22);
        QCOMPARE(f.StatusBar->height(), 22);
        // 4 x 22 + 356 for the central widget, plus 22 for the status bar, gives the designed
        // inner height 466.
        QCOMPARE(f.centralWidget()->height() + f.StatusBar->height(), 466);
        QVERIFY(f.AideLabel->parentWidget() == f.StatusBar);
        f.close();
    }

    // Each row gives a settings file, the system language, and the engine, straight flag, recent
    // files, language code and language expected after start-up.
    void lectureReglages_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("systeme");
        QTest::addColumn<int>("moteurLu");
        QTest::addColumn<bool>("straightLu");
        QTest::addColumn<QStringList>("mru");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("langueLue");

        const QStringList aucun;
        QTest::newRow("Straight=0") << QByteArray("[Tension]\nStraight=0\n") << "en" << 1 << false << aucun
                                    << "en" << int(en);
        QTest::newRow("Straight=yes") << QByteArray("[Tension]\nStraight=yes\n") << "en" << 1 << true << aucun
                                      << "en" << int(en);
        QTest::newRow("Moteur=0x2") << QByteArray("[Fichier]\nMoteur=0x2\n") << "en" << 2 << true << aucun
                                    << "en" << int(en);
        QTest::newRow("Moteur=0") << QByteArray("[Fichier]\nMoteur=0\n") << "en" << 0 << true << aucun << "en"
                                  << int(en);
        // 258 is 0x102; keeping its low byte gives 2.
        QTest::newRow("Moteur=258, low byte") << QByteArray("[Fichier]\nMoteur=258\n") << "en" << 2 << true
                                              << aucun << "en" << int(en);
        // 7, -1 and abc name no dialect, so the default 1 stays.
        QTest::newRow("Moteur=7, no dialect") << QByteArray("[Fichier]\nMoteur=7\n") << "en" << 1 << true
                                              << aucun << "en" << int(en);
        QTest::newRow("Moteur=-1") << QByteArray("[Fichier]\nMoteur=-1\n") << "en" << 1 << true << aucun
                                   << "en" << int(en);
        QTest::newRow("Moteur=abc") << QByteArray("[Fichier]\nMoteur=abc\n") << "en" << 1 << true << aucun
                                    << "en" << int(en);
        QTest::newRow("names in any case") << QByteArray("[fichier]\nmoteur=0\n[TENSION]\nstraight=0\n") << "en"
                                           << 0 << false << aucun << "en" << int(en);
        // An empty entry is skipped, and the next one takes the first place.
        QTest::newRow("empty MRU0 skipped")
            << QByteArray("[Fichier]\nMRU0=\nMRU1=/a/b.pst\n") << "en" << 1 << true
            << QStringList{"/a/b.pst"} << "en" << int(en);
        // Entries are ordered by their number, not by their order in the file.
        QTest::newRow("four MRU, gap moves up")
            << QByteArray("[Fichier]\nMRU0=/x/un.pst\nMRU2=/x/trois.pst\nMRU3=/y/quatre.pst\nMRU1=/x/deux.pst\n")
            << "en" << 1 << true << QStringList{"/x/un.pst", "/x/deux.pst", "/x/trois.pst", "/y/quatre.pst"}
            << "en" << int(en);
        QTest::newRow("Langue=en, French system")
            << QByteArray("[Fichier]\nLangue=en\n") << "fr" << 1 << true << aucun << "en" << int(en);
        QTest::newRow("Langue=fr, English system")
            << QByteArray("[Fichier]\nLangue=fr\n") << "en" << 1 << true << aucun << "fr" << int(fr);
        // Without Langue the system decides: French gives fr, any other language en.
        QTest::newRow("no Langue, French system")
            << QByteArray("[Fichier]\nMoteur=1\n") << "fr" << 1 << true << aucun << "fr" << int(fr);
        QTest::newRow("no Langue, German system")
            << QByteArray("[Fichier]\nMoteur=1\n") << "de" << 1 << true << aucun << "en" << int(en);
        // The code is kept as written, but only exactly en makes the language English; EN and de
        // both give French.
        QTest::newRow("Langue=EN: only exactly en is English")
            << QByteArray("[Fichier]\nLangue=EN\n") << "fr" << 1 << true << aucun << "EN" << int(fr);
        QTest::newRow("Langue=de") << QByteArray("[Fichier]\nLangue=de\n") << "en" << 1 << true << aucun
                                   << "de" << int(fr);
    }

    void lectureReglages()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, systeme);
        QFETCH(int, moteurLu);
        QFETCH(bool, straightLu);
        QFETCH(QStringList, mru);
        QFETCH(QString, code);
        QFETCH(int, langueLue);
        // The system language and the settings file must be in place before construction, since
        // the constructor reads them.
        QLocale::setDefault(QLocale(systeme));
        ecritIni(contenu);
        TvoltaMainForm f;
        QCOMPARE(int(moteur), moteurLu);
        QCOMPARE(straight, straightLu);
        QCOMPARE(f.MruList, mru);
        QCOMPARE(codeLangue, code);
        QCOMPARE(int(langue), langueLue);
        // The menu shows the list: file names without folders.
        QCOMPARE(f.MRUseparator->isVisible(), !mru.isEmpty());
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.MRUitem[i]->isVisible(), i < mru.size());
            if (i < mru.size())
                QCOMPARE(f.MRUitem[i]->text(), mru[i].mid(mru[i].lastIndexOf('/') + 1));
        }
    }

    // Unknown sections and keys stay where they are; known keys are updated in place, and those
    // missing are added at the end of their section.
    void autresSectionsConservees()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        ecritIni("[Dipole]\nModele=3\nnom=R\n\n[Fichier]\nMoteur=0\nAutre=x\n\n[Tension]\nlabelOffset=2\n");
        {
            TvoltaMainForm f;
            // Moteur=0 is read as mPst; mIEC is then written back as Moteur=2.
            QCOMPARE(moteur, mPst);
            moteur = mIEC;
            f.close();
        }
        QCOMPARE(litIni(), Bom + "[Dipole]\nModele=3\nnom=R\n\n[Fichier]\nMoteur=2\nAutre=x\nLangue=fr\n\n"
                                 "[Tension]\nlabelOffset=2\nStraight=1\n\n");
    }

    // After the first two entries are removed, the two left are rewritten as MRU0 and MRU1, the
    // keys MRU2 and MRU3 disappear, and Moteur, absent before, is added after Langue.
    void cleMruEffacees()
    {
        ecritIni("[Fichier]\nMRU0=/a/1.pst\nMRU1=/a/2.pst\nMRU2=/a/3.pst\nMRU3=/a/4.pst\nLangue=en\n");
        {
            TvoltaMainForm f;
            QCOMPARE(f.MruList.size(), 4);
            f.MruList.removeAt(1);
            f.MruList.removeAt(0);
            f.close();
        }
        QCOMPARE(litIni(), Bom + "[Fichier]\nMRU0=/a/3.pst\nMRU1=/a/4.pst\nLangue=en\nMoteur=1\n\n"
                                 "[Tension]\nStraight=1\n\n");
        TvoltaMainForm f;
        QCOMPARE(f.MruList, QStringList({"/a/3.pst", "/a/4.pst"}));
        // Only two entries remain, so the third recent-file item stays hidden at the next start.
        QVERIFY(!f.MRU2->isVisible());
        f.close();
    }

    void reglagesEcritsAChaqueFermeture()
    {
        {
            TvoltaMainForm f;
            f.close();
        }
        // Removed so that the second window starts with no settings file; under a German system it
        // writes Langue=en.
        QFile::remove(FichierIni);
        QLocale::setDefault(QLocale(QLocale::German));
        TvoltaMainForm f;
        f.close();
        QCOMPARE(litIni(), Bom + "[Fichier]\nMoteur=1\nLangue=en\n\n[Tension]\nStraight=1\n\n");
    }

    // The settings path lies under a plain file, so writing fails at close; the window still
    // closes, and one message names the path.
    void fichierReglagesNonEcrivable()
    {
        // Its folder is a plain file: nothing can be created there.
        const QString bloque = dossier->filePath(QStringLiteral("bloque"));
        {
            QFile b(bloque);
            QVERIFY(b.open(QIODevice::WriteOnly));
        }
        FichierIni = bloque + QStringLiteral("/voltadraw.ini");
        TvoltaMainForm f;
        f.show();
        QVERIFY(f.close());
        QVERIFY(!f.isVisible());
        QCOMPARE(rep.messages.size(), 1);
        QVERIFY(rep.messages[0].contains(FichierIni));
    }

    // With a folder as the settings path, reading fails; the window still closes with one message,
    // and the folder stays a folder.
    void fichierReglagesIllisible()
    {
        // A folder in place of the file cannot be read; rewriting it would lose its content.
        FichierIni = dossier->path();
        TvoltaMainForm f;
        QVERIFY(f.close());
        QCOMPARE(rep.messages.size(), 1);
        QVERIFY(QFileInfo(FichierIni).isDir());
    }

    void fichierReglagesPasDuTexte_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        // The length is given because the bytes hold zeros, which would otherwise end the literal
        // early.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02\xC3\x28\n\x80\x81\xFF\n", 11);
        const QString texte = QStringLiteral("[Dipole]\nModele=3\n");
        QTest::newRow("UTF-16 without its mark")
            << QByteArray(reinterpret_cast<const char *>(texte.utf16()), texte.size() * 2);
    }

    void fichierReglagesPasDuTexte()
    {
        // Read as empty, it would be rewritten with the defaults only, its content lost.
        QFETCH(QByteArray, contenu);
        ecritIni(contenu);
        TvoltaMainForm f;
        QVERIFY(f.close());
        QCOMPARE(rep.messages.size(), 1);
        QVERIFY(rep.messages[0].contains(FichierIni));
        // The file is left byte for byte as it was after closing.
        QCOMPARE(litIni(), contenu);
        // MetAJourIni itself throws on such a file rather than rewriting it, and the content still
        // stays.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 MetAJourIni(FichierIni, [](TMemIniFile &g) { g.WriteInteger("Dipole", "Modele", 1); }));
        QCOMPARE(litIni(), contenu);
    }

    // Each row gives whether the diagram was modified, the answer to the question, the file chosen
    // in the save dialog (empty when cancelled), whether saving succeeds, whether the window
    // closes, and the counts of questions, save dialogs and saves.
    void questionALaFermeture_data()
    {
        QTest::addColumn<bool>("modifie");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<QString>("choisi");
        QTest::addColumn<bool>("reussit");
        QTest::addColumn<bool>("fermee");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("dialogues");
        QTest::addColumn<int>("enregistrements");

        const int oui = int(TReponse::Oui), non = int(TReponse::Non), annuler = int(TReponse::Annuler);
        QTest::newRow("not modified: nothing asked") << false << oui << "" << true << true << 0 << 0 << 0;
        QTest::newRow("Cancel keeps it open") << true << annuler << "" << true << false << 1 << 0 << 0;
        QTest::newRow("No closes without saving") << true << non << "" << true << true << 1 << 0 << 0;
        // An empty choice stands for a cancelled dialog, so no save is attempted and the window
        // stays open.
        QTest::newRow("Yes, dialog cancelled: stays open") << true << oui << "" << true << false << 1 << 1 << 0;
        QTest::newRow("Yes, save fails: stays open")
            << true << oui << "/x/schema.pst" << false << false << 1 << 1 << 1;
        QTest::newRow("Yes, saved: closes") << true << oui << "/x/schema.pst" << true << true << 1 << 1 << 1;
    }

    void questionALaFermeture()
    {
        QFETCH(bool, modifie);
        QFETCH(int, reponse);
        QFETCH(QString, choisi);
        QFETCH(bool, reussit);
        QFETCH(bool, fermee);
        QFETCH(int, questions);
        QFETCH(int, dialogues);
        QFETCH(int, enregistrements);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // rep supplies the scripted answer to the question and the file the save dialog returns.
        rep.reponse = TReponse(reponse);
        rep.fichierChoisi = choisi;
        TFenetreEssai f;
        f.reussit = reussit;
        f.fichierModifie = modifie;
        // Yes always goes through the save dialog, even for a named diagram.
        f.NomFichier = QStringLiteral("/x/ancien.pst");
        // One element, so the test can check that closing, or failing to close, leaves the diagram
        // as it was.
        auto *d = new TObjetEssai(QStringLiteral("R"));
        ListeObjets->Add(d);
        f.show();
        QCOMPARE(f.close(), fermee);
        QCOMPARE(f.isVisible(), !fermee);
        QCOMPARE(rep.questions.size(), questions);
        if (questions)
            QCOMPARE(rep.questions[0], QStringLiteral("Sauver le fichier ?"));
        QCOMPARE(rep.dialoguesEnregistrement, dialogues);
        QCOMPARE(f.enregistres.size(), enregistrements);
        if (enregistrements)
            QCOMPARE(f.enregistres[0], choisi);
        // The diagram is untouched; the settings are written only when the window closes.
        QCOMPARE(ListeObjets->count(), 1);
        // The settings file exists only when the window actually closed.
        QCOMPARE(QFile::exists(FichierIni), fermee);
    }

    void questionEnAnglais()
    {
        // Langue=en makes the close question English; Cancel keeps the window open, and once
        // unmodified it closes without asking.
        ecritIni("[Fichier]\nLangue=en\n");
        rep.reponse = TReponse::Annuler;
        TvoltaMainForm f;
        f.fichierModifie = true;
        QVERIFY(!f.close());
        QCOMPARE(rep.questions, QStringList{"Save the file ?"});
        f.fichierModifie = false;
        QVERIFY(f.close());
    }

    // The Exit command hides the window and writes the settings file, as a close does.
    void quitterFerme()
    {
        TvoltaMainForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.ExitMenu->trigger();
        QVERIFY(!f.isVisible());
        QVERIFY(QFile::exists(FichierIni));
    }

    // The examples file names entries by section number: an entry caption is its Texte when
    // present, else its Nom; a missing number leaves an empty entry, and 12 lies beyond the eleven
    // entries 0 to 10, so it is dropped.
    void menuExemples()
    {
        QVERIFY(QDir().mkpath(RepExemples));
        QFile l(RepExemples + QStringLiteral("Exemples.ini"));
        QVERIFY(l.open(QIODevice::WriteOnly));
        l.write("[2]\nNom=sous/b.pst\n\n[0]\nNom=a.pst\nTexte=Filtre RC\n\n[12]\nNom=z.pst\n");
        l.close();
        TvoltaMainForm f;
        QVERIFY(f.ExemplesItem->menuAction()->isVisible());
        QCOMPARE(f.ItemsExemples[0]->text(), QStringLiteral("Filtre RC"));
        QCOMPARE(f.ItemsExemples[2]->text(), QStringLiteral("sous/b.pst"));
        int visibles = 0;
        for (QAction *a : f.ItemsExemples)
            visibles += a->isVisible();
        // Only entries 0 and 2 show: 1 is empty and 12 was not taken.
        QCOMPARE(visibles, 2);
        QCOMPARE(f.ExemplesList[0], QStringLiteral("a.pst"));
        QCOMPARE(f.ExemplesList[1], QString());
        QCOMPARE(f.ExemplesList[2], QStringLiteral("sous/b.pst"));
        // Each example item carries its own number as data.
        QCOMPARE(f.ItemsExemples[2]->data().toInt(), 2);
        f.close();
    }

    // An element that throws while painting: the error is shown, the drawing canvas is cleared,
    // and painting works again afterwards.
    void exceptionDansLeDessin()
    {
        TvoltaMainForm f;
        auto *o = new TObjetEssai(QStringLiteral("X"));
        o->lanceDansAffiche = true;
        ListeObjets->Add(o);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.PaintBox->repaint();
        QTRY_VERIFY(!rep.messages.isEmpty());
        QCOMPARE(rep.messages[0], QStringLiteral("List index out of bounds (7)"));
        QVERIFY(CanvasDessin == nullptr);
        // The program goes on: the next paint works and the window still closes.
        o->lanceDansAffiche = false;
        // The pause lets every message from the failed paint arrive before the count is taken.
        QTest::qWait(20);
        const int vus = static_cast<int>(rep.messages.size());
        f.PaintBox->repaint();
        QTest::qWait(20);
        QCOMPARE(rep.messages.size(), vus);
        // The journal entry shows that the second paint reached the element.
        QVERIFY(Journal.contains(QStringLiteral("A:X:FF000000")));
        QVERIFY(f.close());
    }

    // sendEvent delivers at once, so Lanceur's throw leaves the event handler and must be caught
    // by the application object, which shows its text.
    void exceptionHorsGestionnaire()
    {
        // An event handler without its own guard: the application object catches it.
        Lanceur l;
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&l, &e);
        QTRY_COMPARE(rep.messages, QStringList{"boum"});
    }

    // Deleting the window must free the waiting element W and the copy K it owns, while P, placed
    // in ListeObjets, stays.
    void fermetureLibereLesEnAttente()
    {
        // A waiting element and a copy belong to the window: the sanitizer sees any leak.
        auto *f = new TvoltaMainForm;
        f->Geste.Attend(std::make_unique<TObjetEssai>(QStringLiteral("W")));
        f->ObjetCopie.reset(new TObjetEssai(QStringLiteral("K")));
        auto *place = new TObjetEssai(QStringLiteral("P"));
        ListeObjets->Add(place);
        // Deleted without closing, so the destructor alone must release them.
        delete f;
        QCOMPARE(ListeObjets->count(), 1);
    }
};

VOLTAU_TEST_MAIN(TestVoltauDemarrage)
#include "test_voltau_demarrage.moc"
