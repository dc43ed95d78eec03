/*
 * Junctions are one-terminal elements drawn as a disc or ring with an optional label, and written
 * to pst-circ, CircuiTikZ or IEC output. The free functions choose each node's mark from every
 * junction on it and from the node's branch count. MarquesJonctions then writes the marks still
 * missing, after the rest of the picture. It reads the node index that ChercheNoeuds fills, so the
 * node search must run first; that search also clears marqueSurChemin before any path can set it.
 */
#include "carrefour.h"

#include "canvas.h"
#include "cles.h"
#include "formatlatex.h"
#include "inifile.h"
#include "noeuds.h"

#include <cmath>
#include <unordered_set>

TCarrefour::TCarrefour()
{
    // The single terminal's node lives at index 1 of FIndexNoeud.
    Nbornes = 1;
    FgenreObjet = Un_Carrefour;
}

void TCarrefour::Assign(const TObjet &Source)
{
    // Only the connected flag belongs to this class; when the source is another kind of element,
    // the flag keeps its current value.
    if (const auto *c = dynamic_cast<const TCarrefour *>(&Source))
        Fconnected = c->Fconnected;
    TObjet::Assign(Source);
}

QString TCarrefour::getCodeBorne(indexBornes) { return QStringLiteral("N"); }

void TCarrefour::Affiche(TAlphaColor couleur)
{
    TObjet::Affiche(couleur);
    CanvasDessin->Remplissage = true;
    // A connected junction is a filled disc of radius 5. An open one is only an outline, because
    // TraceCercle uses Ellipse when Plein is false.
    TraceCercle(FPointF, Fconnected, 5);
    if (!Fnom.isEmpty())
        TraceTexte(PointRel(10, 0), Fnom);
}

namespace {
QString PointPst(const TNoeud *n)
{
    return QStringLiteral("\\pscircle*(") + n->Fnom + QStringLiteral("){2\\pslinewidth}");
}
} // namespace

void TCarrefour::EcritLatex()
{
    // An unlabelled junction writes nothing here; any dot or ring it needs comes from
    // MarquesJonctions.
    if (Fnom.isEmpty())
        return;
    const TNoeud *n = getNoeud(1);
    LignesLatex.append(QStringLiteral("\\uput[") + PositionPst[AngleModulo8(Fangle)] + QStringLiteral("](") + n->Fnom +
                       QStringLiteral("){") + TexteMath(Fnom) + QLatin1Char('}'));
    // An open one gets its ring with the others, over the wires.
    if (Fconnected || EtatJonction(n) == TEtatJonction::Connectee)
        LignesLatex.append(PointPst(n));
}

QString TCarrefour::DessineCircuitikz()
{
    // This flag is set even for an unlabelled junction, before the early return.
    FaTracer = true;
    if (Fnom.isEmpty())
        return QString();
    // The label is attached as a node at the junction's coordinate, placed in the PositionTikz
    // direction for its angle.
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
    // This mirrors TexteCircuitikz for the IEC dialect, including clearing the flag first.
    FaTracer = false;
    QString S;
    AjouteTexteNoeudIEC(getNoeud(j), S);
    return S;
}

void TCarrefour::ChercheNoeuds()
{
    // Before any pole of the picture's arrows and paths.
    marqueSurChemin = false;
    // Already taken for a wire listed before it.
    if (FIndexNoeud[1] != 0)
        return;
    // A node with code "N" is created at the junction's point, and its index is kept for
    // getNoeud(1).
    FIndexNoeud[1] = AjouteNoeudCompte(FPointF, QStringLiteral("N"), Un_Carrefour);
}

void TCarrefour::EcritFichier(TMemIniFile &F, int index)
{
    const QString S = NomSection(Un_Carrefour, index);
    EcritEnTete(F, S);
    // Only the connected flag is written beyond the header. LitFichier reads it back with true as
    // the default, the same as the member's default.
    F.WriteBool(S, stC, Fconnected);
}

void TCarrefour::LitFichier(TMemIniFile &F, const QString &S)
{
    TObjet::LitFichier(F, S);
    Fconnected = F.ReadBool(S, stC, true);
}

