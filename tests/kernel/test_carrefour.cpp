/*
 * Tests junctions through the NoyauTest fixture: their defaults, the pst-circ and CircuiTikZ lines
 * they write, their drawing on the fixture's canvas, node numbering on shared points, grid
 * snapping, file sections and undo. Most tests add elements to ListeObjets and run the
 * whole-diagram node search the way the picture writers do, then check names, routes and output.
 */
#include "carrefour.h"
#include "ecrivains.h"
#include "fabrique.h"
#include "inifile.h"
#include "lien.h"
#include "monopole.h"
#include "noyau_fixture.h"
#include "relie.h"

using Carrefour = NoyauTest;

// Node search of the whole diagram, as the picture writers do it.
static void ChercheTout()
{
    // InitNoeuds goes first, so indexes and counters are cleared and every search numbers nodes
    // from scratch.
    InitNoeuds();
    ChercheTousNoeuds();
}

TEST_F(Carrefour, NewJunctionIsConnectedUnnamedAndSilent)
{
    TCarrefour *n = ajoute(new TCarrefour);
    EXPECT_EQ(n->NomClasse(), "TCarrefour");
    EXPECT_EQ(n->Nbornes, 1);
    EXPECT_EQ(n->genreObjet(), Un_Carrefour);
    EXPECT_TRUE(n->Fconnected);
    EXPECT_EQ(n->Fnom, "");
    EXPECT_EQ(n->CodeBorne(1), "N");
    n->FPointF = TPointF(40, 40);
    ChercheTout();
    n->EcritLatex();
    EXPECT_TRUE(LignesLatex.isEmpty());
    EXPECT_EQ(n->DessineCircuitikz(), "");
    // A drawn junction is due for one piece; asking for it clears the flag even though the text is
    // empty.
    EXPECT_TRUE(n->Atracer()); // one piece request follows
    EXPECT_EQ(n->TexteCircuitikz(1), ""); // nothing else on its node
    EXPECT_FALSE(n->Atracer());
    EXPECT_EQ(n->TexteIEC(1), "");
}

TEST_F(Carrefour, PieceContinuesWithTheFirstElementOnItsNode)
{
    TCarrefour *n = ajoute(new TCarrefour);
    TMonopole *m = ajoute(new TMonopole);
    n->FPointF = m->FPointF = TPointF(40, 40);
    ChercheTout();
    EXPECT_EQ(m->Noeud(1), n->Noeud(1));
    n->DessineCircuitikz();
    m->DessineCircuitikz();
    // With no text of its own, the junction continues with the monopole on its node and returns
    // that ground's piece.
    EXPECT_EQ(n->TexteCircuitikz(1), " (1,-1) node [ground,rotate=0]{}");
    EXPECT_FALSE(n->Atracer());
    EXPECT_FALSE(m->Atracer()); // the ground has given its piece
}

TEST_F(Carrefour, LabelLines)
{
    struct {
        const char *nom;
        int angle;
        bool connecte;
        QStringList pst;
        const char *tikz;
    } cas[] = {
        {"A", 2, true, {"\\uput[u](N0){$A$}", "\\pscircle*(N0){2\\pslinewidth}"}, "\\draw (1,-1) node[above]{$A$} ;"},
        // Unconnected: its ring comes with the picture's other marks.
        {"B", 0, false, {"\\uput[r](N0){$B$}"}, "\\draw (1,-1) node[right]{$B$} ;"},
        {"U=5", 5, true, {"\\uput[dl](N0){$U{=}5$}", "\\pscircle*(N0){2\\pslinewidth}"},
         "\\draw (1,-1) node[below left]{$U{=}5$} ;"},
        {"x", 7, true, {"\\uput[dr](N0){$x$}", "\\pscircle*(N0){2\\pslinewidth}"},
         "\\draw (1,-1) node[below right]{$x$} ;"},
        // Angles read from a file work modulo 8.
        {"y", 10, true, {"\\uput[u](N0){$y$}", "\\pscircle*(N0){2\\pslinewidth}"}, "\\draw (1,-1) node[above]{$y$} ;"},
        {"z", -1, true, {"\\uput[dr](N0){$z$}", "\\pscircle*(N0){2\\pslinewidth}"},
         "\\draw (1,-1) node[below right]{$z$} ;"},
        {"w", INT32_MAX, true, {"\\uput[dr](N0){$w$}", "\\pscircle*(N0){2\\pslinewidth}"},
         "\\draw (1,-1) node[below right]{$w$} ;"},
    };
    // Each case starts with an empty node list and empty LaTeX output, so the junction always gets
    // N0 and writes the only lines.
    for (auto &c : cas) {
        InitNoeuds();
        LignesLatex.clear();
        TCarrefour n;
        n.FPointF = TPointF(40, 40);
        n.Fnom = c.nom;
        // Direction 0 is right, 2 above, 3 upper left, 5 below left and 7 below right. Worked: 10
        // gives 2, and both -1 and INT32_MAX (2147483647) give 7.
        n.Fangle = c.angle;
        n.Fconnected = c.connecte;
        n.ChercheNoeuds();
        n.EcritLatex();
        EXPECT_EQ(LignesLatex, c.pst) << c.nom;
        EXPECT_EQ(n.DessineCircuitikz(), c.tikz) << c.nom;
        EXPECT_TRUE(n.Atracer());
    }
}

