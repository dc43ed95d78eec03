#include "noeuds.h"

#include "carrefour.h"
#include "formatlatex.h"
#include "lien.h"
#include "objet.h"
#include "voltaker.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstring>
#include <iterator>

TNoeud::TNoeud(TPointF aP, const QString &Anom) : FPointF(aP), Fnom(Anom) {}

void TNoeud::EcritLatex() const
{
    LignesLatex.append(QStringLiteral("\\pnode ") + PointLatex(FPointF) + QStringLiteral(" {") + Fnom +
                       QLatin1Char('}'));
}

QString TNoeud::TexteCircuitikz() const
{
    if (declare)
        return QStringLiteral(" (") + Fnom + QStringLiteral(") ");
    return QLatin1Char(' ') + PointLatex(FPointF) + QLatin1Char(' ');
}

QString TNoeud::TexteIEC() const
{
    return QLatin1Char(' ') + PointLatex(FPointF) + QLatin1Char(' ');
}

static bool MemeValeur(float a, float b)
{
    if (a == 0 && b == 0)
        return true;
    const double da = a, db = b;
    return std::fabs(da - db) <= std::max(std::fabs(da), std::fabs(db)) * 1.25e-6;
}

bool MemePosition(TPointF a, TPointF b)
{
    return MemeValeur(a.x, b.x) && MemeValeur(a.y, b.y);
}

namespace {

// The nodes of ListeNoeuds (the reserved node 0 aside) by position and by name, kept up to
// date by AjouteNoeud and rebuilt when anything else changed the list (InitNoeuds among others).
struct IndexNoeuds {
    uint64_t generation = 0;
    const TListNoeud *liste = nullptr;
    // Nodes by cell of 64 float steps in x and y: two positions that MemePosition takes
    // for one differ by at most 42 steps of the larger, so they lie in neighbouring cells.
    std::unordered_map<uint64_t, int> cases; // the last node noted in each cell
    std::vector<int> precedent;              // per node, the one noted before it in its cell (0: none)
    QSet<QString> noms;
    // Per base name, the first suffix number not yet known to be taken.
    QHash<QString, int> suffixes;

    static int64_t Cellule(float v)
    {
        int32_t b;
        std::memcpy(&b, &v, sizeof b);
        // Float order as integer order, -0 and +0 together.
        const int64_t o = b >= 0 ? b : -static_cast<int64_t>(b & 0x7FFFFFFF);
        return o >= 0 ? o / 64 : -((-o + 63) / 64);
    }
    static uint64_t Cle(int64_t cx, int64_t cy)
    {
        return (static_cast<uint64_t>(cx + (int64_t(1) << 28)) << 32) ^ static_cast<uint64_t>(cy + (int64_t(1) << 28));
    }
    void note(int i)
    {
        const TNoeud *n = (*liste)[i];
        if (precedent.size() <= static_cast<size_t>(i))
            precedent.resize(static_cast<size_t>(i) + 1 + precedent.size() / 2);
        const auto [c, nouvelle] = cases.try_emplace(Cle(Cellule(n->FPointF.x), Cellule(n->FPointF.y)), i);
        precedent[static_cast<size_t>(i)] = nouvelle ? 0 : c->second;
        c->second = i;
        noms.insert(n->Fnom);
    }
    void suit()
    {
        if (liste == ListeNoeuds && generation == ListeNoeuds->generation())
            return;
        liste = ListeNoeuds;
        // A node reset comes before every paint: room for as many nodes as last time.
        const qsizetype avant = noms.size();
        cases.clear();
        noms.clear();
        suffixes.clear();
        cases.reserve(static_cast<size_t>(avant));
        noms.reserve(avant);
        for (int i = 1; i < ListeNoeuds->count(); ++i)
            note(i);
        generation = ListeNoeuds->generation();
    }
    // The first node (in list order) at P, 0 for none.
    int cherche(TPointF P) const
    {
        const int64_t cx = Cellule(P.x), cy = Cellule(P.y);
        int premier = 0;
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = cases.find(Cle(cx + dx, cy + dy));
                if (it == cases.end())
                    continue;
                for (int i = it->second; i != 0; i = precedent[static_cast<size_t>(i)])
                    if ((premier == 0 || i < premier) && MemePosition((*liste)[i]->FPointF, P))
                        premier = i;
            }
        return premier;
    }
};

