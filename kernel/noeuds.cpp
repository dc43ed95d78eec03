#include "noeuds.h"

#include "formatlatex.h"
#include "objet.h"
#include "voltaker.h"

#include <cmath>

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

static bool NomPris(const QString &nom)
{
    for (int i = 1; i < ListeNoeuds->count(); ++i)
        if ((*ListeNoeuds)[i]->Fnom == nom)
            return true;
    return false;
}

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
    for (int i = 1; i < ListeNoeuds->count(); ++i)
        if (MemePosition((*ListeNoeuds)[i]->FPointF, P))
            return i;
    // Two nodes of one picture must never share a name: pst-circ would join the
    // components of both at one point. A clashing name gets a letter and a number.
    QString nom = Nom;
    for (int k = 1; NomPris(nom); ++k)
        nom = Nom + QLatin1Char('x') + QString::number(k);
    return ListeNoeuds->Add(new TNoeud(P, nom));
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
        if (lettre || chiffre || QStringLiteral("=-.'+*:").contains(c) ||
            (!texte && (c == QLatin1Char('_') || c == QLatin1Char('^'))))
            r += c;
    }
    // A name that starts otherwise is read as a coordinate.
    if (r.isEmpty() || !r[0].isLetter())
        r.prepend(QLatin1Char('N'));
    return r;
}