TEST_F(Carrefour, DeclaredNodeIsWrittenByName)
{
    TCarrefour n;
    n.Fnom = "A";
    n.ChercheNoeuds();
    // A declared node is written by its name N0 instead of its coordinates (1,-1).
    n.Noeud(1)->declare = true;
    EXPECT_EQ(n.DessineCircuitikz(), "\\draw (N0) node[right]{$A$} ;");
}

TEST_F(Carrefour, Drawing)
{
    struct {
        bool connecte;
        const char *nom;
        int angle;
        QStringList lignes;
    } cas[] = {
        {true, "", 0, {"RemplitEllipse 95 95 105 105"}},
        {false, "", 0, {"Ellipse 95 95 105 105"}},
        // Labelled above at direction 2, 10 px from the centre; 7.2 × 14.4 in the recording metric.
        {true, "A", 2, {"RemplitEllipse 95 95 105 105", "Texte 96.4 82.8 103.6 97.2 \"A\""}},
        {true, "A", 0, {"RemplitEllipse 95 95 105 105", "Texte 106.4 92.8 113.6 107.2 \"A\""}},
    };
    // Centre (100,100): the dot reaches 5 px each way, from 95 to 105. A label's centre is 10 px
    // away in its direction, so direction 2 puts it at (100,90), and the 7.2 × 14.4 box spans
    // 96.4–103.6 by 82.8–97.2.
    for (auto &c : cas) {
        TCarrefour n;
        n.FPointF = TPointF(100, 100);
        n.Fconnected = c.connecte;
        n.Fnom = c.nom;
        n.Fangle = c.angle;
        canvas.appels.clear();
        n.Affiche(CouleurRouge);
        EXPECT_EQ(canvas.Lignes(), c.lignes);
        for (const auto &a : canvas.appels) {
            EXPECT_EQ(a.trait, CouleurRouge);
            EXPECT_EQ(a.remplissage, CouleurRouge);
        }
    }
    // An unconnected junction with a node: a ring around the terminal dot.
    TCarrefour *n = ajoute(new TCarrefour);
    n->FPointF = TPointF(100, 100);
    n->Fconnected = false;
    ChercheTout();
    canvas.appels.clear();
    n->Affiche(CouleurNoire);
    // With a node, the dot shrinks to 3 px each way (97 to 103), and the 5 px ring is drawn
    // unfilled around it.
    EXPECT_EQ(canvas.Lignes(), QStringList({"RemplitEllipse 97 97 103 103", "Ellipse 95 95 105 105"}));
}

TEST_F(Carrefour, NodeCounterAdvancesOnSharedNodes)
{
    TCarrefour *a = ajoute(new TCarrefour);
    TCarrefour *b = ajoute(new TCarrefour);
    TCarrefour *c = ajoute(new TCarrefour);
    a->FPointF = b->FPointF = TPointF(40, 40);
    c->FPointF = TPointF(80, 40);
    ChercheTout();
    EXPECT_EQ(a->Noeud(1), b->Noeud(1));
    EXPECT_EQ(a->Noeud(1)->Fnom, "N0");
    // a and b share N0, yet the counter still advances for b, so c gets N2 and N1 is never used.
    EXPECT_EQ(c->Noeud(1)->Fnom, "N2");
    EXPECT_EQ(ListeNoeuds->count(), 3); // "O", N0, N2
    EXPECT_FALSE(a->Atracer());
}

// A junction or a ground listed after its wire: the writers, taking the list in order, route
// the wire to the node at its point, as the screen does (elements there come before wires).
TEST_F(Carrefour, ElementListedAfterItsWireGetsTheScreensRoute)
{
    for (const bool masse : {false, true}) {
        SCOPED_TRACE(masse ? "ground" : "junction");
        EffaceObjets();
        TCarrefour *debut = ajoute(new TCarrefour);
        debut->FPointF = TPointF(72, 72);
        TObjet *fin = masse ? static_cast<TObjet *>(new TMonopole) : new TCarrefour;
        fin->FPointF = TPointF(100, 100);
        fin->Fangle = 1;
        auto *fil = Relie<Tlien>(debut, 1, fin, 1);
        // fin is added after the wire, so it comes later in the list than the wire it ends.
        ListeObjets->Add(fin);
        const auto trajet = [&] {
            QStringList t;
            for (int i = 1; i <= fil->Nbornes; ++i)
                t << QStringLiteral("%1 %2").arg(fil->getNoeud(i)->FPointF.x).arg(fil->getNoeud(i)->FPointF.y);
            return t;
        };
        CalculeNoeudsDessin();
        const QStringList ecran = trajet();
        EXPECT_EQ(ecran, QStringList({"72 72", "72 100", "100 100"}));
        ChercheTout();
        EXPECT_EQ(trajet(), ecran);
        EXPECT_EQ(fin->Noeud(1), fil->getNoeud(fil->Nbornes));
        // The names come from per-kind counters: a ground gets M0, and a junction gets N1 because
        // debut already took N0.
        EXPECT_EQ(fin->Noeud(1)->Fnom, masse ? "M0" : "N1");
    }
}

