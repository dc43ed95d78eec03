#include "lien.h"

#include "canvas.h"
#include "cles.h"
#include "dependants.h"
#include "inifile.h"
#include "noeuds.h"

#include <algorithm>
#include <cmath>

Tlien::Tlien()
{
    Fflottant = true;
    FgenreObjet = Un_lien;
}

void Tlien::Assign(const TObjet &Source)
{
    if (auto *l = dynamic_cast<const Tlien *>(&Source)) {
        Debut = l->Debut;
        Fin = l->Fin;
        BorneDebut = l->BorneDebut;
        BorneFin = l->BorneFin;
    }
    TObjet::Assign(Source);
}

TPointF Tlien::getBorne(indexBornes i) const { return getNoeud(i)->FPointF; }

// ---- routing ----

namespace {
// The node index a terminal holds, 0 when it has none (or holds a stale index).
int NoeudDe(const TObjet *e, int borne)
{
    if (!e || borne < 1 || borne > 4)
        return 0;
    const int k = e->FIndexNoeud[borne];
    return (k > 0 && k < ListeNoeuds->count()) ? k : 0;
}

// Where the leg leaving p (vertically when o is oVert, else horizontally) turns towards q.
TPointF Coin(TPointF p, Torientation o, TPointF q) { return o == oVert ? TPointF(p.x, q.y) : TPointF(q.x, p.y); }

// The x of the vertical leg of a route from a terminal that has a node: halfway between
// the two ends, but at most 20 pixels from the free end (at xLibre), on the other's side.
float XJambe(float xLibre, float xAutre)
{
    const float xm = (xLibre + xAutre) / 2;
    const float x2 = xAutre > xLibre ? xLibre + 20 : xLibre - 20;
    return std::fabs(xm - xLibre) > std::fabs(x2 - xLibre) ? x2 : xm;
}
} // namespace

struct Tlien::Extremite {
    TObjet *objet;
    int borne;
    int noeud; // 0: no node yet
    Torientation orientation;
    TPointF P; // the node's point, else the terminal's position
};

int Tlien::NoeudApresDebut(TPointF P)
{
    // The name is asked for even when a node already lies at P: asking can lengthen the
    // element's base name and advance the counters.
    const QString nom = Debut->getCodeBorne(BorneDebut);
    return AjouteNoeud(P, nom);
}

int Tlien::NoeudApresFin(TPointF P)
{
    const QString nom = Fin->getCodeBorne(BorneFin);
    return AjouteNoeud(P, nom);
}

void Tlien::PrendNoeud(TObjet *e, int borne, int noeud)
{
    if (borne >= 1 && borne <= 4)
        e->FIndexNoeud[borne] = noeud;
}

void Tlien::ChercheNoeuds()
{
    Nbornes = 0;
    if (!Debut || !Fin || BorneDebut < 1 || BorneDebut > 4 || BorneFin < 1 || BorneFin > 4)
        return;

    auto extremite = [](TObjet *o, int borne) {
        // A ground or a junction owns the node at its point: listed after its wire, it takes
        // it now, so that the wire is routed to it as on the screen (where elements come first).
        if (!NoeudDe(o, borne) && (o->genreObjet() == Un_monopole || o->genreObjet() == Un_Carrefour))
            o->ChercheNoeuds();
        Extremite e{o, borne, NoeudDe(o, borne), o->getOrientation(borne), TPointF()};
        e.P = e.noeud ? (*ListeNoeuds)[e.noeud]->FPointF : o->getBorne(borne);
        return e;
    };
    const Extremite a = extremite(Debut, BorneDebut);
    const Extremite b = extremite(Fin, BorneFin);

    if (a.noeud && b.noeud) {
        FIndexNoeud[1] = a.noeud;
        if (a.P.x == b.P.x || a.P.y == b.P.y) {
            Nbornes = 2;
            FIndexNoeud[2] = b.noeud;
        } else {
            Nbornes = 3;
            FIndexNoeud[2] = NoeudApresDebut(TPointF(a.P.x, b.P.y));
            FIndexNoeud[3] = b.noeud;
        }
    } else if (a.noeud && ((a.P.x == b.P.x && b.orientation == oVert) ||
                           (a.P.y == b.P.y && b.orientation == oHoriz))) {
        PrendNoeud(Fin, BorneFin, a.noeud);
    } else if (b.noeud && ((a.P.x == b.P.x && a.orientation == oVert) ||
                           (a.P.y == b.P.y && a.orientation == oHoriz))) {
        PrendNoeud(Debut, BorneDebut, b.noeud);
    } else if (a.orientation == oVert && b.orientation == oVert) {
        RouteVerticale(a, b);
    } else if (a.orientation == oHoriz && b.orientation == oHoriz) {
        RouteHorizontale(a, b);
    } else if (a.noeud) {
        RouteDepuisDebut(a, b);
    } else if (b.noeud) {
        RouteDepuisFin(a, b);
    } else {
        RouteCoin(a, b);
    }
}

