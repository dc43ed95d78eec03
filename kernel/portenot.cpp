#include "portenot.h"

#include "formatlatex.h"
#include "noeuds.h"
#include "tikztourne.h"
#include "voltaker.h"

#include <cmath>

void PorteNotPst(TObjet &e, const QString &ligne)
{
    const TPointF a = e.getBorne(1), b = e.getBorne(2);
    const double longueur = std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y) / 40;
    LignesLatex << QStringLiteral("\\rput{") + QString::number(AngleTikz(e)) + QLatin1Char('}') + PointLatex(a) +
                       QStringLiteral("{\\pnode(0,0){") + NomBornePst(e, 1) + QStringLiteral("}\\pnode(") +
                       CoordLatex(static_cast<float>(longueur * 40)) + QStringLiteral(",0){") + NomBornePst(e, 2) +
                       QStringLiteral("}\\psset{unit=") + QString::number(longueur / 3.5, 'f', 4) +
                       QLatin1Char('}') + ligne + QLatin1Char('}');
    for (int i = 1; i <= 2; ++i) {
        if (e.FIndexNoeud[i] == 0)
            continue;
        const TPointF t = e.getBorne(i), n = e.getNoeud(i)->FPointF;
        if (std::hypot(static_cast<double>(t.x) - n.x, static_cast<double>(t.y) - n.y) > 0.5)
            LignesLatex << QStringLiteral("\\wire(") + e.getNoeud(i)->Fnom + QStringLiteral(")(") + NomBornePst(e, i) +
                               QLatin1Char(')');
    }
}

QString PorteNotIEC(const QString &etiquette, bool depuisSortie)
{
    // Drawn from terminal to terminal, 2 cm, as on the screen: the box 1 cm by 5 mm, 2.5 mm short
    // of the output terminal, the ring (.4 units of 7pt across) just past it. Each symbol stands
    // at its own point of the path, which is cut at its near and far sides; so they are given
    // in the path's order, and neither is shifted off its point (the cut would then miss it).
    constexpr double entreBornes = 2, boite = 1.25, anneau = 1.75 + .2 * 7 / 72.27 * 2.54; // cm from terminal 1
    auto pos = [&](double cm) {
        return QStringLiteral("pos=") + QString::number((depuisSortie ? entreBornes - cm : cm) / entreBornes, 'g', 4);
    };
    const QString declarations = QStringLiteral(
        "circuit declare symbol=not gate,set not gate graphic={circuit symbol open,minimum width=1cm,minimum "
        "height=5mm,shape=rectangle ee,transform shape},circuit declare symbol=not ring,set not ring graphic="
        "{circuit symbol open,circuit symbol size=width .4 height .4,shape=circle ee,transform shape},");
    QString porte = QStringLiteral("not gate={") + pos(boite) + QStringLiteral(",info=center:{1}");
    if (!etiquette.isEmpty())
        porte += QStringLiteral(",info={") + etiquette + QLatin1Char('}');
    porte += QLatin1Char('}');
    const QString bague = QStringLiteral("not ring={") + pos(anneau) + QLatin1Char('}');
    return declarations + (depuisSortie ? bague + QLatin1Char(',') + porte : porte + QLatin1Char(',') + bague);
}