TEST_F(Carrefour, SetPositionOnTheTenPixelGrid)
{
    TCarrefour n;
    n.FPointF = TPointF(100, 100);
    n.SavePosition(100, 100);
    n.SetPosition(102, 100); // within 2 px of the press: stays
    EXPECT_EQ(n.Point(), TPointF(100, 100));
    struct {
        float x, y, rx, ry;
    } cas[] = {{25, 35, 20, 40}, {15, -5, 20, 0}, {133, 147, 130, 150}, {-25, -35, -20, -40}};
    for (auto c : cas) {
        // Halves go to the even ten: 25 gives 20, 35 gives 40, 15 gives 20, -5 gives 0 and -25
        // gives -20; 133 and 147 go to the nearest ten.
        n.SetPosition(c.x, c.y);
        EXPECT_EQ(n.Point(), TPointF(c.rx, c.ry)) << c.x << "," << c.y;
    }
}

TEST_F(Carrefour, NoeudProcheMeasuresToThePosition)
{
    TCarrefour *n = ajoute(new TCarrefour);
    n->FPointF = TPointF(100, 100);
    ChercheTout();
    n->FPointF = TPointF(150, 100); // the node stays at (100,100)
    float d = 20;
    // Distances are measured from the junction's current position (150,100): the press at
    // (100,100) is 50 away, beyond d = 20, so the result is 0. The press at (160,100) is 10 away,
    // so it gives terminal 1 and lowers d to 10.
    EXPECT_EQ(n->NoeudProche(100, 100, d), 0);
    EXPECT_EQ(n->NoeudProche(160, 100, d), 1);
    EXPECT_EQ(d, 10);
}

TEST_F(Carrefour, FileSection)
{
    TMemIniFile F(dossier->filePath("schema.pst"));
    TCarrefour n;
    n.FPointF = TPointF(130, 150);
    n.Fangle = 3;
    n.Fnom = "S";
    n.Fconnected = false;
    n.EcritFichier(F, 12);
    EXPECT_EQ(F.ReadSection("N12"), QStringList({"X", "Y", "A", "nom", "C"}));
    EXPECT_EQ(F.ReadString("N12", "C", ""), "0");
    TCarrefour r;
    r.LitFichier(F, "N12");
    EXPECT_EQ(r.Point(), TPointF(130, 150)); // where it was saved, 10 pixels off the 20 grid
    EXPECT_EQ(r.Fangle, 3);
    EXPECT_EQ(r.Fnom, "S");
    EXPECT_FALSE(r.Fconnected);

    // A missing C key, "2" and "oui" all read as connected.
    F.SetTexte("[N0]\nX=20\n[N1]\nC=2\nA=-13\n[N2]\nC=oui\n");
    TCarrefour a, b, c;
    a.Fconnected = b.Fconnected = c.Fconnected = false;
    a.LitFichier(F, "N0");
    b.LitFichier(F, "N1");
    c.LitFichier(F, "N2");
    EXPECT_TRUE(a.Fconnected); // no key: connected
    EXPECT_TRUE(b.Fconnected);
    EXPECT_TRUE(c.Fconnected);
    EXPECT_EQ(b.Fangle, -13); // kept as read, used modulo 8
    b.Fnom = "L";
    b.ChercheNoeuds();
    b.EcritLatex();
    EXPECT_EQ(LignesLatex.value(0), "\\uput[ul](N0){$L$}"); // -13 ≡ 3
}

TEST_F(Carrefour, CopiesAndUndo)
{
    TCarrefour n;
    n.FPointF = TPointF(30, 70);
    n.Fconnected = false;
    n.Fnom = "K";
    n.Fangle = 4;
    Tsauvegarde s(&n, uModif);
    // The snapshot is built by CreeSemblable, so it keeps the junction's own class.
    ASSERT_NE(dynamic_cast<TCarrefour *>(s.Fobjet), nullptr);
    n.Fconnected = true;
    n.Fnom = "";
    n.Rotate();
    // Assign copies the snapshot back, restoring connection, name, angle and position in one step.
    s.Restaure();
    EXPECT_FALSE(n.Fconnected);
    EXPECT_EQ(n.Fnom, "K");
    EXPECT_EQ(n.Fangle, 4);
    EXPECT_EQ(n.Point(), TPointF(30, 70));
}