void Tlien::RouteHorizontale(const Extremite &a, const Extremite &b) { RouteParallele(a, b, true); }

void Tlien::RouteVerticale(const Extremite &a, const Extremite &b) { RouteParallele(a, b, false); }

void Tlien::RouteParallele(const Extremite &a, const Extremite &b, bool horizontal)
{
    // u runs along the way both ends leave, v across it.
    const auto u = [horizontal](const TPointF &p) { return horizontal ? p.x : p.y; };
    const auto v = [horizontal](const TPointF &p) { return horizontal ? p.y : p.x; };
    const auto point = [horizontal](float pu, float pv) { return horizontal ? TPointF(pu, pv) : TPointF(pv, pu); };
    const bool versPlusA = u(a.P) > u(Debut->FPointF);
    const bool versPlusB = u(b.P) > u(Fin->FPointF);
    if (v(a.P) == v(b.P)) {
        const float um = ArrondiGrille((u(a.P) + u(b.P)) / 2, 20);
        Nbornes = 1;
        FIndexNoeud[1] = NoeudApresDebut(point(um, v(b.P)));
        PrendNoeud(Debut, BorneDebut, FIndexNoeud[1]);
        PrendNoeud(Fin, BorneFin, FIndexNoeud[1]);
        return;
    }
    float c;
    if (versPlusA && versPlusB)
        c = std::max(u(a.P), u(b.P)) + 40;
    else if (!versPlusA && !versPlusB)
        c = std::min(u(a.P), u(b.P)) - 40;
    else
        c = (u(a.P) + u(b.P)) / 2;
    Nbornes = 2;
    FIndexNoeud[1] = NoeudApresDebut(point(c, v(a.P)));
    PrendNoeud(Debut, BorneDebut, FIndexNoeud[1]);
    FIndexNoeud[2] = NoeudApresFin(point(c, v(b.P)));
    PrendNoeud(Fin, BorneFin, FIndexNoeud[2]);
}

void Tlien::RouteCoin(const Extremite &a, const Extremite &b)
{
    Nbornes = 1;
    FIndexNoeud[1] = NoeudApresFin(Coin(a.P, a.orientation, b.P));
    PrendNoeud(Debut, BorneDebut, FIndexNoeud[1]);
    PrendNoeud(Fin, BorneFin, FIndexNoeud[1]);
}

void Tlien::RouteDepuisDebut(const Extremite &a, const Extremite &b)
{
    FIndexNoeud[1] = a.noeud;
    if (b.orientation == oVert || b.orientation == oHoriz) {
        Nbornes = 2;
        FIndexNoeud[2] = NoeudApresFin(Coin(b.P, b.orientation, a.P));
        PrendNoeud(Fin, BorneFin, FIndexNoeud[2]);
        return;
    }
    const float xm = XJambe(b.P.x, a.P.x);
    Nbornes = 3;
    FIndexNoeud[2] = NoeudApresDebut(TPointF(xm, a.P.y));
    FIndexNoeud[3] = NoeudApresFin(TPointF(xm, b.P.y));
    PrendNoeud(Fin, BorneFin, FIndexNoeud[3]);
}

void Tlien::RouteDepuisFin(const Extremite &a, const Extremite &b)
{
    if (a.orientation == oVert || a.orientation == oHoriz) {
        Nbornes = 2;
        FIndexNoeud[1] = NoeudApresDebut(Coin(a.P, a.orientation, b.P));
        PrendNoeud(Debut, BorneDebut, FIndexNoeud[1]);
        FIndexNoeud[2] = b.noeud;
        return;
    }
    const float xm = XJambe(a.P.x, b.P.x);
    Nbornes = 3;
    FIndexNoeud[1] = NoeudApresDebut(TPointF(xm, a.P.y));
    FIndexNoeud[2] = NoeudApresFin(TPointF(xm, b.P.y));
    PrendNoeud(Debut, BorneDebut, FIndexNoeud[1]);
    FIndexNoeud[3] = b.noeud;
}

