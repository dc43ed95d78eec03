/*
 * Tests the ground element TMonopole. Each ground built reads its style and connecting dot from
 * the settings file at FichierIni, so each test writes that file before building the grounds it
 * checks. EcritDefault writes those defaults back. Drawing goes to the fixture's recording canvas
 * and LaTeX lines go to LignesLatex, so every output is compared as text.
 */
#include "carrefour.h"
#include "cles.h"
#include "fabrique.h"
#include "inifile.h"
#include "monopole.h"
#include "noyau_fixture.h"

#include <QFile>

using Masse = NoyauTest;

// Opening WriteOnly replaces any earlier contents, and the file closes when f leaves scope, so the
// text is on disk before the next TMonopole reads it.
static void EcritTexte(const QString &chemin, const QString &texte)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte.toUtf8());
}

// The fixture starts each test without a settings file, so these are the constructor's values
// alone; "M" is the terminal code that node names such as M0 begin with.
TEST_F(Masse, WithoutSettingsFileTakesZeroValues)
{
    ASSERT_FALSE(QFile::exists(FichierIni));
    TMonopole m;
    EXPECT_EQ(m.NomClasse(), "TMonopole");
    EXPECT_EQ(m.Nbornes, 1);
    EXPECT_EQ(m.genreObjet(), Un_monopole);
    EXPECT_EQ(m.ModeleM, mTerre);
    EXPECT_EQ(m.ModeleA, aSimple);
    EXPECT_EQ(m.Modele, mMasse);
    EXPECT_FALSE(m.connectingDot);
    EXPECT_EQ(m.CodeBorne(1), "M");
}

TEST_F(Masse, SettingsFileGivesDefaults)
{
    // A file without the ground's section: the dot defaults to true.
    EcritTexte(FichierIni, "[Tension]\nStraight=0\n");
    EXPECT_TRUE(TMonopole().connectingDot);

    // [Masse] Modele sets the ground style, 2 giving mTriangle, while [Monopole] Modele sets
    // Modele, 1 giving mAntenne; an explicit connectingdot=0 turns the dot off.
    EcritTexte(FichierIni, "[Monopole]\nModele=1\n[Masse]\nModele=2\nconnectingdot=0\n");
    TMonopole m;
    EXPECT_EQ(m.Modele, mAntenne);
    EXPECT_EQ(m.ModeleM, mTriangle);
    EXPECT_FALSE(m.connectingDot);
}

TEST_F(Masse, EcritDefaultKeepsEverythingElseInPlace)
{
    EcritTexte(FichierIni, "[Fenetre]\nLangue=en\n[Masse]\nAutre=5\nModele=1\n[Tension]\nStraight=0\n");
    TMonopole m;
    // [Masse] exists but has no connectingdot key, and the dot is still on, as when the section is
    // missing.
    EXPECT_TRUE(m.connectingDot);
    m.ModeleM = mChassis;
    m.connectingDot = false;
    m.Modele = mAntenne; // never stored as a default
    m.EcritDefault();

    const TMemIniFile f(FichierIni);
    EXPECT_EQ(f.ReadSections(), QStringList({"Fenetre", "Masse", "Tension"}));
    // Keys already present keep their place, and connectingdot, which is new, is appended at the
    // end of the section.
    EXPECT_EQ(f.ReadSection("Masse"), QStringList({"Autre", "Modele", "connectingdot"}));
    EXPECT_EQ(f.ReadString("Masse", "Autre", ""), "5");
    EXPECT_EQ(f.ReadString("Masse", "Modele", ""), "3");
    EXPECT_EQ(f.ReadString("Masse", "connectingdot", ""), "0");
    EXPECT_EQ(f.ReadString("Fenetre", "Langue", ""), "en");
    EXPECT_EQ(f.ReadString("Tension", "Straight", ""), "0");

    TMonopole suivante;
    EXPECT_EQ(suivante.ModeleM, mChassis);
    EXPECT_FALSE(suivante.connectingDot);
    EXPECT_EQ(suivante.Modele, mMasse);
}