IndexNoeuds &Index()
{
    static IndexNoeuds index;
    return index;
}

} // namespace

int AjouteNoeudCompte(TPointF P, const QString &lettre, TgenreObjet genre)
{
    const int i = AjouteNoeud(P, lettre + QString::number(Compteurs[genre]));
    ++Compteurs[genre];
    return i;
}

int AjouteNoeud(TPointF P, const QString &Nom)
{
    IndexNoeuds &index = Index();
    index.suit();
    if (const int i = index.cherche(P))
        return i;
    // Two nodes of one picture must never share a name: pst-circ would join the
    // components of both at one point. A clashing name gets a letter and a number.
    QString nom = Nom;
    if (index.noms.contains(nom)) {
        // Names are only ever added, so every suffix below the one remembered is taken.
        int k = index.suffixes.value(Nom, 1);
        do
            nom = Nom + QLatin1Char('x') + QString::number(k++);
        while (index.noms.contains(nom));
        index.suffixes.insert(Nom, k);
    }
    const int i = ListeNoeuds->Add(new TNoeud(P, nom));
    index.note(i);
    index.generation = ListeNoeuds->generation();
    return i;
}

// ---- what lies on each node ----

namespace {

struct Borne {
    int position; // in ListeObjets
    int j;
    TObjet *E;
};

// The lines drawn from a junction's point: the ways wires leave it, and the terminals of
// components and grounds that lie there.
struct Lignes {
    unsigned axes = 0;           // right, down, left, up: one bit a way
    std::vector<double> biais;   // the angles of the slanted ways
    int bornes = 0;

    // The way from a to b, horizontal or vertical within `tolerance`; routes lying on one
    // another leave by one way.
    void ajoute(TPointF a, TPointF b, float tolerance)
    {
        const float dx = b.x - a.x, dy = b.y - a.y;
        if (std::fabs(dy) <= tolerance || std::fabs(dx) <= tolerance) {
            axes |= std::fabs(dy) <= tolerance ? (dx > 0 ? 1u : 4u) : (dy > 0 ? 2u : 8u);
            return;
        }
        const double angle = std::atan2(dy, dx);
        for (double x : biais)
            if (std::fabs(std::remainder(x - angle, 6.283185307179586)) < 1e-3)
                return;
        biais.push_back(angle);
    }
    int nombre() const { return static_cast<int>(std::bitset<4>(axes).count() + biais.size()) + bornes; }
    // f(dx, dy) for each way a wire leaves, a unit step.
    template <class F>
    void pourChaqueVoie(F f) const
    {
        static const int pas[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        for (int k = 0; k < 4; ++k)
            if (axes & (1u << k))
                f(double(pas[k][0]), double(pas[k][1]));
        for (double x : biais)
            f(std::cos(x), std::sin(x));
    }
};

// The junctions' points, found from a point or along a horizontal or vertical piece: sorted by
// cells of one pixel, so that a point within the tolerance lies in a neighbouring cell.
class PointsJonctions {
public:
    static constexpr float Tolerance = 0.5f;

