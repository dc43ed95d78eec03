/*
 * Tests the element base class through the TObjetTest double: rotated terminal geometry, grid
 * rounding, dragging and rotation, and nearest terminal and node search. It also covers terminal
 * and object naming with their shared counter, the LaTeX label offset, reading and writing an
 * element's section, copying, and drawing terminal dots on the recording canvas. The last test
 * drives getNomBorne and setNomObjet with a seeded sequence. It checks each answer against a plain
 * list-order model of the naming rule.
 */
#include "inifile.h"
#include "noyau_fixture.h"

#include <cmath>

using Objet = NoyauTest;

TEST_F(Objet, PointRelEveryAngleNegativeIncluded)
{
    // Fangle counts eighths of a turn with y growing downward. From (100,100), a point 40 ahead
    // goes to (140,100) at 0, (100,60) at 2 and (60,100) at 4. Negative angles wrap, so -2 acts as
    // 6 and -7 as 1. The diagonal offset is 40·√2/2 ≈ 28.28.
    const float c = static_cast<float>(std::sqrt(2.0) / 2);
    struct {
        int angle;
        float x, y;
    } cas[] = {{0, 140, 100}, {1, 100 + 40 * c, 100 - 40 * c}, {2, 100, 60}, {3, 100 - 40 * c, 100 - 40 * c},
               {4, 60, 100},  {5, 100 - 40 * c, 100 + 40 * c}, {6, 100, 140}, {7, 100 + 40 * c, 100 + 40 * c},
               {8, 140, 100}, {-2, 100, 140},                  {-7, 100 + 40 * c, 100 - 40 * c}};
    TObjetTest o;
    o.FPointF = TPointF(100, 100);
    for (auto k : cas) {
        o.Fangle = k.angle;
        const TPointF p = o.PointRel(40, 0);
        EXPECT_NEAR(p.x, k.x, 1e-4) << k.angle;
        EXPECT_NEAR(p.y, k.y, 1e-4) << k.angle;
    }
    o.Fangle = 1;
    EXPECT_NEAR(o.PointRel(40, 0).x, 128.28, 0.01);
    o.FPointF = TPointF(0, 0);
    o.Fangle = 2;
    EXPECT_EQ(o.PointRel(40, 0).x, 0.0f); // exact, no rounding residue
    o.Fangle = 0;
    EXPECT_EQ(o.PointRel(10, 20), TPointF(10, 20));
}

TEST(Arrondi, HalvesGoToEven)
{
    struct {
        float v, r;
    } cas[] = {{30, 40}, {50, 40}, {70, 80}, {10, 0}, {-10, 0}, {-30, -40}, {-50, -40}, {29.9f, 20}, {0, 0}};
    for (auto c : cas)
        EXPECT_EQ(Arrondi20(c.v), c.r) << c.v;
    // The zero rounded from -10 must carry no minus sign.
    EXPECT_FALSE(std::signbit(Arrondi20(-10)));
    // ArrondiGrille applies the same rule for any step: 15 and 25 over 10 are 1.5 and 2.5, and
    // both give 2, so 20.
    EXPECT_EQ(ArrondiGrille(15, 10), 20);
    EXPECT_EQ(ArrondiGrille(25, 10), 20);
}

TEST_F(Objet, SetPositionDeadZoneAndRotate)
{
    TObjetTest o;
    o.FPointF = TPointF(100, 100);
    o.SavePosition(50, 50);
    EXPECT_EQ(o.oldPoint(), TPointF(100, 100));
    // A pointer shift of exactly 2 pixels stays inside the dead zone, so the element does not
    // move. A shift of 2.01 is past it.
    o.SetPosition(52, 50);
    EXPECT_EQ(o.Point(), TPointF(100, 100));
    o.SetPosition(52.01f, 50);
    // The new point equals the pointer rounded to 20 with halves to even. 52.01/20 ≈ 2.6 gives 60,
    // and 50/20 = 2.5 gives 40.
    EXPECT_EQ(o.Point(), TPointF(60, 40));
    // Rotate adds two eighths, a quarter turn, and wraps into 0..7.
    const int suivants[8] = {2, 3, 4, 5, 6, 7, 0, 1};
    for (int a = 0; a < 8; ++a) {
        o.Fangle = a;
        o.Rotate();
        EXPECT_EQ(o.Fangle, suivants[a]);
    }
    // Angles read from a file may be any 32-bit value: no overflow on the way.
    const std::pair<int32_t, int32_t> extremes[] = {{-3, 7}, {INT32_MAX, 1}, {INT32_MAX - 1, 0}, {INT32_MIN, 2}};
    // The expected result is the true value plus 2, taken mod 8. INT32_MAX ≡ 7 gives 1,
    // INT32_MAX-1 ≡ 6 gives 0, INT32_MIN ≡ 0 gives 2, and -3 ≡ 5 gives 7.
    for (auto [avant, apres] : extremes) {
        o.Fangle = avant;
        o.Rotate();
        EXPECT_EQ(o.Fangle, apres) << avant;
    }
}