// With no file at all, EcritDefault creates one whose only section is [Masse], and the next ground
// reads the new style and dot back from it.
TEST_F(Masse, EcritDefaultCreatesTheFile)
{
    TMonopole m;
    m.ModeleM = mTrait;
    m.connectingDot = true;
    m.EcritDefault();
    const TMemIniFile f(FichierIni);
    EXPECT_EQ(f.ReadSections(), QStringList({"Masse"}));
    EXPECT_FALSE(f.SectionExists("Monopole"));
    TMonopole suivante;
    EXPECT_EQ(suivante.ModeleM, mTrait);
    EXPECT_TRUE(suivante.connectingDot);
}

// Both failures throw std::runtime_error: a path inside a folder that does not exist, and a path
// that is itself a folder.
TEST_F(Masse, EcritDefaultReportsFailures)
{
    TMonopole m;
    FichierIni = dossier->filePath("absent/voltadraw.ini");
    EXPECT_THROW(m.EcritDefault(), std::runtime_error);
    // A settings "file" that cannot be read is not overwritten.
    FichierIni = dossier->filePath("dossier");
    ASSERT_TRUE(QDir().mkpath(FichierIni));
    EXPECT_THROW(m.EcritDefault(), std::runtime_error);
    TMonopole lue; // and a ground still gets made
    EXPECT_EQ(lue.ModeleM, mTerre);
}

// The expected lines are the same for a ground and an antenna, so Modele does not change the
// drawing; with the terminal at (100,100) the stem runs up from (100,120), and mTerre adds bars
// 30, 20 and 10 px wide at y 120, 125 and 130.
TEST_F(Masse, DrawsEachStyle)
{
    struct {
        gMasse style;
        QStringList lignes;
    } cas[] = {
        {mTerre,
         {"Ligne 100 120 100 100", "Ligne 85 120 115 120", "Ligne 90 125 110 125", "Ligne 95 130 105 130"}},
        {mTrait, {"Ligne 100 120 100 100", "Ligne 80 120 120 120"}},
        {mTriangle,
         {"Ligne 100 120 100 100", "Ligne 90 120 110 120", "Ligne 90 120 100 140", "Ligne 110 120 100 140"}},
        {mChassis,
         {"Ligne 100 120 100 100", "Ligne 80 120 120 120", "Ligne 80 120 90 130", "Ligne 90 120 100 130",
          "Ligne 100 120 110 130", "Ligne 110 120 120 130", "Ligne 120 120 130 130"}},
        {static_cast<gMasse>(7), // out of range: the first style
         {"Ligne 100 120 100 100", "Ligne 85 120 115 120", "Ligne 90 125 110 125", "Ligne 95 130 105 130"}},
    };
    for (auto &c : cas) {
        for (gMonopole modele : {mMasse, mAntenne}) {
            TMonopole m;
            m.FPointF = TPointF(100, 100);
            m.ModeleM = c.style;
            m.Modele = modele;
            canvas.appels.clear();
            m.Affiche(CouleurRouge);
            EXPECT_EQ(canvas.Lignes(), c.lignes) << c.style;
            for (const auto &a : canvas.appels) {
                EXPECT_EQ(a.trait, CouleurRouge);
                const bool barreEpaisse = c.style == mTrait && a.valeurs[1] == a.valeurs[3];
                EXPECT_EQ(a.epaisseur, barreEpaisse ? 3 : 1);
            }
            EXPECT_EQ(canvas.EpaisseurTrait, 1);
        }
    }
}

TEST_F(Masse, DrawingTurnsWithTheElementAndShowsItsNode)
{
    TMonopole *m = ajoute(new TMonopole);
    m->FPointF = TPointF(100, 100);
    m->Fangle = 2; // a quarter turn counter-clockwise: the symbol points right
    m->ChercheNoeuds();
    // After ChercheNoeuds on an element in ListeObjets, its node shows as a filled 6 px dot on the
    // terminal, drawn first; the bars stand upright at x 120, 125 and 130.
    m->Affiche(CouleurNoire);
    EXPECT_EQ(canvas.Lignes(), QStringList({"RemplitEllipse 97 97 103 103", "Ligne 120 100 100 100",
                                            "Ligne 120 115 120 85", "Ligne 125 110 125 90", "Ligne 130 105 130 95"}));
}