    void ajoute(const TNoeud *n)
    {
        const int64_t cx = Cellule(n->FPointF.x), cy = Cellule(n->FPointF.y);
        points_.push_back({cx, cy, 0, n});
        lignes_.push_back({cy, 0, n->FPointF.x, n});
        colonnes_.push_back({cx, 0, n->FPointF.y, n});
    }
    void trie()
    {
        for (auto *v : {&points_, &lignes_, &colonnes_})
            std::sort(v->begin(), v->end());
    }
    // f(n) for each junction node at P.
    template <class F>
    void en(TPointF P, F f) const
    {
        const int64_t cx = Cellule(P.x), cy = Cellule(P.y);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (auto it = std::lower_bound(points_.begin(), points_.end(), Place{cx + dx, cy - 1, 0, nullptr});
                 it != points_.end() && it->a == cx + dx && it->b <= cy + 1; ++it)
                if (std::fabs(it->n->FPointF.x - P.x) <= Tolerance && std::fabs(it->n->FPointF.y - P.y) <= Tolerance)
                    f(it->n);
    }
    // f(n) for each junction node strictly inside the piece from p to q, when it is horizontal or
    // vertical (a slanted piece counts at its ends only).
    template <class F>
    void dans(TPointF p, TPointF q, F f) const
    {
        const bool horizontale = std::fabs(p.y - q.y) <= Tolerance, verticale = std::fabs(p.x - q.x) <= Tolerance;
        if (horizontale == verticale)
            return;
        const std::vector<Place> &index = horizontale ? lignes_ : colonnes_;
        const float v = horizontale ? p.y : p.x;
        const float u0 = std::min(horizontale ? p.x : p.y, horizontale ? q.x : q.y) + Tolerance;
        const float u1 = std::max(horizontale ? p.x : p.y, horizontale ? q.x : q.y) - Tolerance;
        for (int64_t d = -1; d <= 1; ++d)
            for (auto it = std::lower_bound(index.begin(), index.end(), Place{Cellule(v) + d, 0, u0, nullptr});
                 it != index.end() && it->a == Cellule(v) + d && it->u < u1; ++it)
                if (std::fabs((horizontale ? it->n->FPointF.y : it->n->FPointF.x) - v) <= Tolerance)
                    f(it->n);
    }

private:
    // By cell (a, b), then along the row or the column (u).
    struct Place {
        int64_t a, b;
        float u;
        const TNoeud *n;
        bool operator<(const Place &o) const
        {
            return a != o.a ? a < o.a : b != o.b ? b < o.b : u != o.u ? u < o.u : std::less<const TNoeud *>()(n, o.n);
        }
    };
    static int64_t Cellule(float v) { return static_cast<int64_t>(std::floor(static_cast<double>(v))); }
    std::vector<Place> points_, lignes_, colonnes_;
};

struct ParNoeud {
    int profondeur = 0;
    std::unordered_map<const TNoeud *, std::vector<TObjet *>> jonctions;
    bool bornesFaites = false;
    std::unordered_map<const TNoeud *, std::vector<Borne>> bornes;
    bool lignesFaites = false;
    std::unordered_map<const TNoeud *, Lignes> lignes;