TEST_F(Objet, BorneProcheIsStrict)
{
    TObjetTest o; // terminals at (60,100) and (140,100)
    o.FPointF = TPointF(100, 100);
    float d = 20;
    // A distance of exactly 20 equals the bound d and does not count, so the result is 0 and d is
    // untouched. At 19.9, terminal 2 wins and d shrinks to the distance found.
    EXPECT_EQ(o.BorneProche(160, 100, d), 0);
    EXPECT_EQ(d, 20);
    EXPECT_EQ(o.BorneProche(159.9f, 100, d), 2);
    EXPECT_NEAR(d, 19.9, 1e-4);
    d = 20;
    // Equidistant: the lower terminal wins.
    o.FPointF = TPointF(0, 0);
    EXPECT_EQ(o.BorneProche(0, 0, d = 100), 1);
}

TEST_F(Objet, NoeudProcheMeasuresNodelessTerminalsAtOrigin)
{
    TObjetTest o;
    o.FPointF = TPointF(100, 100);
    float d = 20;
    // Nodeless terminals hold index 0, whose reserved node O sits at (0,0), so (5,5) is about 7.1
    // away and terminal 1 is returned. Once terminal 2 has its own node at (300,300), a point 1
    // away from it selects 2.
    EXPECT_EQ(o.NoeudProche(5, 5, d), 1);
    o.FIndexNoeud[2] = AjouteNoeud(TPointF(300, 300), "A");
    d = 20;
    EXPECT_EQ(o.NoeudProche(301, 300, d), 2);
}

TEST_F(Objet, StaleNodeIndexReadsAsReservedNode)
{
    TObjetTest o;
    // An index past the node list, a negative index, and a terminal number past the element's
    // terminals all read as node 0.
    o.FIndexNoeud[1] = 42;
    o.FIndexNoeud[2] = -3;
    EXPECT_EQ(o.getNoeud(1)->Fnom, "O");
    EXPECT_EQ(o.getNoeud(2)->Fnom, "O");
    EXPECT_EQ(o.getNoeud(9)->Fnom, "O");
}

TEST_F(Objet, NomBorneLengthensOnClashes)
{
    auto *a = ajoute(new TObjetTest);
    auto *b = ajoute(new TObjetTest);
    // The first element asked keeps R. The second clashes with it and appends the counter's 0,
    // which raises the counter to 1.
    a->Fnom = b->Fnom = "R";
    EXPECT_EQ(a->getNomBorne(), "R");
    EXPECT_EQ(b->getNomBorne(), "R0");
    EXPECT_EQ(b->getNomBorne(), "R0"); // kept from then on
    EXPECT_EQ(Compteurs[Un_dipole], 1);

    // R, then R3, then R34 when later elements hold those names.
    auto *c = ajoute(new TObjetTest);
    auto *d = ajoute(new TObjetTest);
    auto *e = ajoute(new TObjetTest);
    c->FnomBorne = "R";
    d->FnomBorne = "R3";
    // Trace: base R clashes with c, so the 3 is appended, giving R3. That clashes with d, so 4 is
    // appended, giving R34, and the counter ends at 5.
    Compteurs[Un_dipole] = 3;
    e->Fnom = "R";
    EXPECT_EQ(e->getNomBorne(), "R34");

    // A name of blanks only gives an empty base name, which clashes with every
    // element never asked and becomes a bare number.
    auto *f = ajoute(new TObjetTest);
    ajoute(new TObjetTest);
    f->Fnom = "  ";
    EXPECT_EQ(f->getNomBorne(), "5");
}

