/*
 * Exercises TFrame, a dashed rectangle given by its two corners Debut and Fin, which act as its
 * two terminals while its own position stays at the origin. The tests cover drawing, LaTeX output,
 * hit testing of the corners, dragging a corner with snapping to a grid of 10, panning, saving and
 * reading its file section under several locales, and undoing drags. Cadre2 sets the corners
 * directly, Glisse replays the press, moves and release in that order, and Annule pops and
 * restores the newest undo record.
 */
#include "fabrique.h"
#include "frame.h"
#include "inifile.h"
#include "noyau_fixture.h"

using Cadre = NoyauTest;

// Sets both corners without any snapping and hands back the same pointer, so it can wrap
// ajoute(new TFrame) in one expression.
static TFrame *Cadre2(TFrame *f, TPointF debut, TPointF fin)
{
    f->Debut = debut;
    f->Fin = fin;
    return f;
}

TEST_F(Cadre, Construction)
{
    TFrame f;
    EXPECT_EQ(f.NomClasse(), "TFrame");
    EXPECT_EQ(f.Nbornes, 2);
    EXPECT_EQ(f.genreObjet(), Un_frame);
    EXPECT_EQ(f.Debut, TPointF(0, 0));
    EXPECT_EQ(f.Fin, TPointF(0, 0));
}

TEST_F(Cadre, DashedOutlineAndSolidHandles)
{
    TFrame f;
    Cadre2(&f, TPointF(10, 20), TPointF(110, 70));
    f.Affiche(CouleurRouge);
    // The outline is drawn first, from Debut to Fin. Then comes a handle 6 wide centred on each
    // corner: Debut (10,20) gives 7..13 by 17..23.
    EXPECT_EQ(canvas.Lignes(),
              QStringList({"Rectangle 10 20 110 70", "Rectangle 7 17 13 23", "Rectangle 107 67 113 73"}));
    ASSERT_EQ(canvas.appels.size(), 3u);
    EXPECT_EQ(canvas.appels[0].style, TStyleTrait::Tirets);
    EXPECT_EQ(canvas.appels[1].style, TStyleTrait::Plein);
    EXPECT_EQ(canvas.appels[2].style, TStyleTrait::Plein);
    // Every call, outline and handles alike, uses the colour passed to Affiche and leaves filling
    // off.
    for (const auto &a : canvas.appels) {
        EXPECT_EQ(a.trait, CouleurRouge);
        EXPECT_FALSE(a.remplissageActif);
    }
}

TEST_F(Cadre, LatexLines)
{
    // At 40 units per LaTeX unit with y pointing up, (40,-40) becomes (1,1) and (130,-80) becomes
    // (3.25,2). These are the coordinates expected in both outputs.
    TFrame *f = Cadre2(ajoute(new TFrame), TPointF(40, -40), TPointF(130, -80));
    f->ChercheNoeuds();
    EXPECT_EQ(f->Noeud(1), (*ListeNoeuds)[0]); // a frame gets no node
    f->EcritLatex();
    EXPECT_EQ(LignesLatex, QStringList("\\psframe[linestyle=dashed](1,1)(3.25,2)"));
    EXPECT_EQ(f->DessineCircuitikz(), "\\draw[dashed] (1,1) rectangle (3.25,2);"); // dashed as on screen
    // Atracer is false for a frame, and TexteIEC gives an empty string for its terminal.
    EXPECT_FALSE(f->Atracer());
    EXPECT_EQ(f->TexteIEC(1), "");
}

TEST_F(Cadre, HitTestsFindOnlyTheCorners)
{
    TFrame f;
    Cadre2(&f, TPointF(100, 100), TPointF(300, 200));
    f.FPointF = TPointF(0, 0);
    // Proche gives the distance to the nearer corner: (103,104) is 5 from Debut (100,100) by the
    // 3-4-5 triangle, and (290,200) is 10 from Fin.
    EXPECT_NEAR(f.Proche(103, 104), 5, 1e-5);
    EXPECT_NEAR(f.Proche(290, 200), 10, 1e-5);
    EXPECT_GT(f.Proche(200, 100), 20); // the middle of a side is not near
    // Far from both corners, the answer is capped at LargeurEcran.
    EXPECT_EQ(f.Proche(5000, 5000), LargeurEcran);

    float d = 20;
    EXPECT_EQ(f.BorneProche(120, 100, d), 0); // exactly 20: not strictly nearer
    // d is both input and output: a hit lowers it to the distance found, here 19. The return is 1
    // for Debut, 2 for Fin and 0 for none.
    EXPECT_EQ(f.BorneProche(119, 100, d), 1);
    EXPECT_EQ(d, 19);
    d = 500;
    EXPECT_EQ(f.BorneProche(200, 150, d), 1); // both within reach: the nearer wins, Fin only if strictly
    // The reach is reset to 500 inline. (299,200) is 1 from Fin and far more from Debut, so Fin
    // wins.
    EXPECT_EQ(f.BorneProche(299, 200, d = 500), 2);
    // The terminal found is the frame's position; the node search answers only near (0,0).
    EXPECT_EQ(f.Borne(2), TPointF(0, 0));
    d = 20;
    // With reach 20, (100,100) is Debut itself yet gets 0, while (3,4), 5 from the origin, gets 1.
    EXPECT_EQ(f.NoeudProche(100, 100, d), 0);
    EXPECT_EQ(f.NoeudProche(3, 4, d), 1);
}