// Fangle counts eighths of a turn, 45 degrees each, written as {angle} only when not a whole turn:
// 10 gives {90}, -2 gives {270}, and INT32_MIN, a multiple of 8, gives none; connectingdot=false
// appears only with the dot off.
TEST_F(Masse, PstLine)
{
    struct {
        gMasse style;
        bool point;
        int angle;
        const char *ligne;
    } cas[] = {
        {mTerre, true, 0, "\\newground[groundstyle=ads](M0)"},
        {mTerre, false, 0, "\\newground[groundstyle=ads,connectingdot=false](M0)"},
        {mTerre, true, 2, "\\newground[groundstyle=ads]{90}(M0)"},
        {mTrait, true, 6, "\\newground[groundstyle=old]{270}(M0)"},
        {mTriangle, false, 1, "\\newground[groundstyle=triangle,connectingdot=false]{45}(M0)"},
        {mChassis, true, 0,
         "\\newground[groundstyle=old](M0)\\rput(M0){\\multips(-0.5,-0.5)(0.25,0){5}{\\psline(0.25,-0.25)}}"},
        {mChassis, false, 2,
         "\\newground[groundstyle=old,connectingdot=false]{90}(M0)"
         "\\rput{90}(M0){\\multips(-0.5,-0.5)(0.25,0){5}{\\psline(0.25,-0.25)}}"},
        {static_cast<gMasse>(-3), true, 0, "\\newground[groundstyle=ads](M0)"},
        {mTerre, true, 10, "\\newground[groundstyle=ads]{90}(M0)"}, // angles work modulo 8
        {mTerre, true, -2, "\\newground[groundstyle=ads]{270}(M0)"},
        {mTerre, true, INT32_MIN, "\\newground[groundstyle=ads](M0)"},
    };
    for (auto &c : cas) {
        // Resetting the nodes for each case lets the single ground's node be named M0 every time.
        InitNoeuds();
        LignesLatex.clear();
        TMonopole m;
        m.FPointF = TPointF(40, 40);
        m.ModeleM = c.style;
        m.connectingDot = c.point;
        m.Fangle = c.angle;
        m.ChercheNoeuds();
        m.EcritLatex();
        EXPECT_EQ(LignesLatex, QStringList(c.ligne)) << c.style << " " << c.angle;
    }
}

// At (40,40) px the terminal is (1,-1): 40 px to a unit, with y upward. Fangle 8 writes no rotate
// key, 9 works as 45, and style 4 is written as mTerre.
TEST_F(Masse, CircuitikzAndIecPieces)
{
    // IEC: the screen's stem, then the library's ground for the earth, plain lines otherwise.
    struct {
        gMasse style;
        int angle;
        const char *tikz;
        const char *iec;
    } cas[] = {
        {mTerre, 0, " (1,-1) node [ground,rotate=0]{}", " (1,-1) -- ++(-90:0.5) node [ground,rotate=-90,anchor=input]{}"},
        {mTerre, 2, " (1,-1) node [ground,rotate=90]{}", " (1,-1) -- ++(0:0.5) node [ground,rotate=0,anchor=input]{}"},
        {mTrait, 4, " (1,-1) node [rground,rotate=180]{}",
         " (1,-1) -- (1,-0.5) node [fill,inner sep=0pt,minimum width=1cm,minimum height=1.2pt,rotate=180]{}"},
        {mTriangle, 6, " (1,-1) node [sground,rotate=270]{}",
         " (1,-1) -- (0.5,-1)  (0.5,-0.75) -- (0.5,-1.25) -- (0,-1) -- cycle"},
        {mChassis, 1, " (1,-1) node [cground,rotate=45]{}",
         " (1,-1) -- (1.35,-1.35)  (1,-1.71) -- (1.71,-1)  (1,-1.71) -- (1.35,-1.71)  (1.18,-1.53) -- (1.53,-1.53) "
         " (1.35,-1.35) -- (1.71,-1.35)  (1.53,-1.18) -- (1.88,-1.18)  (1.71,-1) -- (2.06,-1) "},
        {mTerre, 8, " (1,-1) node [ground]{}", " (1,-1) -- ++(-90:0.5) node [ground,rotate=-90,anchor=input]{}"},
        {static_cast<gMasse>(4), 9, " (1,-1) node [ground,rotate=45]{}",
         " (1,-1) -- ++(-45:0.5) node [ground,rotate=-45,anchor=input]{}"},
    };
    for (auto &c : cas) {
        TMonopole m;
        m.FPointF = TPointF(40, 40);
        m.ModeleM = c.style;
        m.Fangle = c.angle;
        m.ChercheNoeuds();
        m.FaTracer = true;
        EXPECT_EQ(m.TexteCircuitikz(1), c.tikz) << c.style << " " << c.angle;
        EXPECT_FALSE(m.Atracer());
        m.FaTracer = true;
        EXPECT_EQ(m.TexteIEC(1), c.iec) << c.style << " " << c.angle;
        EXPECT_FALSE(m.Atracer());
        // An antenna is drawn and written as a ground.
        m.Modele = mAntenne;
        // FaTracer is false here and the text still comes out, so this ground's CircuiTikZ text
        // does not wait on the flag.
        EXPECT_EQ(m.TexteCircuitikz(1), c.tikz);
        m.FaTracer = true;
        EXPECT_EQ(m.TexteIEC(1), c.iec);
        EXPECT_FALSE(m.Atracer());
    }
}