TEST_F(Objet, NomObjetReplacesTheNumber)
{
    auto *a = ajoute(new TObjetTest);
    auto *b = ajoute(new TObjetTest);
    auto *c = ajoute(new TObjetTest);
    // Each clash restarts from the given default rather than appending to the name so far. b gets
    // op0, and c, clashing with a's op, gets op1 from the same counter.
    a->setNomObjet("op");
    b->setNomObjet("op");
    EXPECT_EQ(b->FnomObjet, "op0");
    c->FnomObjet = "";
    c->setNomObjet("op");
    EXPECT_EQ(c->FnomObjet, "op1");
}

TEST_F(Objet, LabelOffsetLatex)
{
    TObjetTest o;
    const std::pair<int, const char *> cas[] = {{4, "labeloffset=-0.8"}, {-5, "labeloffset=1.0"},
                                                {0, "labeloffset=0.0"}, {-6, "labeloffset=1.2"}};
    // The offset is printed as minus the value over 5, with one decimal: 4 gives -0.8, -6 gives
    // 1.2, and 0 gives 0.0.
    for (auto [v, s] : cas) {
        o.LabelOffset = v;
        EXPECT_EQ(o.labelOffsetLatex(), s);
    }
}

TEST_F(Objet, HeaderRoundTripKeepsThePosition)
{
    TMemIniFile f("unused");
    TObjetTest o;
    o.FPointF = TPointF(120, -40);
    o.Fangle = 3;
    o.Fnom = "R=1k";
    o.EcritFichier(f, 7);
    // The section is the letter D followed by the index passed. Keys come in the order X, Y, A,
    // nom, and a blank line closes the section.
    EXPECT_EQ(f.Texte(), "[D7]\nX=120\nY=-40\nA=3\nnom=R=1k\n\n");

    // As stored, off any grid: a junction sits on 10 pixels, a centred dipole on 5.
    f.SetTexte("[D0]\nX=30\nY=-50\nA=$2\n[D1]\nX=12,5\nY=abc\n");
    TObjetTest r;
    r.LitFichier(f, "D0");
    EXPECT_EQ(r.Point(), TPointF(30, -50));
    EXPECT_EQ(r.Fangle, 2);
    TObjetTest s;
    s.FPointF = TPointF(60, 60);
    s.Fangle = 5;
    s.Fnom = "x";
    s.LitFichier(f, "d1");
    EXPECT_EQ(s.Point(), TPointF(12.5f, 60)); // unreadable y keeps its value
    // Keys missing from the section leave the angle and the name unchanged.
    EXPECT_EQ(s.Fangle, 5);
    EXPECT_EQ(s.Fnom, "x");

    // Coordinates beyond any canvas would put the element at infinity: unreadable.
    f.SetTexte("[D0]\nX=1e300\nY=-2e7\n");
    TObjetTest t;
    t.FPointF = TPointF(40, 60);
    t.LitFichier(f, "D0");
    // Both 1e300 and -2e7 are rejected, so the element keeps (40,60).
    EXPECT_EQ(t.Point(), TPointF(40, 60));
}

TEST_F(Objet, AssignCopiesAllButDragPoints)
{
    TObjetTest a, b;
    a.FPointF = TPointF(20, 40);
    a.FIndexNoeud[3] = 2;
    a.Fangle = 6;
    a.Fnom = "C";
    a.FnomBorne = "C1";
    a.FnomObjet = "c";
    a.LabelOffset = 3;
    a.FaTracer = true;
    a.SavePosition(5, 5);
    // The target's click point and saved drag point come out as (0,0), not the source's values.
    b.Assign(a);
    EXPECT_EQ(b.Point(), a.Point());
    EXPECT_EQ(b.FIndexNoeud[3], 2);
    EXPECT_EQ(b.Fangle, 6);
    EXPECT_EQ(b.Fnom, "C");
    EXPECT_EQ(b.FnomBorne, "C1");
    EXPECT_EQ(b.FnomObjet, "c");
    EXPECT_EQ(b.LabelOffset, 3);
    EXPECT_TRUE(b.FaTracer);
    EXPECT_EQ(b.PointClick(), TPointF(0, 0));
    EXPECT_EQ(b.oldPoint(), TPointF(0, 0));
}

