/*
 * Tests `TDipole::Affiche` against the fixture's recording canvas. `dessine` clears the recorded
 * calls, draws in black and returns them as text lines such as "Ligne x1 y1 x2 y2", and `de` keeps
 * only the lines for one kind of call. The tests cover each model's shapes, the current and
 * voltage arrow heads and their inverse flags, turned symbols, the drawing engine chosen through
 * `moteur`, dots on terminals that have nodes, and how drawing moves a dipole whose terminals sit
 * on junctions.
 */
#include "carrefour.h"
#include "dipole.h"
#include "noyau_fixture.h"

#include <cmath>

namespace {
TCarrefour *Jonction(float x, float y)
{
    // The caller passes the junction to `ajoute`, which places it in the object list.
    auto *j = new TCarrefour();
    j->FPointF = TPointF(x, y);
    return j;
}

class DipoleDessin : public NoyauTest {
protected:
    TDipole *resistance()
    {
        // A resistor centred at (100,100) has its terminals at 80 and 120. The object is held by
        // `dipole` so it is freed at the end of the test.
        auto *d = new TDipole(dR);
        d->FPointF = TPointF(100, 100);
        dipole.reset(d);
        return d;
    }
    QStringList dessine(TDipole &d)
    {
        // Clearing first makes the returned lines those of this drawing only.
        canvas.appels.clear();
        d.Affiche(CouleurNoire);
        return canvas.Lignes();
    }
    // Lines of one kind of call only.
    QStringList de(const QString &op) const
    {
        // This reads the calls of the last drawing. Matching the name followed by a space picks
        // whole call names only.
        QStringList r;
        for (const QString &l : canvas.Lignes())
            if (l.startsWith(op + QLatin1Char(' ')))
                r << l;
        return r;
    }
    // Holds the dipole made by `resistance` or by a test, so that it is deleted when the test
    // ends.
    std::unique_ptr<TDipole> dipole;
};
} // namespace

TEST_F(DipoleDessin, ResistorBoxAndZigzag)
{
    TDipole *d = resistance();
    dessine(*d);
    // A box 40 by 20 from (80,90) to (120,110), closed by repeating its first point.
    EXPECT_EQ(de("Polygone"), QStringList{"Polygone 80 90 80 110 120 110 120 90 80 90"});
    // "R" measured 7.2 × 14.4 by the recording canvas, centred on the position.
    EXPECT_EQ(de("Texte"), QStringList{"Texte 96.4 92.8 103.6 107.2 \"R\""});
    EXPECT_TRUE(de("Ligne").isEmpty());

    d->zigzag = true;
    dessine(*d);
    EXPECT_TRUE(de("Polygone").isEmpty());
    // Seven segments run from terminal 1 at (80,100) to terminal 2 at (120,100), alternating
    // between y 90 and 110. The label moves 18 lower, below the zigzag.
    EXPECT_EQ(de("Ligne"), (QStringList{"Ligne 80 100 84 90", "Ligne 84 90 90 110", "Ligne 90 110 97 90",
                                        "Ligne 97 90 103 110", "Ligne 103 110 110 90", "Ligne 110 90 116 110",
                                        "Ligne 116 110 120 100"}));
    EXPECT_EQ(de("Texte"), QStringList{"Texte 96.4 110.8 103.6 125.2 \"R\""});
}

TEST_F(DipoleDessin, CurrentArrowHead)
{
    TDipole *d = resistance();
    d->courant = QStringLiteral("I");
    dessine(*d);
    // The head's tip is at 140, 20 past terminal 2, with its base at 150 spanning y 95 to 105. It
    // is filled first and then outlined with the same points.
    EXPECT_EQ(de("RemplitPolygone"), QStringList{"RemplitPolygone 140 100 150 105 150 95 140 100"});
    EXPECT_EQ(de("Polygone").last(), QStringLiteral("Polygone 140 100 150 105 150 95 140 100"));
    d->inverseCourant = true;
    dessine(*d);
    // `inverseCourant` mirrors the head to the terminal 1 side, with its tip at 60.
    EXPECT_EQ(de("RemplitPolygone"), QStringList{"RemplitPolygone 60 100 50 105 50 95 60 100"});
    // Symbols without a voltage arrow draw the current arrow at the same place, as the pictures do.
    for (gDipole m : {dAm, dVm, dSwitch, dDiode, dZener, dGTO, dLed, dinterC, dPhotoDiode, dVaricap, dLampe,
                      dFilter, dVCO, dAmpli, dMotor}) {
        d->Modele = m;
        d->inverseCourant = false;
        dessine(*d);
        EXPECT_EQ(de("RemplitPolygone"), QStringList{"RemplitPolygone 140 100 150 105 150 95 140 100"}) << m;
        d->inverseCourant = true;
        dessine(*d);
        EXPECT_EQ(de("RemplitPolygone"), QStringList{"RemplitPolygone 60 100 50 105 50 95 60 100"}) << m;
    }
    // None in any of the NOT gate's pictures.
    d->Modele = dNot;
    dessine(*d);
    EXPECT_TRUE(de("RemplitPolygone").isEmpty());
}

