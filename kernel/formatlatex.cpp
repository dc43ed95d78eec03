#include "formatlatex.h"

#include "voltaker.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <vector>

namespace {

// The digits CoordLatex keeps: |X| / 40 rounded half away from zero to `decimales` decimals
// (at most four significant digits, at most two decimals), as on its decimal expansion (0.125
// gives 0.13). |X| / 40 scaled to the decimals kept is exact in long double for two decimals and
// one (|X| × 2.5, |X| / 4), and correctly rounded for none: a float never lies close enough to a
// half of the last digit kept, short of on it, for the decimal expansion to round otherwise.
struct Chiffres {
    unsigned long long n = 0;
    int decimales = 0;
};
Chiffres ChiffresCoord(float X)
{
    const long double a = std::fabs(static_cast<long double>(X));
    Chiffres c;
    c.decimales = a < 4000 ? 2 : (a < 40000 ? 1 : 0);
    const long double echelle = c.decimales == 2 ? 100.0L : c.decimales == 1 ? 10.0L : 1.0L;
    const long double n = std::floor(a * echelle / 40.0L + 0.5L);
    // Beyond what any diagram reaches, and beyond what the digits can hold: no digits.
    c.n = n < 1e18L ? static_cast<unsigned long long>(n) : 0;
    return c;
}

} // namespace

QString CoordLatex(float X)
{
    const Chiffres c = ChiffresCoord(X);
    unsigned long long puissance = 1;
    for (int i = 0; i < c.decimales; ++i)
        puissance *= 10;
    // std::to_chars: the C library's printf would follow the process's LC_NUMERIC.
    char tampon[32];
    char *p = tampon;
    if (X < 0 && c.n != 0)
        *p++ = '-';
    p = std::to_chars(p, tampon + sizeof tampon, c.n / puissance).ptr;
    unsigned long long reste = c.n % puissance;
    int decimales = c.decimales;
    while (decimales > 0 && reste % 10 == 0)
        reste /= 10, --decimales, puissance /= 10;
    if (decimales > 0) {
        *p++ = '.';
        for (unsigned long long q = puissance / 10; q > 0; q /= 10)
            *p++ = static_cast<char>('0' + reste / q % 10);
    }
    return QString::fromLatin1(tampon, static_cast<int>(p - tampon));
}

double ValeurCoordLatex(float X)
{
    const Chiffres c = ChiffresCoord(X);
    // n / 10^decimales rounded once to a double, as reading the written text back gives it.
    const double v = static_cast<double>(c.n) / (c.decimales == 2 ? 100.0 : c.decimales == 1 ? 10.0 : 1.0);
    return X < 0 ? -v : v;
}

QString PointLatex(const TPointF &P)
{
    const float x = P.x - OrigineLatex.x;
    const float y = OrigineLatex.y - P.y;
    return QLatin1Char('(') + CoordLatex(x) + QLatin1Char(',') + CoordLatex(y) + QLatin1Char(')');
}

void AjouteOption(QString &Options, const QString &Option)
{
    if (Options.isEmpty())
        Options = QLatin1Char('[') + Option;
    else
        Options += QLatin1Char(',') + Option;
}

