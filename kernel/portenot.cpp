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
    // Box 1.5 units wide, ring 0.4 across, just past the box on the output's side (a unit is 7pt).
    // The path is cut at the first symbol's near side and the last one's far side: the ring comes
    // first when the path starts at the output, or the wire would run on across the box.
    const QString declarations = QStringLiteral(
        "circuit declare symbol=not gate,set not gate graphic={circuit symbol open,circuit symbol size=width 1.5 "
        "height 1.5,shape=rectangle ee,transform shape},circuit declare symbol=not ring,set not ring graphic="
        "{circuit symbol open,circuit symbol size=width .4 height .4,shape=circle ee,transform shape},");
    QString porte = QStringLiteral("not gate={info=center:{1}");
    if (!etiquette.isEmpty())
        porte += QStringLiteral(",info={") + etiquette + QLatin1Char('}');
    porte += QLatin1Char('}');
    if (depuisSortie)
        return declarations + QStringLiteral("not ring={xshift=-6.65pt},") + porte;
    return declarations + porte + QStringLiteral(",not ring={xshift=6.65pt}");
}
