/*
 * Passes the kernel's TCanvas drawing calls to a QPainter that the caller makes and keeps alive.
 * The canvas holds only the pointer and, having no destructor of its own, never ends or deletes
 * the painter. Each call first sets the painter's pen, brush, opacity or font from the canvas
 * state, so whatever the painter held before is overwritten.
 */
#pragma once
// The kernel's drawing surface over a QPainter (the drawing area, printing bitmaps, icons).
#include "canvas.h"

class QPainter;

class TCanvasQPainter : public TCanvas {
public:
    explicit TCanvasQPainter(QPainter *painter) : p_(painter) {}

    void Ligne(TPointF a, TPointF b, float opacite = 1) override;
    void Rectangle(const TRectF &r, float opacite = 1) override;
    void RemplitRectangle(const TRectF &r, float opacite = 1) override;
    void Ellipse(const TRectF &r, float opacite = 1) override;
    void RemplitEllipse(const TRectF &r, float opacite = 1) override;
    void Arc(TPointF c, TPointF rayons, float debut, float balayage, float opacite = 1) override;
    void Polygone(const std::vector<TPointF> &points, float opacite = 1) override;
    void RemplitPolygone(const std::vector<TPointF> &points, float opacite = 1) override;
    float LargeurTexte(const QString &s) override;
    float HauteurTexte(const QString &s) override;
    void Texte(const TRectF &r, const QString &s, TAlignement h, TAlignement v, bool droiteAGauche,
               float opacite = 1) override;
    void Grille(float W, float H, float pas, const std::vector<TFamilleGrille> &familles, float opacite) override;

private:
    void prepareTrait(float opacite);
    void prepareRemplissage(float opacite);
    void prepareFonte();
    // Must outlive this canvas and be non-null, since every drawing call dereferences it.
    QPainter *p_;
};
