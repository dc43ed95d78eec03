// Wires once routed: drawing, hit test, pst-circ and CircuiTikZ texts, copying.
#include "fabrique.h"
#include "lien.h"
#include "lien_bouts.h"

using LienSortie = NoyauTest;

namespace {
// A wire between two stand-in terminals, its route given by hand.
struct Montage {
    TBout *A, *B;
    Tlien *L;
};
} // namespace

static Montage FilAvecRoute(NoyauTest &, TPointF pa, TPointF pb, std::vector<TPointF> route,
                            QStringList noms = {})
{
    Montage m;
    m.A = new TBout({0, 0}, {{pa, oNone}}, QStringLiteral("a"));
    m.B = new TBout({0, 0}, {{pb, oNone}}, QStringLiteral("b"));
    m.L = new Tlien;
    ListeObjets->Add(m.A);
    ListeObjets->Add(m.B);
    ListeObjets->Add(m.L);
    m.L->Debut = m.A, m.L->BorneDebut = 1, m.L->Fin = m.B, m.L->BorneFin = 1;
    InitNoeuds();
    m.L->Nbornes = static_cast<int>(route.size());
    for (size_t i = 0; i < route.size(); ++i)
        m.L->FIndexNoeud[i + 1] =
            AjouteNoeud(route[i], i < static_cast<size_t>(noms.size()) ? noms[i] : QStringLiteral("n%1").arg(i + 1));
    return m;
}

TEST_F(LienSortie, CreationEtCopie)
{
    Tlien l;
    EXPECT_TRUE(l.Flottant());
    EXPECT_EQ(l.genreObjet(), Un_lien);
    EXPECT_EQ(l.NomClasse(), QStringLiteral("Tlien"));
    EXPECT_EQ(l.Debut, nullptr);
    EXPECT_EQ(l.Nbornes, 0);
    EXPECT_EQ(l.BorneDebut, 0);

    TBout a({0, 0}, {{{0, 0}, oNone}}), b({0, 0}, {{{0, 0}, oNone}});
    l.Debut = &a, l.Fin = &b, l.BorneDebut = 1, l.BorneFin = 1, l.Nbornes = 2, l.FIndexNoeud[2] = 5;
    std::unique_ptr<TObjet> copie(CreeSemblable(l));
    ASSERT_TRUE(dynamic_cast<Tlien *>(copie.get()));
    copie->Assign(l);
    auto *c = static_cast<Tlien *>(copie.get());
    EXPECT_EQ(c->Debut, &a);
    EXPECT_EQ(c->Fin, &b);
    EXPECT_EQ(c->BorneFin, 1);
    EXPECT_EQ(c->Nbornes, 2);
    EXPECT_EQ(c->FIndexNoeud[2], 5);
}

TEST_F(LienSortie, DessinDuTrajet)
{
    Montage m = FilAvecRoute(*this, {100, 100}, {200, 160}, {{140, 100}, {140, 160}});
    m.L->Affiche(CouleurRouge);
    EXPECT_EQ(canvas.Lignes(), QStringList({
                                   "RemplitEllipse 137 97 143 103",
                                   "RemplitEllipse 137 157 143 163",
                                   "Ligne 100 100 140 100",
                                   "Ligne 140 100 140 160",
                                   "Ligne 140 160 200 160",
                               }));
    for (const auto &a : canvas.De(QStringLiteral("Ligne"))) {
        EXPECT_EQ(a.epaisseur, 2);
        EXPECT_EQ(a.trait, CouleurRouge);
        EXPECT_EQ(a.style, TStyleTrait::Plein);
        EXPECT_EQ(a.opacite, 1);
    }
    // Without route: one straight line, diagonal here, and no dots.
    canvas.appels.clear();
    m.L->Nbornes = 0;
    m.L->Affiche(CouleurNoire);
    EXPECT_EQ(canvas.Lignes(), QStringList({"Ligne 100 100 200 160"}));
}

TEST_F(LienSortie, TestDeProximite)
{
    Montage m = FilAvecRoute(*this, {100, 100}, {200, 100}, {});
    EXPECT_FLOAT_EQ(m.L->Proche(150, 110), 10);
    EXPECT_FLOAT_EQ(m.L->Proche(110, 100), 40);
    // A slanted piece is picked near its middle as well.
    Montage n = FilAvecRoute(*this, {100, 100}, {200, 160}, {});
    EXPECT_FLOAT_EQ(n.L->Proche(150, 130), 0);
    EXPECT_FLOAT_EQ(n.L->Proche(150, 140), 10);
    EXPECT_GT(n.L->Proche(110, 106), 20);
    // The nearest of the pieces' midpoints; a zero-length piece counts as a point.
    Montage r = FilAvecRoute(*this, {100, 100}, {200, 160}, {{100, 100}, {100, 160}});
    EXPECT_FLOAT_EQ(r.L->Proche(105, 100), 5);      // start terminal on route node 1
    EXPECT_FLOAT_EQ(r.L->Proche(100, 125), 5);      // node 1 to node 2, midpoint (100,130)
    EXPECT_FLOAT_EQ(r.L->Proche(150, 150), 10);     // end to node 2, midpoint (150,160)
    float d = 20;
    EXPECT_EQ(r.L->NoeudProche(100, 100, d), 0);
    EXPECT_EQ(d, 20);
    // Its route nodes are its terminals for the wire tool.
    d = 20;
    EXPECT_EQ(r.L->BorneProche(101, 160, d), 2);
}

