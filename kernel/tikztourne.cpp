#include "tikztourne.h"

#include "formatlatex.h"

int AngleTikz(const TObjet &e) { return 45 * AngleModulo8(e.Fangle); }

QString OptionsTournees(const QString &options, int a)
{
    if (a == 0)
        return options;
    const QString r = QStringLiteral(",rotate=") + QString::number(a);
    const int y = options.indexOf(QLatin1String(",yscale"));
    if (y < 0)
        return options + r;
    return options.left(y) + r + options.mid(y);
}

QString EtiquetteDroite(const QString &etiquette, int a, bool miroir)
{
    if (etiquette.isEmpty())
        return etiquette;
    QString t = etiquette;
    if (a != 0)
        t = QStringLiteral("\\rotatebox{") + QString::number(-a) + QStringLiteral("}{") + t + QLatin1Char('}');
    if (miroir)
        t = QStringLiteral("\\ctikzflipy{") + t + QLatin1Char('}');
    return t;
}

QString LeadTourne(const TObjet &e, indexBornes i, const QString &texteNoeud, const QString &ancre)
{
    const int k = AngleModulo8(e.Fangle);
    if (k == 0 || k == 4)
        return texteNoeud + QStringLiteral("-| (") + ancre + QLatin1Char(')');
    if (k == 2 || k == 6)
        return texteNoeud + QStringLiteral("|- (") + ancre + QLatin1Char(')');
    // Neither axis of the canvas follows the element: the wire comes to the terminal, then the
    // lead's corner is the anchor projected on the element's x axis through the terminal.
    const TPointF b = e.getBorne(i);
    const TPointF u = TPointF(b.x + e.PointRel(40, 0).x - e.FPointF.x, b.y + e.PointRel(40, 0).y - e.FPointF.y);
    const QString t = PointLatex(b);
    return texteNoeud + QStringLiteral("-- ") + t + QStringLiteral(" -- ($") + t + QStringLiteral("!(") + ancre +
           QStringLiteral(")!") + PointLatex(u) + QStringLiteral("$) -- (") + ancre + QLatin1Char(')');
}

QString BorneEnBiais(const TObjet &e, indexBornes i)
{
    return AngleModulo8(e.Fangle) % 2 == 1 ? PointLatex(e.getBorne(i)) : QString();
}

QString LeadTourneRetour(const TObjet &e, indexBornes i, const QString &ancre)
{
    const int k = AngleModulo8(e.Fangle);
    const QString a = QLatin1Char('(') + ancre + QLatin1Char(')');
    if (k == 0 || k == 4)
        return a + QStringLiteral(" |-");
    if (k == 2 || k == 6)
        return a + QStringLiteral(" -|");
    const TPointF b = e.getBorne(i);
    const TPointF u = TPointF(b.x + e.PointRel(40, 0).x - e.FPointF.x, b.y + e.PointRel(40, 0).y - e.FPointF.y);
    const QString t = PointLatex(b);
    return a + QStringLiteral(" -- ($") + t + QLatin1Char('!') + a + QLatin1Char('!') + PointLatex(u) +
           QStringLiteral("$) -- ") + t + QStringLiteral(" --");
}
