/*
 * Records drawing calls as Appel entries instead of drawing them. Each primitive flattens its
 * geometry into a float list and passes it to ajoute. ajoute copies the canvas state in force
 * (colours, stroke, fill, font) into the entry, so later state changes never alter earlier
 * entries. Text is measured with a fixed metric rather than a real font. Lignes turns the log into
 * one string per call for comparisons, and De filters the log by operation name.
 */
#include "canvas_enregistreur.h"

#include <cmath>

void TCanvasEnregistreur::ajoute(const QString &op, std::vector<float> v, float opacite, const QString &texte,
                                 bool rtl)
{
    // The state is snapshotted now: if a test changes EpaisseurTrait after a call, that entry
    // still holds the old width.
    Appel a;
    a.op = op;
    a.valeurs = std::move(v);
    a.texte = texte;
    a.trait = CouleurTrait;
    a.remplissage = CouleurRemplissage;
    a.epaisseur = EpaisseurTrait;
    a.style = StyleTrait;
    a.traitVisible = TraitVisible;
    a.remplissageActif = Remplissage;
    a.taille = TailleFonte;
    a.grasse = FonteGrasse;
    a.opacite = opacite;
    a.droiteAGauche = rtl;
    appels.push_back(std::move(a));
}

void TCanvasEnregistreur::Ligne(TPointF a, TPointF b, float o) { ajoute("Ligne", {a.x, a.y, b.x, b.y}, o); }
void TCanvasEnregistreur::Rectangle(const TRectF &r, float o)
{
    ajoute("Rectangle", {r.left, r.top, r.right, r.bottom}, o);
}
void TCanvasEnregistreur::RemplitRectangle(const TRectF &r, float o)
{
    ajoute("RemplitRectangle", {r.left, r.top, r.right, r.bottom}, o);
}
void TCanvasEnregistreur::Ellipse(const TRectF &r, float o) { ajoute("Ellipse", {r.left, r.top, r.right, r.bottom}, o); }
void TCanvasEnregistreur::RemplitEllipse(const TRectF &r, float o)
{
    ajoute("RemplitEllipse", {r.left, r.top, r.right, r.bottom}, o);
}
void TCanvasEnregistreur::Arc(TPointF c, TPointF rayons, float debut, float balayage, float o)
{
    ajoute("Arc", {c.x, c.y, rayons.x, rayons.y, debut, balayage}, o);
}
// Points become x0 y0 x1 y1 and so on, in order. An empty polygon records no numbers.
static std::vector<float> Aplatit(const std::vector<TPointF> &points)
{
    std::vector<float> v;
    for (const TPointF &p : points) {
        v.push_back(p.x);
        v.push_back(p.y);
    }
    return v;
}
void TCanvasEnregistreur::Polygone(const std::vector<TPointF> &points, float o) { ajoute("Polygone", Aplatit(points), o); }
void TCanvasEnregistreur::RemplitPolygone(const std::vector<TPointF> &points, float o)
{
    ajoute("RemplitPolygone", Aplatit(points), o);
}
// With TailleFonte 10, "abc" measures 0.6 × 10 × 3 = 18. s.size() counts UTF-16 units, not glyphs.
float TCanvasEnregistreur::LargeurTexte(const QString &s) { return 0.6f * TailleFonte * s.size(); }
float TCanvasEnregistreur::HauteurTexte(const QString &) { return 1.2f * TailleFonte; }
void TCanvasEnregistreur::Texte(const TRectF &r, const QString &s, TAlignement, TAlignement, bool droiteAGauche,
                                float o)
{
    ajoute("Texte", {r.left, r.top, r.right, r.bottom}, o, s, droiteAGauche);
}

static QString Nombre(float v)
{
    // Rounds to two decimals, so 1.234 becomes 1.23. A rounded -0 compares equal to 0 and is
    // replaced by 0.0, so it prints "0" and not "-0". 'g' with 10 digits prints 100 as "100" and
    // 12.5 as "12.5".
    const double r = std::round(static_cast<double>(v) * 100) / 100;
    return QString::number(r == 0 ? 0.0 : r, 'g', 10);
}

QStringList TCanvasEnregistreur::Lignes() const
{
    QStringList l;
    for (const Appel &a : appels) {
        QString s = a.op;
        for (float v : a.valeurs)
            s += QLatin1Char(' ') + Nombre(v);
        // A Texte entry always gets its quoted text, even when the text is empty: Texte 0 0 10 10
        // "".
        if (!a.texte.isEmpty() || a.op == QLatin1String("Texte"))
            s += QStringLiteral(" \"") + a.texte + QLatin1Char('"');
        if (a.droiteAGauche)
            s += QStringLiteral(" rtl");
        l << s;
    }
    return l;
}

// Returns copies in recording order. An op that was never recorded gives an empty vector.
std::vector<TCanvasEnregistreur::Appel> TCanvasEnregistreur::De(const QString &op) const
{
    std::vector<Appel> r;
    for (const Appel &a : appels)
        if (a.op == op)
            r.push_back(a);
    return r;
}
