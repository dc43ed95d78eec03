/*
 * Checks the free text object: its construction values, how it is painted on screen, its pst-circ
 * and circuitikz lines, the node it takes at its point, and its file section and copies. Each test
 * uses the fixture's recording canvas and its list of LaTeX lines. A text must search its node
 * before it writes LaTeX, because the written line names that node.
 */
#include "carrefour.h"
#include "fabrique.h"
#include "inifile.h"
#include "noyau_fixture.h"
#include "textelibre.h"

using Texte = NoyauTest;

TEST_F(Texte, Construction)
{
    TTexte t("R=1");
    EXPECT_EQ(t.NomClasse(), "TTexte");
    EXPECT_EQ(t.Nbornes, 0);
    EXPECT_EQ(t.genreObjet(), Un_texte);
    EXPECT_EQ(t.Fnom, "R=1");
    EXPECT_EQ(t.CodeBorne(1), "T");
    EXPECT_EQ(TTexte().Fnom, "");
}

TEST_F(Texte, DrawnCentredAndNeverTurned)
{
    TTexte t("ab");
    t.FPointF = TPointF(100, 100);
    t.Fangle = 3;
    t.Affiche(CouleurRouge);
    // Painting sets the angle from 3 back to 0. The recorded box is 100 ± 7.2 on both axes.
    EXPECT_EQ(t.Fangle, 0);
    // 2 × 7.2 wide, 14.4 high in the recording metric.
    EXPECT_EQ(canvas.Lignes(), QStringList("Texte 92.8 92.8 107.2 107.2 \"ab\""));
    EXPECT_EQ(canvas.appels[0].remplissage, CouleurRouge); // text is painted in the fill colour
}

TEST_F(Texte, LatexLines)
{
    struct {
        const char *texte;
        int angle;
        const char *pst, *tikz;
    } cas[] = {
        // Centred on its point in both dialects.
        {"x", 0, "\\rput(T0){$x$}", "\\draw  (1,-1)  node[]{$x$};"},
        {"R=1=2", 0, "\\rput(T0){$R{=}1=2$}", "\\draw  (1,-1)  node[]{$R{=}1=2$};"},
        {"", 0, "\\rput(T0){}", "\\draw  (1,-1)  node[]{};"},
        // Only a file can leave an angle on a text that was never painted: the text never turns.
        {"y", 10, "\\rput(T0){$y$}", "\\draw  (1,-1)  node[]{$y$};"},
        {"y", -3, "\\rput(T0){$y$}", "\\draw  (1,-1)  node[]{$y$};"},
    };
    for (auto &c : cas) {
        // Nodes are reset for each case, so every text's own node is T0 again. The point (40,40)
        // is written for circuitikz as (1,-1): each coordinate divided by 40, with y negated.
        InitNoeuds();
        LignesLatex.clear();
        TTexte t(c.texte);
        t.FPointF = TPointF(40, 40);
        t.Fangle = c.angle;
        t.ChercheNoeuds();
        t.EcritLatex();
        EXPECT_EQ(LignesLatex, QStringList(c.pst));
        // The flag is set so that the circuitikz line gets written. Writing it clears the flag
        // again.
        t.FaTracer = true;
        EXPECT_EQ(t.DessineCircuitikz(), c.tikz);
        EXPECT_FALSE(t.Atracer());
    }
}

TEST_F(Texte, RotatedThenPaintedStillWritesRight)
{
    TTexte *t = ajoute(new TTexte("v"));
    // One Rotate takes the angle from 0 to 2. After painting, the pst line still carries no
    // rotation.
    t->Rotate();
    EXPECT_EQ(t->Fangle, 2);
    t->Affiche(CouleurNoire);
    t->ChercheNoeuds();
    t->EcritLatex();
    EXPECT_EQ(LignesLatex, QStringList("\\rput(T0){$v$}"));
}

TEST_F(Texte, SharesTheNodeItLiesOn)
{
    TCarrefour *n = ajoute(new TCarrefour);
    TTexte *t = ajoute(new TTexte("u"));
    TTexte *t2 = ajoute(new TTexte("w"));
    n->FPointF = t->FPointF = TPointF(80, 80);
    t2->FPointF = TPointF(120, 80);
    // The text lying on the junction's point takes that junction's node N0. The text elsewhere
    // gets its own node, numbered T1 after N0.
    for (TObjet *o : *ListeObjets)
        o->ChercheNoeuds();
    t->EcritLatex();
    t2->EcritLatex();
    EXPECT_EQ(LignesLatex, QStringList({"\\rput(N0){$u$}", "\\rput(T1){$w$}"}));
    // No terminal: never offered by the terminal or node searches.
    float d = 20;
    EXPECT_EQ(t->BorneProche(80, 80, d), 0);
    EXPECT_EQ(t->NoeudProche(80, 80, d), 0);
    EXPECT_EQ(d, 20);
    // From (83,84) to the text's point (80,80) the offsets are 3 and 4, so the distance is 5.
    EXPECT_EQ(t->Proche(83, 84), 5);
}

TEST_F(Texte, FileSectionAndCopies)
{
    TMemIniFile F(dossier->filePath("schema.pst"));
    TTexte t("Vs = 5 V");
    t.FPointF = TPointF(200, 60);
    t.EcritFichier(F, 4);
    // The section name is "A" followed by the index 4 passed to EcritFichier.
    EXPECT_EQ(F.ReadSections(), QStringList("A4"));
    EXPECT_EQ(F.ReadSection("A4"), QStringList({"X", "Y", "A", "nom"}));
    TTexte r;
    r.LitFichier(F, "A4");
    EXPECT_EQ(r.Fnom, "Vs = 5 V");
    EXPECT_EQ(r.Point(), TPointF(200, 60));

    // The copy is of the same class but starts with an empty label. Only Assign brings the text
    // over.
    std::unique_ptr<TObjet> copie(CreeSemblable(t));
    ASSERT_NE(dynamic_cast<TTexte *>(copie.get()), nullptr);
    EXPECT_EQ(copie->Fnom, "");
    copie->Assign(t);
    EXPECT_EQ(copie->Fnom, "Vs = 5 V");
}
