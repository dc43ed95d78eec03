// The three picture writers, their preambles and the LaTeX origin.
#include "ecrivains.h"
#include "formatlatex.h"
#include "noyau_fixture.h"

#include <stdexcept>

namespace {

// A scripted element: what it writes in each pass, and a log of the calls it got.
class TScript : public TObjetTest {
public:
    // The element gets two terminals unless told otherwise. The name prefixes its log entries and
    // its piece texts.
    explicit TScript(QString nom, int bornes = 2) : TObjetTest(bornes), nom_(std::move(nom)) {}
    // When set, each call is logged as "name:event". Several scripts may share one list to record
    // the order of calls across elements.
    QStringList *journal = nullptr;
    QString seule;            // stand-alone line
    int pieces = 1;           // path pieces it gives before Atracer turns false
    QString extra;            // LigneSupplementaire left by piece 1
    bool videPiece2 = false;  // piece 2 is empty
    bool sansFin = false;     // never lets Atracer turn false
    QString declare;          // node made and declared in ChercheNoeuds

    // It logs the search and arms FaTracer so piece passes will ask it for pieces. With declare
    // set, it makes a node at terminal 1 and marks it declared so the pst writer emits a \pnode
    // line for it.
    void ChercheNoeuds() override
    {
        note(QStringLiteral("cherche"));
        FaTracer = true;
        if (!declare.isEmpty()) {
            FIndexNoeud[1] = AjouteNoeud(getBorne(1), declare);
            (*ListeNoeuds)[FIndexNoeud[1]]->declare = true;
        }
    }
    // Elements of the same name write identical lines, which lets a test check that duplicates are
    // kept.
    void EcritLatex() override { LignesLatex.append(QStringLiteral("\\pst{") + nom_ + QLatin1Char('}')); }
    // Arms FaTracer as the node search does and gives the stand-alone line. An empty seule gives
    // no stand-alone line.
    QString DessineCircuitikz() override
    {
        FaTracer = true;
        return seule;
    }
    // Both dialects share one script, so the same pieces and log entries come out of either pass.
    QString TexteCircuitikz(int j) override { return piece(j); }
    QString TexteIEC(int j) override { return piece(j); }

private:
    void note(const QString &s)
    {
        if (journal)
            journal->append(nom_ + QLatin1Char(':') + s);
    }
    // Each call is logged, and FaTracer drops once j reaches pieces unless sansFin. With pieces =
    // 3, pieces 1 and 2 leave it armed and piece 3 ends it. The text is the name and j, e.g. "a1".
    QString piece(int j)
    {
        note(QStringLiteral("piece%1").arg(j));
        if (!sansFin && j >= pieces)
            FaTracer = false;
        if (j == 1 && !extra.isEmpty())
            LigneSupplementaire = extra;
        if (j == 2 && videPiece2)
            return QString();
        return nom_ + QString::number(j);
    }
    QString nom_;
};

// It only reports being a logic gate, which makes the pst writer add its logic settings.
class TPorte : public TObjetTest {
public:
    bool EstPorteLogique() const override { return true; }
};

class Ecrivains : public NoyauTest {
protected:
    // A narrow screen of 1000 makes the clamped origin easy to check. The clipboard hook keeps the
    // last text and counts copies.
    void SetUp() override
    {
        NoyauTest::SetUp();
        LargeurEcran = 1000;
        CopiePressePapiers = [this](const QString &t) {
            presse = t;
            ++copies;
        };
    }
    void TearDown() override
    {
        // The hook is global, so it is cleared before the fixture object, whose fields it
        // captures, goes away.
        CopiePressePapiers = nullptr;
        LargeurEcran = 1920;
        NoyauTest::TearDown();
    }
    QStringList lignes() const { return presse.split(QLatin1Char('\n')); }

    QString presse;
    int copies = 0;
};

// The opening lines of every pst picture. The last one holds non-ASCII text, so it is compared
// through fromUtf8.
const char *const DebutPst[] = {"%\\scriptsize",
                                "% tiny, scriptsize, footnotesize, small, normalsize, large, Large, huge, Huge",
                                "%\\psset{unit=5mm}", "% 1 cm par défaut"};

} // namespace

