#include "formatlatex.h"

#include "voltaker.h"

#include <charconv>
#include <cmath>

QString CoordLatex(float X)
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

QString TexteMath(const QString &S)
{
    if (S.isEmpty())
        return QString();
    // Already mathematics (or text with its own): another pair of dollars would end it.
    if (S.contains(QLatin1Char('$')))
        return S;
    QString s = S;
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
    for (QChar c : m)
        if (c == QLatin1Char(',') || c == QLatin1Char('[') || c == QLatin1Char(']'))
            return QLatin1Char('{') + m + QLatin1Char('}');
    return m;
}
