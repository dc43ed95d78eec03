/*
 * Tests the kernel's path derivation and its global state: the node list and its reset, the
 * element list, the undo stack and the counters, and the launch of a document opener. The path
 * tests call CalculeChemins and JoinChemin directly. The others use the NoyauTest fixture, which
 * starts each test with no elements and no undo records. The opener tests point OuvreurDocuments
 * at a shell script in a temporary directory and run the event loop until the completion callback
 * fires. They then set OuvreurDocuments back to xdg-open so later tests see the default opener.
 */
#include "noyau_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

TEST(Chemins, DerivationTable)
{
    struct Cas {
        const char *exe, *repExe, *ressources, *exemples, *pdf;
    } cas[] = {
        {"/Applications/X.app/Contents/MacOS/X", "/Applications/X.app/Contents/MacOS",
         "/Applications/X.app/Contents/Resources/", "/Applications/X.app/Contents/Resources/Exemples/",
         "/Applications/X.app/Contents/Resources/voltadraw.pdf"},
        {"/opt/x/bin/voltadraw", "/opt/x/bin", "/opt/x/bin/Resources/", "/opt/x/bin/Resources/Exemples/",
         "/opt/x/bin/Resources/voltadraw.pdf"},
        {"/a/MacOS/b/MacOS/x", "/a/MacOS/b/MacOS", "/a/b/MacOS/Resources/", "/a/b/MacOS/Resources/Exemples/",
         "/a/b/MacOS/Resources/voltadraw.pdf"},
    };
    // The first row is a bundle layout, whose resources sit beside MacOS under Contents. The
    // second has no MacOS directory, so Resources goes under the executable's own directory. The
    // third pins the result for a path that holds MacOS twice.
    for (const Cas &c : cas) {
        const TChemins t = CalculeChemins("/home/u", "/home/u/Documents", c.exe);
        EXPECT_EQ(t.RepExe, c.repExe) << c.exe;
        EXPECT_EQ(t.RepRessources, c.ressources) << c.exe;
        EXPECT_EQ(t.RepExemples, c.exemples) << c.exe;
        EXPECT_EQ(t.FichierAidePdf, c.pdf) << c.exe;
    }
}

TEST(Chemins, HomeGetsOneSlash)
{
    // Home comes back with exactly one trailing slash whether or not it had one. The documents
    // directory is treated the same way, and the settings file sits directly in home.
    EXPECT_EQ(CalculeChemins("/home/u/", "/d/", "/x/y").RepMaison, "/home/u/");
    EXPECT_EQ(CalculeChemins("/home/u", "/d", "/x/y").RepMaison, "/home/u/");
    EXPECT_EQ(CalculeChemins("/home/u", "/d", "/x/y").RepDocuments, "/d/");
    EXPECT_EQ(CalculeChemins("/home/u", "/d", "/x/y").FichierIni, "/home/u/voltadraw.ini");
}

TEST(Chemins, Join)
{
    // An empty part leaves the other as it is, and an absolute second part replaces the first. A
    // slash is added only when the first part lacks one.
    EXPECT_EQ(JoinChemin("/a", ""), "/a");
    EXPECT_EQ(JoinChemin("", "b"), "b");
    EXPECT_EQ(JoinChemin("/a", "/b"), "/b");
    EXPECT_EQ(JoinChemin("/a/", "b"), "/a/b");
    EXPECT_EQ(JoinChemin("/a", "b"), "/a/b");
}

using Noyau = NoyauTest;

TEST_F(Noyau, InitialValuesAndLetters)
{
    EXPECT_STREQ(LettreGenre, "MDTQLNVAF");
    EXPECT_EQ(Un_frame, 8);
    EXPECT_EQ(eConfiguration, 10);
    EXPECT_EQ(mIEC, 2);
    EXPECT_EQ(ListeObjets->count(), 0);
    EXPECT_EQ(PileUndo->count(), 0);
}

TEST_F(Noyau, InitNoeudsSizesFollowDialect)
{
    struct {
        Tmoteur m;
        float lp, hp, dhq, dlq;
    } cas[] = {{mTikz, 80, 40, 40, 40}, {mPst, 60, 80, 60, 60}, {mIEC, 60, 80, 60, 60}};
    for (auto c : cas) {
        moteur = c.m;
        InitNoeuds();
        EXPECT_EQ(LargeurPorte, c.lp);
        EXPECT_EQ(HauteurPorte, c.hp);
        EXPECT_EQ(DemiHauteurQuadripole, c.dhq);
        EXPECT_EQ(DemiLargeurQuadripole, c.dlq);
    }
}

TEST_F(Noyau, InitNoeudsResetsNodesCountersAndIndices)
{
    auto *o = ajoute(new TObjetTest);
    o->FIndexNoeud[1] = AjouteNoeud(TPointF(40, 40), "A");
    o->FIndexNoeud[4] = 7;
    o->FnomBorne = "R3";
    Compteurs[Un_dipole] = 5;
    // The second call shows that the reset leaves a single reserved node O at the origin rather
    // than adding another. Every node index of each element goes to 0, even a stale 7, and the
    // counters go to 0.
    InitNoeuds();
    InitNoeuds();
    ASSERT_EQ(ListeNoeuds->count(), 1);
    EXPECT_EQ((*ListeNoeuds)[0]->Fnom, "O");
    EXPECT_EQ((*ListeNoeuds)[0]->FPointF, TPointF(0, 0));
    EXPECT_EQ(o->FIndexNoeud[1], 0);
    EXPECT_EQ(o->FIndexNoeud[4], 0);
    EXPECT_EQ(Compteurs[Un_dipole], 0);
    EXPECT_EQ(o->FnomBorne, "R3"); // names survive
}

