#pragma once
// The abstract drawing surface the elements paint on, and the kernel's drawing primitives.
#include "types.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TRectF {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr TRectF() = default;
    constexpr TRectF(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    TRectF(TPointF a, TPointF b) : left(a.x), top(a.y), right(b.x), bottom(b.y) {}
};

enum class TStyleTrait { Plein, Tirets };
enum class TAlignement { Debut, Centre, Fin };

// One family of grid lines: its stroke and its offset from the multiples of the step.
struct TFamilleGrille {
    TAlphaColor couleur;
    TStyleTrait style;
    float decalage;
};

// State (stroke, fill, font) is plain data that the shapes read when they draw.
// Arc angles are in degrees, 0 along +x, positive towards +y (clockwise on screen).
class TCanvas {
public:
    virtual ~TCanvas() = default;

    TAlphaColor CouleurTrait = CouleurNoire;
    float EpaisseurTrait = 1;
    TStyleTrait StyleTrait = TStyleTrait::Plein;
    bool TraitVisible = true; // stroke kind solid / none
    TAlphaColor CouleurRemplissage = CouleurNoire;
    bool Remplissage = false; // fill kind solid / none
    float TailleFonte = 12;
    bool FonteGrasse = false;

    virtual void Ligne(TPointF a, TPointF b, float opacite = 1) = 0;
    virtual void Rectangle(const TRectF &r, float opacite = 1) = 0;
    virtual void RemplitRectangle(const TRectF &r, float opacite = 1) = 0;
    virtual void Ellipse(const TRectF &r, float opacite = 1) = 0;
    virtual void RemplitEllipse(const TRectF &r, float opacite = 1) = 0;
    // Elliptic arc of centre c and radii (rayons.x, rayons.y).
    virtual void Arc(TPointF c, TPointF rayons, float debut, float balayage, float opacite = 1) = 0;
    virtual void Polygone(const std::vector<TPointF> &points, float opacite = 1) = 0;
    virtual void RemplitPolygone(const std::vector<TPointF> &points, float opacite = 1) = 0;
    virtual float LargeurTexte(const QString &s) = 0;
    virtual float HauteurTexte(const QString &s) = 0;
    // Text painted in the fill colour inside r, without word wrap.
    virtual void Texte(const TRectF &r, const QString &s, TAlignement h, TAlignement v, bool droiteAGauche,
                       float opacite = 1) = 0;
    // A grid over (0, 0)–(W, H): for each family in turn, the stroke set to its colour and
    // style (solid, thickness 1), the vertical lines x = pas·i + decalage (x ≤ W) from (x, 0)
    // to (x, H), then the horizontal ones likewise, each at `opacite`. These Ligne calls are
    // what the base does; a canvas may paint the same pixels another way.
    virtual void Grille(float W, float H, float pas, const std::vector<TFamilleGrille> &familles, float opacite);
};

// The kernel's five primitives, drawing on CanvasDessin.
void TraceLigne(const TPointF &P1, const TPointF &P2);
void TraceRectangle(const TPointF &P1, const TPointF &P2);
void TraceCercle(const TPointF &C, bool Plein, float Rayon);
void TraceArc(const TPointF &C, float Rayon, float Debut, float Balayage);
void TraceTexte(const TPointF &P, const QString &S);
