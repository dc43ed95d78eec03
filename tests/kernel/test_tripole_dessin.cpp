// Tripoles: screen symbols, on the recording canvas.
#include "noyau_fixture.h"
#include "dipole.h"
#include "quadripole.h"
#include "tripole.h"

#include <cmath>

#include <memory>

using TripoleDessin = NoyauTest;

namespace {
// A junction stand-in: one terminal whose node is its own.
class Jonction : public TObjetTest {
public:
    // A single-terminal object of kind Un_Carrefour placed at the given point.
    explicit Jonction(TPointF p) : TObjetTest(1, Un_Carrefour) { FPointF = p; }
    // Adds a node named N at the object's own point, so the test can hand that index to a tripole
    // terminal.
    void ChercheNoeuds() override { FIndexNoeud[1] = AjouteNoeud(FPointF, "N"); }
};

// Returns a raw pointer; each caller takes ownership through a unique_ptr or through ajoute.
TTripole *Tripole(gTripole m, TPointF p, int angle = 0)
{
    TTripole *t = TTripole::CreateSimple();
    t->Modele = m;
    t->FPointF = p;
    t->Fangle = angle;
    return t;
}
} // namespace

TEST_F(TripoleDessin, NandGateInBothDialectSizes)
{
    std::unique_ptr<TTripole> t(Tripole(tNAND, TPointF(200, 300)));
    t->Affiche(CouleurNoire);
    // Under CircuiTikZ the box is 80 wide and 40 high, drawn from the position to (280, 260); the
    // negation dot, of radius 4 and centred at (284, 280), sits just before the output terminal at
    // (290, 280).
    EXPECT_EQ(canvas.Lignes(), QStringList({"Rectangle 200 300 280 260", "Texte 235.2 270.4 244.8 289.6 \"&\"",
                                            "RemplitEllipse 280 276 288 284"}));
    EXPECT_EQ(canvas.De("Texte")[0].taille, 16);

    // Clearing the record leaves only the second drawing to compare.
    canvas.appels.clear();
    moteur = mPst;
    InitNoeuds();
    t->Affiche(CouleurNoire);
    // Under pst-circ the same gate is 60 by 80, and its dot moves to (264, 260), just before the
    // output at (270, 260).
    EXPECT_EQ(canvas.Lignes(), QStringList({"Rectangle 200 300 260 220", "Texte 225.2 250.4 234.8 269.6 \"&\"",
                                            "RemplitEllipse 260 256 268 264"}));
}

TEST_F(TripoleDessin, NandGateQuarterTurn)
{
    std::unique_ptr<TTripole> t(Tripole(tNAND, TPointF(200, 300), 2));
    t->Affiche(CouleurRouge);
    // A quarter turn puts the box from x 160 to 200 and from y 220 to 300, with the dot just past
    // its edge at (180, 216).
    EXPECT_EQ(canvas.Lignes(), QStringList({"Rectangle 200 300 160 220", "Texte 175.2 250.4 184.8 269.6 \"&\"",
                                            "RemplitEllipse 176 212 184 220"}));
    // The box is outlined in the given colour, and the symbol text and the dot are filled with it.
    for (const auto &a : canvas.appels)
        EXPECT_EQ(a.op == "Rectangle" ? a.trait : a.remplissage, CouleurRouge);
}

TEST_F(TripoleDessin, GateSymbols)
{
    // Indexed by m - tAND, in enumeration order from tAND to tXOR.
    const char *symboles[] = {"&", ">1", "&", ">1", "=1"};
    for (int m = tAND; m <= tXOR; ++m) {
        canvas.appels.clear();
        std::unique_ptr<TTripole> t(Tripole(gTripole(m), TPointF(0, 0)));
        t->Affiche(CouleurNoire);
        ASSERT_EQ(canvas.De("Texte").size(), 1u);
        EXPECT_EQ(canvas.De("Texte")[0].texte, symboles[m - tAND]);
        // Only NAND and NOR get the filled negation dot.
        EXPECT_EQ(canvas.De("RemplitEllipse").size(), (m == tNAND || m == tNOR) ? 1u : 0u);
    }
}

