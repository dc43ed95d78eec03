// Diagram files: saving and loading every kind of element, malformed files, the New, Open,
// Close and Save commands with their prompts, the recent files and the examples.
#include "canvas_enregistreur.h"
#include "voltau_fixture.h"

#include "exemples.h"

#include "carrefour.h"
#include "dipole.h"
#include "disque_plein.h"
#include "ecrivains.h"
#include "frame.h"
#include "inifile.h"
#include "lien.h"
#include "monopole.h"
#include "pose.h"
#include "quadripole.h"
#include "tension.h"
#include "textelibre.h"
#include "tripole.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Checks how TvoltaMainForm saves and loads diagram files and how its file commands behave, using
// the helpers of BaseTestVoltau. Each slot builds a diagram with Dipole, Noeud, Fil, Fleche and
// the like, or writes raw bytes with Ecrit. It then saves or opens, and checks ListeObjets, the
// bytes on disk, the window title, the recent-file list and what rep recorded of questions,
// messages and save dialogs. Answers are set in rep, or in Plateforme for the open dialog and the
// real question box, before the command that asks. init runs prepare and writes a French settings
// file before each slot, and cleanup runs termine after it.
const QByteArray Bom("\xEF\xBB\xBF");

// Returns the whole file as bytes, or an empty array when it cannot be opened, so a missing file
// compares equal to an empty one.
QByteArray Lit(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Opening with WriteOnly truncates an existing file, so the content replaces it rather than being
// merged into it. A failed open fails the current test through QVERIFY2, which returns from Ecrit
// only: the calling slot carries on.
void Ecrit(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(chemin));
    f.write(contenu);
}

// One element of every kind, with options away from their defaults, wires on wires and
// a frame with corners off the grid.
void SchemaComplet()
{
    // Elements join ListeObjets in creation order, and that order gives the sections D0 to V14
    // that allerRetourDeChaqueGenre expects: r is D0, c D1, n N2, m M3, l1 L4.
    TDipole *r = Dipole(dR, 120, 120, 0, QStringLiteral("R_1"));
    r->tension = QStringLiteral("U_R");
    r->courant = QStringLiteral("i");
    r->variable = true;
    r->zigzag = true;
    r->inverseCourant = true;
    TDipole *c = Dipole(dFilter, 240, 120, 2, QStringLiteral("F"));
    c->filtre = pBande;
    c->inverseTension = true;
    c->LabelOffset = 3;
    TCarrefour *n = Noeud(200, 200, QStringLiteral("A"));
    n->Fconnected = false;
    n->Fangle = 5;
    TMonopole *m = Masse(120, 240, mTriangle);
    m->connectingDot = false;
    // l1 is the fifth element (position 4), and the wire created further down starts on it.
    Tlien *l1 = Fil(r, 2, c, 1);
    Fil(c, 2, n, 1);
    TTension *v = Fleche(r, 1, n, 1, QStringLiteral("U_{AB}"));
    v->LabelOffset = -2;
    Texte(QStringLiteral("Filtre \"à\" = 1;2"), 300, 40);
    // Fractional corners such as 13.5 and 95.25 make the saved file carry decimal separators,
    // which the locale tests look for.
    Cadre(TPointF(13.5f, 27), TPointF(101, 95.25f));
    Fil(m, 1, r, 1);
    // This wire is saved at position 10 and starts on the wire l1 at position 4 and ends on the
    // ground m at position 3. After reloading, allerRetourDeChaqueGenre checks that its ends are
    // those elements again.
    Fil(l1, 2, m, 1);
    // Pose places an element created here with new, for the kinds that have no helper of their
    // own.
    TTripole *t = Pose(new TTripole(tnpn), 400, 200, 1);
    t->Fnom = QStringLiteral("T_1");
    t->ModeleTransistor = tMos;
    t->SortieEnHaut = true;
    t->withDiode = true;
    TQuadripole *q = Pose(new TQuadripole(qGyrator), 560, 200, 4);
    q->noyau = true;
    q->ideal = true;
    Fil(t, 3, q, 1);
    Fleche(q, 4, r, 1, QStringLiteral("U"));
}

// Spells the loaded diagram as one letter per element, in list order, by indexing LettreGenre with
// each element's kind. For example, two dipoles then a node give D, D, N.
QStringList Genres()
{
    QStringList l;
    for (TObjet *o : *ListeObjets)
        l << QString(QLatin1Char(LettreGenre[o->genreObjet()]));
    return l;
}

// Paints and exports whatever is loaded: a loaded diagram must never make them fail.
void Exploite(TvoltaMainForm &f)
{
    // The drawing goes to a recording canvas at a fixed 890 by 466 size, so no window needs to be
    // shown.
    TCanvasEnregistreur c;
    f.DessineSchema(c, 890, 466);
    QString presse;
    // Each export hands its text to CopiePressePapiers, and here that text is caught in a local
    // string instead of going to the clipboard.
    CopiePressePapiers = [&](const QString &t) { presse = t; };
    EcritPst();
    QVERIFY(presse.contains(QStringLiteral("\\end{pspicture}")));
    EcritCircuitikz();
    QVERIFY(presse.contains(QStringLiteral("\\end{tikzpicture}")));
    EcritIEC();
    QVERIFY(presse.contains(QStringLiteral("\\end{tikzpicture}")));
    // The hook captures the local string by reference, so it is cleared before that string goes
    // out of scope.
    CopiePressePapiers = nullptr;
}

QString DossierExemplesSources()
{
    // Found from this source file's own location, two folders up, so the test reads the shipped
    // examples wherever the build directory lies.
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral("../../resources/Exemples"));
}

} // namespace

// Test slots for diagram files. chemin places a file name inside the fixture's folder dossier.
class TestFichiers : public QObject, public BaseTestVoltau {
    Q_OBJECT

    QString chemin(const QString &nom) const { return dossier->filePath(nom); }

private slots:
    void init()
    {
        prepare();
        // The element constructors read their defaults from a settings file that exists.
        ecritIni("[Fichier]\nLangue=fr\n");
    }
    // Runs after every slot, whether it passed or not.
    void cleanup() { termine(); }