TEST_F(Objet, AfficheSetsStateAndDotsTerminalsWithNodes)
{
    TObjetTest o;
    o.FPointF = TPointF(100, 100);
    o.FIndexNoeud[2] = AjouteNoeud(o.getBorne(2), "A");
    canvas.EpaisseurTrait = 4;
    canvas.StyleTrait = TStyleTrait::Tirets;
    // Only terminal 2 holds a node, so one dot is drawn: a filled 6-by-6 ellipse around (140,100).
    // Affiche also sets the line colour to the one given, the style back to solid, the font size
    // to 12 and filling off.
    o.Affiche(CouleurRouge);
    ASSERT_EQ(canvas.appels.size(), 1u);
    const auto &a = canvas.appels[0];
    EXPECT_EQ(a.op, "RemplitEllipse");
    EXPECT_EQ(a.valeurs, (std::vector<float>{137, 97, 143, 103}));
    EXPECT_EQ(a.remplissage, CouleurRouge);
    EXPECT_EQ(canvas.CouleurTrait, CouleurRouge);
    EXPECT_EQ(canvas.StyleTrait, TStyleTrait::Plein);
    EXPECT_EQ(canvas.TailleFonte, 12);
    EXPECT_FALSE(canvas.Remplissage);
}

// getNomBorne and setNomObjet find clashing names through an index: the names given must be
// those of the plain rule (each later element in list order holding the name as it then is
// changes it), in any order of calls, with names already held and elements added between.
TEST_F(Objet, IndexedNamesAnswerAsThePlainRule)
{
    // The names include ones that clash with generated names (R0, R1 against R plus a number), the
    // empty name, a non-ASCII letter, and R01.
    const QString noms[] = {"R", "R0", "R1", "C", "", "é", "R01"};
    uint32_t graine = 7;
    // A fixed linear congruential sequence seeded with 7 gives the same 2000 steps on each run.
    // Its value is shifted right by 8 before the modulo.
    auto hasard = [&graine](uint32_t n) {
        graine = graine * 1664525u + 1013904223u;
        return (graine >> 8) % n;
    };
    std::vector<TObjet *> e;
    std::vector<QString> bornes, objets; // the plain rule's view of the names
    int32_t compteur = 0;
    for (int i = 0; i < 2000; ++i) {
        // The first 20 steps only add elements. After that, about one step in ten adds another, so
        // answers are also checked against elements added between calls.
        if (e.size() < 20 || hasard(10) == 0) {
            e.push_back(ajoute(new TObjetTest));
            e.back()->Fnom = noms[hasard(7)];
            bornes.push_back(QString());
            objets.push_back(QString());
            continue;
        }
        const size_t k = hasard(static_cast<uint32_t>(e.size()));
        TObjet *o = e[k];
        if (hasard(2)) {
            // Model of getNomBorne: an element already named starts from its held name. Otherwise
            // the base is N for an empty name, or else NomValide of the name. Each other element
            // in list order holding the current name makes it append the next counter value.
            if (bornes[k].isEmpty())
                bornes[k] = o->Fnom.isEmpty() ? QStringLiteral("N") : NomValide(o->Fnom);
            for (size_t m = 0; m < e.size(); ++m)
                if (m != k && bornes[m] == bornes[k])
                    bornes[k] += QString::number(compteur++);
            ASSERT_EQ(o->getNomBorne(), bornes[k]) << i;
        } else {
            // Model of setNomObjet: every clash replaces the appended number, starting again from
            // the default. Only the first four names serve as defaults.
            const QString defaut = noms[hasard(4)];
            objets[k] = defaut;
            for (size_t m = 0; m < e.size(); ++m)
                if (m != k && objets[m] == objets[k])
                    objets[k] = defaut + QString::number(compteur++);
            o->setNomObjet(defaut);
            ASSERT_EQ(o->FnomObjet, objets[k]) << i;
        }
        // Both naming paths draw on Compteurs[Un_dipole], which must match the model's count after
        // every step.
        ASSERT_EQ(Compteurs[Un_dipole], compteur);
    }
}
