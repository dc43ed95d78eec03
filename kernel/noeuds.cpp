#include "noeuds.h"

#include "formatlatex.h"
#include "objet.h"
#include "voltaker.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <cstring>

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
    std::unordered_map<uint64_t, std::vector<int>> cases;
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
        cases[Cle(Cellule(n->FPointF.x), Cellule(n->FPointF.y))].push_back(i);
        noms.insert(n->Fnom);
    }
    void suit()
    {
        if (liste == ListeNoeuds && generation == ListeNoeuds->generation())
            return;
        liste = ListeNoeuds;
        cases.clear();
        noms.clear();
        suffixes.clear();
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
                for (int i : it->second)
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

void CalculeNoeudsDessin()
{
    // Wires and voltage arrows take their nodes from the elements they join, so those
    // come first; arrows only copy what their ends hold, so they come before the wires.
    InitNoeuds();
    for (TObjet *o : *ListeObjets)
        if (o->genreObjet() != Un_lien && o->genreObjet() != Une_tension)
            o->ChercheNoeuds();
    for (TObjet *o : *ListeObjets)
        if (o->genreObjet() == Une_tension)
            o->ChercheNoeuds();
    for (TObjet *o : *ListeObjets)
        if (o->genreObjet() == Un_lien)
            o->ChercheNoeuds();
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

template <class Texte, class TexteNoeud>
static void AjouteTexteNoeud(TNoeud *Noeud, QString &S, Texte texteElement, TexteNoeud texteNoeud)
{
    QString T;
    bool trouve = false;
    for (int k = 0; k < ListeObjets->count() && !trouve; ++k) {
        TObjet *E = (*ListeObjets)[k];
        if (!E->Atracer())
            continue;
        for (int j = 1; j <= E->Nbornes; ++j) {
            if (E->getNoeud(j) == Noeud) {
                T = texteElement(E, j);
                trouve = true;
                break;
            }
        }
    }
    if (T.isEmpty() && !S.isEmpty())
        T = texteNoeud(Noeud);
    S += T;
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
