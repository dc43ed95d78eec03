#include "formatlatex.h"
#include "noyau_fixture.h"

#include <charconv>
#include <cmath>
#include <random>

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

namespace {
// The rounding CoordLatex is bound to, on the decimal expansion, written the long way.
QString CoordReference(float X)
{
    const long double v = static_cast<long double>(X) / 40.0L;
    const long double a = std::fabs(v);
    // At most four significant digits, at most two decimals.
    const int decimales = a < 100 ? 2 : (a < 1000 ? 1 : 0);

    // Round half away from zero on the decimal expansion (18 significant digits),
    // not on the binary value: 0.125 must give 0.13.
    // std::to_chars: the C library's printf would follow the process's LC_NUMERIC.
    char tampon[64];
    const char *fin = std::to_chars(tampon, tampon + sizeof tampon, a, std::chars_format::scientific, 17).ptr;
    QString chiffres;
    const char *p = tampon;
    for (; p < fin && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            chiffres += QLatin1Char(*p);
    int exposant = 0;
    if (p < fin) {
        const char *q = p + 1;
        if (q < fin && *q == '+')
            ++q; // from_chars takes no "+"
        std::from_chars(q, fin, exposant);
    }
    const int garde = exposant + 1 + decimales; // digits kept
    unsigned long long n = 0;
    if (a != 0 && garde >= 0) {
        for (int i = 0; i < garde; ++i)
            n = n * 10 + (i < chiffres.size() ? chiffres[i].digitValue() : 0);
        if (garde < chiffres.size() && chiffres[garde].digitValue() >= 5)
            ++n;
    }
    unsigned long long puissance = 1;
    for (int i = 0; i < decimales; ++i)
        puissance *= 10;
    QString texte = QString::number(n / puissance);
    if (decimales > 0)
        texte += QLatin1Char('.') + QString::number(n % puissance).rightJustified(decimales, QLatin1Char('0'));
    if (v < 0 && n != 0)
        texte.prepend(QLatin1Char('-'));

    if (texte.contains(QLatin1Char('.'))) {
        if (texte.endsWith(QLatin1Char('0')))
            texte.chop(1);
        if (texte.endsWith(QLatin1Char('0')))
            texte.chop(1);
        if (texte.endsWith(QLatin1Char('.')))
            texte.chop(1);
    }
    return texte;
}

} // namespace

// The room a body has is measured on the numbers written, without writing them; both come
// from the same digits as the decimal expansion rounds them.
TEST(CoordLatex, ValueAsWritten)
{
    std::vector<float> xs = {3999.6f, 3999.9f, -0.1f, 0.3f, 1e-3f, 39999.9f, 40019.99f, -4010.5f};
    for (int k = -20000; k <= 200000; ++k)
        xs.push_back(k / 4.0f);
    std::mt19937 alea(7);
    std::uniform_real_distribution<float> tirage(-50000, 50000);
    for (int k = 0; k < 20000; ++k)
        xs.push_back(tirage(alea));
    for (float x : xs) {
        ASSERT_EQ(CoordLatex(x), CoordReference(x)) << x;
        ASSERT_EQ(ValeurCoordLatex(x), CoordLatex(x).toDouble()) << x;
    }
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

// A label is LaTeX source: LaTeX stays as typed, what is not LaTeX syntax is made to print as typed.
TEST(TexteLatex, LabelsPrintAsTyped)
{
    const std::pair<const char *, const char *> cas[] = {
        // LaTeX, unchanged
        {"R_1", "$R_1$"},
        {"$V_{CC}$", "$V_{CC}$"},
        {"\\SI{3}{\\micro\\farad}", "$\\SI{3}{\\micro\\farad}$"},
        {"5\\% \\& \\#", "$5\\% \\& \\#$"},
        {"a\\\\b", "$a\\\\b$"},
        {"Filtre passe-bas", "$Filtre passe-bas$"},
        {"5\\$", "5\\$"},
        // a bare %, & or #, also after a line break "\\"
        {"50%", "$50\\%$"},
        {"A&B", "$A\\&B$"},
        {"#1", "$\\#1$"},
        {"a\\\\%", "$a\\\\\\%$"},
        // words holding letters that math cannot set, as text
        {"Entr\u00e9e", "$\\textnormal{Entr\u00e9e}$"},
        {"Tension d'entr\u00e9e", "$\\textnormal{Tension d'entr\u00e9e}$"},
        {"U_{entr\u00e9e}", "$U_{\\textnormal{entr\u00e9e}}$"},
        {"U_\u00e9t\u00e9", "$U_{\\textnormal{\u00e9}}\\textnormal{t\u00e9}$"},
        {"25 \u00b0C", "$25 \\textnormal{\u00b0C}$"},
        {"e\u0301", "$\\textnormal{\u00e9}$"},
        // signs that math names
        {"10 k\u03a9", "$10 k\\Omega$"},
        {"10 k\u2126", "$10 k\\Omega$"},
        {"3 \u00b5F", "$3 \\mu F$"},
        {"5 \u03bcs", "$5 \\mu s$"},
        {"\u00b15 V", "$\\pm5 V$"},
        {"3\u00d74", "$3\\times4$"},
        {"R=10 k\u03a9", "$R{=}10 k\\Omega$"},
        {"\\SI{10}{k\u03a9}", "$\\SI{10}{k\\Omega}$"},
        // the argument of a text command is text
        {"\\mbox{10 k\u03a9}", "$\\mbox{10 k$\\Omega$}$"},
        {"\\mbox{Entr\u00e9e} \u00e9", "$\\mbox{Entr\u00e9e} \\textnormal{\u00e9}$"},
        // a label holding its own math anywhere is text outside it
        {"R$_1$", "R$_1$"},
        {"$R_1$ = 10 k", "$R_1$ = 10 k"},
        {"R$_1$ \u00e9 50%", "R$_1$ \u00e9 50\\%"},
        {"$R_1$ = 10 k\u03a9", "$R_1$ = 10 k$\\Omega$"},
        {"R$_\u00e9$ \u00b0", "R$_{\\textnormal{\u00e9}}$ \u00b0"},
    };
    for (auto [e, s] : cas)
        EXPECT_EQ(TexteMath(QString::fromUtf8(e)), QString::fromUtf8(s)) << e;
}

TEST(TexteLatex, KeyValues)
{
    const std::pair<const char *, const char *> cas[] = {
        {"R=10k", "$R{=}10k$"},         {"R=4,7k", "{$R{=}4,7k$}"}, {"a:b", "$a{:}b$"},
        {"[R]", "{$[R]$}"},             {"$R_1$ = 10 k", "{$R_1$ = 10 k}"},
        {"$R_{a=b}$", "$R_{a=b}$"},     {"$\\{a\\}$ = 1", "{$\\{a\\}$ = 1}"}, {"+15\\,V", "{$+15\\,V$}"},
    };
    for (auto [e, s] : cas)
        EXPECT_EQ(ValeurCle(QString::fromUtf8(e)), QString::fromUtf8(s)) << e;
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
