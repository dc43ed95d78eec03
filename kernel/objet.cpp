#include "objet.h"

#include "canvas.h"
#include "cles.h"
#include "inifile.h"
#include "noeuds.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

float ArrondiGrille(float v, float pas)
{
    // std::nearbyint rounds halves to even under the default rounding mode.
    const double r = std::nearbyint(static_cast<double>(v) / pas) * pas;
    return r == 0 ? 0.0f : static_cast<float>(r); // no negative zero
}

float Arrondi20(float v) { return ArrondiGrille(v, 20); }

TObjet::TObjet() = default;

namespace {

// Assign copies the names below: the indexes built before it no longer hold.
uint64_t generationAssign = 0;

// The list positions of the elements by one of their names (FnomBorne or FnomObjet),
// rebuilt when the list changed or an Assign ran, and told of every name these routines
// give; a position whose element has since taken another name is skipped.
struct IndexNoms {
    explicit IndexNoms(QString TObjet::*c) : champ(c) {}
    QString TObjet::*champ;
    const TListObjet *liste = nullptr;
    uint64_t generation = 0;
    uint64_t assign = 0;
    QHash<QString, std::vector<int>> positions;

    void suit()
    {
        if (liste == ListeObjets && generation == ListeObjets->generation() && assign == generationAssign)
            return;
        positions.clear();
        for (int k = 0; k < ListeObjets->count(); ++k)
            positions[(*ListeObjets)[k]->*champ].push_back(k);
        liste = ListeObjets;
        generation = ListeObjets->generation();
        assign = generationAssign;
    }
    // The first position after `apres` of an element other than `moi` named `nom`; -1 for none.
    int suivant(const QString &nom, int apres, const TObjet *moi) const
    {
        const auto it = positions.constFind(nom);
        if (it == positions.constEnd())
            return -1;
        for (auto p = std::upper_bound(it->begin(), it->end(), apres); p != it->end(); ++p) {
            const TObjet *E = (*ListeObjets)[*p];
            if (E != moi && E->*champ == nom)
                return *p;
        }
        return -1;
    }
    void renomme(const TObjet *o)
    {
        const int k = ListeObjets->IndexOf(o);
        if (k < 0)
            return;
        std::vector<int> &v = positions[o->*champ];
        const auto p = std::lower_bound(v.begin(), v.end(), k);
        if (p == v.end() || *p != k)
            v.insert(p, k);
    }
};

IndexNoms &IndexNomsBornes()
{
    static IndexNoms i(&TObjet::FnomBorne);
    return i;
}

IndexNoms &IndexNomsObjets()
{
    static IndexNoms i(&TObjet::FnomObjet);
    return i;
}

} // namespace

int32_t &TObjet::slotNoeud(indexBornes i)
{
    if (i < 1 || i > 4)
        throw std::out_of_range("terminal number out of range (" + std::to_string(i) + ")");
    return FIndexNoeud[i];
}

void TObjet::Assign(const TObjet &Source)
{
    ++generationAssign;
    Nbornes = Source.Nbornes;
    FPointF = Source.FPointF;
    for (int i = 1; i <= 4; ++i)
        FIndexNoeud[i] = Source.FIndexNoeud[i];
    Fflottant = Source.Fflottant;
    FgenreObjet = Source.FgenreObjet;
    FnomBorne = Source.FnomBorne;
    FnomObjet = Source.FnomObjet;
    FaTracer = Source.FaTracer;
    LabelOffset = Source.LabelOffset;
    Fangle = Source.Fangle;
    Fnom = Source.Fnom;
}

QString TObjet::getCodeBorne(indexBornes) { return QStringLiteral("N"); }

TPointF TObjet::getBorne(indexBornes) const { return FPointF; }

Torientation TObjet::getOrientation(indexBornes) const { return oNone; }

bool TObjet::Atracer() const { return FaTracer; }