TEST_F(LienSortie, LignesWire)
{
    struct {
        int n;
        QStringList lignes;
    } cas[] = {{0, {}}, {1, {}}, {2, {"\\wire(R1a)(N2)"}}, {3, {"\\wire(R1a)(N2)", "\\wire(N2)(C3)"}}};
    for (auto &c : cas) {
        std::vector<TPointF> route = {{40, 40}, {80, 40}, {80, 80}};
        route.resize(c.n);
        Montage m = FilAvecRoute(*this, {0, 40}, {120, 80}, route, {"R1a", "N2", "C3"});
        LignesLatex.clear();
        m.L->EcritLatex();
        EXPECT_EQ(LignesLatex, c.lignes) << c.n;
        EffaceObjets();
    }
}

TEST_F(LienSortie, MorceauCircuitikzDeuxNoeuds)
{
    Montage m = FilAvecRoute(*this, {0, -80}, {160, -80}, {{40, -80}, {120, -80}});
    m.L->FaTracer = true;
    const QString s = m.L->TexteCircuitikz(1);
    EXPECT_EQ(s, QStringLiteral(" (1,2) -- (3,2) "));
    EXPECT_EQ(QStringLiteral("\\draw ") + s + QStringLiteral(" ;"), QStringLiteral("\\draw  (1,2) -- (3,2)  ;"));
    EXPECT_FALSE(m.L->Atracer());
    // Declared nodes are referred to by name.
    m.L->FaTracer = true;
    m.L->getNoeud(2)->declare = true;
    EXPECT_EQ(m.L->TexteCircuitikz(1), QStringLiteral(" (1,2) -- (n2) "));
}

TEST_F(LienSortie, MorceauCircuitikzContinuation)
{
    // Three route nodes; a component still to draw holds a terminal on the last one.
    Montage m = FilAvecRoute(*this, {0, 0}, {160, 80}, {{40, 0}, {40, 80}, {120, 80}});
    auto *R = new TPiece({0, 0}, {{{120, 80}, oNone}, {{200, 80}, oNone}});
    ListeObjets->Add(R);
    R->FIndexNoeud[1] = m.L->FIndexNoeud[3];
    R->FIndexNoeud[2] = AjouteNoeud({200, 80}, QStringLiteral("R2"));
    m.L->FaTracer = true;
    R->FaTracer = true;
    EXPECT_EQ(m.L->TexteCircuitikz(1), QStringLiteral(" (1,0) -- (1,-2) -- (3,-2) to[R]  (5,-2) "));
    EXPECT_FALSE(R->Atracer()); // drawn once only

    // Entered at its last node, the wire runs backwards; a middle node gives nothing.
    m.L->FaTracer = true;
    EXPECT_EQ(m.L->TexteCircuitikz(2), QString());
    EXPECT_TRUE(m.L->Atracer());
    EXPECT_EQ(m.L->TexteCircuitikz(3), QStringLiteral(" (3,-2) -- (1,-2) -- (1,0) "));
    EXPECT_FALSE(m.L->Atracer());
    EXPECT_EQ(m.L->TexteCircuitikz(3), QString()); // already drawn

    // A component's piece that arrives on the wire's first node goes on through the wire.
    m.L->FaTracer = true;
    auto *Q = new TPiece({0, 0}, {{{-40, 0}, oNone}, {{40, 0}, oNone}});
    ListeObjets->Add(Q);
    Q->FIndexNoeud[1] = AjouteNoeud({-40, 0}, QStringLiteral("Q1"));
    Q->FIndexNoeud[2] = m.L->FIndexNoeud[1];
    Q->FaTracer = true;
    EXPECT_EQ(Q->TexteCircuitikz(1), QStringLiteral(" (-1,0) to[R]  (1,0) -- (1,-2) -- (3,-2) "));
}

TEST_F(LienSortie, MorceauCircuitikzUnNoeudOuAucun)
{
    Montage m = FilAvecRoute(*this, {0, 0}, {80, 0}, {{40, 0}});
    m.L->FaTracer = true;
    EXPECT_EQ(m.L->TexteCircuitikz(1), QString()); // nothing else on the node
    EXPECT_FALSE(m.L->Atracer());

    auto *R = new TPiece({0, 0}, {{{40, 0}, oNone}, {{120, 0}, oNone}});
    ListeObjets->Add(R);
    R->FIndexNoeud[1] = m.L->FIndexNoeud[1];
    R->FIndexNoeud[2] = AjouteNoeud({120, 0}, QStringLiteral("R2"));
    R->FaTracer = true;
    m.L->FaTracer = true;
    EXPECT_EQ(m.L->TexteCircuitikz(1), QStringLiteral(" (1,0) to[R]  (3,0) "));

    m.L->Nbornes = 0;
    m.L->FaTracer = true;
    EXPECT_EQ(m.L->TexteCircuitikz(1), QString());
    EXPECT_FALSE(m.L->Atracer());
    // No IEC text at all.
    m.L->FaTracer = true;
    m.L->Nbornes = 1;
    EXPECT_EQ(m.L->TexteIEC(1), QString());
    EXPECT_FALSE(m.L->Atracer());
}