TEST_F(Cadre, SetPositionMovesTheNearerCorner)
{
    TFrame f;
    Cadre2(&f, TPointF(0, 0), TPointF(100, 100));
    // SavePosition marks the press before any move, as a drag does.
    f.SavePosition(50, 50);
    f.SetPosition(50, 50); // equal distances along the axes, and no dead zone: Debut
    EXPECT_EQ(f.Debut, TPointF(50, 50));
    f.SetPosition(83, 77); // 60 + 54 from Debut, 17 + 23 from Fin
    EXPECT_EQ(f.Fin, TPointF(80, 80));
    f.SetPosition(25, 35); // halves go to the even multiple of 10
    EXPECT_EQ(f.Debut, TPointF(20, 40));
    // Moving corners never moves the frame's own position.
    EXPECT_EQ(f.Point(), TPointF(0, 0));
}

TEST_F(Cadre, OffsetMovesTheCornersOnly)
{
    TFrame f;
    Cadre2(&f, TPointF(1.5f, 2), TPointF(100, 100));
    // Offset shifts both corners by the same amount without snapping, so 1.5 - 10 stays -8.5.
    f.Offset(-10, 20);
    EXPECT_EQ(f.Debut, TPointF(-8.5f, 22));
    EXPECT_EQ(f.Fin, TPointF(90, 120));
    EXPECT_EQ(f.Point(), TPointF(0, 0));
}

TEST_F(Cadre, FileSection)
{
    // French writes commas, as XF=100,125 shows. Reading then happens under English, to show the
    // file does not depend on the reading locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    TMemIniFile F(dossier->filePath("schema.pst"));
    TFrame f;
    Cadre2(&f, TPointF(12.5f, -3.25f), TPointF(100.125f, 7.75f));
    f.EcritFichier(F, 7);
    // The common keys X, Y, A and nom come first, then the two corners.
    EXPECT_EQ(F.ReadSection("F7"), QStringList({"X", "Y", "A", "nom", "XD", "YD", "XF", "YF"}));
    EXPECT_EQ(F.ReadString("F7", "XF", ""), "100,125");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TFrame r;
    r.LitFichier(F, "F7");
    EXPECT_EQ(r.Debut, TPointF(12.5f, -3.25f)); // corners are not snapped
    EXPECT_EQ(r.Fin, TPointF(100.125f, 7.75f));

    // These sections are broken on purpose. F0 has no corner keys. F1 has text, a value beyond
    // float range and nan. F2 has an out-of-range corner value and an infinite one, plus a
    // position.
    F.SetTexte("[F0]\nX=0\nY=0\n[F1]\nXD=abc\nYD=7\nXF=1e300\nYF=nan\n[F2]\nX=30\nXD=-1e39\nYD=inf\n");
    const struct {
        const char *section;
        TPointF debut, fin, position;
    } cas[] = {
        {"F0", {0, 0}, {10, 10}, {0, 0}},
        {"F1", {0, 7}, {10, 10}, {0, 0}},
        {"F2", {0, 0}, {10, 10}, {30, 0}},
    };
    for (auto &c : cas) {
        TFrame l;
        // The corners are preset to 55 and 66, so the expected values show that missing or
        // unreadable corners fall back to (0,0) and (10,10) rather than keeping what was there.
        // Only F1's YD=7 and F2's X=30 are taken.
        Cadre2(&l, TPointF(55, 55), TPointF(66, 66));
        l.LitFichier(F, c.section);
        EXPECT_EQ(l.Debut, c.debut) << c.section;
        EXPECT_EQ(l.Fin, c.fin) << c.section;
        EXPECT_EQ(l.Point(), c.position) << c.section;
    }
}

