/*
 * Builds the TikZ and pst-circ text for elements turned in 45-degree steps, the step being
 * AngleModulo8 of Fangle. Even steps keep the element on the canvas axes, so leads use TikZ's -|
 * and |- corners. Odd steps lie askew, so leads pass through the terminal and a projection onto
 * the element's own x axis. DansRepere undoes the turn, so the side tests and pst-circ's local
 * node coordinates work in the element's own frame.
 */
#include "tikztourne.h"

#include "formatlatex.h"
#include "noeuds.h"
#include "voltaker.h"

#include <QStringList>

#include <cmath>

int AngleTikz(const TObjet &e) { return 45 * AngleModulo8(e.Fangle); }

QString OptionsTournees(const QString &options, int a)
{
    if (a == 0)
        return options;
    // For a of 90 and "coupler,yscale=1.1" this gives "coupler,rotate=90,yscale=1.1"; without
    // ",yscale" the rotation goes last.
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
    // With a of 90 and miroir, "X" becomes "\ctikzflipy{\rotatebox{-90}{X}}": the turn is undone
    // inside and the flip is outside.
    if (a != 0)
        t = QStringLiteral("\\rotatebox{") + QString::number(-a) + QStringLiteral("}{") + t + QLatin1Char('}');
    if (miroir)
        t = QStringLiteral("\\ctikzflipy{") + t + QLatin1Char('}');
    return t;
}

QString EtiquetteHorsForme(const QString &nom, const QString &options, const QString &etiquette, bool dessous)
{
    if (etiquette.isEmpty())
        return etiquette;
    // Everything from the first comma on is copied, so "fourport,rotate=90,yscale=1.1" passes
    // ",rotate=90,yscale=1.1" to the text node; a bare shape name passes nothing.
    const int virgule = options.indexOf(QLatin1Char(','));
    const QString cote = dessous ? QStringLiteral(".south) node[anchor=north") : QStringLiteral(".north) node[anchor=south");
    return QStringLiteral(" (") + nom + cote + (virgule < 0 ? QString() : options.mid(virgule)) + QStringLiteral("]{") +
           etiquette + QLatin1Char('}');
}

QString LeadTourne(const TObjet &e, indexBornes i, const QString &texteNoeud, const QString &ancre, float centre)
{
    const int k = AngleModulo8(e.Fangle);
    if (k % 2 == 0) {
        // t and n are the terminal's and the node's x in the element's frame. With the terminal at
        // -40, centre 0 and the node at -20, the product is 20 × 40 = 800 > 0.25, so the path goes
        // through the terminal. A node at -60 gives -800 and goes straight to the corner, and a
        // node on the terminal gives 0.
        const float t = DansRepereDe(e, e.getBorne(i)).x, n = DansRepereDe(e, e.getNoeud(i)->FPointF).x;
        const QString debut = (n - t) * (centre - t) > 0.25f
                                  ? texteNoeud + QStringLiteral("-- ") + PointLatex(e.getBorne(i)) + QLatin1Char(' ')
                                  : texteNoeud;
        // Steps 0 and 4 lay the element along the canvas x axis, so the lead runs horizontally
        // before turning (-|); steps 2 and 6 run vertically first (|-).
        return debut + (k % 4 == 0 ? QStringLiteral("-| (") : QStringLiteral("|- (")) + ancre + QLatin1Char(')');
    }
    // Neither axis of the canvas follows the element: the wire comes to the terminal, then the
    // lead's corner is the anchor projected on the element's x axis through the terminal.
    const TPointF b = e.getBorne(i);
    // u is the terminal moved 40 pixels along the element's own x axis, because PointRel(40, 0)
    // less the element's position is that axis turned.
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
    // The closing "--" leaves the path open for the node text the caller appends.
    return a + QStringLiteral(" -- ($") + t + QLatin1Char('!') + a + QLatin1Char('!') + PointLatex(u) +
           QStringLiteral("$) -- ") + t + QStringLiteral(" --");
}

bool EnBiais(const TObjet &e) { return AngleModulo8(e.Fangle) % 2 == 1; }

QString NomBornePst(TObjet &e, indexBornes i) { return e.getCodeBorne(i) + QLatin1Char('t'); }