TEST_F(Ecrivains, EmptyPictures)
{
    EcritPst();
    EXPECT_EQ(lignes(), QStringList({DebutPst[0], DebutPst[1], DebutPst[2], QString::fromUtf8(DebutPst[3]),
                                     "\\begin{pspicture}", "%\\psset{intensitywidth=3\\pslinewidth}",
                                     "\\end{pspicture}", "%\\normalsize"}));
    // With no elements the origin is the screen's right edge at y 0.
    EXPECT_EQ(OrigineLatex, TPointF(1000, 0));

    EcritCircuitikz();
    EXPECT_EQ(presse, "\\begin{tikzpicture}\n\\end{tikzpicture}");

    EcritIEC();
    EXPECT_EQ(presse, "\\begin{tikzpicture}[circuit ee IEC]\n\\end{tikzpicture}");
    EXPECT_EQ(copies, 3);
    // The writers leave LignesLatex empty once the text is copied.
    EXPECT_TRUE(LignesLatex.isEmpty());
}

TEST_F(Ecrivains, EmptyOriginIsScreenWidthRoundedDown)
{
    LargeurEcran = 1919;
    // 1919 rounds down to a multiple of 40: 47 × 40 = 1880.
    CalculeOrigine();
    EXPECT_EQ(OrigineLatex, TPointF(1880, 0));
}