TEST_F(DipoleDessin, VoltageArrowFollowsBothInverseFlags)
{
    // As pst-circ draws it: the generator convention (inverseTension, or a source that pst-circ
    // draws with it: \Ucc, \Icc; not \battery nor \vac, which the variable source is) turns
    // the arrow, and so does the current's reversed convention, which pst-circ gets only with a
    // current label.
    TDipole *d = resistance();
    d->tension = QStringLiteral("U");
    // The voltage arrow runs 20 above the body. Its head tip sits at (80,80) toward terminal 1, or
    // at (120,80) toward terminal 2.
    const char *versBorne1 = "RemplitPolygone 80 80 90 75 90 85 80 80";
    const char *versBorne2 = "RemplitPolygone 120 80 110 75 110 85 120 80";
    // The head starts out pointing to terminal 2. It turns once for the generator convention
    // (`inverseTension`, a `dGT` that is not variable, or `dGC`, which together count only once),
    // once for a current label, and once more for `inverseCourant` when that label is present. For
    // example, `dR` with a current label and no flags points to terminal 1, while a non-variable
    // `dGT` with a label points to terminal 2.
    struct {
        gDipole modele;
        bool it, ic, courant;
        const char *tete;
        bool variable = false;
    } cas[] = {
        {dR, false, false, false, versBorne2}, {dR, true, false, false, versBorne1},
        {dR, false, true, false, versBorne2},  {dR, true, true, false, versBorne1},
        {dR, false, false, true, versBorne1},  {dR, true, false, true, versBorne2},
        {dR, false, true, true, versBorne2},   {dR, true, true, true, versBorne1},
        {dGT, false, false, false, versBorne1}, {dGT, true, false, false, versBorne1},
        {dGT, false, false, true, versBorne2},  {dGT, false, true, true, versBorne1},
        {dGT, false, false, false, versBorne2, true}, {dGT, true, false, false, versBorne1, true},
        {dGT, false, false, true, versBorne1, true},
        {dBat, false, false, false, versBorne2}, {dGTac, false, false, false, versBorne2},
        {dBat, true, false, false, versBorne1},  {dGC, false, false, true, versBorne2},
    };
    for (auto c : cas) {
        d->Modele = c.modele;
        d->variable = c.variable;
        d->inverseTension = c.it;
        d->inverseCourant = c.ic;
        d->courant = c.courant ? QStringLiteral("I") : QString();
        dessine(*d);
        EXPECT_EQ(de("RemplitPolygone").last(), QString::fromLatin1(c.tete))
            << c.modele << (c.variable ? " variable " : " ") << c.it << c.ic << c.courant;
    }
    d->Modele = dR;
    d->variable = false;
    d->inverseTension = d->inverseCourant = false;
    d->courant.clear();
    dessine(*d);
    // With no current label, only the voltage arrow's shaft is drawn as a line.
    EXPECT_EQ(de("Ligne"), QStringList{"Ligne 120 80 80 80"});
    // Current arrow first, then the voltage arrow.
    d->inverseTension = d->inverseCourant = false;
    d->courant = QStringLiteral("I");
    dessine(*d);
    EXPECT_EQ(de("RemplitPolygone"), (QStringList{"RemplitPolygone 140 100 150 105 150 95 140 100",
                                                  "RemplitPolygone 80 80 90 75 90 85 80 80"}));
    const auto remplis = canvas.De(QStringLiteral("RemplitPolygone"));
    // The first filled polygon must be drawn with filling switched on.
    EXPECT_TRUE(remplis.front().remplissageActif);
}