    // Runs the round trip once with a point as the decimal separator and once with a comma, since
    // SchemaComplet has fractional coordinates.
    void allerRetourDeChaqueGenre_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("point") << QLocale::c();
        QTest::newRow("virgule") << QLocale(QLocale::French, QLocale::France);
    }

    // The default locale is set before the form exists, so everything the form reads or writes
    // uses it.
    void allerRetourDeChaqueGenre()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        TvoltaMainForm f;
        SchemaComplet();
        const int n = ListeObjets->count();
        // EnregistreFichier returns false on failure, and the test stops there.
        QVERIFY(f.EnregistreFichier(chemin(QStringLiteral("tous.pst"))));
        const QByteArray premier = Lit(chemin(QStringLiteral("tous.pst")));
        // A saved diagram starts with the byte-order mark.
        QVERIFY(premier.startsWith(Bom));
        TMemIniFile ini(chemin(QStringLiteral("tous.pst")));
        // Each section is named by the element's kind letter followed by its position in the list.
        // Wires and arrows point to their ends by these positions.
        QCOMPARE(ini.ReadSections(), QStringList({"D0", "D1", "N2", "M3", "L4", "L5", "V6", "A7", "F8", "L9", "L10", "T11", "Q12",
                                                 "L13", "V14"}));

        // NewClick must empty the list; otherwise the open below would be checked against
        // leftovers.
        f.NewClick();
        QCOMPARE(ListeObjets->count(), 0);
        QVERIFY(f.OuvreFichier(chemin(QStringLiteral("tous.pst"))));
        QCOMPARE(ListeObjets->count(), n);
        QCOMPARE(Genres().join(QString()), QStringLiteral("DDNMLLVAFLLTQLV"));
        // The ends are the elements read at those positions.
        auto *dernier = dynamic_cast<Tlien *>((*ListeObjets)[10]);
        QVERIFY(dernier);
        QCOMPARE(dernier->Debut, (*ListeObjets)[4]);
        QCOMPARE(dernier->Fin, (*ListeObjets)[3]);

        QVERIFY(f.EnregistreFichier(chemin(QStringLiteral("encore.pst"))));
        // Saving the reloaded diagram gives byte for byte the first file, so every value the
        // writer puts down is read back.
        QCOMPARE(Lit(chemin(QStringLiteral("encore.pst"))), premier);
        Exploite(f);
    }

    // The file name rule: whatever follows the last dot of the file name becomes pst, and pst is
    // added when there is no dot. A dot in a folder name is not an extension. For example, a.b.c
    // gives a.b.pst.
    void extensionPst_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("ecrit");
        QTest::newRow("a.txt") << "a.txt" << "a.pst";
        QTest::newRow("a") << "a" << "a.pst";
        QTest::newRow("a.b.c") << "a.b.c" << "a.b.pst";
        QTest::newRow("a.pst") << "a.pst" << "a.pst";
        QTest::newRow("dot in the folder only") << "d.ossier/a" << "d.ossier/a.pst";
    }

    void extensionPst()
    {
        QFETCH(QString, nom);
        QFETCH(QString, ecrit);
        // The folder for the last row has to exist before a file can be written in it.
        QVERIFY(QDir(dossier->path()).mkpath(QStringLiteral("d.ossier")));
        TvoltaMainForm f;
        Dipole(dR, 40, 40);
        Dipole(dC, 120, 40);
        // The flag is set by hand because the helpers that add elements may not set it. The save
        // must clear it.
        f.fichierModifie = true;
        QVERIFY(f.EnregistreFichier(chemin(nom)));
        QVERIFY(QFile::exists(chemin(ecrit)));
        QCOMPARE(f.NomFichier, chemin(ecrit));
        QVERIFY(!f.fichierModifie);
        // The title and the first recent-file item show only the file name, not the folder.
        QCOMPARE(f.windowTitle(), QStringLiteral("Voltadraw [%1]").arg(QFileInfo(ecrit).fileName()));
        QCOMPARE(f.MruList, QStringList{chemin(ecrit)});
        QVERIFY(f.MRU0->isVisible());
        QCOMPARE(f.MRU0->text(), QFileInfo(ecrit).fileName());
    }

    // The chosen or opened name is turned into filtre.pst by the extension rule, and that file
    // already holds one node section [N0]. Overwriting it needs the user's consent, unless the
    // user chose that exact name in the file dialog.
    void nomDeriveExistant_data()
    {
        QTest::addColumn<QString>("ouvert");  // the file opened first, empty for none
        QTest::addColumn<QString>("choisi");  // the name chosen in Save as, empty for Save
        QTest::addColumn<bool>("oui");        // the answer to the question, if one comes
        QTest::addColumn<bool>("question");
        QTest::newRow("save as filtre.v2, no") << "" << "filtre.v2" << false << true;
        QTest::newRow("save as filtre.v2, yes") << "" << "filtre.v2" << true << true;
        QTest::newRow("save after opening filtre.bak, no") << "filtre.bak" << "" << false << true;
        QTest::newRow("save after opening filtre.bak, yes") << "filtre.bak" << "" << true << true;
        // The file dialog asked already for the name the user chose.
        QTest::newRow("save as filtre.pst itself") << "" << "filtre.pst" << false << false;
    }

    // Traced for "save after opening filtre.bak, no": the diagram read from filtre.bak is saved
    // under filtre.pst. That file exists, so one question names it. No leaves [N0] in it, the
    // diagram stays modified, and the name stays filtre.bak.
    void nomDeriveExistant()
    {
        QFETCH(QString, ouvert);
        QFETCH(QString, choisi);
        QFETCH(bool, oui);
        QFETCH(bool, question);
        const QString cible = chemin(QStringLiteral("filtre.pst"));
        // The target exists before the form is made, so the question is about a real file.
        Ecrit(cible, "[N0]\n");
        TvoltaMainForm f;
        if (!ouvert.isEmpty()) {
            Ecrit(chemin(ouvert), "[D0]\nX=40\n[D1]\nX=120\n");
            QVERIFY(f.OuvreFichier(chemin(ouvert)));
        } else {
            Dipole(dR, 40, 40);
            Dipole(dC, 120, 40);
        }
        f.fichierModifie = true;
        rep.reponse = oui ? TReponse::Oui : TReponse::Non;
        // An empty choice stays an empty string, which cancels the Save as dialog.
        rep.fichierChoisi = choisi.isEmpty() ? QString() : chemin(choisi);
        if (choisi.isEmpty())
            f.SaveItemClick();
        else
            f.SaveAsItemClick();
        QCOMPARE(rep.questions.size(), question ? 1 : 0);
        if (question)
            QVERIFY(rep.questions[0].contains(cible));
        // The file is replaced when the user said Yes, or when no question was due because the
        // dialog already confirmed the name.
        const bool remplace = oui || !question;
        QCOMPARE(TMemIniFile(cible).ReadSections(), remplace ? QStringList({"D0", "D1"}) : QStringList{"N0"});
        QCOMPARE(f.fichierModifie, !remplace);
        // After a refusal, the name is the file opened before, or none for an untitled diagram.
        QCOMPARE(f.NomFichier, remplace ? cible : (ouvert.isEmpty() ? QString() : chemin(ouvert)));
    }

    // The old file holds a key before any section, a gap at D2, a section of no kind, and an arrow
    // without ends. Saving rewrites the whole file rather than updating its sections, so only D0,
    // D1 and L2 remain and the key is gone.
    void anciennesSectionsEffacees()
    {
        Ecrit(chemin(QStringLiteral("vieux.pst")),
              "cle=avant\n[D0]\nX=0\n[D1]\n[D2]\n[Reglage]\nx=1\n[L3]\n[A4]\nnom=t\n");
        TvoltaMainForm f;
        TDipole *a = Dipole(dR, 40, 40);
        TDipole *b = Dipole(dC, 200, 40);
        Fil(a, 2, b, 1);
        QVERIFY(f.EnregistreFichier(chemin(QStringLiteral("vieux.pst"))));
        TMemIniFile ini(chemin(QStringLiteral("vieux.pst")));
        QCOMPARE(ini.ReadSections(), QStringList({"D0", "D1", "L2"}));
        QVERIFY(!Lit(chemin(QStringLiteral("vieux.pst"))).contains("avant"));
    }

    // The settings file is read once at start-up and once per open, however many tool icons
    // and grounds or voltage arrows need their defaults, and they get the same defaults.
    void reglagesLusUneFoisParDemarrageEtParOuverture()
    {
        // The [Masse] and [Tension] values are ones the loaded elements must take. Straight=0 must
        // reach the global straight during the open.
        ecritIni("[Fichier]\nLangue=fr\n[Tension]\nlabelOffset=7\nStraight=0\n"
                 "[Masse]\nModele=2\nconnectingdot=0\n[Monopole]\nModele=0\n");
        // LecturesReglages counts reads of the settings file. The difference from this starting
        // value counts the reads made here.
        const int avant = LecturesReglages();
        TvoltaMainForm f;
        QCOMPARE(LecturesReglages() - avant, 1);
        QByteArray schema;
        // Ten grounds at even positions and ten arrows at odd positions. Each arrow runs from one
        // ground back to that same ground: for i equal to 1, M2 stands at X=40 and V3 has OD=OF=2.
        for (int i = 0; i < 10; ++i)
            schema += QStringLiteral("[M%1]\nX=%2\nY=40\n").arg(2 * i).arg(40 * i).toUtf8() +
                      QStringLiteral("[V%1]\nOD=%2\nOF=%2\nD=1\nF=1\n").arg(2 * i + 1).arg(2 * i).toUtf8();
        Ecrit(chemin(QStringLiteral("masses.pst")), schema);
        // Set to true here so that the false found after the open can only come from the settings
        // file.
        straight = true;
        QVERIFY(f.OuvreFichier(chemin(QStringLiteral("masses.pst"))));
        // Twenty elements needing defaults, but only one more read: the open reads the file once,
        // not once per element.
        QCOMPARE(LecturesReglages() - avant, 2);
        QCOMPARE(ListeObjets->count(), 20);
        for (int i = 0; i < 20; i += 2) {
            auto *m = dynamic_cast<TMonopole *>((*ListeObjets)[i]);
            QVERIFY(m);
            QVERIFY(!m->connectingDot);
            // The arrow takes labelOffset=7 from the settings, since its section has no offset of
            // its own.
            QCOMPARE((*ListeObjets)[i + 1]->LabelOffset, 7);
        }
        QVERIFY(!straight);
        // Outside a start-up or an open, each new element reads the file as it then is.
        ecritIni("[Tension]\nlabelOffset=3\n");
        // A voltage arrow made outside the form's start-up or an open reads the settings file on
        // its own, and sees the offset of 3 just written.
        TTension t;
        QCOMPARE(t.LabelOffset, 3);
        QCOMPARE(LecturesReglages() - avant, 3);
    }

    void encodageUtf16Conserve()
    {
        QString texte = QStringLiteral("[A0]\nnom=é\n");
        // The UTF-16 code units are copied in the machine's byte order after an FF FE byte-order
        // mark.
        QByteArray utf16("\xFF\xFE");
        utf16.append(reinterpret_cast<const char *>(texte.utf16()), texte.size() * 2);
        Ecrit(chemin(QStringLiteral("u.pst")), utf16);
        TvoltaMainForm f;
        QVERIFY(f.OuvreFichier(chemin(QStringLiteral("u.pst"))));
        QCOMPARE(ListeObjets->count(), 1);
        // The accented name survives the decoding.
        QCOMPARE((*ListeObjets)[0]->Fnom, QStringLiteral("é"));
        QVERIFY(f.EnregistreFichier(chemin(QStringLiteral("u.pst"))));
        // Saving keeps the encoding: the mark, then each character as two bytes, the second one
        // zero for these characters.
        QVERIFY(Lit(chemin(QStringLiteral("u.pst"))).startsWith("\xFF\xFE[\0A\0"));
    }

    // Each row gives the bytes of a broken file, the kind letters of what is kept, and the texts
    // expected in the two possible messages.
    void fichierMalforme_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("genres");
        // What the message says was left out, none but in the rows that say so.
        QTest::addColumn<QString>("laisses");
        // The values reported as unreadable, none but in the rows that say so.
        QTest::addColumn<QString>("illisibles");

        // Ends must stand before the wire that uses them. This wire names positions 1 and 2, which
        // follow it, so only the two dipoles stay.
        QTest::newRow("wire before its ends") << QByteArray("[L0]\nOD=1\nOF=2\nD=2\nF=1\n[D1]\nX=0\n[D2]\nX=100\n")
                                              << "DD" << "1 lien" << "";
        // X3 has no known letter and d0 is lower case, so both count as unknown. The bare [D] is
        // still read as a dipole.
        QTest::newRow("unknown letter, lower case, name alone")
            << QByteArray("[X3]\nX=1\n[d0]\nX=5\n[D]\nX=40\n") << "D" << "2 sections d'un genre inconnu" << "";
        QTest::newRow("terminal that its end does not have")
            << QByteArray("[D0]\n[D1]\n[L2]\nOD=0\nOF=1\nD=3\nF=1\n") << "DD" << "1 lien" << "";
        // Terminals are numbered from 1, so terminal 0 drops the wire.
        QTest::newRow("terminal 0") << QByteArray("[D0]\n[D1]\n[L2]\nOD=0\nOF=1\nD=0\nF=1\n") << "DD" << "1 lien" << "";
        QTest::newRow("negative end index") << QByteArray("[D0]\n[L1]\nOD=-1\nOF=0\nD=1\nF=1\n") << "D" << "1 lien"
                                            << "";
        // An end index that is not a number neither drops the wire nor gets reported. The loop in
        // fichierMalforme still checks that its ends stand before it.
        QTest::newRow("end index not a number") << QByteArray("[D0]\n[D1]\n[L2]\nOD=x\nOF=1\nD=2\nF=1\n")
                                                << "DDL" << "" << "";
        // A wire whose start is itself does not stand after its own end, so it is dropped.
        QTest::newRow("end on itself") << QByteArray("[D0]\n[L1]\nOD=1\nOF=0\nD=1\nF=1\n") << "D" << "1 lien" << "";
        QTest::newRow("arrow with an end index too high") << QByteArray("[N0]\n[V1]\nOD=0\nOF=5\nD=1\nF=1\n")
                                                          << "N" << "1 flèche de tension" << "";
        QTest::newRow("arrow without keys") << QByteArray("[N0]\n[V1]\n") << "N" << "1 flèche de tension" << "";
        // Ends are found by the positions the sections were saved at, whatever was left out.
        QTest::newRow("elements after a dropped wire keep their positions")
            << QByteArray("[D0]\n[L1]\nOD=0\nOF=9\nD=1\nF=1\n[D2]\nX=200\n[L3]\nOD=0\nOF=2\nD=2\nF=1\n") << "DDL"
            << "1 lien" << "";
        // L1 is dropped because position 9 does not exist. L3 ends on position 1, which was L1, so
        // it goes too: two wires in the message.
        QTest::newRow("a wire on a dropped wire goes with it")
            << QByteArray("[D0]\n[L1]\nOD=0\nOF=9\nD=1\nF=1\n[D2]\nX=200\n[L3]\nOD=0\nOF=1\nD=2\nF=1\n") << "DD"
            << "2 liens" << "";
        QTest::newRow("wire on a wire") << QByteArray("[D0]\n[D1]\nX=200\n[L2]\nOD=0\nOF=1\nD=2\nF=1\n[N3]\nX=100\n"
                                                      "Y=100\n[L4]\nOD=2\nOF=3\nD=1\nF=1\n")
                                        << "DDLNL" << "" << "";
        QTest::newRow("empty section name") << QByteArray("[]\nX=1\n[D0]\n") << "D" << "1 section d'un genre inconnu" << "";
        // Coordinates that are infinite, not a number, or too large to hold are reported as
        // unreadable. Out-of-range angles and model numbers are not reported, and their elements
        // are kept.
        QTest::newRow("values out of range")
            << QByteArray("[D0]\nX=1e300\nY=-1e300\nA=99999999999\nModele=300\nfiltre=-4\n[N1]\nX=nan\nA=-7\n"
                          "[M2]\nModele=77\nModeleM=-3\n[F3]\nXD=inf\nYF=1e40\n[V4]\nOD=0\nOF=1\nD=2\nF=1\n"
                          "[L5]\nOD=0\nOF=1\nD=2\nF=1\n")
            << "DNMFVL" << "" << "D0/X, D0/Y, N1/X, F3/XD, F3/YF";
        // L3 differs from L2 only by D=4 on the tripole T0, and it is the one wire dropped.
        QTest::newRow("tripole and quadripole out of range")
            << QByteArray("[T0]\nModele=99\ntransistor=-2\nDG=7\nA=13\n[Q1]\nModele=-1\nA=-9\n"
                          "[L2]\nOD=0\nOF=1\nD=3\nF=4\n[L3]\nOD=0\nOF=1\nD=4\nF=4\n")
            << "TQL" << "1 lien" << "";
        // The two [D0] blocks give a single dipole, and nothing is reported.
        QTest::newRow("same section twice") << QByteArray("[D0]\nX=40\n[N1]\n[D0]\nY=80\n") << "DN" << "" << "";
    }

    void fichierMalforme()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, genres);
        QFETCH(QString, laisses);
        QFETCH(QString, illisibles);
        const QString mal = chemin(QStringLiteral("mal.pst"));
        Ecrit(mal, contenu);
        TvoltaMainForm f;
        // Opening a damaged diagram still succeeds; the parts left out are reported.
        QVERIFY(f.OuvreFichier(mal));
        QCOMPARE(Genres().join(QString()), genres);
        QStringList messages;
        if (!laisses.isEmpty())
            messages << QStringLiteral("Dans %1, des parties n'ont pas pu être lues et ont été laissées de côté : %2. "
                                       "Enregistrer écrira le schéma sans elles ; d'ici là, le fichier reste tel quel.")
                            .arg(mal, laisses);
        if (!illisibles.isEmpty())
            messages << QStringLiteral("Dans %1, ces valeurs n'ont pas pu être lues ; les valeurs par défaut ont été "
                                       "prises : %2")
                            .arg(mal, illisibles);
        // Messages are compared as a whole list, so any extra or missing message fails the row.
        QCOMPARE(rep.messages, messages);
        // The damaged file on disk is left untouched by the open.
        QCOMPARE(Lit(mal), contenu);
        QCOMPARE(f.NomFichier, chemin(QStringLiteral("mal.pst")));
        // Every wire or arrow that was kept has both ends in the list, at positions before its
        // own.
        for (TObjet *o : *ListeObjets) {
            TObjet *debut = nullptr, *fin = nullptr;
            if (auto *l = dynamic_cast<Tlien *>(o))
                debut = l->Debut, fin = l->Fin;
            if (auto *t = dynamic_cast<TTension *>(o))
                debut = t->Debut, fin = t->Fin;
            if (debut || fin) {
                // Only to elements standing before it.
                QVERIFY(ListeObjets->IndexOf(debut) >= 0 && ListeObjets->IndexOf(debut) < ListeObjets->IndexOf(o));
                QVERIFY(ListeObjets->IndexOf(fin) >= 0 && ListeObjets->IndexOf(fin) < ListeObjets->IndexOf(o));
            }
        }
        // Whatever was kept must still draw and export.
        Exploite(f);
    }

    // A value that cannot be read is named to the user with its section and key.
    void valeursIllisiblesSignalees_data()
    {
        // The language comes as an int so the enum value can be passed through the test data.
        QTest::addColumn<int>("langueTest");
        QTest::addColumn<QString>("message");
        QTest::newRow("fr") << int(fr)
                            << "Dans %1, ces valeurs n'ont pas pu être lues ; les valeurs par défaut ont été prises : "
                               "D0/X, F1/XF, F1/YF";
        QTest::newRow("en") << int(en) << "In %1, these values could not be read; the default values were taken: "
                                          "D0/X, F1/XF, F1/YF";
    }

    // Traced: X=12;5 and the frame's XF=12 5 and YF=- cannot be read, so they are reported in file
    // order and take their defaults. The Persian separator in 1٫5 and the comma in 2,5 are both
    // read as decimal points.
    void valeursIllisiblesSignalees()
    {
        QFETCH(int, langueTest);
        QFETCH(QString, message);
        const QString fichier = chemin(QStringLiteral("abime.pst"));
        Ecrit(fichier, "[D0]\nX=12;5\nY=40\n[F1]\nXD=1\u066B5\nYD=2,5\nXF=12 5\nYF=-\n");
        TvoltaMainForm f;
        // Set after the form is built and before the open, so the message follows the language in
        // force at the time of the open.
        langue = TLanguageVolta(langueTest);
        QVERIFY(f.OuvreFichier(fichier));
        QCOMPARE(rep.messages, QStringList{message.arg(fichier)});
        // Y=40 was readable and kept, while the unreadable X fell back to 0.
        QCOMPARE(ListeObjets->Items(0)->Point(), TPointF(0, 40));
        auto *c = dynamic_cast<TFrame *>(ListeObjets->Items(1));
        QVERIFY(c);
        QCOMPARE(c->Debut, TPointF(1.5f, 2.5f));
        // A frame end whose coordinates could not be read takes (10, 10).
        QCOMPARE(c->Fin, TPointF(10, 10));
    }

    // A diagram saved under one locale opens the same under another, in both directions: the
    // decimal separators of Persian (U+066B), French (comma) and English (point).
    void voyageEntreLocales_data()
    {
        QTest::addColumn<QString>("ecrit");
        QTest::addColumn<QString>("lu");
        // Each locale is paired with Persian in both directions, since its separator differs from
        // both the point and the comma.
        const QStringList autres{QStringLiteral("C"), QStringLiteral("en_US"), QStringLiteral("fr_FR"),
                                 QStringLiteral("de_DE")};
        for (const QString &l : autres) {
            QTest::addRow("fa_IR to %s", qPrintable(l)) << QStringLiteral("fa_IR") << l;
            QTest::addRow("%s to fa_IR", qPrintable(l)) << l << QStringLiteral("fa_IR");
        }
        // The locale the tests run under (ctest -L locale runs them under fr_FR, de_DE, fa_IR).
        QTest::newRow("system to fa_IR") << QStringLiteral("system") << QStringLiteral("fa_IR");
        QTest::newRow("system to C") << QStringLiteral("system") << QStringLiteral("C");
        QTest::newRow("fa_IR to system") << QStringLiteral("fa_IR") << QStringLiteral("system");
    }

    void voyageEntreLocales()
    {
        QFETCH(QString, ecrit);
        QFETCH(QString, lu);
        // The name system means the locale the process runs under. Any other name is a locale
        // name.
        const auto locale = [](const QString &nom) { return nom == "system" ? QLocale::system() : QLocale(nom); };
        QLocale::setDefault(locale(ecrit));
        TvoltaMainForm f;
        SchemaComplet();
        // A frame with a tiny value, a negative value and a large one, added last so it can be
        // found at the end of the list.
        Cadre(TPointF(-12.25f, 0.5f), TPointF(1e-6f, 123456.75f));
        const QString fichier = chemin(QStringLiteral("voyage.pst"));
        // The drawing is recorded as lines of text, which makes two renderings comparable.
        const auto ecran = [&f] {
            TCanvasEnregistreur c;
            f.DessineSchema(c, 890, 466);
            return c.Lignes();
        };
        const QStringList avant = ecran();
        QVERIFY(f.EnregistreFichier(fichier));
        const QString separateur = QLocale().decimalPoint();
        // The file is written with the writing locale's separator: SchemaComplet's frame corner
        // 13.5 appears as XD=13, then that separator, then 5.
        QVERIFY(QString::fromUtf8(Lit(fichier)).contains(QStringLiteral("XD=13") + separateur + QStringLiteral("5\n")));

        QLocale::setDefault(locale(lu));
        f.NewClick();
        // The open must read the other locale's separator without reporting any value as
        // unreadable. Any message is printed if the check fails.
        QVERIFY(f.OuvreFichier(fichier));
        QVERIFY2(rep.messages.isEmpty(), qPrintable(rep.messages.join(QLatin1Char(' '))));
        QCOMPARE(ecran(), avant);
        auto *cadre = dynamic_cast<TFrame *>(ListeObjets->Items(ListeObjets->count() - 1));
        QVERIFY(cadre);
        QCOMPARE(cadre->Debut, TPointF(-12.25f, 0.5f));
        // The float corners come back exactly, not rounded by the trip through text.
        QCOMPARE(cadre->Fin, TPointF(1e-6f, 123456.75f));
    }

    // A colleague's settings, or a default box ticked since: an arrow keeps its label offset
    // whatever default the machine that opens it has, for offsets equal to either default,
    // to both, or to neither.
    void decalageIndependantDesReglages_data()
    {
        // An empty value means the settings file is removed and not written again.
        QTest::addColumn<QByteArray>("reglagesEcriture"); // empty: no settings file (default 0)
        QTest::addColumn<QByteArray>("reglagesLecture");
        // The settings file without the key gives a default of 4, while no settings file at all
        // gives 0.
        const QByteArray quatre("[Tension]\nlabelOffset=4\n"), deux("[Tension]\nlabelOffset=2\n"),
            sansCle("[Fichier]\nLangue=fr\n"); // 4 without the key
        QTest::newRow("4 then 2") << quatre << deux;
        QTest::newRow("2 then 4") << deux << quatre;
        QTest::newRow("usual 4 then no settings") << sansCle << QByteArray();
        QTest::newRow("no settings then 4") << QByteArray() << quatre;
        QTest::newRow("4 then 4") << quatre << sansCle;
    }

    void decalageIndependantDesReglages()
    {
        QFETCH(QByteArray, reglagesEcriture);
        QFETCH(QByteArray, reglagesLecture);
        // The file is removed first, so a row with no settings really starts without one.
        const auto reglages = [this](const QByteArray &contenu) {
            QFile::remove(FichierIni);
            if (!contenu.isEmpty())
                ecritIni(contenu);
        };
        // Gathers the three exports as the test sees them, in the order they are made.
        const auto images = [] {
            QStringList l;
            CopiePressePapiers = [&l](const QString &t) { l << t; };
            EcritPst();
            EcritCircuitikz();
            EcritIEC();
            CopiePressePapiers = nullptr;
            return l;
        };
        reglages(reglagesEcriture);
        TvoltaMainForm f;
        // The offsets include both defaults in play (4, 2 and 0) and two values that match neither
        // (-3 and 7).
        const QList<int> decalages{4, 2, 0, -3, 7};
        TCarrefour *gauche = Noeud(40, 40);
        for (int i = 0; i < decalages.size(); ++i) {
            // Each node follows the last one: i equal to 0 gives (120, 40) and i equal to 1 gives
            // (200, 80), so the arrows alternate their slope.
            TCarrefour *droite = Noeud(40 + 80 * (i + 1), 40 + 40 * (i % 2));
            Fleche(gauche, 1, droite, 1, QStringLiteral("U_%1").arg(i))->LabelOffset = decalages[i];
            gauche = droite;
        }
        const QStringList avant = images();
        const QString fichier = chemin(QStringLiteral("fleches.pst")), encore = chemin(QStringLiteral("encore.pst"));
        QVERIFY(f.EnregistreFichier(fichier));

        // The settings change between save and open, just as on another machine.
        reglages(reglagesLecture);
        f.NewClick();
        QVERIFY(f.OuvreFichier(fichier));
        QList<int> lus;
        for (TObjet *o : *ListeObjets)
            if (o->genreObjet() == Une_tension)
                lus << o->LabelOffset;
        // Every arrow keeps the offset it was saved with, whatever default the reading settings
        // give.
        QCOMPARE(lus, decalages);
        QCOMPARE(images(), avant);
        QVERIFY(f.EnregistreFichier(encore));
        // Saving again under the new settings writes the same bytes, so no offset was turned into
        // the reading default.
        QCOMPARE(Lit(encore), Lit(fichier));
    }

    void pasUnSchema_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("ouvert");
        // The same pseudo-random bytes on every run: the state starts at 12345, each step
        // multiplies and adds in 32-bit unsigned arithmetic, and each byte is the state's top
        // eight bits.
        QByteArray hasard(4096, 0);
        quint32 x = 12345;
        for (char &c : hasard) {
            x = x * 1664525u + 1013904223u;
            c = static_cast<char>(x >> 24);
        }
        QTest::newRow("4 KB of random bytes") << hasard << false;
        QTest::newRow("text without sections") << QByteArray("juste du texte\nX=1\n") << false;
        // The explicit length of 12 keeps the leading zero bytes, which would otherwise end the
        // literal.
        QTest::newRow("not text") << QByteArray("\x00\x01\x02\xC3\x28\n\x80\x81[\xFF]\n", 12) << false;
        QTest::newRow("sections of no known kind") << QByteArray("[X3]\nX=1\n[d0]\n") << false;
        // A file with nothing in it, or only a mark or blank lines, opens as an empty diagram
        // rather than being refused.
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("byte-order mark alone") << Bom << true;
        QTest::newRow("blank lines") << QByteArray("\n  \r\n\t\n") << true;
    }

    void pasUnSchema()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, ouvert);
        const QString garbage = chemin(QStringLiteral("garbage.pst"));
        Ecrit(garbage, contenu);
        TvoltaMainForm f;
        // A modified diagram already on screen, which a refused open must leave alone.
        Dipole(dR, 40, 40);
        f.fichierModifie = true;
        QCOMPARE(f.OuvreFichier(garbage), ouvert);
        if (ouvert) {
            // An empty file is an empty diagram.
            QVERIFY(rep.messages.isEmpty());
            QCOMPARE(ListeObjets->count(), 0);
            QCOMPARE(f.NomFichier, garbage);
            QCOMPARE(f.MruList, QStringList{garbage});
            return;
        }
        // The refusal names the file and is the only message.
        QCOMPARE(rep.messages, QStringList{garbage + QStringLiteral(" n'est pas un schéma Voltadraw")});
        // Nothing cleared, no name taken, no recent file.
        QCOMPARE(ListeObjets->count(), 1);
        QVERIFY(f.NomFichier.isEmpty());
        QVERIFY(f.fichierModifie);
        QCOMPARE(f.windowTitle(), QStringLiteral("Voltadraw"));
        QVERIFY(f.MruList.isEmpty());
        // Save asks where to save, and the file stays as it was.
        f.SaveItemClick();
        QCOMPARE(rep.dialoguesEnregistrement, 1);
        QCOMPARE(Lit(garbage), contenu);

        langue = en;
        // The refusal is given in the language in force at the time of the open.
        QVERIFY(!f.OuvreFichier(garbage));
        QCOMPARE(rep.messages.last(), garbage + QStringLiteral(" is not a Voltadraw diagram"));
    }

    void fichierIllisible()
    {
        TvoltaMainForm f;
        Dipole(dR, 40, 40);
        // A name, modified state and title set by hand, which a failed open must keep.
        f.NomFichier = QStringLiteral("/x/avant.pst");
        f.fichierModifie = true;
        f.setWindowTitle(QStringLiteral("Voltadraw [avant.pst]"));
        // A folder cannot be read as a file.
        QVERIFY(!f.OuvreFichier(dossier->path()));
        QCOMPARE(rep.messages.size(), 1);
        QVERIFY(rep.messages[0].contains(dossier->path()));
        QCOMPARE(ListeObjets->count(), 1);
        QCOMPARE(f.NomFichier, QStringLiteral("/x/avant.pst"));
        QVERIFY(f.fichierModifie);
        QCOMPARE(f.windowTitle(), QStringLiteral("Voltadraw [avant.pst]"));
        // A file that could not be opened is not added to the recent files.
        QVERIFY(f.MruList.isEmpty());
    }

    void ecritureImpossible()
    {
        TvoltaMainForm f;
        Dipole(dR, 40, 40);
        Dipole(dR, 120, 40);
        // An existing recent entry and name that a failed save must not replace.
        f.AjouteMRU(QStringLiteral("/x/ancien.pst"));
        f.NomFichier = QStringLiteral("/x/ancien.pst");
        f.fichierModifie = true;
        const QString bloque = chemin(QStringLiteral("bloque"));
        // bloque is a regular file, so no path below it can be created, and any save there fails.
        Ecrit(bloque, "x");
        QVERIFY(!f.EnregistreFichier(bloque + QStringLiteral("/a.pst")));
        QCOMPARE(rep.messages.size(), 1);
        QVERIFY(rep.messages[0].contains(bloque + QStringLiteral("/a.pst")));
        QCOMPARE(f.NomFichier, QStringLiteral("/x/ancien.pst"));
        QVERIFY(f.fichierModifie);
        // The title was never set in this slot, so it is still the bare name.
        QCOMPARE(f.windowTitle(), QStringLiteral("Voltadraw"));
        QCOMPARE(f.MruList, QStringList{"/x/ancien.pst"});

        // Closing: Yes, then a save that fails, keeps the window and the diagram.
        rep.reponse = TReponse::Oui;
        rep.fichierChoisi = bloque + QStringLiteral("/b.pst");
        f.show();
        // Yes leads to a save in the chosen place under bloque, which fails, so close() returns
        // false and the window stays.
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        QCOMPARE(ListeObjets->count(), 2);
        rep.reponse = TReponse::Non;
        // No drops the changes, and the window may close.
        QVERIFY(f.close());
    }

    void disquePlein_data()
    {
        QTest::addColumn<bool>("tmpfs");
        QTest::addColumn<bool>("grand"); // a diagram larger than the room left, none filled
        // Each message must end with this errno's text as Qt words it.
        QTest::addColumn<int>("cause");  // the errno whose text the messages give, as Qt words it
        QTest::newRow("file size limit") << false << false << EFBIG;
        QTest::newRow("full tmpfs") << true << false << ENOSPC;
        // Written in part before the disk fills: a short write, which Qt reports without a text.
        QTest::newRow("tmpfs with less room than the diagram") << true << true << ENOSPC;
    }

    // The diagram and the settings are first read from the place under test, so the failing saves
    // try to overwrite files that exist.
    void disquePlein()
    {
        // The small diagram and the settings stay in the writer's buffer until the end, where
        // the disk turns out to be full.
        QFETCH(bool, tmpfs);
        QFETCH(bool, grand);
        QFETCH(int, cause);
        const QString lieu = tmpfs ? chemin(QStringLiteral("plein")) : dossier->path();
        // PetitTmpfs mounts a small tmpfs on the folder, and only the tmpfs rows need the mount.
        PetitTmpfs fs(lieu);
        if (tmpfs && !fs.monte())
            QSKIP("a tmpfs can only be mounted by root");
        const QString fichier = lieu + QStringLiteral("/schema.pst");
        // The settings file is moved into the same place so that saving the settings on close
        // meets the same full disk.
        FichierIni = lieu + QStringLiteral("/voltadraw.ini");
        const QByteArray ancienSchema("[D0]\nX=40\n"), ancienIni("[Fichier]\nLangue=fr\n");
        Ecrit(fichier, ancienSchema);
        Ecrit(FichierIni, ancienIni);
        TvoltaMainForm f;
        QVERIFY(f.OuvreFichier(fichier));
        for (int i = 0; i < (grand ? 1000 : 1); ++i)
            Dipole(dC, 120 + 40 * (i % 30), 40 + 40 * (i / 30), 0, QStringLiteral("C_{%1}").arg(i));
        f.fichierModifie = true;
        // The recent list starts with another file, which a failed save must leave in first place.
        f.AjouteMRU(chemin(QStringLiteral("autre.pst")));
        {
            // The limit or the fill lasts only inside this block, so the checks below can read the
            // files freely.
            std::unique_ptr<LimiteTailleFichiers> limite;
            if (tmpfs && !grand)
                fs.remplit();
            else if (!tmpfs)
                limite = std::make_unique<LimiteTailleFichiers>(ancienSchema.size());
            QVERIFY(!f.EnregistreFichier(fichier));
            if (!grand)
                f.FormClose();
        }
        const QString raison = qt_error_string(cause);
        QCOMPARE(rep.messages.size(), grand ? 1 : 2);
        // The first message names the diagram and gives the errno's text.
        QVERIFY2(rep.messages[0].contains(fichier) && rep.messages[0].endsWith(raison), qPrintable(rep.messages[0]));
        if (!grand) {
            QVERIFY2(rep.messages[1].contains(FichierIni) && rep.messages[1].endsWith(raison),
                     qPrintable(rep.messages[1]));
            QCOMPARE(Lit(FichierIni), ancienIni);
        }
        // A failed save leaves the old file whole, not truncated or half written.
        QCOMPARE(Lit(fichier), ancienSchema);
        QVERIFY(f.fichierModifie);
        QCOMPARE(f.MruList.first(), chemin(QStringLiteral("autre.pst")));
        // Hidden files are listed too, so a temporary file left beside the diagram would show up
        // in the filter.
        QCOMPARE(QDir(lieu).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("schema")),
                 QStringList{"schema.pst"}); // no temporary file left behind
    }

    void groupeDuFichierConserve()
    {
        // A group other than the saver's that the saver may give: any one as root,
        // otherwise another of the user's own groups.
        gid_t groupe = getegid();
        // Root may give a file any group, so any group id other than its own will do.
        if (geteuid() == 0) {
            groupe += 4242;
        } else {
            gid_t liste[64];
            // getgroups returns -1 on error, and then the loop does not run and the test is
            // skipped.
            const int n = getgroups(64, liste);
            for (int i = 0; i < n; ++i)
                if (liste[i] != getegid())
                    groupe = liste[i];
        }
        if (groupe == getegid())
            QSKIP("the user belongs to no second group");
        const QString fichier = chemin(QStringLiteral("partage.pst"));
        Ecrit(fichier, "[D0]\n");
        // A uid of -1 tells chown to leave the owner as it is and change only the group.
        QCOMPARE(chown(QFile::encodeName(fichier).constData(), static_cast<uid_t>(-1), groupe), 0);
        TvoltaMainForm f;
        Dipole(dR, 40, 40);
        Dipole(dC, 120, 40);
        // The save rewrites the file, and the group must survive the rewrite.
        QVERIFY(f.EnregistreFichier(fichier));
        QCOMPARE(QFileInfo(fichier).groupId(), groupe);
        // D1 shows the file really holds the new diagram, not the old one.
        QVERIFY(TMemIniFile(fichier).SectionExists(QStringLiteral("D1")));
    }

    void tubeNomme()
    {
        const QString tube = chemin(QStringLiteral("tube.pst"));
        // A named pipe in place of a diagram. Opening a pipe to read can block until a writer
        // comes.
        QCOMPARE(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
        // Should the program wait on the pipe, writers opened after a while let it go on,
        // so that the test fails instead of hanging.
        std::atomic<bool> fini{false}, attendu{false};
        // A watchdog checks every 50 ms. From the fortieth check on, if the test has not finished,
        // it opens the pipe read-write without blocking and closes it again. This lets a blocked
        // open in the program go on, and records that it had to.
        std::thread garde([&] {
            for (int i = 0; !fini; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (i >= 40 && !fini) {
                    // Recorded before the pipe is opened, so the check below sees that the program
                    // waited.
                    attendu = true;
                    ::close(::open(QFile::encodeName(tube).constData(), O_RDWR | O_NONBLOCK));
                }
            }
        });
        TvoltaMainForm f;
        Dipole(dR, 40, 40);
        Dipole(dC, 120, 40);
        const bool ouvert = f.OuvreFichier(tube);
        // The count is taken before the save, so it shows what the open left on screen.
        const int apresOuverture = ListeObjets->count();
        const bool enregistre = f.EnregistreFichier(tube);
        // Both calls have returned by now, so the watchdog can stop. join waits for its last
        // check.
        fini = true;
        garde.join();
        // The program must refuse the pipe without ever waiting on it.
        QVERIFY(!attendu);
        QVERIFY(!ouvert);
        QCOMPARE(apresOuverture, 2); // the diagram stays
        QVERIFY(!enregistre);
        // One message for the refused open and one for the refused save, each naming the pipe.
        QCOMPARE(rep.messages.size(), 2);
        QVERIFY(rep.messages[0].contains(tube));
        QVERIFY(rep.messages[1].contains(tube));
        QVERIFY(QFileInfo(tube).exists() && !QFileInfo(tube).isFile()); // still the pipe
    }

    void etiquetteGeante()
    {
        // A 10 MB label made every repaint take seconds: a label is cut when read, and the
        // user told what was cut.
        const QByteArray geante = QByteArray(10 * 1024 * 1024, 'R');
        // The second label has 4095 ASCII letters followed by one four-byte UTF-8 character.
        Ecrit(chemin(QStringLiteral("geant.pst")),
              "[D0]\nX=40\nnom=" + geante + "\n[A1]\nX=200\nnom=" + QByteArray(4095, 'a') + "\xF0\x9D\x90\x80\n");
        TvoltaMainForm f;
        QVERIFY(f.OuvreFichier(chemin(QStringLiteral("geant.pst"))));
        QCOMPARE(ListeObjets->count(), 2);
        // The 10 MB label is cut to 4096 characters when it is read.
        QCOMPARE((*ListeObjets)[0]->Fnom, QString(4096, QLatin1Char('R')));
        // Not half of a character outside the basic plane.
        QCOMPARE((*ListeObjets)[1]->Fnom, QString(4095, QLatin1Char('a')));
        QCOMPARE(rep.messages.size(), 1);
        QVERIFY(rep.messages[0].contains(QStringLiteral("D0/nom")));
        QVERIFY(rep.messages[0].contains(QStringLiteral("A1/nom")));
        // Paints the form with the loaded labels; this must finish.
        f.grab();
    }

    void enregistrerSousPuisEnregistrer()
    {
        TvoltaMainForm f;
        Dipole(dR, 40, 40);
        Dipole(dC, 120, 40);
        f.fichierModifie = true;
        // Untitled: Save goes through the dialog; cancelled, nothing is written.
        f.SaveItemClick();
        QCOMPARE(rep.dialoguesEnregistrement, 1);
        QVERIFY(f.fichierModifie);
        rep.fichierChoisi = chemin(QStringLiteral("s.pst"));
        // Save as goes through its menu action, so what is tested is the action as it is wired to
        // the command.
        f.SaveAsMenu->trigger();
        QCOMPARE(rep.dialoguesEnregistrement, 2);
        QCOMPARE(f.NomFichier, chemin(QStringLiteral("s.pst")));
        QVERIFY(!f.fichierModifie);
        // Named: Save writes there without a dialog.
        Dipole(dL, 200, 40);
        f.fichierModifie = true;
        // With a name now, Save writes there: the dialog count stays at 2.
        f.SaveMenu->trigger();
        QCOMPARE(rep.dialoguesEnregistrement, 2);
        QVERIFY(!f.fichierModifie);
        QCOMPARE(TMemIniFile(chemin(QStringLiteral("s.pst"))).ReadSections(), QStringList({"D0", "D1", "D2"}));
    }

    void nouveau_data()
    {
        QTest::addColumn<bool>("modifie");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("nomme");
        QTest::addColumn<QString>("choisi");
        QTest::addColumn<bool>("efface");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("dialogues");
        QTest::addColumn<QString>("ecrit");

        // Rows trace each answer: whether the diagram was modified, the answer given, whether it
        // had a name, the file chosen in the dialog, whether everything was cleared, and how many
        // questions, dialogs and written files there were.
        const int oui = int(TReponse::Oui), non = int(TReponse::Non), annuler = int(TReponse::Annuler);
        QTest::newRow("not modified: nothing asked") << false << oui << true << "" << true << 0 << 0 << "";
        QTest::newRow("Cancel changes nothing") << true << annuler << true << "" << false << 1 << 0 << "";
        QTest::newRow("No clears") << true << non << true << "" << true << 1 << 0 << "";
        QTest::newRow("Yes, named: saved there without a dialog")
            << true << oui << true << "" << true << 1 << 0 << "nom.pst";
        QTest::newRow("Yes, untitled: the dialog, then cleared")
            << true << oui << false << "choisi.pst" << true << 1 << 1 << "choisi.pst";
        // A cancelled save dialog after Yes still lets New clear the diagram.
        QTest::newRow("Yes, untitled, dialog cancelled: cleared all the same")
            << true << oui << false << "" << true << 1 << 1 << "";
        // bloque is a file, so saving to bloque/x.pst fails and New clears nothing.
        QTest::newRow("Yes, the save fails: nothing cleared")
            << true << oui << false << "bloque/x.pst" << false << 1 << 1 << "";
    }

    void nouveau()
    {
        QFETCH(bool, modifie);
        QFETCH(int, reponse);
        QFETCH(bool, nomme);
        QFETCH(QString, choisi);
        QFETCH(bool, efface);
        QFETCH(int, questions);
        QFETCH(int, dialogues);
        QFETCH(QString, ecrit);
        // Written in every row, so the failing row finds a file where a folder is needed.
        Ecrit(chemin(QStringLiteral("bloque")), "x");
        rep.reponse = TReponse(reponse);
        rep.fichierChoisi = choisi.isEmpty() ? QString() : chemin(choisi);
        TvoltaMainForm f;
        Dipole(dR, 40, 40);
        Dipole(dC, 120, 40);
        // An undo step and a copied element, both of which New must clear as well as the diagram.
        PileUndo->push(new Tsauvegarde((*ListeObjets)[0], uAdd));
        f.ObjetCopie.reset(TDipole::CreateSimple());
        if (nomme) {
            f.NomFichier = chemin(QStringLiteral("nom.pst"));
            f.setWindowTitle(QStringLiteral("Voltadraw [nom.pst]"));
        }
        f.fichierModifie = modifie;
        f.NewMenu->trigger();
        QCOMPARE(rep.questions.size(), questions);
        QCOMPARE(rep.dialoguesEnregistrement, dialogues);
        // The file written holds the two dipoles that were on screen.
        if (!ecrit.isEmpty())
            QCOMPARE(TMemIniFile(chemin(ecrit)).ReadSections(), QStringList({"D0", "D1"}));
        if (efface) {
            QCOMPARE(ListeObjets->count(), 0);
            QCOMPARE(PileUndo->count(), 0);
            QVERIFY(f.ObjetCopie == nullptr);
            QCOMPARE(f.NomFichier, QString());
            QVERIFY(!f.fichierModifie);
            QCOMPARE(f.windowTitle(), QStringLiteral("Voltadraw"));
            // The Edit menu is turned off once there is nothing to edit.
            QVERIFY(!f.EditionItem->menuAction()->isEnabled());
        } else {
            QCOMPARE(ListeObjets->count(), 2);
            QCOMPARE(PileUndo->count(), 1);
            QVERIFY(f.ObjetCopie != nullptr);
            QVERIFY(f.fichierModifie);
            QCOMPARE(f.NomFichier, nomme ? chemin(QStringLiteral("nom.pst")) : QString());
        }
    }

    // Unlike New, Yes before Open always goes through the save dialog even though the diagram has
    // a name: one save dialog in that row.
    void ouvrir_data()
    {
        QTest::addColumn<bool>("modifie");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<QString>("aOuvrir");
        QTest::addColumn<int>("dialoguesOuverture");
        QTest::addColumn<int>("dialoguesEnregistrement");
        QTest::addColumn<bool>("ouvert");

        const int oui = int(TReponse::Oui), non = int(TReponse::Non), annuler = int(TReponse::Annuler);
        // Cancel stops before the open dialog ever appears.
        QTest::newRow("Cancel stops before the open dialog") << true << annuler << "b.pst" << 0 << 0 << false;
        QTest::newRow("Yes: always the save dialog") << true << oui << "b.pst" << 1 << 1 << true;
        QTest::newRow("No: opens") << true << non << "b.pst" << 1 << 0 << true;
        QTest::newRow("not modified: no question") << false << oui << "b.pst" << 1 << 0 << true;
        // An empty choice stands for a cancelled open dialog, which leaves the diagram and its
        // name alone.
        QTest::newRow("open dialog cancelled") << false << oui << "" << 1 << 0 << false;
    }

    void ouvrir()
    {
        QFETCH(bool, modifie);
        QFETCH(int, reponse);
        QFETCH(QString, aOuvrir);
        QFETCH(int, dialoguesOuverture);
        QFETCH(int, dialoguesEnregistrement);
        QFETCH(bool, ouvert);
        Ecrit(chemin(QStringLiteral("b.pst")), "[N0]\nX=40\n[N1]\n[N2]\n");
        int ouvertures = 0;
        TDialogueFichier vu;
        // Replaces the open dialog, counting calls and keeping the description it was given.
        Plateforme.FichierAOuvrir = [&](QWidget *, const TDialogueFichier &d) {
            ++ouvertures;
            vu = d;
            return aOuvrir.isEmpty() ? QString() : chemin(aOuvrir);
        };
        rep.reponse = TReponse(reponse);
        TvoltaMainForm f;
        Dipole(dR, 40, 40);
        f.NomFichier = chemin(QStringLiteral("a.pst"));
        f.fichierModifie = modifie;
        f.OpenMenu->trigger();
        QCOMPARE(ouvertures, dialoguesOuverture);
        QCOMPARE(rep.dialoguesEnregistrement, dialoguesEnregistrement);
        if (ouvertures) {
            QCOMPARE(vu.Filtre, QStringLiteral("Fichier voltadraw (*.pst)"));
            // The dialog starts in the home folder when there is no Documents folder.
            QCOMPARE(vu.DossierInitial, QDir::homePath()); // no Documents folder here
        }
        // b.pst holds three nodes, against the single dipole on screen before.
        QCOMPARE(ListeObjets->count(), ouvert ? 3 : 1);
        QCOMPARE(f.NomFichier, chemin(ouvert ? QStringLiteral("b.pst") : QStringLiteral("a.pst")));
        QCOMPARE(f.windowTitle(), ouvert ? QStringLiteral("Voltadraw [b.pst]") : QStringLiteral("Voltadraw"));
        // A new open leaves the diagram unmodified. Otherwise the flag keeps the value the row
        // gave.
        QCOMPARE(f.fichierModifie, ouvert ? false : modifie);
    }

    void fermer()
    {
        // Unsaved work is never dropped without asking: Cancel keeps it, No lets Close go on.
        rep.reponse = TReponse::Annuler;
        TvoltaMainForm f;
        f.show();
        // The window must be on screen, since No is checked below by minimizing it.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Dipole(dR, 40, 40);
        f.NomFichier = chemin(QStringLiteral("a.pst"));
        f.setWindowTitle(QStringLiteral("Voltadraw [a.pst]"));
        f.fichierModifie = true;
        f.CloseMenu->trigger();
        // The question is asked in French, the language of the settings file written by init.
        QCOMPARE(rep.questions, QStringList{QStringLiteral("Sauver le fichier ?")});
        QCOMPARE(ListeObjets->count(), 1);
        QVERIFY(f.fichierModifie);
        QVERIFY(!(f.windowState() & Qt::WindowMinimized));

        rep.reponse = TReponse::Non;
        f.CloseMenu->trigger();
        QCOMPARE(ListeObjets->count(), 0);
        QCOMPARE(f.NomFichier, QString());
        QCOMPARE(f.windowTitle(), QStringLiteral("Voltadraw"));
        QVERIFY(!f.fichierModifie);
        // After No, Close clears the diagram and minimizes the window.
        QVERIFY(f.windowState() & Qt::WindowMinimized);
    }

    // Escape on the save question is Cancel, never No: the window, the diagram, its name
    // and its unsaved state stay as they were, and the command goes no further. The real
    // question box, answered with the Escape key, for every command that asks.
    void echapSurLaQuestion_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<bool>("anglais");
        // Every command that asks before dropping unsaved work, each run in both languages.
        for (const char *c : {"New", "Open", "Close", "recent file", "example", "window's close box", "Quit"}) {
            QTest::addRow("%s", c) << QString::fromLatin1(c) << false;
            QTest::addRow("%s, English", c) << QString::fromLatin1(c) << true;
        }
    }

    void echapSurLaQuestion()
    {
        QFETCH(QString, commande);
        QFETCH(bool, anglais);
        // Puts back the real question box in place of the recorded answers, so a real message box
        // appears.
        Plateforme.Question = TPlateforme().Question;
        int ouvertures = 0;
        // Any open dialog would count here, and the check below requires none.
        Plateforme.FichierAOuvrir = [&](QWidget *, const TDialogueFichier &) {
            ++ouvertures;
            return chemin(QStringLiteral("autre.pst"));
        };
        Ecrit(chemin(QStringLiteral("autre.pst")), "[N0]\n[N1]\n[N2]\n");
        QVERIFY(QDir().mkpath(RepExemples));
        // One example in slot 0, so the example command has something to open.
        Ecrit(RepExemples + QStringLiteral("Exemples.ini"), "[0]\nNom=exemple.pst\n");
        Ecrit(RepExemples + QStringLiteral("exemple.pst"), "[N0]\n[N1]\n[N2]\n");
        TvoltaMainForm f;
        if (anglais)
            f.EnglishMenu->trigger();
        f.AjouteMRU(chemin(QStringLiteral("autre.pst")));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        TDipole *d = Dipole(dR, 40, 40);
        f.NomFichier = chemin(QStringLiteral("a.pst"));
        f.setWindowTitle(QStringLiteral("Voltadraw [a.pst]"));
        f.fichierModifie = true;

        QStringList questions;
        QTimer attente;
        // Polls every 5 ms from the event loop that the modal box runs. When a message box is
        // shown, its text is recorded and Escape is pressed on it.
        attente.setInterval(5);
        connect(&attente, &QTimer::timeout, [&] {
            auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Between questions there is no box, or one still closing, and nothing is done.
            if (!b || !b->isVisible())
                return;
            questions << b->text();
            QTest::keyClick(b->windowHandle(), Qt::Key_Escape);
        });
        attente.start();
        const QHash<QString, std::function<void()>> commandes{
            {"New", [&] { f.NewMenu->trigger(); }},
            {"Open", [&] { f.OpenMenu->trigger(); }},
            {"Close", [&] { f.CloseMenu->trigger(); }},
            {"recent file", [&] { f.MRU0->trigger(); }},
            {"example", [&] { f.ItemsExemples[0]->trigger(); }},
            {"window's close box", [&] { QVERIFY(!f.close()); }},
            {"Quit", [&] { f.ExitMenu->trigger(); }},
        };
        commandes[commande]();
        attente.stop();

        QCOMPARE(questions, QStringList{anglais ? QStringLiteral("Save the file ?") : QStringLiteral("Sauver le fichier ?")});
        QCOMPARE(ListeObjets->count(), 1);
        // The same element object, not a reloaded copy.
        QCOMPARE((*ListeObjets)[0], d);
        QVERIFY(f.fichierModifie);
        QCOMPARE(f.NomFichier, chemin(QStringLiteral("a.pst")));
        QCOMPARE(f.windowTitle(), QStringLiteral("Voltadraw [a.pst]"));
        QVERIFY(f.isVisible());
        QVERIFY(!(f.windowState() & Qt::WindowMinimized));
        QCOMPARE(ouvertures, 0);
        QCOMPARE(rep.dialoguesEnregistrement, 0);
        QVERIFY(rep.messages.isEmpty());
        // No save happened, so a.pst was never written.
        QVERIFY(!QFileInfo::exists(chemin(QStringLiteral("a.pst"))));
        // The work is marked as saved at the end, so nothing more asks about it once the checks
        // are done.
        f.fichierModifie = false;
    }

    void enAttenteLiberesAuNettoyage()
    {
        // A gesture under way when the diagram goes: its element is freed (the sanitizer
        // sees a leak), nothing refers to freed elements, the state is back at rest.
        TvoltaMainForm f;
        TDipole *d = Dipole(dR, 40, 40);
        auto l = std::make_unique<Tlien>();
        l->Debut = d;
        l->BorneDebut = 1;
        // Starts a wire gesture whose start is d on terminal 1, then selects d twice, as a wire
        // being drawn would.
        f.Geste.Commence(eLienFin, std::move(l));
        f.Geste.Selectionne(d);
        f.Geste.Selectionne(d);
        // A pressed tool button and help text that New must put back at rest.
        TBarresOutils::FixeEnfonce(f.Outils.LienBtn, true);
        FixeTexte(f.AideLabel, QStringLiteral("lien"));
        f.NewClick();
        QCOMPARE(f.etat(), eNone);
        // No current wire, element or former element is left pointing into the freed diagram.
        QVERIFY(!f.lienCourant() && !f.objetCourant() && !f.oldObjet());
        QVERIFY(!TBarresOutils::Enfonce(f.Outils.LienBtn));
        QCOMPARE(f.AideLabel->text(), QString());

        Ecrit(chemin(QStringLiteral("c.pst")), "[D0]\n");
        // A pending dipole waiting to be placed. Opening a file drops it, so only the file's one
        // dipole is loaded.
        f.Geste.Attend(std::make_unique<TDipole>(dC));
        QVERIFY(f.OuvreFichier(chemin(QStringLiteral("c.pst"))));
        QCOMPARE(f.etat(), eNone);
        QVERIFY(!f.objetCourant());
        QCOMPARE(ListeObjets->count(), 1);
    }

    void fichiersRecents()
    {
        QStringList fichiers;
        for (const char *n : {"un.pst", "deux.pst", "trois.pst", "quatre.pst", "cinq.pst"}) {
            fichiers << chemin(QString::fromLatin1(n));
            Ecrit(fichiers.last(), "[D0]\n");
        }
        TvoltaMainForm f;
        for (int i = 0; i < 4; ++i)
            QVERIFY(f.OuvreFichier(fichiers[i]));
        // Newest first: the fourth file opened heads the list.
        QCOMPARE(f.MruList, QStringList({fichiers[3], fichiers[2], fichiers[1], fichiers[0]}));
        // The third moves to the head; the others keep their order.
        f.MRU2->trigger();
        QCOMPARE(f.MruList, QStringList({fichiers[1], fichiers[3], fichiers[2], fichiers[0]}));
        QCOMPARE(f.NomFichier, fichiers[1]);
        QCOMPARE(f.MRU0->text(), QStringLiteral("deux.pst"));
        // Four entries: a new save drops the oldest.
        QVERIFY(f.EnregistreFichier(fichiers[4]));
        QCOMPARE(f.MruList, QStringList({fichiers[4], fichiers[1], fichiers[3], fichiers[2]}));
        // The same path replaces its entry.
        f.AjouteMRU(fichiers[3]);
        QCOMPARE(f.MruList, QStringList({fichiers[3], fichiers[4], fichiers[1], fichiers[2]}));
        f.SupprimeMRU(fichiers[2]);
        QCOMPARE(f.MruList.size(), 3);
        // An empty path is not added.
        f.AjouteMRU(QString());
        QCOMPARE(f.MruList.size(), 3);
        // Two files whose names differ in letter case only are two files here.
        const QString petit = chemin(QStringLiteral("circuit.pst")), grand = chemin(QStringLiteral("Circuit.pst"));
        Ecrit(petit, "[D0]\n");
        Ecrit(grand, "[N0]\n");
        QVERIFY(f.OuvreFichier(petit));
        QVERIFY(f.OuvreFichier(grand));
        QCOMPARE(f.MruList.mid(0, 2), QStringList({grand, petit}));
        // Removal compares paths with letter case, so the upper-case path matches neither entry.
        f.SupprimeMRU(grand.toUpper());
        QCOMPARE(f.MruList.mid(0, 2), QStringList({grand, petit}));
    }

    void fichierRecentDemandeAvantDeRemplacer()
    {
        Ecrit(chemin(QStringLiteral("r.pst")), "[D0]\n[D1]\n");
        // Cancel on the question keeps the unsaved diagram and opens nothing.
        rep.reponse = TReponse::Annuler;
        TvoltaMainForm f;
        Dipole(dR, 40, 40);
        f.AjouteMRU(chemin(QStringLiteral("r.pst")));
        f.fichierModifie = true;
        f.MRU0->trigger();
        QCOMPARE(rep.questions.size(), 1);
        QCOMPARE(ListeObjets->count(), 1); // the unsaved diagram is still there
        QVERIFY(f.fichierModifie);
        rep.reponse = TReponse::Non;
        // No lets the recent file replace the diagram: r.pst holds two dipoles.
        f.MRU0->trigger();
        QCOMPARE(ListeObjets->count(), 2);
        QVERIFY(!f.fichierModifie);
    }

    void fichierRecentIntrouvable_data()
    {
        QTest::addColumn<QString>("langueIni");
        QTest::addColumn<int>("entrees");
        QTest::addColumn<QString>("message");
        // None of the e files exist. The message names only the file name, in the settings
        // language.
        QTest::newRow("French, the last of four") << "fr" << 4 << "e3.pst non trouvé";
        QTest::newRow("English, the last of four") << "en" << 4 << "e3.pst not found";
        QTest::newRow("the only entry") << "fr" << 1 << "e0.pst non trouvé";
    }

    void fichierRecentIntrouvable()
    {
        QFETCH(QString, langueIni);
        QFETCH(int, entrees);
        QFETCH(QString, message);
        ecritIni("[Fichier]\nLangue=" + langueIni.toUtf8() + "\n");
        TvoltaMainForm f;
        // Added from the last to the first, so e0 heads the list and the item triggered below is
        // the last one.
        for (int i = entrees - 1; i >= 0; --i)
            f.AjouteMRU(chemin(QStringLiteral("e%1.pst").arg(i)));
        Dipole(dR, 40, 40);
        // The item at the last position points to a missing file.
        f.MRUitem[entrees - 1]->trigger();
        QCOMPARE(rep.messages, QStringList{message});
        QCOMPARE(f.MruList.size(), entrees - 1);
        // The separator shows only while recent entries remain.
        QCOMPARE(f.MRUseparator->isVisible(), entrees > 1);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.MRUitem[i]->isVisible(), i < entrees - 1);
        // The diagram on screen stays, since the file could not be read.
        QCOMPARE(ListeObjets->count(), 1);
    }

    void exemplesDuMenu()
    {
        QVERIFY(QDir().mkpath(RepExemples + QStringLiteral("sous")));
        // Sections are menu slots by number: slot 2 is in a subfolder, and slot 0 names a file
        // that is not on disk. Slot 1 is absent.
        Ecrit(RepExemples + QStringLiteral("Exemples.ini"), "[2]\nNom=sous/b.pst\n\n[0]\nNom=a.pst\nTexte=Filtre\n");
        Ecrit(RepExemples + QStringLiteral("sous/b.pst"), "[N0]\n[N1]\n");
        rep.reponse = TReponse::Annuler;
        TvoltaMainForm f;
        f.fichierModifie = true;
        // Cancel on the question keeps the empty modified diagram and opens nothing.
        f.ItemsExemples[2]->trigger();
        QCOMPARE(rep.questions.size(), 1); // unsaved work first: Cancel keeps it
        QCOMPARE(ListeObjets->count(), 0);
        rep.reponse = TReponse::Non;
        f.ItemsExemples[2]->trigger();
        QCOMPARE(ListeObjets->count(), 2);
        // The example becomes the current file and a recent file, with its full path.
        QCOMPARE(f.NomFichier, RepExemples + QStringLiteral("sous/b.pst"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Voltadraw [b.pst]"));
        QCOMPARE(f.MruList, QStringList{RepExemples + QStringLiteral("sous/b.pst")});
        // A missing example opens as an empty diagram and becomes the current file.
        f.ItemsExemples[0]->trigger();
        QCOMPARE(ListeObjets->count(), 0);
        QCOMPARE(f.NomFichier, RepExemples + QStringLiteral("a.pst"));
        QVERIFY(rep.messages.isEmpty());
        // Items without an example do nothing.
        f.MenuItem14Click(1);
        f.MenuItem14Click(11);
        f.MenuItem14Click(-1);
        QCOMPARE(f.NomFichier, RepExemples + QStringLiteral("a.pst"));
    }

    void exemplesLivres()
    {
        // Each shipped example is what the program writes for its diagram in
        // tools/exemples.cpp (`cmake --build build --target exemples` writes them anew), and
        // loads back without losing an element.
        const QDir sources(DossierExemplesSources());
        const QString ecrits = chemin(QStringLiteral("Exemples"));
        QVERIFY(QDir().mkpath(ecrits));
        const char *refaire = "differs from what the program writes: cmake --build build --target exemples";
        // Writes the examples list into a temporary folder, to be compared with the one shipped.
        QVERIFY(EcritListeExemples(ecrits));
        QVERIFY2(Lit(sources.filePath(QStringLiteral("Exemples.ini"))) == Lit(ecrits + QStringLiteral("/Exemples.ini")),
                 refaire);
        QStringList attendus{QStringLiteral("Exemples.ini"), QStringLiteral("README.md")};
        for (const Exemple &e : Exemples()) {
            TvoltaMainForm f;
            const QString ecrit = ecrits + QLatin1Char('/') + e.fichier;
            // Builds the example's diagram in a new form and writes it where the shipped file is
            // compared to it.
            QVERIFY(EcritExemple(f, e, ecrit));
            const int n = ListeObjets->count();
            const QString livre = sources.filePath(e.fichier);
            QVERIFY2(Lit(livre) == Lit(ecrit), qPrintable(e.fichier + QLatin1Char(' ') + QLatin1String(refaire)));
            // The shipped file is opened into an empty diagram, and must give as many elements as
            // the program built.
            f.NewClick();
            QVERIFY(f.OuvreFichier(livre));
            QCOMPARE(ListeObjets->count(), n);
            Exploite(f);
            attendus << e.fichier;
        }
        QCOMPARE(int(Exemples().size()), 11); // every slot of the menu
        // Nothing else lies in the folder: every file there is one the menu lists, or the note
        // that says where they come from.
        attendus.sort();
        // QDir::Name sorts by name, and the expected list is sorted to match before comparing.
        QCOMPARE(sources.entryList(QDir::Files, QDir::Name), attendus);
    }
};

VOLTAU_TEST_MAIN(TestFichiers)
#include "test_fichiers.moc"