// ---- drawing and hit test ----

void Tlien::Affiche(TAlphaColor couleur)
{
    TObjet::Affiche(couleur);
    TCanvas *c = CanvasDessin;
    c->EpaisseurTrait = 2;
    c->StyleTrait = TStyleTrait::Plein;
    c->TraitVisible = true;
    PourChaquePiece([c](TPointF a, TPointF b) { c->Ligne(a, b, 1); });
}

void Tlien::PourChaquePiece(const std::function<void(TPointF, TPointF)> &f) const
{
    if (!Debut || !Fin)
        return;
    TPointF precedent = Debut->getBorne(BorneDebut);
    for (int i = 1; i <= Nbornes; ++i) {
        const TPointF p = getNoeud(i)->FPointF;
        f(precedent, p);
        precedent = p;
    }
    f(precedent, Fin->getBorne(BorneFin));
}

static float DistanceSegment(float Xs, float Ys, TPointF P, TPointF Q)
{
    // Near its middle only, so that the elements at a piece's ends keep their clicks; a
    // slanted piece too (a wire between two nodes that are already placed), or such a wire
    // could never be selected.
    const double mx = (static_cast<double>(P.x) + Q.x) / 2, my = (static_cast<double>(P.y) + Q.y) / 2;
    return static_cast<float>(std::hypot(Xs - mx, Ys - my));
}

float Tlien::Proche(float Xs, float Ys) const
{
    if (!Debut || !Fin)
        return LargeurEcran;
    const TPointF depart = Debut->getBorne(BorneDebut);
    const TPointF arrivee = Fin->getBorne(BorneFin);
    if (Nbornes <= 0)
        return DistanceSegment(Xs, Ys, depart, arrivee);
    float d = DistanceSegment(Xs, Ys, depart, getNoeud(1)->FPointF);
    for (int i = 1; i < Nbornes; ++i)
        d = std::min(d, DistanceSegment(Xs, Ys, getNoeud(i)->FPointF, getNoeud(i + 1)->FPointF));
    return std::min(d, DistanceSegment(Xs, Ys, arrivee, getNoeud(Nbornes)->FPointF));
}

int Tlien::NoeudProche(float, float, float &) const { return 0; }

// ---- LaTeX ----

void Tlien::EcritLatex()
{
    for (int i = 1; i < Nbornes; ++i)
        LignesLatex.append(QStringLiteral("\\wire(") + getNoeud(i)->Fnom + QStringLiteral(")(") +
                           getNoeud(i + 1)->Fnom + QLatin1Char(')'));
}

// The same path in both TikZ dialects; only the node texts and the continuation differ.
template <class TexteNoeud, class Suite>
static QString TexteChemin(Tlien &L, int j, TexteNoeud texteNoeud, Suite suite)
{
    if (L.Nbornes <= 0) {
        L.FaTracer = false;
        return QString();
    }
    QString S;
    if (j == 1) {
        // Cleared first, so that the continuation never comes back into this wire.
        L.FaTracer = false;
        for (int i = 1; i < L.Nbornes; ++i)
            S += texteNoeud(L.getNoeud(i)) + QStringLiteral("--");
        suite(L.getNoeud(L.Nbornes), S);
    } else if (j == L.Nbornes && L.FaTracer) {
        L.FaTracer = false;
        for (int i = L.Nbornes; i >= 2; --i)
            S += texteNoeud(L.getNoeud(i)) + QStringLiteral("--");
        suite(L.getNoeud(1), S);
    }
    return S;
}

QString Tlien::TexteCircuitikz(int j)
{
    return TexteChemin(
        *this, j, [](const TNoeud *n) { return n->TexteCircuitikz(); }, AjouteTexteNoeudTikz);
}

QString Tlien::TexteIEC(int j)
{
    return TexteChemin(
        *this, j, [](const TNoeud *n) { return n->TexteIEC(); }, AjouteTexteNoeudIEC);
}

// ---- diagram file ----

void Tlien::EcritFichier(TMemIniFile &F, int index)
{
    const QString S = NomSection(Un_lien, index);
    EcritEnTete(F, S);
    EcritExtremites(F, S, Debut, BorneDebut, Fin, BorneFin);
}

void Tlien::LitFichier(TMemIniFile &F, const QString &S)
{
    TObjet::LitFichier(F, S);
    LitExtremites(F, S, Debut, BorneDebut, Fin, BorneFin);
}

bool Tlien::ExtremitesValides() const { return ::ExtremitesValides(*this); }