TEST_F(DipoleDessin, TurnedResistor)
{
    TDipole *d = resistance();
    d->Fangle = 2;
    d->tension = QStringLiteral("U");
    dessine(*d);
    // At angle 2 the box stands upright, spanning x 90 to 110 and y 80 to 120. The voltage arrow
    // moves to x = 80, with its head at the top.
    EXPECT_EQ(de("Polygone").first(), QStringLiteral("Polygone 90 120 110 120 110 80 90 80 90 120"));
    EXPECT_EQ(de("Ligne"), QStringList{"Ligne 80 80 80 120"});
    EXPECT_EQ(de("RemplitPolygone"), QStringList{"RemplitPolygone 80 80 75 90 85 90 80 80"});
}

TEST_F(DipoleDessin, InductorArcsAtQuarterTurnsOnly)
{
    auto *d = new TDipole(dL);
    dipole.reset(d);
    d->FPointF = TPointF(100, 100);
    struct {
        int angle;
        QStringList arcs;
    } cas[] = {
        {0, {"Arc 90 100 5 20 0 -180", "Arc 100 100 5 20 0 -180", "Arc 110 100 5 20 0 -180"}},
        {2, {"Arc 100 110 20 5 -90 -180", "Arc 100 100 20 5 -90 -180", "Arc 100 90 20 5 -90 -180"}},
        {4, {"Arc 110 100 5 20 -180 -180", "Arc 100 100 5 20 -180 -180", "Arc 90 100 5 20 -180 -180"}},
        {6, {"Arc 100 90 20 5 -270 -180", "Arc 100 100 20 5 -270 -180", "Arc 100 110 20 5 -270 -180"}},
        {1, {}},
        {3, {}},
        {5, {}},
        {7, {}},
    };
    for (const auto &c : cas) {
        d->Fangle = c.angle;
        dessine(*d);
        EXPECT_EQ(de("Arc"), c.arcs) << c.angle;
        EXPECT_EQ(de("Ligne").size(), 2) << c.angle; // the two lead stubs
        EXPECT_TRUE(de("Texte").isEmpty());
    }
    d->Fangle = 0;
    dessine(*d);
    // Each lead stub is 5 long, running inward from its terminal.
    EXPECT_EQ(de("Ligne"), (QStringList{"Ligne 80 100 85 100", "Ligne 120 100 115 100"}));
}

TEST_F(DipoleDessin, VoltageSourceHeadOnlyInPstCirc)
{
    for (gDipole m : {dGT, dGTac}) {
        TDipole d(m);
        d.FPointF = TPointF(100, 100);
        // `moteur` selects the engine the picture follows. CircuiTikZ draws a circle with a line
        // through it, IEC draws the line only, and only pst-circ adds a two-line head at terminal
        // 2.
        moteur = mTikz;
        dessine(d);
        EXPECT_EQ(de("Ellipse"), QStringList{"Ellipse 80 80 120 120"});
        EXPECT_EQ(de("Ligne"), QStringList{"Ligne 80 100 120 100"});
        moteur = mIEC;
        dessine(d);
        EXPECT_EQ(de("Ligne").size(), 1);
        moteur = mPst;
        dessine(d);
        EXPECT_EQ(de("Ligne"), (QStringList{"Ligne 80 100 120 100", "Ligne 120 100 110 105", "Ligne 120 100 110 95"}));
    }
}

TEST_F(DipoleDessin, SymbolTextsAndHiddenLabels)
{
    struct {
        gDipole m;
        QStringList textes;
    } cas[] = {
        {dGT, {}},        {dGC, {}},         {dBat, {}},       {dL, {}},           {dLampe, {}},
        {dGTac, {}},      {dAm, {"\"A\""}},  {dVm, {"\"V\""}}, {dMotor, {"\"Mcc\""}}, {dC, {"\"lbl\""}},
        {dSwitch, {"\"lbl\""}}, {dDiode, {"\"lbl\""}}, {dVCO, {"\"VCO\""}}, {dAmpli, {"\"Ampli\""}},
        {dNot, {"\"Not\""}},
    };
    for (const auto &c : cas) {
        TDipole d(c.m);
        d.Fnom = QStringLiteral("lbl");
        dessine(d);
        QStringList textes;
        for (const QString &l : de("Texte"))
            textes << l.section(QLatin1Char(' '), -1);
        EXPECT_EQ(textes, c.textes) << c.m;
    }
}

