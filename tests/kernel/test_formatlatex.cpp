#include "formatlatex.h"
#include "noyau_fixture.h"

TEST(CoordLatex, Values)
{
    const std::pair<float, const char *> cas[] = {
        {0, "0"},       {40, "1"},       {60, "1.5"},    {10, "0.25"},       {5, "0.13"},    {-5, "-0.13"},
        {-20, "-0.5"},  {4010, "100.3"}, {123456, "3086"}, {20, "0.5"},      {2, "0.05"},    {1, "0.03"},
        {-1, "-0.03"},  {-0.1f, "0"},    {4000, "100"},  {40000, "1000"},    {400, "10"},    {404, "10.1"},
        {-4010, "-100.3"}, {3999.6f, "99.99"}, {3999.9f, "100"}};
    for (auto [x, s] : cas)
        EXPECT_EQ(CoordLatex(x), s) << x;
}

TEST(CoordLatex, AlwaysAPointWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(CoordLatex(60), "1.5");
    QLocale::setDefault(QLocale::c());
}

TEST(PointLatex, RelativeToOriginYUp)
{
    OrigineLatex = TPointF(40, 200);
    EXPECT_EQ(PointLatex(TPointF(40, 200)), "(0,0)");
    EXPECT_EQ(PointLatex(TPointF(120, 140)), "(2,1.5)");
    EXPECT_EQ(PointLatex(TPointF(40, 330)), "(0,-3.25)");
    OrigineLatex = TPointF(0, 0);
}

TEST(TexteLatex, OptionsAndMath)
{
    QString o;
    AjouteOption(o, "a");
    EXPECT_EQ(o, "[a");
    AjouteOption(o, "b");
    EXPECT_EQ(o, "[a,b");
    EXPECT_EQ(TexteMath("R=10k"), "$R{=}10k$");
    EXPECT_EQ(TexteMath("a=b=c"), "$a{=}b=c$");
    EXPECT_EQ(TexteMath("V"), "$V$");
    EXPECT_EQ(TexteMath(""), "");
}

using Primitives = NoyauTest;

TEST_F(Primitives, StateEffects)
{
    canvas.EpaisseurTrait = 3;
    TraceArc(TPointF(10, 10), 5, 0, 90);
    EXPECT_EQ(canvas.EpaisseurTrait, 1);
    EXPECT_EQ(canvas.appels.back().valeurs, (std::vector<float>{10, 10, 5, 5, 0, 90}));

    canvas.EpaisseurTrait = 3;
    TraceCercle(TPointF(10, 10), false, 4);
    EXPECT_EQ(canvas.appels.back().op, "Ellipse");
    EXPECT_EQ(canvas.EpaisseurTrait, 1);
    EXPECT_FALSE(canvas.Remplissage);
    TraceCercle(TPointF(10, 10), true, 4);
    EXPECT_EQ(canvas.appels.back().op, "RemplitEllipse");
    EXPECT_TRUE(canvas.Remplissage);

    canvas.Remplissage = false;
    TraceRectangle(TPointF(50, 50), TPointF(10, 20));
    EXPECT_EQ(canvas.appels.back().op, "Rectangle");
    EXPECT_EQ(canvas.appels.back().valeurs, (std::vector<float>{50, 50, 10, 20}));

    canvas.FonteGrasse = false;
    TraceTexte(TPointF(100, 100), "ab"); // 2 × 0.6 × 12 wide, 1.2 × 12 high
    const auto &t = canvas.appels.back();
    EXPECT_EQ(t.op, "Texte");
    EXPECT_NEAR(t.valeurs[0], 100 - 7.2, 1e-4);
    EXPECT_NEAR(t.valeurs[1], 100 - 7.2, 1e-4);
    EXPECT_FALSE(t.droiteAGauche);
    EXPECT_TRUE(canvas.FonteGrasse);
    EXPECT_TRUE(canvas.Remplissage);
}

// A label's base direction is that of its first letter of a strong direction: punctuation,
// blanks and digits at its ends do not turn a Latin label round.
TEST_F(Primitives, TextDirectionFromItsFirstStrongLetter)
{
    const std::pair<const char *, bool> cas[] = {
        {"+15\\,V", false},         {"\\mbox{Filtre passe-bas}", false}, {"=1", false},
        {">1", false},                {"(R_1)", false},                     {"-V_{CC} ", false},
        {"12", false},                {"", false},                          {"V ولتاژ", false},
        {"ولتاژ", true},              {"-ولتاژ ورودی.", true},              {"(מתח)", true},
        {"12 ولت", true},             {"ولتاژ V", true}};
    for (auto [texte, rtl] : cas) {
        TraceTexte(TPointF(100, 100), QString::fromUtf8(texte));
        EXPECT_EQ(canvas.appels.back().droiteAGauche, rtl) << texte;
    }
}
