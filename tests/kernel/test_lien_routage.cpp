// Wire routing: the decision table, the five route cases, node naming order.
#include "ecrivains.h"
#include "formatlatex.h"
#include "lien.h"
#include "lien_bouts.h"

using Routage = NoyauTest;

namespace {
struct Bout {
    TPointF P;        // terminal position
    TPointF E;        // element position (tells on which side the terminal lies)
    Torientation o;   // orientation while the terminal has no node
    bool noeud;       // the terminal already has a node, at N
    TPointF N;
};
Bout libre(float x, float y, float ex, float ey, Torientation o) { return {{x, y}, {ex, ey}, o, false, {}}; }
Bout surNoeud(float x, float y) { return {{x, y}, {x, y}, oNone, true, {x, y}}; }

// What an end's terminal holds after routing: its own node (0), route node k (k > 0), the
// other end's node (-1), or still none (-2).
constexpr int Garde = 0, Autre = -1, Aucun = -2;

struct Cas {
    const char *nom;
    Bout a, b;
    std::vector<TPointF> route;
    QStringList noms;   // route node names; "S"/"E" are the ends' own nodes
    int prendA, prendB; // see above
    QStringList appels; // getCodeBorne calls, in order
};
} // namespace

TEST_F(Routage, TableauDesCas)
{
    const Cas cas[] = {
        {"horizontale, deux vers la droite", libre(100, 100, 60, 100, oHoriz), libre(200, 160, 160, 160, oHoriz),
         {{240, 100}, {240, 160}}, {"a1", "b1"}, 1, 2, {"a1", "b1"}},
        {"horizontale, deux vers la gauche", libre(100, 100, 140, 100, oHoriz), libre(200, 160, 240, 160, oHoriz),
         {{60, 100}, {60, 160}}, {"a1", "b1"}, 1, 2, {"a1", "b1"}},
        {"horizontale, sens opposes", libre(100, 100, 60, 100, oHoriz), libre(200, 160, 240, 160, oHoriz),
         {{150, 100}, {150, 160}}, {"a1", "b1"}, 1, 2, {"a1", "b1"}},
        {"horizontale, jambe hors grille", libre(100, 100, 60, 100, oHoriz), libre(210, 160, 250, 160, oHoriz),
         {{155, 100}, {155, 160}}, {"a1", "b1"}, 1, 2, {"a1", "b1"}},
        {"horizontale alignee, 6.5 pas arrondis a 6", libre(100, 100, 60, 100, oHoriz),
         libre(160, 100, 200, 100, oHoriz), {{120, 100}}, {"a1"}, 1, 1, {"a1"}},
        {"horizontale alignee, 7.5 pas arrondis a 8", libre(100, 100, 60, 100, oHoriz),
         libre(200, 100, 240, 100, oHoriz), {{160, 100}}, {"a1"}, 1, 1, {"a1"}},
        {"verticale alignee", libre(100, 100, 100, 60, oVert), libre(100, 200, 100, 240, oVert), {{100, 160}},
         {"a1"}, 1, 1, {"a1"}},
        {"verticale, deux vers le bas", libre(100, 100, 100, 60, oVert), libre(200, 160, 200, 120, oVert),
         {{100, 200}, {200, 200}}, {"a1", "b1"}, 1, 2, {"a1", "b1"}},
        {"verticale, deux vers le haut", libre(100, 100, 100, 140, oVert), libre(200, 160, 200, 200, oVert),
         {{100, 60}, {200, 60}}, {"a1", "b1"}, 1, 2, {"a1", "b1"}},
        {"verticale, sens opposes", libre(100, 100, 100, 60, oVert), libre(200, 160, 200, 200, oVert),
         {{100, 130}, {200, 130}}, {"a1", "b1"}, 1, 2, {"a1", "b1"}},
        {"coin, depart horizontal", libre(100, 100, 60, 100, oHoriz), libre(200, 160, 200, 120, oVert),
         {{200, 100}}, {"b1"}, 1, 1, {"b1"}},
        {"coin, depart vertical", libre(100, 100, 100, 60, oVert), libre(200, 160, 160, 160, oHoriz),
         {{100, 160}}, {"b1"}, 1, 1, {"b1"}},
        {"coin, sans orientation", libre(100, 100, 100, 100, oNone), libre(200, 160, 200, 160, oVert),
         {{200, 100}}, {"b1"}, 1, 1, {"b1"}},
        {"ligne 2: fin verticale sous le noeud", surNoeud(100, 100), libre(100, 160, 100, 200, oVert), {}, {},
         Garde, Autre, {}},
        {"ligne 2: fin horizontale au niveau", surNoeud(100, 100), libre(160, 100, 200, 100, oHoriz), {}, {},
         Garde, Autre, {}},
        {"ligne 3: debut horizontal au niveau", libre(40, 100, 0, 100, oHoriz), surNoeud(100, 100), {}, {}, Autre,
         Garde, {}},
        {"ligne 3: debut vertical a l'aplomb", libre(100, 40, 100, 0, oVert), surNoeud(100, 100), {}, {}, Autre,
         Garde, {}},
        {"depuis le debut, fin verticale", surNoeud(100, 100), libre(200, 160, 200, 200, oVert),
         {{100, 100}, {200, 100}}, {"S", "b1"}, Garde, 2, {"b1"}},
        {"depuis le debut, fin horizontale", surNoeud(100, 100), libre(200, 160, 240, 160, oHoriz),
         {{100, 100}, {100, 160}}, {"S", "b1"}, Garde, 2, {"b1"}},
        {"depuis le debut, fin libre loin", surNoeud(100, 100), libre(200, 160, 200, 160, oNone),
         {{100, 100}, {180, 100}, {180, 160}}, {"S", "a1", "b1"}, Garde, 3, {"a1", "b1"}},
        {"depuis le debut, fin libre proche", surNoeud(100, 100), libre(120, 160, 120, 160, oNone),
         {{100, 100}, {110, 100}, {110, 160}}, {"S", "a1", "b1"}, Garde, 3, {"a1", "b1"}},
        {"depuis le debut, fin libre a gauche", surNoeud(100, 100), libre(0, 160, 0, 160, oNone),
         {{100, 100}, {20, 100}, {20, 160}}, {"S", "a1", "b1"}, Garde, 3, {"a1", "b1"}},
        {"depuis le debut, fin libre a l'aplomb", surNoeud(100, 100), libre(100, 160, 100, 160, oNone),
         {{100, 100}, {100, 100}, {100, 160}}, {"S", "S", "b1"}, Garde, 3, {"a1", "b1"}},
        {"depuis la fin, debut vertical", libre(100, 100, 100, 60, oVert), surNoeud(200, 160),
         {{100, 160}, {200, 160}}, {"a1", "E"}, 1, Garde, {"a1"}},
        {"depuis la fin, debut horizontal", libre(100, 100, 60, 100, oHoriz), surNoeud(200, 160),
         {{200, 100}, {200, 160}}, {"a1", "E"}, 1, Garde, {"a1"}},
        {"depuis la fin, debut libre loin", libre(100, 100, 100, 100, oNone), surNoeud(200, 160),
         {{120, 100}, {120, 160}, {200, 160}}, {"a1", "b1", "E"}, 1, Garde, {"a1", "b1"}},
        {"depuis la fin, debut libre proche", libre(100, 100, 100, 100, oNone), surNoeud(130, 160),
         {{115, 100}, {115, 160}, {130, 160}}, {"a1", "b1", "E"}, 1, Garde, {"a1", "b1"}},
        {"depuis la fin, debut libre a droite", libre(100, 100, 100, 100, oNone), surNoeud(0, 160),
         {{80, 100}, {80, 160}, {0, 160}}, {"a1", "b1", "E"}, 1, Garde, {"a1", "b1"}},
        {"deux noeuds alignes", surNoeud(100, 100), surNoeud(200, 100), {{100, 100}, {200, 100}}, {"S", "E"},
         Garde, Garde, {}},
        {"deux noeuds en biais: coin d'apres le debut", surNoeud(100, 100), surNoeud(200, 160),
         {{100, 100}, {100, 160}, {200, 160}}, {"S", "a1", "E"}, Garde, Garde, {"a1"}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EffaceObjets();
        QStringList journal;
        auto *A = ajoute(new TBout(c.a.E, {{c.a.P, c.a.o}}, QStringLiteral("a"), &journal));
        auto *B = ajoute(new TBout(c.b.E, {{c.b.P, c.b.o}}, QStringLiteral("b"), &journal));
        auto *L = ajoute(new Tlien);
        L->Debut = A;
        L->BorneDebut = 1;
        L->Fin = B;
        L->BorneFin = 1;
        InitNoeuds();
        const int s = c.a.noeud ? (A->FIndexNoeud[1] = AjouteNoeud(c.a.N, QStringLiteral("S"))) : 0;
        const int e = c.b.noeud ? (B->FIndexNoeud[1] = AjouteNoeud(c.b.N, QStringLiteral("E"))) : 0;
        L->ChercheNoeuds();

        ASSERT_EQ(L->Nbornes, static_cast<int>(c.route.size()));
        QStringList noms;
        for (int i = 1; i <= L->Nbornes; ++i) {
            EXPECT_GE(L->FIndexNoeud[i], 1);
            EXPECT_EQ(L->getBorne(i), c.route[i - 1]) << "route node " << i;
            noms << L->getNoeud(i)->Fnom;
        }
        EXPECT_EQ(noms, c.noms);
        EXPECT_EQ(journal, c.appels);
        auto attendu = [&](int prend, int propre, int autre) {
            if (prend == Garde)
                return propre;
            if (prend == Autre)
                return autre;
            if (prend == Aucun)
                return 0;
            return L->FIndexNoeud[prend];
        };
        EXPECT_EQ(A->FIndexNoeud[1], attendu(c.prendA, s, e));
        EXPECT_EQ(B->FIndexNoeud[1], attendu(c.prendB, e, s));
        // Every node an end takes lies on a horizontal or vertical line through its point.
        const TPointF pa = c.a.noeud ? c.a.N : c.a.P;
        const TPointF na = A->getNoeud(1)->FPointF;
        EXPECT_TRUE(na.x == pa.x || na.y == pa.y);
    }
}

// A start node elsewhere than its terminal: the route works from the node's point.
TEST_F(Routage, PointDuNoeudPlutotQueDeLaBorne)
{
    auto *A = ajoute(new TBout({60, 100}, {{{100, 100}, oHoriz}}, QStringLiteral("a")));
    auto *B = ajoute(new TBout({200, 200}, {{{200, 160}, oVert}}, QStringLiteral("b")));
    auto *L = ajoute(new Tlien);
    L->Debut = A;
    L->BorneDebut = 1;
    L->Fin = B;
    L->BorneFin = 1;
    InitNoeuds();
    A->FIndexNoeud[1] = AjouteNoeud({140, 100}, QStringLiteral("S"));
    L->ChercheNoeuds();
    ASSERT_EQ(L->Nbornes, 2);
    EXPECT_EQ(L->getBorne(2), TPointF(200, 100));
}

// Two wires from the same free horizontal terminal: the first decides its node, the second
// is routed from that node.
TEST_F(Routage, DeuxFilsSurUneBorne)
{
    QStringList journal;
    auto *A = ajoute(new TBout({140, 100}, {{{100, 100}, oHoriz}}, QStringLiteral("a"), &journal));
    auto *B = ajoute(new TBout({240, 160}, {{{200, 160}, oHoriz}}, QStringLiteral("b"), &journal));
    auto *C = ajoute(new TBout({200, 300}, {{{200, 260}, oVert}}, QStringLiteral("c"), &journal));
    auto *L1 = ajoute(new Tlien);
    L1->Debut = A, L1->BorneDebut = 1, L1->Fin = B, L1->BorneFin = 1;
    auto *L2 = ajoute(new Tlien);
    L2->Debut = A, L2->BorneDebut = 1, L2->Fin = C, L2->BorneFin = 1;
    InitNoeuds();
    L1->ChercheNoeuds();
    L2->ChercheNoeuds();
    EXPECT_EQ(L1->getBorne(1), TPointF(60, 100));
    EXPECT_EQ(A->getNoeud(1)->FPointF, TPointF(60, 100));
    // Second wire: row 6 from the corner node, the vertical end reached at (200, 100).
    ASSERT_EQ(L2->Nbornes, 2);
    EXPECT_EQ(L2->FIndexNoeud[1], L1->FIndexNoeud[1]);
    EXPECT_EQ(L2->getBorne(2), TPointF(200, 100));
    EXPECT_EQ(journal, QStringList({"a1", "b1", "c1"}));
}

TEST_F(Routage, FilDUneBorneASoiMeme)
{
    auto *A = ajoute(new TBout({60, 110}, {{{110, 110}, oHoriz}}, QStringLiteral("a")));
    auto *L = ajoute(new Tlien);
    L->Debut = A, L->BorneDebut = 1, L->Fin = A, L->BorneFin = 1;
    InitNoeuds();
    L->ChercheNoeuds();
    ASSERT_EQ(L->Nbornes, 1);
    EXPECT_EQ(L->getBorne(1), TPointF(120, 110)); // rounded to the grid along its axis (5.5 -> 6)
    EXPECT_EQ(A->FIndexNoeud[1], L->FIndexNoeud[1]);
    // With a node, the route is that node twice.
    InitNoeuds();
    const int n = A->DonneNoeud(1, QStringLiteral("S"));
    L->ChercheNoeuds();
    ASSERT_EQ(L->Nbornes, 2);
    EXPECT_EQ(L->FIndexNoeud[1], n);
    EXPECT_EQ(L->FIndexNoeud[2], n);
}

TEST_F(Routage, DeuxRoutagesDeSuiteDonnentLaMemeRoute)
{
    auto *A = ajoute(new TBout({60, 100}, {{{100, 100}, oHoriz}, {{20, 140}, oHoriz}}, QStringLiteral("a")));
    auto *B = ajoute(new TBout({160, 160}, {{{200, 160}, oVert}}, QStringLiteral("b")));
    auto *L1 = ajoute(new Tlien);
    L1->Debut = A, L1->BorneDebut = 1, L1->Fin = B, L1->BorneFin = 1;
    auto *L2 = ajoute(new Tlien);
    L2->Debut = A, L2->BorneDebut = 2, L2->Fin = L1, L2->BorneFin = 1;
    auto route = [&] {
        InitNoeuds();
        ChercheTousNoeuds();
        QStringList r;
        for (int i = 0; i < ListeNoeuds->count(); ++i)
            r << NoeudIndex(i)->Fnom + PointLatex(NoeudIndex(i)->FPointF);
        return r;
    };
    const QStringList premiere = route();
    EXPECT_EQ(route(), premiere);
    EXPECT_GT(premiere.size(), 2);
}

// A wire on a wire: its end is a route node of the first wire.
TEST_F(Routage, FilSurUnFil)
{
    auto *A = ajoute(new TBout({60, 100}, {{{100, 100}, oHoriz}}, QStringLiteral("a")));
    auto *B = ajoute(new TBout({240, 160}, {{{200, 160}, oHoriz}}, QStringLiteral("b")));
    auto *C = ajoute(new TBout({300, 40}, {{{300, 80}, oVert}}, QStringLiteral("c")));
    auto *L1 = ajoute(new Tlien);
    L1->Debut = A, L1->BorneDebut = 1, L1->Fin = B, L1->BorneFin = 1;
    auto *L2 = ajoute(new Tlien);
    L2->Debut = L1, L2->BorneDebut = 2, L2->Fin = C, L2->BorneFin = 1;
    InitNoeuds();
    L1->ChercheNoeuds();
    ASSERT_EQ(L1->Nbornes, 2);
    EXPECT_EQ(L1->getBorne(2), TPointF(150, 160));
    L2->ChercheNoeuds();
    // The start (route node 2 of L1) has a node; the end is vertical: row 6.
    ASSERT_EQ(L2->Nbornes, 2);
    EXPECT_EQ(L2->FIndexNoeud[1], L1->FIndexNoeud[2]);
    EXPECT_EQ(L2->getBorne(2), TPointF(300, 160));
    EXPECT_EQ(C->FIndexNoeud[1], L2->FIndexNoeud[2]);
}

// A route node made where another node already lies takes that node; a name that another
// node of the picture holds gets a suffix, a free name stays as asked.
TEST_F(Routage, NomsDeNoeudsUniques)
{
    // Both ends on nodes, not aligned: the corner is named after the start, whose code
    // ("a1") is already the name of the start's own node.
    auto *A = ajoute(new TBout({100, 100}, {{{100, 100}, oNone}}, QStringLiteral("a")));
    auto *B = ajoute(new TBout({200, 160}, {{{200, 160}, oNone}}, QStringLiteral("b")));
    auto *C = ajoute(new TBout({300, 220}, {{{300, 220}, oNone}}, QStringLiteral("a")));
    auto *L1 = ajoute(new Tlien);
    L1->Debut = A, L1->BorneDebut = 1, L1->Fin = B, L1->BorneFin = 1;
    auto *L2 = ajoute(new Tlien);
    L2->Debut = C, L2->BorneDebut = 1, L2->Fin = B, L2->BorneFin = 1;
    InitNoeuds();
    A->DonneNoeud(1, QStringLiteral("a1"));
    B->DonneNoeud(1, QStringLiteral("b1"));
    C->DonneNoeud(1, QStringLiteral("c1"));
    L1->ChercheNoeuds();
    L2->ChercheNoeuds();
    ASSERT_EQ(L1->Nbornes, 3);
    EXPECT_EQ(L1->getNoeud(2)->Fnom, QStringLiteral("a1x1"));
    ASSERT_EQ(L2->Nbornes, 3);
    EXPECT_EQ(L2->getNoeud(2)->FPointF, TPointF(300, 160));
    EXPECT_EQ(L2->getNoeud(2)->Fnom, QStringLiteral("a1x2"));
    QStringList noms;
    for (int i = 1; i < ListeNoeuds->count(); ++i)
        noms << NoeudIndex(i)->Fnom;
    EXPECT_EQ(noms, QStringList({"a1", "b1", "c1", "a1x1", "a1x2"}));
}

// Ends without terminal numbers, or with numbers outside any terminal, route nothing and
// touch nothing.
TEST_F(Routage, ExtremitesIncompletesNeRoutentRien)
{
    auto *A = ajoute(new TBout({60, 100}, {{{100, 100}, oHoriz}}, QStringLiteral("a")));
    Tlien l;
    l.Nbornes = 2;
    l.ChercheNoeuds();
    EXPECT_EQ(l.Nbornes, 0);
    l.Debut = A, l.BorneDebut = 7, l.Fin = A, l.BorneFin = 1;
    l.ChercheNoeuds();
    EXPECT_EQ(l.Nbornes, 0);
    EXPECT_EQ(A->FIndexNoeud[1], 0);
    EXPECT_EQ(ListeNoeuds->count(), 1);
}
