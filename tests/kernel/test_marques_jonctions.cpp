// Which junctions the pictures mark: the lines counted at a node, whatever the list order,
// and one mark a node.
#include "carrefour.h"
#include "ecrivains.h"
#include "noyau_fixture.h"
#include "relie.h"

#include <algorithm>

using Marques = NoyauTest;

namespace {
// An arm: a resistor whose nearer terminal lies 1 cm from the centre (400, 400) along (ux, uy),
// `cote` px aside, wired to a junction there; its other terminal left free.
struct Bras {
    float ux, uy;
};
} // namespace

TEST_F(Marques, LinesMeetingAtAJunction)
{
    struct {
        const char *nom;
        std::vector<Bras> bras;
        float cote;
        int lignes;
    } cas[] = {
        {"T", {{-1, 0}, {1, 0}, {0, 1}}, 0, 3},
        {"cross", {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}, 0, 4},
        {"bend", {{-1, 0}, {0, 1}}, 0, 2},
        {"end", {{1, 0}}, 0, 1},
        {"alone", {}, 0, 0},
        // Each wire turning a corner: the lines are the wires' pieces.
        {"T bent", {{-1, 0}, {1, 0}, {0, 1}}, 20, 3},
        {"cross bent", {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}, 20, 4},
        // Two arms the same way: two wires over each other draw one line.
        {"two the same way", {{1, 0}, {1, 0}}, 0, 1},
    };
    for (const auto &c : cas)
        for (bool renverse : {false, true}) {
            EffaceObjets();
            std::vector<TObjet *> elements, fils;
            auto *centre = new TCarrefour;
            centre->FPointF = TPointF(400, 400);
            elements.push_back(centre);
            for (const Bras &b : c.bras) {
                auto *r = new TDipole(dR);
                r->Fangle = b.ux != 0 ? 0 : 2;
                const float demi = std::abs(r->getBorne(2).x - r->getBorne(1).x + r->getBorne(2).y - r->getBorne(1).y) / 2;
                r->FPointF = TPointF(400 + b.ux * (40 + demi) - b.uy * c.cote, 400 + b.uy * (40 + demi) + b.ux * c.cote);
                const int pres = std::hypot(r->getBorne(1).x - 400, r->getBorne(1).y - 400) <
                                         std::hypot(r->getBorne(2).x - 400, r->getBorne(2).y - 400)
                                     ? 1
                                     : 2;
                elements.push_back(r);
                auto *l = new Tlien;
                l->Debut = centre, l->BorneDebut = 1, l->Fin = r, l->BorneFin = pres;
                fils.push_back(l);
            }
            if (renverse) {
                std::reverse(elements.begin(), elements.end());
                std::reverse(fils.begin(), fils.end());
            }
            for (TObjet *o : elements)
                ListeObjets->Add(o);
            for (TObjet *o : fils)
                ListeObjets->Add(o);
            InitNoeuds();
            ChercheTousNoeuds();
            EXPECT_EQ(BranchesSur(centre->getNoeud(1)), c.lignes) << c.nom << (renverse ? " reversed" : "");
            const TPorteeParNoeud parNoeud; // the per-node lists count the same
            EXPECT_EQ(BranchesSur(centre->getNoeud(1)), c.lignes) << c.nom << (renverse ? " reversed" : "");
        }
}

// A wire that turns at a junction it does not end on (its corner falls on the junction's
// point) draws two lines from it, and so does one that passes over a junction; a ground on it
// one more.
TEST_F(Marques, LinesOfRoutesAndGroundsThroughTheNode)
{
    auto *j = Noeud(400, 400);
    auto *a = Noeud(300, 300);
    auto *b = Noeud(500, 400);
    Fil(a, 1, b, 1); // joins two nodes: its corner is at (300, 400), then it passes over j
    auto *c = Noeud(300, 400);
    auto *seule = Noeud(400, 300);
    InitNoeuds();
    ChercheTousNoeuds();
    EXPECT_EQ(BranchesSur(c->getNoeud(1)), 2);
    EXPECT_EQ(BranchesSur(j->getNoeud(1)), 2);
    EXPECT_EQ(BranchesSur(seule->getNoeud(1)), 0);
    Masse(400, 400);
    InitNoeuds();
    ChercheTousNoeuds();
    EXPECT_EQ(BranchesSur(j->getNoeud(1)), 3);
}

// Two junctions on one point make one mark, whatever their order; a connected one among them
// makes it a dot, as on the screen, where its disc covers the other's ring.
TEST_F(Marques, OneMarkANode)
{
    for (Tmoteur m : {mPst, mTikz, mIEC})
        for (bool ouverteDAbord : {false, true}) {
            EffaceObjets();
            auto *j1 = Noeud(400, 400);
            auto *j2 = Noeud(400, 400);
            (ouverteDAbord ? j1 : j2)->Fconnected = false;
            for (float dx : {-80.f, 80.f})
                Fil(j1, 1, Noeud(400 + dx, 400), 1);
            Fil(j2, 1, Noeud(400, 480), 1);
            moteur = m;
            InitNoeuds();
            ChercheTousNoeuds();
            EXPECT_EQ(EtatJonction(j1->getNoeud(1)), TEtatJonction::Connectee);
            const TPorteeParNoeud parNoeud;
            const QStringList marques = MarquesJonctions();
            ASSERT_EQ(marques.size(), 1) << m << marques.join('\n').toStdString();
            EXPECT_FALSE(marques[0].contains(QStringLiteral("ocirc")) || marques[0].contains(QStringLiteral("white")))
                << marques[0].toStdString();
        }
}