TEST_F(DipoleDessin, FilterBoxTexts)
{
    TDipole d(dFilter);
    d.FPointF = TPointF(100, 100);
    const char *textes[] = {"pBas", "pBande", "pHaut", "cBande"};
    for (int f = 0; f < NbFiltres; ++f) {
        d.filtre = static_cast<gFiltre>(f);
        dessine(d);
        ASSERT_EQ(de("Texte").size(), 1);
        EXPECT_TRUE(de("Texte").first().endsWith(QStringLiteral("\"%1\"").arg(QLatin1String(textes[f]))));
    }
    // The box and the four lines are checked after the last kind has been drawn.
    EXPECT_EQ(de("Rectangle"), QStringList{"Rectangle 80 90 120 110"});
    EXPECT_EQ(de("Ligne").size(), 4);
    // A kind outside the table prints the generic word "filtre".
    d.filtre = static_cast<gFiltre>(9);
    dessine(d);
    EXPECT_TRUE(de("Texte").first().endsWith(QStringLiteral("\"filtre\"")));
}

TEST_F(DipoleDessin, UnknownModelIsABoxMarkedWithAQuestionMark)
{
    // Model 24 lies past the table, so it is drawn as the same box as a filter, marked "?".
    TDipole d(static_cast<gDipole>(24));
    d.FPointF = TPointF(100, 100);
    dessine(d);
    EXPECT_EQ(de("Rectangle"), QStringList{"Rectangle 80 90 120 110"});
    EXPECT_TRUE(de("Texte").first().endsWith(QStringLiteral("\"?\"")));
}

TEST_F(DipoleDessin, DiodesAndNotGate)
{
    TDipole d(dZener);
    d.FPointF = TPointF(100, 100);
    dessine(d);
    // The Zener's triangle points to terminal 2, at 110, and its bar has bent ends.
    EXPECT_EQ(de("Polygone"), QStringList{"Polygone 110 100 90 110 90 90 110 100"});
    EXPECT_EQ(de("Ligne"), (QStringList{"Ligne 105 90 110 92", "Ligne 110 92 110 108", "Ligne 110 108 115 110"}));
    d.Modele = dLed;
    dessine(d);
    // The LED replaces the bent bar with a straight one and adds two short light lines.
    EXPECT_EQ(de("Ligne"), (QStringList{"Ligne 110 90 110 110", "Ligne 102 92 105 88", "Ligne 95 92 98 88"}));

    TDipole n(dNot);
    n.FPointF = TPointF(100, 100);
    dessine(n);
    EXPECT_EQ(de("Rectangle"), QStringList{"Rectangle 60 90 100 110"});
    // The NOT gate's box spans 60 to 100, with the output reaching 110 and the input lead reaching
    // terminal 1 at 30.
    EXPECT_EQ(de("Ligne"), (QStringList{"Ligne 100 100 110 100", "Ligne 100 103.33 110 100", "Ligne 60 100 30 100"}));
    EXPECT_EQ(de("Texte"), QStringList{"Texte 69.2 92.8 90.8 107.2 \"Not\""});
}

TEST_F(DipoleDessin, LampCrossEndsOnTheCircle)
{
    TDipole d(dLampe);
    d.FPointF = TPointF(100, 100);
    dessine(d);
    const auto lignes = canvas.De(QStringLiteral("Ligne"));
    ASSERT_EQ(lignes.size(), 2u);
    for (const auto &l : lignes)
        for (int k = 0; k < 4; k += 2)
            EXPECT_NEAR(std::hypot(l.valeurs[k] - 100.0, l.valeurs[k + 1] - 100.0), 20.0, 1e-4);
}

TEST_F(DipoleDessin, DotsOnTerminalsThatHaveNodes)
{
    TDipole *d = resistance();
    d->FIndexNoeud[2] = AjouteNoeud(d->getBorne(2), QStringLiteral("X"));
    dessine(*d);
    // Only terminal 2 has a node, so a single dot of radius 3 is centred on (120,100).
    EXPECT_EQ(de("RemplitEllipse"), QStringList{"RemplitEllipse 117 97 123 103"});
}