// Names follow list order: a and b share one node at the same point, named M0, and c, third in the
// list, is named M2 rather than M1.
TEST_F(Masse, NodesAreNamedInListOrder)
{
    TMonopole *a = ajoute(new TMonopole);
    TMonopole *b = ajoute(new TMonopole);
    TMonopole *c = ajoute(new TMonopole);
    a->FPointF = b->FPointF = TPointF(40, 40);
    c->FPointF = TPointF(80, 40);
    for (TObjet *o : *ListeObjets)
        o->ChercheNoeuds();
    EXPECT_EQ(a->Noeud(1), b->Noeud(1)); // two grounds at one point share a node
    EXPECT_EQ(a->Noeud(1)->Fnom, "M0");
    EXPECT_EQ(c->Noeud(1)->Fnom, "M2");
    EXPECT_EQ(Compteurs[Un_monopole], 3);
    EXPECT_FALSE(a->Atracer()); // the search leaves the drawing flag alone
}

TEST_F(Masse, NoeudProcheMeasuresToTheTerminal)
{
    TMonopole *m = ajoute(new TMonopole);
    m->FPointF = TPointF(100, 100);
    m->ChercheNoeuds();
    m->FPointF = TPointF(200, 100); // its node stays where it was
    // d goes in as the search radius and comes out as the distance found; a miss leaves it
    // unchanged, and a hit on terminal 1 at (200,100) from (205,100) sets it to 5.
    float d = 20;
    EXPECT_EQ(m->NoeudProche(105, 100, d), 0);
    EXPECT_EQ(d, 20);
    EXPECT_EQ(m->NoeudProche(205, 100, d), 1);
    EXPECT_EQ(d, 5);
}

TEST_F(Masse, FileRoundTrip)
{
    // EcritFichier(F, 3) writes one section named M3 with its keys in a fixed order, the dot as 1
    // and the style as its ordinal; LitFichier reads every field back, antenna options included.
    TMemIniFile F(dossier->filePath("schema.pst"));
    TMonopole m;
    m.FPointF = TPointF(120, -40);
    m.Fangle = 6;
    m.Fnom = "terre";
    m.connectingDot = true;
    m.ModeleM = mChassis;
    m.ModeleA = aLineStub;
    m.Modele = mAntenne;
    m.EcritFichier(F, 3);
    EXPECT_EQ(F.ReadSections(), QStringList({"M3"}));
    EXPECT_EQ(F.ReadSection("M3"),
              QStringList({"X", "Y", "A", "nom", "connectingdot", "Masse", "Antenne", "Modele"}));
    EXPECT_EQ(F.ReadString("M3", "connectingdot", ""), "1");
    EXPECT_EQ(F.ReadString("M3", "Masse", ""), "3");

    TMonopole r;
    r.LitFichier(F, "M3");
    EXPECT_EQ(r.Point(), TPointF(120, -40));
    EXPECT_EQ(r.Fangle, 6);
    EXPECT_EQ(r.Fnom, "terre");
    EXPECT_TRUE(r.connectingDot);
    EXPECT_EQ(r.ModeleM, mChassis);
    EXPECT_EQ(r.ModeleA, aLineStub);
    EXPECT_EQ(r.Modele, mAntenne);
}