TEtatJonction EtatJonction(const TNoeud *n)
{
    TEtatJonction e = TEtatJonction::Aucune;
    // The first connected junction decides the result at once. Otherwise, any open junction gives
    // Ouverte. For example, an open and a connected junction on the same node give Connectee in
    // either order.
    for (TObjet *o : JonctionsSur(n))
        if (auto *c = dynamic_cast<const TCarrefour *>(o)) {
            if (c->Fconnected)
                return TEtatJonction::Connectee;
            e = TEtatJonction::Ouverte;
        }
    return e;
}

TMarqueJonction MarqueJonction(const TNoeud *n)
{
    switch (EtatJonction(n)) {
    case TEtatJonction::Ouverte: return TMarqueJonction::Anneau;
    case TEtatJonction::Aucune: return TMarqueJonction::Aucune;
    case TEtatJonction::Connectee: break;
    }
    // For a connected node, a labelled junction on it means a dot. Failing that, three branches
    // give a dot, while two, as at a bend, give nothing.
    for (TObjet *o : JonctionsSur(n))
        if (auto *c = dynamic_cast<const TCarrefour *>(o); c && !c->Fnom.isEmpty())
            return TMarqueJonction::Point;
    return BranchesSur(n) >= 3 ? TMarqueJonction::Point : TMarqueJonction::Aucune;
}

QString MarqueExtremite(const TNoeud *n)
{
    switch (MarqueJonction(n)) {
    case TMarqueJonction::Point: return QStringLiteral("*");
    case TMarqueJonction::Anneau: return QStringLiteral("o");
    case TMarqueJonction::Aucune: break;
    }
    return QString();
}

QStringList MarquesJonctions()
{
    QStringList lignes;
    std::unordered_set<const TNoeud *> faits;
    for (TObjet *o : *ListeObjets) {
        auto *c = dynamic_cast<TCarrefour *>(o);
        // Junctions whose node has not been found yet are skipped.
        if (!c || c->FIndexNoeud[1] == 0)
            continue;
        TNoeud *n = c->getNoeud(1);
        // Several junctions sharing one node still produce a single mark.
        if (!faits.insert(n).second)
            continue;
        const TMarqueJonction marque = MarqueJonction(n);
        if (marque == TMarqueJonction::Aucune)
            continue;
        const bool anneau = marque == TMarqueJonction::Anneau;
        // Rings are always written. A dot is skipped if it has already been drawn: in pst-circ by
        // a labelled junction's EcritLatex, in CircuiTikZ by a path pole. For IEC output, no dot
        // counts as already drawn.
        if (!anneau) {
            bool dejaTracee = false;
            for (TObjet *j : JonctionsSur(n))
                if (auto *autre = dynamic_cast<const TCarrefour *>(j))
                    dejaTracee = dejaTracee || (moteur == mPst && !autre->Fnom.isEmpty()) ||
                                 (moteur == mTikz && autre->marqueSurChemin);
            if (dejaTracee)
                continue;
        }
        switch (moteur) {
        case mPst:
            // pst-circ's own open contact.
            lignes << (anneau ? QStringLiteral("\\pscircle[fillstyle=solid,fillcolor=white](") + n->Fnom +
                                    QStringLiteral("){0.07}")
                              : PointPst(n));
            break;
        case mTikz:
            lignes << QStringLiteral("\\draw") + n->TexteCircuitikz() +
                          (anneau ? QStringLiteral("node[ocirc]{} ;") : QStringLiteral("node[circ]{} ;"));
            break;
        case mIEC:
            lignes << QStringLiteral("\\draw") + n->TexteIEC() +
                          (anneau ? QStringLiteral("node[contact,fill=white]{} ;")
                                  : QStringLiteral("node[contact]{} ;"));
            break;
        }
    }
    return lignes;
}

int TCarrefour::NoeudProche(float Xs, float Ys, float &dMin) const { return BorneProche(Xs, Ys, dMin); }

void TCarrefour::SetPosition(float x, float y)
{
    // The junction moves only when the pointer is more than 2 units from the click point, so a
    // 1.5-unit jitter leaves it in place. Once it moves, its position snaps to the 10-unit grid.
    const double d = std::hypot(static_cast<double>(x) - FPointClick.x, static_cast<double>(y) - FPointClick.y);
    if (d > 2)
        FPointF = TPointF(ArrondiGrille(x, 10), ArrondiGrille(y, 10));
}
