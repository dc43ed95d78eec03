// LaTeX output of quadripoles: pst-circ line, CircuiTikZ node line and path pieces.
#include "formatlatex.h"
#include "noeuds.h"
#include "quadripole.h"
#include "quadripole_modeles.h"
#include "tikztourne.h"

namespace {

int Partenaire(int j) { return j <= 2 ? 3 - j : 7 - j; }

} // namespace

void TQuadripole::FaitNoeuds(bool ecritPnode)
{
    for (int i = 1; i <= 4; ++i)
        if (DonneNoeudBorne(i) && ecritPnode)
            getNoeud(i)->EcritLatex();
}

QString TQuadripole::AncreTikz(indexBornes i) const
{
    static const char *const coins[5] = {"", "A1", "A2", "B1", "B2"};
    if (i < 1 || i > 4)
        return QString();
    if (ModelesQuadripole[IndexModele()].ancresEnCoins)
        return QLatin1String(coins[i]);
    return QString(QLatin1Char(NumeroBorneQuadripole[i]));
}

void TQuadripole::EcritLatex()
{
    FaitNoeuds(true);
    QString ligne = QLatin1String(ModelesQuadripole[IndexModele()].macroPst);
    const bool biais = EnBiais(*this);
    for (int i = 1; i <= 4; ++i)
        ligne += QLatin1Char('(') + (biais ? NomBornePst(*this, i) : getNoeud(i)->Fnom) + QLatin1Char(')');
    ligne += QLatin1Char('{') + TexteMath(Fnom) + QLatin1Char('}');
    // \quadripole puts its pins one unit above and below its middle; the models drawn with it
    // whose terminals lie 1.5 cm out get a unit that size, so that its pins meet them.
    if (ModelesQuadripole[IndexModele()].uniteQuadripolePst && DemiHauteurQuadripole == 60)
        ligne = QStringLiteral("{\\psset{yunit=1.5}") + ligne + QLatin1Char('}');
    // pst-circ reads the nodes in the frame in force: the symbol is drawn turned with the element.
    if (biais) {
        LignesLatex.append(SymboleEnBiais(*this, ligne));
        FilsEnBiais(*this);
        return;
    }
    if (AngleModulo8(Fangle) != 0)
        ligne = QStringLiteral("\\rput{") + QString::number(AngleTikz(*this)) + QStringLiteral("}{") + ligne +
                QLatin1Char('}');
    LignesLatex.append(ligne);
}

QString TQuadripole::DessineCircuitikz()
{
    FaTracer = true;
    FaitNoeuds(false);
    const int m = IndexModele();
    const TModeleQuadripole &r = ModelesQuadripole[m];
    QString forme = QLatin1String(r.formeTikz);
    if (m == qTransfo)
        forme += QLatin1String(noyau ? " core,yscale=0.952" : ",yscale=0.952");
    setNomObjet(QLatin1String(r.nomObjetTikz));
    // The shape is centred on the element and turned with it, so that its corner anchors meet
    // the terminals. The transformer's coils keep their own direction under a node's rotate:
    // the whole path is turned, with its shapes.
    const int a = AngleTikz(*this);
    QString debut = QStringLiteral("\\draw ") + PointLatex(FPointF);
    if (a != 0)
        debut = QStringLiteral("\\draw[shift={") + PointLatex(FPointF) + QStringLiteral("},rotate=") +
                QString::number(a) + QStringLiteral(",transform shape] (0,0)");
    const QString etiquette = EtiquetteDroite(TexteMath(Fnom), a, false);
    QString s;
    if (r.pleineHauteurTikz)
        s = debut + QStringLiteral(" node[") + forme + QStringLiteral("] (") + FnomObjet + QStringLiteral(") {} (") +
            FnomObjet + QStringLiteral(".base) node{") + etiquette + QStringLiteral("} ;");
    else // these shapes would set it above their box, out of the picture's box
        s = debut + QStringLiteral(" node[") + forme + QStringLiteral("] (") + FnomObjet + QStringLiteral(") {}") +
            EtiquetteHorsForme(FnomObjet, forme, etiquette) + QStringLiteral(" ;");
    primaireAtracer = true;
    secondaireAtracer = true;
    return s;
}

QString TQuadripole::TexteCircuitikz(int j)
{
    if ((j == 1 || j == 2) && primaireAtracer)
        primaireAtracer = false;
    else if ((j == 3 || j == 4) && secondaireAtracer)
        secondaireAtracer = false;
    else
        return QString();
    const int k = Partenaire(j);
    QString S = LeadTourne(*this, j, getNoeud(j)->TexteCircuitikz(), FnomObjet + QLatin1Char('.') + AncreTikz(j)) +
                QLatin1Char(' ') + LeadTourneRetour(*this, k, FnomObjet + QLatin1Char('.') + AncreTikz(k));
    AjouteTexteNoeudTikz(getNoeud(k), S);
    return S;
}

QString TQuadripole::DessineIEC()
{
    FaTracer = false;
    for (int i = 1; i <= 4; ++i)
        JambeATracer[i] = true;
    return QString();
}

QString TQuadripole::TexteIEC(int j)
{
    // Quadripoles have no IEC symbol; flags left over from an unfinished CircuiTikZ
    // picture must not keep the IEC writer asking.
    primaireAtracer = false;
    secondaireAtracer = false;
    FaTracer = false;
    return JambeIECUneFois(*this, JambeATracer, 4, j);
}
