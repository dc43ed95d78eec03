#include "carrefour.h"

#include "canvas.h"
#include "cles.h"
#include "formatlatex.h"
#include "inifile.h"
#include "noeuds.h"

#include <cmath>

TCarrefour::TCarrefour()
{
    Nbornes = 1;
    FgenreObjet = Un_Carrefour;
}

void TCarrefour::Assign(const TObjet &Source)
{
    if (const auto *c = dynamic_cast<const TCarrefour *>(&Source))
        Fconnected = c->Fconnected;
    TObjet::Assign(Source);
}

QString TCarrefour::getCodeBorne(indexBornes) { return QStringLiteral("N"); }

void TCarrefour::Affiche(TAlphaColor couleur)
{
    TObjet::Affiche(couleur);
    CanvasDessin->Remplissage = true;
    TraceCercle(FPointF, Fconnected, 5);
    if (!Fnom.isEmpty())
        TraceTexte(PointRel(10, 0), Fnom);
}

void TCarrefour::EcritLatex()
{
    if (Fnom.isEmpty())
        return;
    const QString N = getNoeud(1)->Fnom;
    LignesLatex.append(QStringLiteral("\\uput[") + PositionPst[AngleModulo8(Fangle)] + QStringLiteral("](") + N +
                       QStringLiteral("){") + TexteMath(Fnom) + QLatin1Char('}'));
    LignesLatex.append(QStringLiteral("\\pscircle*(") + N + QStringLiteral("){2\\pslinewidth}"));
}

QString TCarrefour::DessineCircuitikz()
{
    FaTracer = true;
    if (Fnom.isEmpty())
        return QString();
    return QStringLiteral("\\draw") + getNoeud(1)->TexteCircuitikz() + QStringLiteral("node[") +
           PositionTikz[AngleModulo8(Fangle)] + QStringLiteral("]{") + TexteMath(Fnom) + QStringLiteral("} ;");
}

QString TCarrefour::TexteCircuitikz(int j)
{
    // Cleared first, so that the path continued from here never comes back to this junction.
    FaTracer = false;
    QString S;
    AjouteTexteNoeudTikz(getNoeud(j), S);
    return S;
}

QString TCarrefour::TexteIEC(int j)
{
    FaTracer = false;
    QString S;
    AjouteTexteNoeudIEC(getNoeud(j), S);
    return S;
}

void TCarrefour::ChercheNoeuds()
{
    // Already taken for a wire listed before it.
    if (FIndexNoeud[1] != 0)
        return;
    FIndexNoeud[1] = AjouteNoeudCompte(FPointF, QStringLiteral("N"), Un_Carrefour);
}

void TCarrefour::EcritFichier(TMemIniFile &F, int index)
{
    const QString S = NomSection(Un_Carrefour, index);
    EcritEnTete(F, S);
    F.WriteBool(S, stC, Fconnected);
}

void TCarrefour::LitFichier(TMemIniFile &F, const QString &S)
{
    TObjet::LitFichier(F, S);
    Fconnected = F.ReadBool(S, stC, true);
}

int TCarrefour::NoeudProche(float Xs, float Ys, float &dMin) const { return BorneProche(Xs, Ys, dMin); }

void TCarrefour::SetPosition(float x, float y)
{
    const double d = std::hypot(static_cast<double>(x) - FPointClick.x, static_cast<double>(y) - FPointClick.y);
    if (d > 2)
        FPointF = TPointF(ArrondiGrille(x, 10), ArrondiGrille(y, 10));
}