TEST_F(TripoleDessin, OpAmpMarks)
{
    std::unique_ptr<TTripole> t(Tripole(AO, TPointF(100, 100)));
    t->Affiche(CouleurNoire);
    auto textes = canvas.De("Texte");
    ASSERT_EQ(textes.size(), 2u);
    // Lower input first, then the upper one.
    EXPECT_EQ(textes[0].texte, "-");
    // The minus sign's text box is centred at y 120 and at x 100 - 80/3, a third of the 80 px
    // width left of the position.
    EXPECT_NEAR((textes[0].valeurs[1] + textes[0].valeurs[3]) / 2, 120, 1e-4);
    EXPECT_NEAR((textes[0].valeurs[0] + textes[0].valeurs[2]) / 2, 100 - 80.0 / 3, 1e-4);
    EXPECT_EQ(textes[1].texte, "+");
    // The op-amp's box spans 40 px on each side of the position across and 30 px above and below
    // it.
    EXPECT_EQ(canvas.De("Rectangle")[0].valeurs, (std::vector<float>{60, 70, 140, 130}));

    canvas.appels.clear();
    // Inversion swaps the two signs.
    t->inversion = true;
    t->Affiche(CouleurNoire);
    EXPECT_EQ(canvas.De("Texte")[0].texte, "+");
    EXPECT_EQ(canvas.De("Texte")[1].texte, "-");
}

TEST_F(TripoleDessin, TransistorNames)
{
    struct {
        gTripole m;
        gTransistor k;
        const char *nom;
    } cas[] = {{tpnp, tMos, "PMOS"}, {tnpn, tPhoto, "NPhoto"}, {tnpn, tBipolaire, "NPN"}, {tpnp, tigbt, "Pigbt"},
               {tnpn, tFet, "Nfet"}};
    for (auto c : cas) {
        canvas.appels.clear();
        std::unique_ptr<TTripole> t(Tripole(c.m, TPointF(100, 100)));
        t->ModeleTransistor = c.k;
        t->Affiche(CouleurNoire);
        // The label is N or P by the model, followed by the kind, centred on the position at size
        // 12 with each character 7.2 px wide, so "NPN" spans from 100 - 10.8 to 100 + 10.8.
        EXPECT_EQ(canvas.Lignes(), QStringList({"Rectangle 60 60 140 140", QString("Texte %1 92.8 %2 107.2 \"%3\"")
                                                                               .arg(100 - 3.6 * strlen(c.nom))
                                                                               .arg(100 + 3.6 * strlen(c.nom))
                                                                               .arg(c.nom)}));
        EXPECT_EQ(canvas.De("Texte")[0].taille, 12);
    }
}

TEST_F(TripoleDessin, SwitchBladeByPosition)
{
    struct {
        gDroiteGauche dg;
        const char *lame;
    } cas[] = {{aDroite, "Ligne 100 140 120 100"}, {aGauche, "Ligne 100 140 80 100"}, {aCentre, "Ligne 100 140 100 100"}};
    for (auto c : cas) {
        canvas.appels.clear();
        std::unique_ptr<TTripole> t(Tripole(tSwitch, TPointF(100, 100)));
        // The three terminal dots stay put; only the blade's free end moves, 20 px right, 20 px
        // left or straight up to the position's height.
        t->DroiteGauche = c.dg;
        t->Affiche(CouleurNoire);
        EXPECT_EQ(canvas.Lignes(), QStringList({"RemplitEllipse 77 97 83 103", "RemplitEllipse 117 97 123 103",
                                                "RemplitEllipse 96 136 104 144", c.lame}));
    }
}

TEST_F(TripoleDessin, MixerAndCirculatorLookTheSameTurned)
{
    for (int angle : {0, 2}) {
        canvas.appels.clear();
        // The circle of radius 20 is the same at both angles; the quarter turn only changes the
        // ends of the cross's diagonals, each 14 px from the centre.
        std::unique_ptr<TTripole> m(Tripole(tMixer, TPointF(100, 100), angle));
        m->Affiche(CouleurNoire);
        QStringList l = canvas.Lignes();
        ASSERT_EQ(l.size(), 3);
        EXPECT_EQ(l[0], "Ellipse 80 80 120 120");
        // The cross's two diagonals, in whichever order the turn gives them.
        QStringList croix = {l[1], l[2]};
        croix.sort();
        const QStringList attendu = angle == 0 ? QStringList{"Ligne 114 114 86 86", "Ligne 114 86 86 114"}
                                               : QStringList{"Ligne 114 86 86 114", "Ligne 86 86 114 114"};
        EXPECT_EQ(croix, attendu) << angle;

        canvas.appels.clear();
        std::unique_ptr<TTripole> c(Tripole(tCirculator, TPointF(100, 100), angle));
        c->Affiche(CouleurNoire);
        // The circulator's arc, of radius 10 and spanning 270 degrees, comes out the same at both
        // angles.
        EXPECT_EQ(canvas.Lignes(), QStringList({"Ellipse 80 80 120 120", "Arc 100 100 10 10 0 270"}));
    }
}