TEST_F(DipoleDessin, CentredBetweenTwoJunctions)
{
    // A resistor whose terminals lie exactly on two junctions keeps its position.
    auto *r = ajoute(new TDipole(dR));
    r->FPointF = TPointF(100, 100);
    ajoute(Jonction(80, 100));
    ajoute(Jonction(120, 100));
    // A NOT gate between two junctions keeps its terminals on them, although they lie unevenly
    // about its position.
    auto *n = ajoute(new TDipole(dNot));
    n->FPointF = TPointF(200, 200);
    ajoute(Jonction(130, 200));
    ajoute(Jonction(210, 200));
    // One junction only: no move.
    auto *c = ajoute(new TDipole(dC));
    c->FPointF = TPointF(300, 300);
    ajoute(Jonction(280, 300));

    // Nodes are rebuilt and each object registers its own before the terminals get indices by
    // hand.
    InitNoeuds();
    for (TObjet *o : *ListeObjets)
        o->ChercheNoeuds();
    // Terminals get their nodes from the wires in the editor; here by hand.
    for (TDipole *d : {r, n, c})
        for (int i = 1; i <= 2; ++i)
            d->FIndexNoeud[i] = AjouteNoeud(d->getBorne(i), QStringLiteral("T"));
    // It is drawing that moves a dipole between two junctions, so the positions are checked only
    // after `Affiche`.
    for (TObjet *o : *ListeObjets)
        o->Affiche(CouleurNoire);
    EXPECT_EQ(r->Point(), TPointF(100, 100));
    EXPECT_EQ(n->Point(), TPointF(200, 200));
    EXPECT_EQ(n->getBorne(1), TPointF(130, 200));
    EXPECT_EQ(n->getBorne(2), TPointF(210, 200));
    EXPECT_EQ(c->Point(), TPointF(300, 300));

    // A diagonal dipole between two junctions off its terminals is centred, not snapped.
    auto *d = ajoute(new TDipole(dR));
    d->FPointF = TPointF(400, 400);
    ajoute(Jonction(370, 410));
    ajoute(Jonction(425, 395));
    InitNoeuds();
    for (TObjet *o : *ListeObjets)
        o->ChercheNoeuds();
    d->FIndexNoeud[1] = AjouteNoeud(TPointF(370, 410), QStringLiteral("T"));
    d->FIndexNoeud[2] = AjouteNoeud(TPointF(425, 395), QStringLiteral("T"));
    d->Affiche(CouleurNoire);
    // The centre is halfway between the junctions: ((370+425)/2, (410+395)/2) = (397.5, 402.5),
    // with its fractional part kept.
    EXPECT_EQ(d->Point(), TPointF(397.5, 402.5));
}

TEST_F(DipoleDessin, TerminalsWithoutNodesNeverMatchAJunction)
{
    // Both the junction and the dipole would read the reserved node "O".
    auto *r = ajoute(new TDipole(dR));
    r->FPointF = TPointF(100, 100);
    ajoute(Jonction(0, 0));
    InitNoeuds();
    r->Affiche(CouleurNoire);
    EXPECT_EQ(r->Point(), TPointF(100, 100));
    // Nor do stale indices beyond the node list, such as a pasted copy's.
    r->FIndexNoeud[1] = 40;
    r->FIndexNoeud[2] = 41;
    r->Affiche(CouleurNoire);
    EXPECT_EQ(r->Point(), TPointF(100, 100));
}

TEST_F(DipoleDessin, EveryModelAtEveryAngleDraws)
{
    // This covers models up to 25, past the table, and angles from -1 to 9, past 0 to 7. Each must
    // record at least one call, and every call must use the black stroke.
    for (int m = 0; m <= 25; ++m)
        for (int a = -1; a <= 9; ++a) {
            TDipole d(static_cast<gDipole>(m));
            d.Fnom = QStringLiteral("x");
            d.tension = QStringLiteral("U");
            d.courant = QStringLiteral("I");
            d.zigzag = true;
            d.Fangle = a;
            dessine(d);
            EXPECT_FALSE(canvas.appels.empty());
            for (const auto &appel : canvas.appels)
                EXPECT_EQ(appel.trait, CouleurNoire);
        }
}
