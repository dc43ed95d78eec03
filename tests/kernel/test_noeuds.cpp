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
    for (const auto &c : cas)
        EXPECT_EQ(NomNoeudLatex(c.nom, c.texte), c.attendu) << c.nom;
}