TNoeud *TObjet::getNoeud(indexBornes i) const
{
    // Stale indices (elements restored by undo, copies) read as the reserved node.
    const int idx = (i >= 1 && i <= 4) ? FIndexNoeud[i] : 0;
    if (idx > 0 && idx < ListeNoeuds->count())
        return (*ListeNoeuds)[idx];
    if (ListeNoeuds->count() == 0)
        ListeNoeuds->Add(new TNoeud(PointNul, QStringLiteral("O")));
    return (*ListeNoeuds)[0];
}

void TObjet::Affiche(TAlphaColor couleur)
{
    TCanvas *c = CanvasDessin;
    c->CouleurRemplissage = couleur;
    c->CouleurTrait = couleur;
    c->StyleTrait = TStyleTrait::Plein;
    c->TraitVisible = true;
    c->EpaisseurTrait = 1;
    c->TailleFonte = 12;
    for (int i = 1; i <= Nbornes && i <= 4; ++i)
        if (FIndexNoeud[i] != 0)
            AfficheBorne(i);
    c->Remplissage = false;
}

QString TObjet::DessineCircuitikz()
{
    FaTracer = true;
    return QString();
}

QString TObjet::DessineIEC()
{
    FaTracer = true;
    return QString();
}

QString TObjet::TexteCircuitikz(int)
{
    FaTracer = false;
    return QString();
}

QString TObjet::TexteIEC(int)
{
    FaTracer = false;
    return QString();
}

void TObjet::ChercheNoeuds() { FaTracer = true; }

// A coordinate read from a file; beyond a plausible canvas (or not a float at all) it is
// unreadable and keeps its value, so that no element is placed at infinity.
static void LitCoordonnee(const TMemIniFile &F, const QString &S, const QString &cle, float &x)
{
    x = static_cast<float>(F.ReadFloat(S, cle, x, CoordonneeMax));
}

void TObjet::LitFichier(TMemIniFile &F, const QString &S)
{
    // As stored, off the 20-pixel grid too: junctions sit on 10 pixels, a pan moves by 10
    // and a dipole between two junctions keeps their midpoint.
    LitCoordonnee(F, S, stX, FPointF.x);
    LitCoordonnee(F, S, stY, FPointF.y);
    Fangle = F.ReadInteger(S, stA, Fangle);
    Fnom = F.ReadString(S, stNom, Fnom);
}

void TObjet::EcritEnTete(TMemIniFile &F, const QString &S) const
{
    F.WriteFloat(S, stX, FPointF.x);
    F.WriteFloat(S, stY, FPointF.y);
    F.WriteInteger(S, stA, Fangle);
    F.WriteString(S, stNom, Fnom);
}

float TObjet::Proche(float Xs, float Ys) const
{
    return static_cast<float>(std::hypot(static_cast<double>(Xs) - FPointF.x, static_cast<double>(Ys) - FPointF.y));
}

static float Distance(float x, float y, TPointF p)
{
    return static_cast<float>(std::hypot(static_cast<double>(x) - p.x, static_cast<double>(y) - p.y));
}

int TObjet::BorneProche(float Xs, float Ys, float &dMin) const
{
    int r = 0;
    for (int i = 1; i <= Nbornes; ++i) {
        const float d = Distance(Xs, Ys, getBorne(i));
        if (dMin > d) {
            r = i;
            dMin = d;
        }
    }
    return r;
}

int TObjet::NoeudProche(float Xs, float Ys, float &dMin) const
{
    int r = 0;
    for (int i = 1; i <= Nbornes; ++i) {
        const float d = Distance(Xs, Ys, getNoeud(i)->FPointF);
        if (dMin > d) {
            r = i;
            dMin = d;
        }
    }
    return r;
}

void TObjet::Offset(float dx, float dy)
{
    FPointF.x += dx;
    FPointF.y += dy;
}

void TObjet::SetPosition(float x, float y)
{
    if (Distance(x, y, FPointClick) > 2)
        FPointF = TPointF(Arrondi20(x), Arrondi20(y));
}

void TObjet::SavePosition(float x, float y)
{
    FPointClick = TPointF(x, y);
    FoldPointF = FPointF;
}

// Reduced first: an angle read from a file may be any 32-bit value.
void TObjet::Rotate() { Fangle = (AngleModulo8(Fangle) + 2) % 8; }

void TObjet::EcritDefault() {}