TPointF DansRepereDe(const TObjet &e, TPointF p) { return DansRepere(e.FPointF, e.Fangle, p); }

TPointF DansRepere(TPointF origine, int32_t angle, TPointF p)
{
    static const double c = std::sqrt(2.0) / 2;
    const double dx = static_cast<double>(p.x) - origine.x, dy = static_cast<double>(p.y) - origine.y;
    double l, h;
    // Each case turns the offset back by the element's step, with screen y pointing down; the
    // default is step 7. At step 2, a point 40 pixels above the position (dx 0, dy -40) gives (40,
    // 0), on the element's own x axis.
    switch (AngleModulo8(angle)) {
    case 0: l = dx; h = dy; break;
    case 1: l = c * (dx - dy); h = c * (dx + dy); break;
    case 2: l = -dy; h = dx; break;
    case 3: l = -c * (dx + dy); h = c * (dx - dy); break;
    case 4: l = -dx; h = -dy; break;
    case 5: l = c * (dy - dx); h = -c * (dx + dy); break;
    case 6: l = dy; h = -dx; break;
    default: l = c * (dx + dy); h = c * (dy - dx); break;
    }
    return TPointF(static_cast<float>(l), static_cast<float>(h));
}

QString SymboleEnBiais(TObjet &e, const QString &symbole)
{
    QString noeuds = QStringLiteral("\\pnodes");
    for (int i = 1; i <= e.Nbornes; ++i) {
        const TPointF d = DansRepereDe(e, e.getBorne(i));
        // y is negated because LaTeX's y axis points up while the screen's points down.
        noeuds += QLatin1Char('(') + CoordLatex(d.x) + QLatin1Char(',') + CoordLatex(-d.y) + QStringLiteral("){") +
                  NomBornePst(e, i) + QLatin1Char('}');
    }
    return QStringLiteral("\\rput{") + QString::number(AngleTikz(e)) + QLatin1Char('}') + PointLatex(e.FPointF) +
           QLatin1Char('{') + noeuds + symbole + QLatin1Char('}');
}

void FilsEnBiais(TObjet &e)
{
    for (int i = 1; i <= e.Nbornes; ++i) {
        const TPointF b = e.getBorne(i), n = e.getNoeud(i)->FPointF;
        // A terminal within half a pixel of its node needs no wire.
        if (std::hypot(static_cast<double>(b.x) - n.x, static_cast<double>(b.y) - n.y) > 0.5)
            LignesLatex << QStringLiteral("\\wire(") + NomBornePst(e, i) + QStringLiteral(")(") + e.getNoeud(i)->Fnom +
                               QLatin1Char(')');
    }
}

bool FilRevient(TObjet &e, float centre)
{
    // Terminals without a node are skipped. The test is LeadTourne's, so both writers agree on
    // which wires turn back.
    for (int i = 1; i <= e.Nbornes && i <= 4; ++i) {
        if (e.FIndexNoeud[i] == 0)
            continue;
        const float t = DansRepereDe(e, e.getBorne(i)).x, n = DansRepereDe(e, e.getNoeud(i)->FPointF).x;
        if ((n - t) * (centre - t) > 0.25f)
            return true;
    }
    return false;
}

QString TexteAuLargeTikz(const TObjet &e, float v, const QString &texte)
{
    const TPointF p = e.PointRel(0, v);
    // y is flipped so that positive means above. seuil, 30% of |v|, is how far off an axis the
    // point must be before that side counts.
    const float x = p.x - e.FPointF.x, y = e.FPointF.y - p.y, seuil = 0.3f * std::fabs(v);
    QStringList ancre;
    // With v of 20 on an unturned element, the point is 20 pixels off on one axis only, so it gets
    // a single anchor. Turned one step, both offsets are about 14.1, past 6, so the anchor has two
    // words, as "south west".
    if (y > seuil)
        ancre << QStringLiteral("south");
    else if (y < -seuil)
        ancre << QStringLiteral("north");
    if (x > seuil)
        ancre << QStringLiteral("west");
    else if (x < -seuil)
        ancre << QStringLiteral("east");
    return QStringLiteral("\\path ") + PointLatex(p) + QStringLiteral(" node[anchor=") + ancre.join(QLatin1Char(' ')) +
           QStringLiteral("]{") + texte + QStringLiteral("} ;");
}