TEST_F(Ecrivains, PstPreamble)
{
    // The pst preamble must leave moteur as it found it, here mIEC.
    const Tmoteur avant = moteur = mIEC;
    CopiePreambulePst();
    const QStringList l = lignes();
    ASSERT_EQ(l.size(), 20);
    EXPECT_EQ(l[0], "\\usepackage{siunitx}");
    EXPECT_EQ(l[2], "\\usepackage{auto-pst-pdf}");
    EXPECT_EQ(l[3], QString::fromUtf8("% Définition interrupteur commandé"));
    EXPECT_EQ(l[7], "\\pspolygon[arrows=-,linewidth=1.5\\pslinewidth](-0.25,-0.3)(-0.25,0.3)(0.25,0)");
    EXPECT_EQ(l[12], "\\pnode(+0.3,0){dipole@2}}");
    EXPECT_EQ(l[17], QString::fromUtf8("%\\psset[arrowlength=1.4] par défaut"));
    EXPECT_EQ(l[19], "%\\psset{arrowsize=0.15cm 2}");
    // The copied text has no trailing newline; the lines are joined, not ended.
    EXPECT_FALSE(presse.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(moteur, avant);
}

TEST_F(Ecrivains, CircuitikzPreambleFollowsStraight)
{
    // Only the straightvoltages package option depends on straight; the other lines are the same.
    for (bool s : {true, false}) {
        straight = s;
        CopiePreambuleCircuitikz();
        const QStringList l = lignes();
        ASSERT_EQ(l.size(), 6);
        EXPECT_EQ(l[0], "\\usepackage{tikz}");
        EXPECT_EQ(l[1], s ? "\\usepackage[european,straightvoltages,RPvoltages,cuteinductors,siunitx]{circuitikz}"
                          : "\\usepackage[european,RPvoltages,cuteinductors,siunitx]{circuitikz}");
        EXPECT_EQ(l[3], QString::fromUtf8("%Corriger, si nécessaire, le sens des tensions et courants en "
                                          "remplaçant \"v=\" (resp. i) par \"v<=\" (resp.\"v>=\")"));
        EXPECT_EQ(l[4], "\\usetikzlibrary{babel}");
        EXPECT_EQ(l[5], QString::fromUtf8("%Sinon problème avec babel. On peut aussi essayer "
                                          "\\shorthandoff{;?!:} puis \\shorthandon{;?!:}"));
    }
}

TEST_F(Ecrivains, MoteurAfterEachOperation)
{
    // Each operation must copy exactly once from any starting dialect. Only the IEC preamble and
    // the three writers change moteur.
    struct Cas {
        void (*operation)();
        int attendu; // -1: unchanged
    } cas[] = {
        {CopiePreambulePst, -1}, {CopiePreambuleCircuitikz, -1}, {CopiePreambuleIEC, mIEC},
        {EcritPst, mPst},        {EcritCircuitikz, mTikz},       {EcritIEC, mIEC},
    };
    for (const Cas &c : cas)
        for (Tmoteur depart : {mPst, mTikz, mIEC}) {
            moteur = depart;
            copies = 0;
            c.operation();
            EXPECT_EQ(moteur, c.attendu < 0 ? depart : c.attendu) << (&c - cas) << " from " << depart;
            EXPECT_EQ(copies, 1);
        }
    CopiePreambuleIEC();
    EXPECT_EQ(presse, "\\usepackage{tikz}\n\\usetikzlibrary{circuits.ee.IEC}");
}

TEST_F(Ecrivains, WritersResetNodesWithTheirOwnSymbolSizes)
{
    // Each writer sets its own gate width and quadripole half height whatever dialect was active,
    // e.g. 80 and 40 for CircuiTikZ.
    moteur = mPst;
    EcritCircuitikz();
    EXPECT_EQ(LargeurPorte, 80);
    EXPECT_EQ(DemiHauteurQuadripole, 40);
    EcritIEC();
    EXPECT_EQ(LargeurPorte, 60);
    EXPECT_EQ(DemiHauteurQuadripole, 60);
}

TEST_F(Ecrivains, LogicGateLinesOnceWhateverTheNumberOfGates)
{
    ajoute(new TObjetTest);
    EcritPst();
    // No logic line is written without a gate.
    EXPECT_FALSE(presse.contains("logic"));

    ajoute(new TPorte);
    ajoute(new TPorte);
    EcritPst();
    const QStringList l = lignes();
    // Two gates still give one pair of logic settings. They follow the opening comments, and the
    // pspicture line after them carries coordinates.
    ASSERT_GE(l.size(), 7);
    EXPECT_EQ(l[3], QString::fromUtf8(DebutPst[3]));
    EXPECT_EQ(l[4], "\\psset{logicHeight=2}");
    EXPECT_EQ(l[5], "\\psset{logicWireLength=0}");
    EXPECT_TRUE(l[6].startsWith("\\begin{pspicture}(")) << l[6].toStdString();
    EXPECT_EQ(presse.count("logicHeight"), 1);
}

TEST_F(Ecrivains, PstNodeLinesThenElementLines)
{
    QStringList appels;
    auto *a = ajoute(new TScript("a"));
    a->declare = "P";
    // a's terminal 1 is at (80,80), which fixes the origin. P is written at (0,0), and Q, at b's
    // terminal 1 (160,80), at (160 − 80)/40 = 2.
    a->FPointF = TPointF(120, 80);
    auto *b = ajoute(new TScript("b"));
    b->declare = "Q";
    b->FPointF = TPointF(200, 80);
    a->journal = b->journal = &appels;
    ajoute(new TScript("a"))->FPointF = a->FPointF; // identical lines stay

    EcritPst();
    // Origin: x from a's left terminal (80), y 80 rounded up.
    EXPECT_EQ(OrigineLatex, TPointF(80, 80));
    const QStringList l = lignes();
    const int debut = l.indexOf("%\\psset{intensitywidth=3\\pslinewidth}");
    ASSERT_GE(debut, 0);
    EXPECT_EQ(l.mid(debut + 1), QStringList({"\\pnode (0,0) {P}", "\\pnode (2,0) {Q}", "\\pst{a}", "\\pst{b}",
                                             "\\pst{a}", "\\end{pspicture}", "%\\normalsize"}));
    // The pst writer runs the search and EcritLatex but never asks for pieces.
    EXPECT_EQ(appels, QStringList({"a:cherche", "b:cherche"}));
    // Declared marks are cleared after the node search.
    for (TNoeud *n : *ListeNoeuds)
        EXPECT_FALSE(n->declare) << n->Fnom.toStdString();
}

TEST_F(Ecrivains, CircuitikzKeepsMarksMadeByTheNodeSearch)
{
    ajoute(new TScript("a"))->declare = "P";
    EcritCircuitikz();
    // One declared node gives a count of 2, with index 0 kept free.
    ASSERT_EQ(ListeNoeuds->count(), 2);
    EXPECT_TRUE((*ListeNoeuds)[1]->declare);
}

TEST_F(Ecrivains, StandAloneLinesBeforePiecesAndPieceNumbering)
{
    for (bool iec : {false, true}) {
        ListeObjets->Clear();
        QStringList appels;
        // The scripts live on the stack, so the list is emptied before they go out of scope.
        TScript a("a"), b("b"), c("c");
        a.seule = "\\node {a};";
        // a gives three pieces with piece 2 empty, so no draw line is written for it. Its extra
        // line comes right after piece 1's draw.
        a.pieces = 3;
        a.videPiece2 = true;
        a.extra = "% extra a";
        b.pieces = 1;
        c.seule = "\\node {c};";
        c.pieces = 2;
        for (TScript *e : {&a, &b, &c}) {
            e->journal = &appels;
            ListeObjets->Add(e);
        }
        iec ? EcritIEC() : EcritCircuitikz();
        ListeObjets->Clear();
        const QStringList l = lignes();
        // The IEC picture has no stand-alone lines: DessineIEC is never replaced.
        QStringList attendu = {iec ? "\\begin{tikzpicture}[circuit ee IEC]" : "\\begin{tikzpicture}"};
        if (!iec)
            attendu << "\\node {a};" << "\\node {c};";
        attendu << "\\draw a1 ;" << "% extra a" << "\\draw a3 ;" << "\\draw b1 ;" << "\\draw c1 ;"
                << "\\draw c2 ;" << "\\end{tikzpicture}";
        EXPECT_EQ(l, attendu) << (iec ? "IEC" : "Tikz");
        EXPECT_EQ(appels.filter("piece"), QStringList({"a:piece1", "a:piece2", "a:piece3", "b:piece1", "c:piece1",
                                                       "c:piece2"}));
        EXPECT_FALSE(a.Atracer());
        // The extra line is cleared once written, so it cannot leak into the next element.
        EXPECT_TRUE(LigneSupplementaire.isEmpty());
    }
}

TEST_F(Ecrivains, ExtraLineWrittenEvenAfterAnEmptyPiece)
{
    // The single piece is empty, yet its extra line must still be written.
    class TVide : public TObjetTest {
        QString TexteCircuitikz(int) override
        {
            FaTracer = false;
            LigneSupplementaire = "\\node at (0,0) {M};";
            return QString();
        }
    };
    ajoute(new TVide);
    EcritCircuitikz();
    EXPECT_EQ(presse, "\\begin{tikzpicture}\n\\node at (0,0) {M};\n\\end{tikzpicture}");
}

TEST_F(Ecrivains, RunawayElementIsCutOffAndNothingIsCopied)
{
    for (bool iec : {false, true}) {
        ListeObjets->Clear();
        auto *bon = new TScript("bon");
        auto *fou = new TScript("fou");
        // fou never disarms, so the writer stops it after MaxPiecesElement pieces and throws an
        // error naming its class. Nothing is copied.
        fou->sansFin = true;
        ListeObjets->Add(bon);
        ListeObjets->Add(fou);
        QStringList appels;
        fou->journal = &appels;
        copies = 0;
        try {
            iec ? EcritIEC() : EcritCircuitikz();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error &e) {
            EXPECT_NE(std::string(e.what()).find("TObjetTest"), std::string::npos) << e.what();
        }
        EXPECT_EQ(copies, 0);
        EXPECT_TRUE(LignesLatex.isEmpty());
        // Only fou logs, so the count is its one search plus the pieces granted before the cut.
        EXPECT_EQ(appels.size(), 1 + MaxPiecesElement); // search, then the pieces granted

        // The lines and the passes alone stop at the same count.
        appels.clear();
        EXPECT_THROW(iec ? ImageIEC() : ImageCircuitikz(), std::runtime_error);
        EXPECT_TRUE(LignesLatex.isEmpty());
        EXPECT_EQ(appels.size(), 1 + MaxPiecesElement);
        appels.clear();
        // The Chemins passes do not search, so fou is re-armed by hand first.
        fou->ChercheNoeuds();
        EXPECT_THROW(iec ? CheminsIEC() : CheminsCircuitikz(), std::runtime_error);
        EXPECT_TRUE(LignesLatex.isEmpty());
        EXPECT_EQ(appels.size(), 1 + MaxPiecesElement);
        // The elements are on the heap and the loop reuses the list, so they are freed here.
        EffaceObjets();
    }
}

TEST_F(Ecrivains, MenuOperationsCopyTheLinesTheWritersReturn)
{
    auto *a = ajoute(new TScript("a"));
    a->declare = "P";
    a->seule = "\\node {a};";
    a->pieces = 2;
    a->extra = "% extra a";
    ajoute(new TPorte);
    straight = false;
    struct Cas {
        void (*copie)();
        QStringList (*lignes)();
    } cas[] = {
        {CopiePreambulePst, PreambulePst}, {CopiePreambuleCircuitikz, PreambuleCircuitikz},
        {CopiePreambuleIEC, PreambuleIEC}, {EcritPst, ImagePst},
        {EcritCircuitikz, ImageCircuitikz}, {EcritIEC, ImageIEC},
    };
    for (const Cas &c : cas) {
        // The line-returning functions must not leave anything in LignesLatex, and each picture
        // has at least two lines.
        const QStringList attendu = c.lignes();
        EXPECT_TRUE(LignesLatex.isEmpty()) << (&c - cas);
        EXPECT_GE(attendu.size(), 2) << (&c - cas);
        c.copie();
        // Each menu operation copies exactly the text made from its function's lines.
        EXPECT_EQ(presse, TextePressePapiers(attendu)) << (&c - cas);
    }
}

TEST_F(Ecrivains, PiecePassesAloneOverTheLastSearch)
{
    // The passes ask for pieces only, after whatever search the caller made.
    for (bool iec : {false, true}) {
        EffaceObjets();
        QStringList appels;
        auto *a = ajoute(new TScript("a"));
        a->seule = "\\node {a};";
        a->pieces = 2;
        a->journal = &appels;
        // The search is done by hand, and the pass must not repeat it, as the exact log shows.
        a->ChercheNoeuds();
        const QStringList l = iec ? CheminsIEC() : CheminsCircuitikz();
        QStringList attendu;
        if (!iec)
            attendu << "\\node {a};";
        attendu << "\\draw a1 ;" << "\\draw a2 ;";
        EXPECT_EQ(l, attendu) << iec;
        EXPECT_EQ(appels, QStringList({"a:cherche", "a:piece1", "a:piece2"})) << iec;
        EXPECT_TRUE(LignesLatex.isEmpty());
    }
}

TEST_F(Ecrivains, NoHookNoCopy)
{
    // With no hook the writers still run and leave LignesLatex empty.
    CopiePressePapiers = nullptr;
    EcritCircuitikz();
    CopiePreambulePst();
    EXPECT_TRUE(LignesLatex.isEmpty());
}

TEST_F(Ecrivains, OriginRules)
{
    struct Cas {
        const char *quoi;
        TgenreObjet genre;
        int bornes;
        TPointF position;
        TPointF origine;
    } cas[] = {
        // Terminals at x ± 40 (angle 0).
        {"plain element", Un_dipole, 2, {130, 90}, {80, 120}},
        {"on the grid already", Un_dipole, 2, {120, 80}, {80, 80}},
        {"above the top edge: y never negative", Un_dipole, 2, {200, -300}, {160, 0}},
        {"left of the canvas", Un_dipole, 2, {-10, 10}, {-80, 40}},
        {"right of the screen: x never above its width", Un_dipole, 2, {5000, 10}, {1000, 40}},
        {"text: its position only", Un_texte, 0, {130, 90}, {120, 120}},
        {"wire: its own position ignored", Un_lien, 0, {-500, 900}, {1000, 0}},
    };
    for (const Cas &c : cas) {
        ListeObjets->Clear();
        // The element is on the stack, so the list is emptied before each case ends.
        TObjetTest o(c.bornes, c.genre);
        o.FPointF = c.position;
        ListeObjets->Add(&o);
        CalculeOrigine();
        ListeObjets->Clear();
        EXPECT_EQ(OrigineLatex, c.origine) << c.quoi;
    }
}

TEST_F(Ecrivains, WireCountsByItsTerminalsAndTerminalsByTheirNodes)
{
    class TFil : public TObjetTest {
    public:
        TFil() : TObjetTest(2, Un_lien) {}
        // The wire's terminals are fixed at (300,100) and (500,130), far from its own position.
        TPointF getBorne(indexBornes i) const override { return i == 1 ? TPointF(300, 100) : TPointF(500, 130); }
    };
    auto *fil = ajoute(new TFil);
    fil->FPointF = TPointF(-1000, 2000);
    CalculeOrigine();
    // x 300 rounds down to 280 and y 130 up to 160; the position (−1000,2000) counts for nothing.
    EXPECT_EQ(OrigineLatex, TPointF(280, 160));

    // A terminal with a node counts by the node's point (from the last node computation).
    fil->FIndexNoeud[2] = AjouteNoeud(TPointF(200, 250), "N");
    CalculeOrigine();
    EXPECT_EQ(OrigineLatex, TPointF(200, 280));
}