TEST_F(TripoleDessin, PotentiometerRecentresBetweenTwoJunctions)
{
    auto *j1 = ajoute(new Jonction(TPointF(100, 200)));
    auto *j2 = ajoute(new Jonction(TPointF(200, 240)));
    auto *p = ajoute(Tripole(tpotar, TPointF(160, 220)));
    p->Fnom = "P";
    for (TObjet *o : *ListeObjets)
        o->ChercheNoeuds();
    // Both resistor ends are put on the junctions' own nodes; Affiche then moves the position to
    // the junctions' midpoint across, (100 + 200) / 2 = 150, and keeps its y of 220.
    p->FIndexNoeud[1] = j1->FIndexNoeud[1];
    p->FIndexNoeud[2] = j2->FIndexNoeud[1];
    p->Affiche(CouleurNoire);
    EXPECT_EQ(p->Point(), TPointF(150, 220)); // not snapped
    // The 40 by 20 box is centred on the moved point.
    EXPECT_EQ(canvas.De("Rectangle")[0].valeurs, (std::vector<float>{130, 210, 170, 230}));
    // After the first three calls come the box's four sides, the wiper lead running 20 px down
    // from its lower side, and the name centred in the box.
    EXPECT_EQ(canvas.Lignes().mid(3),
              QStringList({"Ligne 130 210 130 230", "Ligne 170 210 170 230", "Ligne 130 230 170 230",
                           "Ligne 130 210 170 210", "Ligne 150 230 150 250", "Texte 146.4 212.8 153.6 227.2 \"P\""}));

    // One side only on a junction: it stays.
    p->FPointF = TPointF(160, 220);
    // Terminal 2 is now on a node that no junction holds.
    p->FIndexNoeud[2] = AjouteNoeud(TPointF(400, 400), "X");
    p->Affiche(CouleurNoire);
    EXPECT_EQ(p->Point(), TPointF(160, 220));
    // Free terminals never match a junction that has no node either.
    j1->FIndexNoeud[1] = j2->FIndexNoeud[1] = 0;
    p->FIndexNoeud[1] = p->FIndexNoeud[2] = 0;
    // Zero indices on both sides give no match, so the position stays at (160, 220).
    p->Affiche(CouleurNoire);
    EXPECT_EQ(p->Point(), TPointF(160, 220));
}

TEST_F(TripoleDessin, ModelOutsideTheEnumerationDrawsNoSymbol)
{
    std::unique_ptr<TTripole> t(Tripole(AO, TPointF(0, 0)));
    // Model 12 lies past the enumeration, and Affiche draws nothing for it.
    t->Modele = gTripole(12);
    t->Affiche(CouleurNoire);
    EXPECT_TRUE(canvas.appels.empty());
}

// Turned by 45 degrees, a symbol's box turns with it: two turned corners alone would span an
// upright box, flat or thin, across the symbol.
TEST_F(TripoleDessin, AskewBoxesTurnWithTheElement)
{
    // Every model of tripole, quadripole and dipole is placed at the same point.
    std::vector<std::unique_ptr<TObjet>> elements;
    for (int m = 0; m < NbModelesTripole; ++m)
        elements.emplace_back(Tripole(gTripole(m), TPointF(200, 300)));
    for (int m = 0; m < NbModelesQuadripole; ++m)
        elements.emplace_back(new TQuadripole(gQuadripole(m)));
    for (int m = 0; m < NbModelesDipole; ++m)
        elements.emplace_back(new TDipole(gDipole(m)));
    for (auto &e : elements) {
        e->FPointF = TPointF(200, 300);
        // The odd angles are the four askew turns of 45 degrees.
        for (int angle : {1, 3, 5, 7}) {
            e->Fangle = angle;
            canvas.appels.clear();
            e->Affiche(CouleurNoire);
            // An askew element must draw no axis-aligned Rectangle, only polygons.
            EXPECT_TRUE(canvas.De("Rectangle").empty()) << e->NomClasse().toStdString() << " angle " << angle;
            for (const auto &p : canvas.De("Polygone")) {
                // Boxes only: a closed triangle repeats its first point.
                if (p.valeurs.size() != 8 || (p.valeurs[0] == p.valeurs[6] && p.valeurs[1] == p.valeurs[7]))
                    continue;
                // A box: its sides meet at right angles and lie at 45 degrees.
                const float *v = p.valeurs.data();
                // u and w are two adjacent sides: a zero dot product shows a right angle, and
                // equal absolute components show a side at 45 degrees.
                const float ux = v[2] - v[0], uy = v[3] - v[1], wx = v[4] - v[2], wy = v[5] - v[3];
                EXPECT_NEAR(ux * wx + uy * wy, 0, 0.05);
                EXPECT_NEAR(std::fabs(ux), std::fabs(uy), 0.05);
            }
        }
    }
}