    void fait()
    {
        jonctions.clear();
        bornes.clear();
        bornesFaites = false;
        lignes.clear();
        lignesFaites = false;
        for (TObjet *E : *ListeObjets)
            if (E->genreObjet() == Un_Carrefour || dynamic_cast<TCarrefour *>(E))
                jonctions[E->getNoeud(1)].push_back(E);
    }
    // Made at the first question, once the wires are routed: each piece of every wire and each
    // terminal looked up among the junctions' points, so that a route passing over a junction
    // is seen there too.
    void faitLignes()
    {
        if (lignesFaites)
            return;
        lignesFaites = true;
        PointsJonctions points;
        const TNoeud *reserve = ListeNoeuds->count() > 0 ? (*ListeNoeuds)[0] : nullptr;
        for (const auto &[n, v] : jonctions)
            if (n != reserve && !v.empty())
                points.ajoute(n);
        points.trie();
        for (TObjet *E : *ListeObjets)
            switch (E->genreObjet()) {
            case Un_lien:
                if (auto *l = dynamic_cast<const Tlien *>(E))
                    l->PourChaquePiece([&](TPointF a, TPointF b) {
                        if (std::hypot(b.x - a.x, b.y - a.y) <= PointsJonctions::Tolerance)
                            return;
                        const float t = PointsJonctions::Tolerance;
                        points.en(a, [&](const TNoeud *n) { lignes[n].ajoute(a, b, t); });
                        points.en(b, [&](const TNoeud *n) { lignes[n].ajoute(b, a, t); });
                        points.dans(a, b, [&](const TNoeud *n) {
                            lignes[n].ajoute(a, b, t);
                            lignes[n].ajoute(b, a, t);
                        });
                    });
                break;
            case Un_dipole:
            case Un_tripole:
            case Un_quadripole:
            case Un_monopole:
                for (int j = 1; j <= E->Nbornes && j <= 4; ++j)
                    points.en(E->getBorne(j), [&](const TNoeud *n) { ++lignes[n].bornes; });
                break;
            default:
                break;
            }
    }
    // Made at the first question: the writers give nodes to the elements' terminals in
    // their stand-alone lines, before any path.
    void faitBornes()
    {
        if (bornesFaites)
            return;
        bornesFaites = true;
        for (int k = 0; k < ListeObjets->count(); ++k) {
            TObjet *E = (*ListeObjets)[k];
            for (int j = 1; j <= E->Nbornes; ++j)
                bornes[E->getNoeud(j)].push_back(Borne{k, j, E});
        }
    }
};

ParNoeud &Par()
{
    static ParNoeud p;
    return p;
}

// Calls f(E, j) for each terminal j of an element E on Noeud, in list order, until f says
// true: from the per-node lists while a TPorteeParNoeud lives, else by a pass over the list.
template <class F>
void ParcourtBornes(const TNoeud *Noeud, F f)
{
    ParNoeud &p = Par();
    if (p.profondeur > 0) {
        p.faitBornes();
        const auto it = p.bornes.find(Noeud);
        if (it != p.bornes.end())
            for (const Borne &b : it->second)
                if (b.E->getNoeud(b.j) == Noeud && f(b.E, b.j))
                    return;
        return;
    }
    for (TObjet *E : *ListeObjets)
        for (int j = 1; j <= E->Nbornes; ++j)
            if (E->getNoeud(j) == Noeud && f(E, j))
                return;
}

// The first element (in list order) still to draw with a terminal on Noeud, and that terminal.
std::pair<TObjet *, int> PremiereBorne(const TNoeud *Noeud)
{
    std::pair<TObjet *, int> r{nullptr, 0};
    ParcourtBornes(Noeud, [&](TObjet *E, int j) {
        if (!E->Atracer())
            return false;
        r = {E, j};
        return true;
    });
    return r;
}

} // namespace

TPorteeParNoeud::TPorteeParNoeud()
{
    if (Par().profondeur++ == 0)
        Par().fait();
}

TPorteeParNoeud::~TPorteeParNoeud()
{
    ParNoeud &p = Par();
    if (--p.profondeur == 0) {
        p.jonctions.clear();
        p.bornes.clear();
        p.bornesFaites = false;
        p.lignes.clear();
        p.lignesFaites = false;
    }
}

bool SurJonction(const TNoeud *n)
{
    if (ListeNoeuds->count() > 0 && n == (*ListeNoeuds)[0])
        return false;
    for (TObjet *E : JonctionsSur(n))
        if (E->genreObjet() == Un_Carrefour)
            return true;
    return false;
}

std::vector<TObjet *> JonctionsSur(const TNoeud *n)
{
    std::vector<TObjet *> r;
    ParNoeud &p = Par();
    if (p.profondeur > 0) {
        const auto it = p.jonctions.find(n);
        if (it != p.jonctions.end())
            for (TObjet *E : it->second)
                if (E->getNoeud(1) == n)
                    r.push_back(E);
        return r;
    }
    for (TObjet *E : *ListeObjets)
        if ((E->genreObjet() == Un_Carrefour || dynamic_cast<TCarrefour *>(E)) && E->getNoeud(1) == n)
            r.push_back(E);
    return r;
}

void NoteBorne(TObjet *E, int j)
{
    ParNoeud &p = Par();
    if (p.profondeur == 0 || !p.bornesFaites)
        return;
    const int position = ListeObjets->IndexOf(E);
    if (position < 0)
        return;
    std::vector<Borne> &v = p.bornes[E->getNoeud(j)];
    const auto avant = [](const Borne &a, const Borne &b) {
        return a.position < b.position || (a.position == b.position && a.j < b.j);
    };
    const Borne b{position, j, E};
    v.insert(std::upper_bound(v.begin(), v.end(), b, avant), b);
}

namespace {
// f(the lines at n, or null when none reach it), while the lists hold. Outside a writer, the
// lists are made for this one question.
template <class F>
auto AvecLignesSur(const TNoeud *n, F f)
{
    const TPorteeParNoeud portee;
    ParNoeud &p = Par();
    p.faitLignes();
    const auto it = p.lignes.find(n);
    return f(it == p.lignes.end() ? nullptr : &it->second);
}
} // namespace

int BranchesSur(const TNoeud *n)
{
    return AvecLignesSur(n, [](const Lignes *l) { return l ? l->nombre() : 0; });
}

unsigned CotesVoiesSur(const TNoeud *n, TPointF a, TPointF b)
{
    const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, L = std::hypot(ux, uy);
    return AvecLignesSur(n, [&](const Lignes *l) {
        unsigned cotes = 0;
        if (l && L != 0)
            l->pourChaqueVoie([&](double dx, double dy) {
                // The page's y runs down: the way's left is (uy, -ux).
                const double s = (dx * uy - dy * ux) / L;
                if (std::fabs(s) > 1e-3)
                    cotes |= s > 0 ? 1u : 2u;
            });
        return cotes;
    });
}

// ---- path continuation ----

namespace {
// Set while the loop below asks an element for its piece: the element's own call to
// AjouteTexteNoeud then only says where its piece ends, and the loop goes on from there.
struct Suite {
    TNoeud *noeud = nullptr;
    bool pieceNonVide = false;
    bool demandee = false;
};
Suite *suiteAttendue = nullptr;
} // namespace

// A path goes on from Noeud through the first element still to draw there, then from where
// that element's piece ends, and so on: a loop, not a recursion, so that a long series
// chain cannot exhaust the stack. The text is what the recursion gave: each element's piece
// in turn, then, from the innermost outwards, the node's own text where a non-empty piece
// found nothing to go on with.
template <class Texte, class TexteNoeud>
static void AjouteTexteNoeud(TNoeud *Noeud, QString &S, Texte texteElement, TexteNoeud texteNoeud)
{
    if (suiteAttendue) {
        *suiteAttendue = Suite{Noeud, !S.isEmpty(), true};
        suiteAttendue = nullptr;
        return;
    }
    struct Etage {
        TNoeud *noeud;
        bool pieceNonVide;
        qsizetype debut;
    };
    std::vector<Etage> etages{{Noeud, !S.isEmpty(), S.size()}};
    for (TNoeud *n = Noeud;;) {
        const auto [E, j] = PremiereBorne(n);
        if (!E)
            break;
        Suite suite;
        struct Remise {
            ~Remise() { suiteAttendue = nullptr; }
        } remise;
        suiteAttendue = &suite;
        S += texteElement(E, j);
        suiteAttendue = nullptr;
        if (!suite.demandee)
            break;
        etages.push_back({suite.noeud, suite.pieceNonVide, S.size()});
        n = suite.noeud;
    }
    for (auto it = etages.rbegin(); it != etages.rend(); ++it)
        if (S.size() == it->debut && it->pieceNonVide)
            S += texteNoeud(it->noeud);
}

void AjouteTexteNoeudTikz(TNoeud *Noeud, QString &S)
{
    AjouteTexteNoeud(
        Noeud, S, [](TObjet *E, int j) { return E->TexteCircuitikz(j); },
        [](TNoeud *n) { return n->TexteCircuitikz(); });
}

void AjouteTexteNoeudIEC(TNoeud *Noeud, QString &S)
{
    AjouteTexteNoeud(
        Noeud, S, [](TObjet *E, int j) { return E->TexteIEC(j); }, [](TNoeud *n) { return n->TexteIEC(); });
}

QString JambeIEC(const TObjet &E, int j)
{
    TNoeud *n = E.getNoeud(j);
    const TPointF t = E.getBorne(j);
    if (n == (*ListeNoeuds)[0] || (n->FPointF.x == t.x && n->FPointF.y == t.y))
        return QString();
    return n->TexteIEC() + QStringLiteral("-- ") + PointLatex(t) + QLatin1Char(' ');
}

QString JambeIECUneFois(const TObjet &E, bool (&aTracer)[5], int nb, int j)
{
    if (j > nb)
        std::fill(std::begin(aTracer), std::end(aTracer), false);
    if (j < 1 || j > nb || !aTracer[j])
        return QString();
    aTracer[j] = false;
    return JambeIEC(E, j);
}

int IndexObjet(const TObjet *Objet)
{
    const int i = ListeObjets->IndexOf(Objet);
    return i < 0 ? 0 : i;
}

QString NomValide(const QString &S)
{
    QString r;
    for (QChar c : S)
        if (c.unicode() >= 33 && c.unicode() <= 126)
            r += c;
    return r;
}

QString NomNoeudLatex(const QString &nom, bool texte)
{
    QString r;
    for (QChar c : nom) {
        const bool lettre = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        const bool chiffre = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // TikZ reads "." as an anchor and ":" as a polar coordinate; pst-circ takes both.
        if (lettre || chiffre || QStringLiteral("=-'+*").contains(c) ||
            (moteur == mPst && (c == QLatin1Char('.') || c == QLatin1Char(':'))) ||
            (!texte && (c == QLatin1Char('_') || c == QLatin1Char('^'))))
            r += c;
    }
    // A name that starts otherwise is read as a coordinate.
    if (r.isEmpty() || !r[0].isLetter())
        r.prepend(QLatin1Char('N'));
    return r;
}