TEST_F(Noyau, EffaceObjetsFreesElementsAndUndoRecords)
{
    const int avant = TObjetTest::vivants;
    ajoute(new TObjetTest);
    ajoute(new TObjetTest);
    // The undo record refers to a listed element and holds a destroyed copy. The live count of
    // TObjetTest returns to its starting value, which shows that both the listed elements and the
    // record's copy were freed.
    auto *s = new Tsauvegarde((*ListeObjets)[0], uDelete);
    s->AddObjetDetruit(new TObjetTest, 0);
    PileUndo->push(s);
    EffaceObjets();
    EXPECT_EQ(ListeObjets->count(), 0);
    EXPECT_EQ(PileUndo->count(), 0);
    EXPECT_EQ(TObjetTest::vivants, avant);
}

namespace {

// An executable shell script `nom` in `d`.
QString Script(const QTemporaryDir &d, const QString &nom, const QString &corps)
{
    // Returns an empty path when the file cannot be created. Otherwise the script gets owner read,
    // write and execute rights so it can be launched directly.
    const QString chemin = d.filePath(nom);
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(("#!/bin/sh\n" + corps).toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return chemin;
}

// Runs the event loop until `pret` holds, a minute at most; whether it came.
template <class F>
bool AttendQue(F pret)
{
    // Waits in 20 ms slices of the event loop, for at most 60000 ms. The result is the final check
    // of pret, so a condition met during the deferred-delete flush still counts.
    QDeadlineTimer limite(60000);
    while (!pret() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The opener's process goes by deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return pret();
}

} // namespace

TEST_F(Noyau, OuvreDocumentPassesPathAsOneArgument)
{
    QTemporaryDir d;
    const QString trace = d.filePath("args");
    // The opener writes its argument count and first argument, joined by a bar, into the trace
    // file. The path mixes blanks, double quotes, $( ) and backtick substitutions and a backslash,
    // any of which a shell would split on or run.
    const QString ouvreur = Script(d, "ouvreur", "printf '%s|%s' \"$#\" \"$1\" > '" + trace + "'\nexit 0\n");
    const QString sentinelle = d.filePath("pwned");
    const QString chemin = "/tmp/a \"b\" $(touch " + sentinelle + ") `touch " + sentinelle + "` c\\d.pdf";

    OuvreurDocuments = ouvreur;
    QObject contexte;
    std::optional<bool> ouvert;
    OuvreDocument(chemin, &contexte, [&](bool ok) { ouvert = ok; });
    ASSERT_TRUE(AttendQue([&] { return ouvert.has_value(); }));
    EXPECT_TRUE(*ouvert);
    QFile t(trace);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    // The expected trace is one argument equal to the whole path, with no sentinel file created.
    // Together these show the path reached the opener as a single argument and no substitution
    // ran.
    EXPECT_EQ(QString::fromUtf8(t.readAll()), "1|" + chemin);
    EXPECT_FALSE(QFile::exists(sentinelle));
    OuvreurDocuments = "xdg-open";
}

// The opener's end is told whenever it comes: the call returns while the opener still runs
// (here until the test lets it go, as xdg-open does for seconds without a PDF viewer).
TEST_F(Noyau, OuvreDocumentToldAtTheOpenersEnd)
{
    struct Cas {
        const char *fin;
        bool ouvert;
    } cas[] = {{"exit 0", true}, {"exit 3", false}, {"kill -9 $$", false}};
    for (const Cas &c : cas) {
        QTemporaryDir d;
        const QString lance = d.filePath("lance"), va = d.filePath("va");
        // The script marks its start by creating lance, waits until the test creates va, and only
        // then ends in the chosen way.
        OuvreurDocuments = Script(d, "ouvreur",
                                  "touch '" + lance + "'\nwhile [ ! -e '" + va + "' ]; do sleep 0.02; done\n" + c.fin + "\n");
        QObject contexte;
        std::optional<bool> ouvert;
        OuvreDocument(d.filePath("guide.pdf"), &contexte, [&](bool ok) { ouvert = ok; });
        ASSERT_TRUE(AttendQue([&] { return QFile::exists(lance); })) << c.fin;
        // While the script still waits, no result may have been reported yet.
        EXPECT_FALSE(ouvert.has_value()) << c.fin;
        QFile(va).open(QIODevice::WriteOnly);
        ASSERT_TRUE(AttendQue([&] { return ouvert.has_value(); })) << c.fin;
        EXPECT_EQ(*ouvert, c.ouvert) << c.fin;
    }
    QTemporaryDir d;
    // An opener that does not exist still reports failure through the same callback.
    OuvreurDocuments = d.filePath("absent");
    QObject contexte;
    std::optional<bool> ouvert;
    OuvreDocument(d.filePath("guide.pdf"), &contexte, [&](bool ok) { ouvert = ok; });
    ASSERT_TRUE(AttendQue([&] { return ouvert.has_value(); }));
    EXPECT_FALSE(*ouvert);
    OuvreurDocuments = "xdg-open";
}