namespace {

// Signs that math mode has under a name. The default text fonts lack them (or set them from a
// font only present as bitmaps), so in text they get math of their own.
struct SigneMath {
    char16_t c;
    const char *nom;
};
constexpr SigneMath SignesMath[] = {
    {u'\u00B1', "\\pm"},          {u'\u00B5', "\\mu"},          {u'\u00D7', "\\times"},
    {u'\u0393', "\\Gamma"},       {u'\u0394', "\\Delta"},
    {u'\u0398', "\\Theta"},       {u'\u039B', "\\Lambda"},      {u'\u039E', "\\Xi"},
    {u'\u03A0', "\\Pi"},          {u'\u03A3', "\\Sigma"},       {u'\u03A5', "\\Upsilon"},
    {u'\u03A6', "\\Phi"},         {u'\u03A8', "\\Psi"},         {u'\u03A9', "\\Omega"},
    {u'\u03B1', "\\alpha"},       {u'\u03B2', "\\beta"},        {u'\u03B3', "\\gamma"},
    {u'\u03B4', "\\delta"},       {u'\u03B5', "\\varepsilon"},  {u'\u03B6', "\\zeta"},
    {u'\u03B7', "\\eta"},         {u'\u03B8', "\\theta"},       {u'\u03B9', "\\iota"},
    {u'\u03BA', "\\kappa"},       {u'\u03BB', "\\lambda"},      {u'\u03BC', "\\mu"},
    {u'\u03BD', "\\nu"},          {u'\u03BE', "\\xi"},          {u'\u03C0', "\\pi"},
    {u'\u03C1', "\\rho"},         {u'\u03C2', "\\varsigma"},    {u'\u03C3', "\\sigma"},
    {u'\u03C4', "\\tau"},         {u'\u03C5', "\\upsilon"},     {u'\u03C6', "\\varphi"},
    {u'\u03C7', "\\chi"},         {u'\u03C8', "\\psi"},         {u'\u03C9', "\\omega"},
    {u'\u03D1', "\\vartheta"},    {u'\u03D5', "\\phi"},         {u'\u03F5', "\\epsilon"},
};

const char *NomSigneMath(QChar c)
{
    for (const SigneMath &s : SignesMath)
        if (s.c == c.unicode())
            return s.nom;
    return nullptr;
}

bool LettreAscii(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// A character that math mode cannot set but text can (é, °…).
bool CaractereTexte(QChar c) { return c.unicode() > 127 && !NomSigneMath(c); }

bool DansMot(QChar c) { return LettreAscii(c) || c.isDigit() || CaractereTexte(c); }

// Commands whose argument is set as text, also inside math.
bool CommandeTexte(const QString &nom)
{
    static const QStringList noms = {"mbox",   "hbox",   "text",   "textnormal", "textrm", "textsf", "texttt",
                                     "textup", "textit", "textsl", "textsc",     "textbf", "textmd", "emph"};
    return noms.contains(nom);
}

// A label is LaTeX source: what is LaTeX stays, and the characters that are not LaTeX syntax
// are made so that they print as typed. A bare %, & or # is escaped; in math, a run of words
// that holds a letter such as é is set as text, and signs such as µ or Ω take their math names;
// in text, these signs get math of their own. The mode follows the label's own dollars and the
// groups of text commands. A label that needs none of this comes back unchanged.
QString TexteSource(const QString &S, bool math)
{
    bool autre = false;
    for (QChar c : S)
        if (c.unicode() > 127 || c == QLatin1Char('%') || c == QLatin1Char('&') || c == QLatin1Char('#'))
            autre = true;
    if (!autre)
        return S;
    // An accent typed apart from its letter joins it; the ohm sign becomes the Greek omega.
    const QString s = S.normalized(QString::NormalizationForm_C);
    const int n = s.size();
    QString r;
    std::vector<bool> groupes; // the mode outside each open brace
    bool argumentTexte = false;
    for (int i = 0; i < n;) {
        const QChar c = s[i];
        if (c == QLatin1Char('\\')) {
            int fin = i + 1;
            while (fin < n && LettreAscii(s[fin]))
                ++fin;
            if (fin == i + 1 && fin < n)
                ++fin; // \%, \$, \\…: already escaped
            argumentTexte = CommandeTexte(s.mid(i + 1, fin - i - 1));
            r += s.mid(i, fin - i);
            i = fin;
            continue;
        }
        if (c == QLatin1Char('{')) {
            groupes.push_back(math);
            if (argumentTexte)
                math = false;
        } else if (c == QLatin1Char('}') && !groupes.empty()) {
            math = groupes.back();
            groupes.pop_back();
        } else if (c == QLatin1Char('$')) {
            math = !math;
        }
        if (c != QLatin1Char(' '))
            argumentTexte = false;
        if (c == QLatin1Char('%') || c == QLatin1Char('&') || c == QLatin1Char('#')) {
            r += QLatin1Char('\\') + c;
            ++i;
            continue;
        }
        if (const char *nom = NomSigneMath(c)) {
            if (!math)
                r += QLatin1Char('$') + QLatin1String(nom) + QLatin1Char('$');
            else if (i + 1 < n && LettreAscii(s[i + 1]))
                r += QLatin1String(nom) + QLatin1Char(' '); // \mu F, not \muF
            else
                r += QLatin1String(nom);
            ++i;
            continue;
        }
        if (!math || !(LettreAscii(c) || CaractereTexte(c))) {
            r += c;
            ++i;
            continue;
        }
        // A sub- or superscript takes one character.
        if (r.endsWith(QLatin1Char('_')) || r.endsWith(QLatin1Char('^'))) {
            r += CaractereTexte(c) ? QStringLiteral("{\\textnormal{") + c + QStringLiteral("}}") : QString(c);
            ++i;
            continue;
        }
        // The run: words, with the blanks, apostrophes and hyphens between them.
        int fin = i + 1;
        for (int k = fin; k < n; ++k) {
            if (DansMot(s[k]))
                fin = k + 1;
            else if (s[k] != QLatin1Char(' ') && s[k] != QLatin1Char('\'') && s[k] != QLatin1Char('-'))
                break;
        }
        bool texte = false;
        for (int k = i; k < fin; ++k)
            texte = texte || CaractereTexte(s[k]);
        const QString mots = s.mid(i, fin - i);
        r += texte ? QStringLiteral("\\textnormal{") + mots + QLatin1Char('}') : mots;
        i = fin;
    }
    return r;
}

} // namespace

QString TexteMath(const QString &S)
{
    if (S.isEmpty())
        return QString();
    // Already mathematics (or text with its own): another pair of dollars would end it.
    if (S.contains(QLatin1Char('$')))
        return TexteSource(S, false);
    QString s = TexteSource(S, true);
    const int egal = s.indexOf(QLatin1Char('='));
    if (egal >= 0)
        s.replace(egal, 1, QStringLiteral("{=}"));
    return QLatin1Char('$') + s + QLatin1Char('$');
}

QString ValeurCle(const QString &S)
{
    QString m = TexteMath(S);
    // TikZ's info keys take "angle:" from the value whatever braces surround it, not from a group
    // inside it.
    m.replace(QLatin1Char(':'), QStringLiteral("{:}"));
    // An "=" outside braces (a label with its own dollars) would end the value there.
    const QString coupent = QStringLiteral(",[]");
    int profondeur = 0;
    bool egal = false;
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (coupent.contains(c))
            return QLatin1Char('{') + m + QLatin1Char('}');
        if (c == QLatin1Char('\\') && i + 1 < m.size() && !coupent.contains(m[i + 1]))
            ++i; // \{ \} \= are neither braces nor an equals sign
        else if (c == QLatin1Char('{'))
            ++profondeur;
        else if (c == QLatin1Char('}'))
            --profondeur;
        else if (c == QLatin1Char('='))
            egal = egal || profondeur == 0;
    }
    if (egal)
        return QLatin1Char('{') + m + QLatin1Char('}');
    return m;
}
