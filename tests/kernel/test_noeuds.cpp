#include "formatlatex.h"
#include "noyau_fixture.h"

using Noeuds = NoyauTest;

TEST_F(Noeuds, AjouteNoeudFindsOrMakes)
{
    EXPECT_EQ(AjouteNoeud(TPointF(40, 60), "R1"), 1);
    EXPECT_EQ(AjouteNoeud(TPointF(40, 60), "C2"), 1);
    EXPECT_EQ((*ListeNoeuds)[1]->Fnom, "R1");
    EXPECT_EQ(AjouteNoeud(TPointF(0, 0), "Z"), 2); // the reserved node is never matched
    // Within the relative tolerance, not beyond it.
    EXPECT_EQ(AjouteNoeud(TPointF(40.00001f, 60), "X"), 1);
    EXPECT_EQ(AjouteNoeud(TPointF(40.01f, 60), "X"), 3);
}

TEST_F(Noeuds, ClashingNamesGetAUniqueSuffix)
{
    EXPECT_EQ(AjouteNoeud(TPointF(40, 0), "R1"), 1);
    EXPECT_EQ(AjouteNoeud(TPointF(80, 0), "R1"), 2);
    EXPECT_EQ(AjouteNoeud(TPointF(120, 0), "R1"), 3);
    EXPECT_EQ((*ListeNoeuds)[2]->Fnom, "R1x1");
    EXPECT_EQ((*ListeNoeuds)[3]->Fnom, "R1x2");
    AjouteNoeud(TPointF(160, 0), "O"); // the reserved node is never written: no clash
    EXPECT_EQ((*ListeNoeuds)[4]->Fnom, "O");
}

TEST_F(Noeuds, NodeTexts)
{
    TNoeud n(TPointF(80, -60), "V1");
    EXPECT_EQ(n.TexteCircuitikz(), " (2,1.5) ");
    EXPECT_EQ(n.TexteIEC(), " (2,1.5) ");
    n.declare = true;
    EXPECT_EQ(n.TexteCircuitikz(), " (V1) ");
    EXPECT_EQ(n.TexteIEC(), " (2,1.5) ");
    n.EcritLatex();
    ASSERT_EQ(LignesLatex.size(), 1);
    EXPECT_EQ(LignesLatex[0], "\\pnode (2,1.5) {V1}");
}

// An element that gives one piece per terminal and then stops.
class TChaine : public TObjetTest {
public:
    QString TexteCircuitikz(int j) override
    {
        FaTracer = false;
        return QString("piece%1").arg(j);
    }
};

TEST_F(Noeuds, PathContinuation)
{
    const int n = AjouteNoeud(TPointF(40, 0), "A");
    TNoeud *noeud = (*ListeNoeuds)[n];
    QString s;
    AjouteTexteNoeudTikz(noeud, s);
    EXPECT_EQ(s, ""); // a node alone never makes a path
    s = "x";
    AjouteTexteNoeudTikz(noeud, s);
    EXPECT_EQ(s, "x (1,0) ");

    auto *e = ajoute(new TChaine);
    e->FIndexNoeud[2] = n;
    e->FaTracer = true;
    s = "x";
    AjouteTexteNoeudTikz(noeud, s);
    EXPECT_EQ(s, "xpiece2");
    EXPECT_FALSE(e->Atracer());
    s = "x";
    AjouteTexteNoeudIEC(noeud, s);
    EXPECT_EQ(s, "x (1,0) ");
}

TEST_F(Noeuds, IndexObjetAndNomValide)
{
    TObjetTest *o[4];
    for (auto &p : o)
        p = ajoute(new TObjetTest);
    EXPECT_EQ(IndexObjet(o[3]), 3);
    TObjetTest dehors;
    EXPECT_EQ(IndexObjet(&dehors), 0);
    EXPECT_EQ(NomValide(QString::fromUtf8("R 1é")), "R1");
    EXPECT_EQ(NomValide(""), "");
}

TEST_F(Noeuds, ListsThrowOutOfRangeAndOwnership)
{
    EXPECT_THROW((*ListeNoeuds)[1], std::out_of_range);
    EXPECT_THROW((*ListeNoeuds)[-1], std::out_of_range);
    EXPECT_THROW((*ListeObjets)[0], std::out_of_range);
    EXPECT_THROW(ListeObjets->Delete(0), std::out_of_range);
    const int avant = TObjetTest::vivants;
    auto *o = ajoute(new TObjetTest);
    ListeObjets->Clear(); // frees nothing
    EXPECT_EQ(TObjetTest::vivants, avant + 1);
    delete o;
}

