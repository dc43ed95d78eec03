/*
 * The kernel's drawing primitives draw on the shared CanvasDessin. Each one sets the stroke or
 * fill state it needs just before drawing, because a canvas's shapes read that state at the moment
 * they draw. Grille is the base version, which draws each grid family as plain Ligne calls.
 */
#include "canvas.h"

#include "voltaker.h"

#include <cmath>

void TraceLigne(const TPointF &P1, const TPointF &P2) { CanvasDessin->Ligne(P1, P2, 1); }

void TCanvas::Grille(float W, float H, float pas, const std::vector<TFamilleGrille> &familles, float opacite)
{
    for (const TFamilleGrille &f : familles) {
        CouleurTrait = f.couleur;
        StyleTrait = f.style;
        EpaisseurTrait = 1;
        TraitVisible = true;
        // The offset is added to each multiple of the step. With pas 10, decalage 5 and W 30, the
        // lines fall at x = 5, 15 and 25, and the loop stops at 35.
        for (int i = 0; pas * i + f.decalage <= W; ++i) {
            const float x = pas * i + f.decalage;
            Ligne(TPointF(x, 0), TPointF(x, H), opacite);
        }
        for (int i = 0; pas * i + f.decalage <= H; ++i) {
            const float y = pas * i + f.decalage;
            Ligne(TPointF(0, y), TPointF(W, y), opacite);
        }
    }
}

void TraceRectangle(const TPointF &P1, const TPointF &P2)
{
    const TRectF r(P1, P2);
    CanvasDessin->Rectangle(r, 1);
    // The outline comes first; the fill is added only if Remplissage was already set on the canvas
    // by whoever drew before.
    if (CanvasDessin->Remplissage)
        CanvasDessin->RemplitRectangle(r, 1);
}

void TraceCercle(const TPointF &C, bool Plein, float Rayon)
{
    TCanvas *c = CanvasDessin;
    c->EpaisseurTrait = 1;
    const TRectF r(C.x - Rayon, C.y - Rayon, C.x + Rayon, C.y + Rayon);
    if (Plein) {
        // Remplissage is left true after this call, so a later TraceRectangle on the same canvas
        // also fills.
        c->Remplissage = true;
        c->RemplitEllipse(r, 1);
    } else {
        c->Ellipse(r, 1);
    }
}

void TraceArc(const TPointF &C, float Rayon, float Debut, float Balayage)
{
    CanvasDessin->EpaisseurTrait = 1;
    CanvasDessin->Arc(C, TPointF(Rayon, Rayon), Debut, Balayage, 1);
}

void TraceTexte(const TPointF &P, const QString &S)
{
    TCanvas *c = CanvasDessin;
    const float w = c->LargeurTexte(S);
    const float h = c->HauteurTexte(S);
    // The box is centred on P using the text's measured width and height, so centred alignment
    // puts the middle of the text on P.
    const TRectF r(P.x - w / 2, P.y - h / 2, P.x + w / 2, P.y + h / 2);
    c->Remplissage = true;
    c->FonteGrasse = true;
    // The base direction is the text's own, from its first letter of a strong direction, so
    // that punctuation at the ends of a Latin label ("+15\,V") does not turn it round.
    c->Texte(r, S, TAlignement::Centre, TAlignement::Centre, S.isRightToLeft(), 1);
}