TEST_F(Masse, MalformedSectionValues)
{
    TMemIniFile F(dossier->filePath("schema.pst"));
    F.SetTexte("[M0]\nX=40\nY=40\nA=99999999\nMasse=57\nAntenne=-4\nModele=abc\n"
               "[M1]\nMasse=2147483647\nconnectingdot=yes\n");
    TMonopole r;
    r.connectingDot = true; // as the settings file might have given
    r.LitFichier(F, "M0");
    EXPECT_TRUE(r.connectingDot); // no key: the constructor's value stays
    EXPECT_EQ(r.ModeleM, 57);     // kept as read…
    EXPECT_EQ(r.ModeleA, -4);
    EXPECT_EQ(r.Modele, mMasse); // unreadable: 0
    // …drawn and written as the first style.
    ajoute(new TMonopole)->Assign(r);
    TObjet *o = (*ListeObjets)[0];
    o->ChercheNoeuds();
    o->EcritLatex();
    // 99999999 is 8 × 12499999 + 7, so the angle acts as 7 and gives 315 degrees; style 57 is
    // written as ads, the first style.
    EXPECT_EQ(LignesLatex, QStringList("\\newground[groundstyle=ads]{315}(M0)"));
    EXPECT_EQ(o->TexteCircuitikz(1), " (1,-1) node [ground,rotate=315]{}");
    o->Affiche(CouleurNoire);
    TMemIniFile G(dossier->filePath("copie.pst"));
    o->EcritFichier(G, 0);
    EXPECT_EQ(G.ReadString("M0", "Masse", ""), "57");
    EXPECT_EQ(G.ReadString("M0", "A", ""), "99999999");

    TMonopole s;
    s.LitFichier(F, "M1");
    EXPECT_FALSE(s.connectingDot); // a word reads as the default
    EXPECT_EQ(s.ModeleM, INT32_MAX);
    s.EcritLatex();
}

TEST_F(Masse, CopiesKeepEveryOption)
{
    // The settings give mTerre and the dot on, so each differing field in the copy below comes
    // from Assign, not from the constructor.
    EcritTexte(FichierIni, "[Masse]\nModele=0\nconnectingdot=1\n");
    TMonopole m;
    m.FPointF = TPointF(60, 80);
    m.ModeleM = mTriangle;
    m.ModeleA = aReceiving;
    m.Modele = mAntenne;
    m.connectingDot = false;
    m.Fangle = 2;
    std::unique_ptr<TObjet> copie(CreeSemblable(m));
    ASSERT_NE(dynamic_cast<TMonopole *>(copie.get()), nullptr);
    copie->Assign(m);
    auto *c = static_cast<TMonopole *>(copie.get());
    EXPECT_EQ(c->ModeleM, mTriangle);
    EXPECT_EQ(c->ModeleA, aReceiving);
    EXPECT_EQ(c->Modele, mAntenne);
    EXPECT_FALSE(c->connectingDot);
    EXPECT_EQ(c->Point(), TPointF(60, 80));
    EXPECT_EQ(c->Fangle, 2);

    // An edit undone gives every option back.
    Tsauvegarde s(&m, uModif);
    m.ModeleM = mTerre;
    m.connectingDot = true;
    m.Fangle = 0;
    s.Restaure();
    EXPECT_EQ(m.ModeleM, mTriangle);
    EXPECT_FALSE(m.connectingDot);
    EXPECT_EQ(m.Fangle, 2);
}