TEST(NomNoeudLatex, KeepsWhatPstCircAccepts)
{
    const struct {
        const char *nom;
        bool texte;
        const char *attendu;
    } cas[] = {{"R1", false, "R1"},       {"R_{1}", false, "R_1"}, {"R_{1}", true, "R1"}, {"\\Omega", false, "Omega"},
               {"2G", false, "N2G"},      {"", false, "N"},        {"{}", false, "N"},    {"a/b#c%d,e", false, "abcde"},
               {"V=1.5", false, "V=1.5"}, {"x^2", true, "x2"}};
    const Tmoteur avant = moteur;
    moteur = mPst;
    for (const auto &c : cas)
        EXPECT_EQ(NomNoeudLatex(c.nom, c.texte), c.attendu) << c.nom;
    // TikZ reads "." as an anchor and ":" as a polar coordinate.
    moteur = mTikz;
    EXPECT_EQ(NomNoeudLatex("V=1.5"), "V=15");
    EXPECT_EQ(NomNoeudLatex("R:1"), "R1");
    moteur = mIEC;
    EXPECT_EQ(NomNoeudLatex("4.7k"), "N47k");
    moteur = avant;
}

// Nodes are found through an index by position and by name: the answers must be those of
// the plain rule (the first node in list order within the tolerance; a clashing name takes
// the first free suffix), whatever the positions and names, across node resets.
TEST_F(Noeuds, IndexedSearchAnswersAsThePlainRule)
{
    struct Modele {
        std::vector<std::pair<TPointF, QString>> noeuds{{TPointF(0, 0), "O"}};
        int ajoute(TPointF P, const QString &Nom)
        {
            for (size_t i = 1; i < noeuds.size(); ++i)
                if (MemePosition(noeuds[i].first, P))
                    return static_cast<int>(i);
            auto pris = [&](const QString &n) {
                for (size_t i = 1; i < noeuds.size(); ++i)
                    if (noeuds[i].second == n)
                        return true;
                return false;
            };
            QString nom = Nom;
            for (int k = 1; pris(nom); ++k)
                nom = Nom + QLatin1Char('x') + QString::number(k);
            noeuds.push_back({P, nom});
            return static_cast<int>(noeuds.size() - 1);
        }
    };
    const float bases[] = {0.f, -0.f, 40.f, -40.f, 1e-3f, 123456.7f, -9999999.f, 3e-39f};
    const QString noms[] = {"N", "Nx1", "R1", "N1", "Nx2", "O"};
    uint32_t graine = 12345;
    auto hasard = [&graine](uint32_t n) {
        graine = graine * 1664525u + 1013904223u;
        return (graine >> 8) % n;
    };
    for (int tour = 0; tour < 3; ++tour) {
        InitNoeuds();
        Modele m;
        for (int i = 0; i < 3000; ++i) {
            // Near-equal coordinates: a few float steps apart, or a relative 1e-6 apart.
            auto coord = [&] {
                float v = bases[hasard(8)];
                switch (hasard(4)) {
                case 0: break;
                case 1: v = std::nextafter(v, hasard(2) ? 1e30f : -1e30f); break;
                case 2: v *= 1.0f + (static_cast<float>(hasard(41)) - 20) * 1e-7f; break;
                default: v += static_cast<float>(hasard(5)) * 20; break;
                }
                return v;
            };
            const TPointF P(coord(), coord());
            const QString nom = noms[hasard(6)];
            const int attendu = m.ajoute(P, nom);
            ASSERT_EQ(AjouteNoeud(P, nom), attendu) << i;
            ASSERT_EQ((*ListeNoeuds)[attendu]->Fnom, m.noeuds[attendu].second) << i;
        }
        ASSERT_EQ(ListeNoeuds->count(), static_cast<int>(m.noeuds.size()));
    }
}

// Element positions come from an index once searches repeat; it follows every change.
TEST_F(Noeuds, IndexOfFollowsAddsRemovalsAndDuplicates)
{
    TListObjet l;
    std::vector<std::unique_ptr<TObjet>> e;
    for (int i = 0; i < 50; ++i) {
        e.push_back(std::unique_ptr<TObjet>(new TObjetTest));
        l.Add(e.back().get());
    }
    for (int tour = 0; tour < 3; ++tour)
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(l.IndexOf(e[i].get()), i);
    l.Add(e[3].get()); // a second occurrence: the first one counts
    EXPECT_EQ(l.IndexOf(e[3].get()), 3);
    EXPECT_EQ(l.Remove(e[10].get()), 10);
    for (int tour = 0; tour < 3; ++tour) {
        EXPECT_EQ(l.IndexOf(e[10].get()), -1);
        EXPECT_EQ(l.IndexOf(e[11].get()), 10);
        EXPECT_EQ(l.IndexOf(e[49].get()), 48);
    }
    EXPECT_EQ(l.Remove(e[3].get()), 3);
    EXPECT_EQ(l.IndexOf(e[3].get()), 48); // the later occurrence, now last
    l.Clear();
    EXPECT_EQ(l.IndexOf(e[0].get()), -1);
}