TPointF TObjet::PointRel(float larg, float haut) const { return PointRel(FPointF, Fangle, larg, haut); }

void TObjet::TraceBoite(float larg1, float haut1, float larg2, float haut2) const
{
    if (AngleModulo8(Fangle) % 2 == 0) {
        TraceRectangle(PointRel(larg1, haut1), PointRel(larg2, haut2));
        return;
    }
    // Askew, two turned corners would span an upright rectangle: the four corners are drawn.
    const std::vector<TPointF> coins{PointRel(larg1, haut1), PointRel(larg2, haut1), PointRel(larg2, haut2),
                                     PointRel(larg1, haut2)};
    CanvasDessin->Polygone(coins, 1);
    if (CanvasDessin->Remplissage)
        CanvasDessin->RemplitPolygone(coins, 1);
}

TPointF TObjet::PointRel(TPointF origine, int32_t angle, float larg, float haut)
{
    static const double c = std::sqrt(2.0) / 2;
    const double l = larg, h = haut;
    double dx, dy;
    switch (AngleModulo8(angle)) {
    case 0: dx = l; dy = h; break;
    case 1: dx = c * (l + h); dy = c * (h - l); break;
    case 2: dx = h; dy = -l; break;
    case 3: dx = c * (h - l); dy = -c * (l + h); break;
    case 4: dx = -l; dy = -h; break;
    case 5: dx = -c * (l + h); dy = c * (l - h); break;
    case 6: dx = -h; dy = l; break;
    default: dx = c * (l - h); dy = c * (l + h); break;
    }
    return TPointF(static_cast<float>(origine.x + dx), static_cast<float>(origine.y + dy));
}

void TObjet::AfficheBorne(indexBornes i) const { TraceCercle(getBorne(i), true, 3); }

void TObjet::VerifMinMaxX(float &mini, float &maxi) const
{
    if (mini > FPointF.x)
        mini = FPointF.x;
    if (FPointF.x > maxi)
        maxi = FPointF.x;
}

void TObjet::VerifMinMaxY(float &mini, float &maxi) const
{
    if (mini > FPointF.y)
        mini = FPointF.y;
    if (FPointF.y > maxi)
        maxi = FPointF.y;
}

bool TObjet::DonneNoeudBorne(indexBornes i)
{
    if (FIndexNoeud[i] != 0)
        return false;
    const QString nom = getCodeBorne(i);
    FIndexNoeud[i] = AjouteNoeud(getBorne(i), nom);
    NoteBorne(this, i);
    ++Compteurs[Un_dipole];
    return true;
}

QString TObjet::getNomBorne()
{
    if (FnomBorne.isEmpty())
        FnomBorne = Fnom.isEmpty() ? QStringLiteral("N") : NomValide(Fnom);
    int32_t &compteur = Compteurs[FgenreObjet];
    // Each later element holding the name as it then is lengthens it.
    IndexNoms &index = IndexNomsBornes();
    index.suit();
    for (int k = index.suivant(FnomBorne, -1, this); k >= 0; k = index.suivant(FnomBorne, k, this)) {
        FnomBorne += QString::number(compteur);
        ++compteur;
    }
    index.renomme(this);
    return FnomBorne;
}

void TObjet::setNomObjet(const QString &defaut)
{
    FnomObjet = defaut;
    int32_t &compteur = Compteurs[FgenreObjet];
    IndexNoms &index = IndexNomsObjets();
    index.suit();
    for (int k = index.suivant(FnomObjet, -1, this); k >= 0; k = index.suivant(FnomObjet, k, this)) {
        FnomObjet = defaut + QString::number(compteur);
        ++compteur;
    }
    index.renomme(this);
}

QString TObjet::labelOffsetLatex() const
{
    const double v = -2.0 * LabelOffset / 10.0;
    QString s = QString::number(v, 'f', 1);
    if (s == QLatin1String("-0.0"))
        s = QStringLiteral("0.0");
    return QStringLiteral("labeloffset=") + s;
}

QString NomSection(int genre, int index)
{
    return QString(QLatin1Char(LettreGenre[genre])) + QString::number(index);
}