// The main window's drag: press, moves, then on release the undo record and the last move.
static void Glisse(TFrame *f, TPointF appui, std::initializer_list<TPointF> pas, bool enregistre)
{
    // The press comes first, since SavePosition must precede the moves. On release the record is
    // pushed and the last move is then repeated. With no moves, the last point is the press
    // itself.
    f->SavePosition(appui.x, appui.y);
    TPointF dernier = appui;
    for (TPointF p : pas) {
        f->SetPosition(p.x, p.y);
        dernier = p;
    }
    if (enregistre)
        PileUndo->push(new Tsauvegarde(f, uMove));
    f->SetPosition(dernier.x, dernier.y);
}

static void Annule()
{
    // Takes ownership of the newest record so it is freed after Restaure. An empty stack fails the
    // test.
    std::unique_ptr<Tsauvegarde> s(PileUndo->pop());
    ASSERT_TRUE(s);
    s->Restaure();
}

TEST_F(Cadre, CornersReadBackUnderAPersianLocale)
{
    // The separator written there is U+066B.
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    TMemIniFile F(dossier->filePath("schema.pst"));
    TFrame f;
    Cadre2(&f, TPointF(12.5f, 30.25f), TPointF(200.75f, 100));
    // Written at position 0 under Persian, then reread from the raw bytes through a second file
    // object, so the U+066B separator has to parse back exactly.
    f.EcritFichier(F, 0);
    TFrame r;
    TMemIniFile relu(dossier->filePath("schema.pst"), F.Contenu());
    r.LitFichier(relu, "F0");
    EXPECT_EQ(r.Debut, TPointF(12.5f, 30.25f));
    EXPECT_EQ(r.Fin, TPointF(200.75f, 100));
}

TEST_F(Cadre, UndoingADragRestoresTheCorners)
{
    TFrame *f = Cadre2(ajoute(new TFrame), TPointF(13, 17), TPointF(301, 299));
    // Pressed near Debut (13,17); the last move to (62,58) snaps it to (60,60).
    Glisse(f, TPointF(15, 18), {{40, 40}, {62, 58}}, true);
    EXPECT_EQ(f->Debut, TPointF(60, 60));
    // Undo brings back the unsnapped corners from before the press.
    Annule();
    EXPECT_EQ(f->Debut, TPointF(13, 17));
    EXPECT_EQ(f->Fin, TPointF(301, 299));
    EXPECT_EQ(f->Point(), TPointF(0, 0));
    // Undo restores in place: the list still holds just the one frame.
    EXPECT_EQ(ListeObjets->count(), 1);
}

TEST_F(Cadre, EachDragIsUndoneToItsOwnStart)
{
    TFrame *f = Cadre2(ajoute(new TFrame), TPointF(13, 17), TPointF(301, 299));
    // A short drag (no record), then a long one pressed at the very same point.
    Glisse(f, TPointF(15, 18), {{25, 25}}, false);
    EXPECT_EQ(f->Debut, TPointF(20, 20));
    // Same press point, but this drag's record must start from (20,20), not from the first drag's
    // start. The second Annule shows this.
    Glisse(f, TPointF(15, 18), {{100, 100}}, true);
    // A pan, then a drag of the other corner whose release comes without any move.
    f->Offset(10, 0);
    EXPECT_EQ(f->Debut, TPointF(110, 100));
    // Pressed near Fin with no move, so the release alone pushes the record. The later SetPosition
    // then carries Fin to (400,400).
    Glisse(f, TPointF(310, 300), {}, true);
    f->SetPosition(400, 400);
    EXPECT_EQ(f->Fin, TPointF(400, 400));

    // Newest record first: it restores the corners as they stood after the pan.
    Annule();
    EXPECT_EQ(f->Debut, TPointF(110, 100));
    EXPECT_EQ(f->Fin, TPointF(311, 299));
    Annule();
    EXPECT_EQ(f->Debut, TPointF(20, 20));
    EXPECT_EQ(f->Fin, TPointF(301, 299));
}

TEST_F(Cadre, CopyOutsideADragTakesTheCurrentCorners)
{
    TFrame f;
    Cadre2(&f, TPointF(1, 2), TPointF(3, 4));
    f.Fangle = 2;
    // CreeSemblable gives a new object of the same class. Assign then copies the corners and
    // Fangle from the original.
    std::unique_ptr<TObjet> copie(CreeSemblable(f));
    ASSERT_NE(dynamic_cast<TFrame *>(copie.get()), nullptr);
    copie->Assign(f);
    auto *c = static_cast<TFrame *>(copie.get());
    EXPECT_EQ(c->Debut, TPointF(1, 2));
    EXPECT_EQ(c->Fin, TPointF(3, 4));
    EXPECT_EQ(c->Fangle, 2);
}
