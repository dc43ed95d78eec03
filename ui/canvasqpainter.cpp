#include "canvasqpainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextOption>
#include <cmath>

static QColor Couleur(TAlphaColor c)
{
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, (c >> 24) & 0xFF);
}

static QRectF Rect(const TRectF &r)
{
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

static QPolygonF Poly(const std::vector<TPointF> &points)
{
    QPolygonF p;
    for (const TPointF &q : points)
        p << QPointF(q.x, q.y);
    return p;
}

void TCanvasQPainter::prepareTrait(float opacite)
{
    p_->setOpacity(opacite);
    p_->setBrush(Qt::NoBrush);
    if (!TraitVisible) {
        p_->setPen(Qt::NoPen);
        return;
    }
    QPen pen(Couleur(CouleurTrait));
    pen.setWidthF(EpaisseurTrait);
    pen.setCapStyle(Qt::FlatCap);
    switch (StyleTrait) {
    case TStyleTrait::Plein: pen.setStyle(Qt::SolidLine); break;
    case TStyleTrait::Tirets: pen.setDashPattern({3, 1}); break; // 3 on, 1 off, in pen widths
    }
    p_->setPen(pen);
}

void TCanvasQPainter::prepareRemplissage(float opacite)
{
    p_->setOpacity(opacite);
    p_->setPen(Qt::NoPen);
    p_->setBrush(Remplissage ? QBrush(Couleur(CouleurRemplissage)) : QBrush(Qt::NoBrush));
}

void TCanvasQPainter::prepareFonte()
{
    QFont f = p_->font();
    f.setPixelSize(qMax(1, qRound(TailleFonte)));
    f.setBold(FonteGrasse);
    p_->setFont(f);
}

void TCanvasQPainter::Ligne(TPointF a, TPointF b, float opacite)
{
    prepareTrait(opacite);
    p_->drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

void TCanvasQPainter::Rectangle(const TRectF &r, float opacite)
{
    prepareTrait(opacite);
    p_->drawRect(Rect(r));
}

void TCanvasQPainter::RemplitRectangle(const TRectF &r, float opacite)
{
    prepareRemplissage(opacite);
    p_->drawRect(Rect(r));
}

void TCanvasQPainter::Ellipse(const TRectF &r, float opacite)
{
    prepareTrait(opacite);
    p_->drawEllipse(Rect(r));
}

void TCanvasQPainter::RemplitEllipse(const TRectF &r, float opacite)
{
    prepareRemplissage(opacite);
    p_->drawEllipse(Rect(r));
}

void TCanvasQPainter::Arc(TPointF c, TPointF rayons, float debut, float balayage, float opacite)
{
    prepareTrait(opacite);
    const QRectF r(c.x - rayons.x, c.y - rayons.y, 2 * rayons.x, 2 * rayons.y);
    // Our angles turn towards +y (clockwise on screen); QPainter's turn the other way.
    p_->drawArc(r, qRound(-debut * 16), qRound(-balayage * 16));
}

void TCanvasQPainter::Polygone(const std::vector<TPointF> &points, float opacite)
{
    prepareTrait(opacite);
    p_->drawPolygon(Poly(points));
}

void TCanvasQPainter::RemplitPolygone(const std::vector<TPointF> &points, float opacite)
{
    prepareRemplissage(opacite);
    p_->drawPolygon(Poly(points));
}

void TCanvasQPainter::Grille(float W, float H, float pas, const std::vector<TFamilleGrille> &familles, float opacite)
{
    // Stroking a few hundred long antialiased lines at partial opacity costs tens of
    // milliseconds at every paint. The grid repeats every step (dashes of 3 + 1 pixels fit a
    // step that is a multiple of 4), so one step-sized tile is drawn with the same lines and
    // the canvas is filled with it: source-over is associative, the pixels are the same.
    const bool entier = W == std::floor(W) && H == std::floor(H) && pas == std::floor(pas);
    bool periodique = entier && pas >= 4 && static_cast<int>(pas) % 4 == 0 && p_->transform().isIdentity() &&
                      p_->paintEngine() && p_->paintEngine()->type() == QPaintEngine::Raster;
    for (const TFamilleGrille &f : familles)
        periodique = periodique && f.decalage >= 0 && f.decalage < pas && f.decalage == std::floor(f.decalage);
    if (!periodique) {
        TCanvas::Grille(W, H, pas, familles, opacite);
        return;
    }
    const int n = static_cast<int>(pas);
    QImage tuile(n, n, QImage::Format_ARGB32_Premultiplied);
    tuile.fill(Qt::transparent);
    {
        QPainter p(&tuile);
        p.setRenderHints(p_->renderHints());
        TCanvasQPainter c(&p);
        // Whole offsets: only the lines of this step and the next one cross the tile.
        c.TCanvas::Grille(pas, pas, pas, familles, opacite);
    }
    p_->save();
    p_->setOpacity(1);
    p_->setPen(Qt::NoPen);
    p_->setBrushOrigin(0, 0);
    p_->fillRect(QRectF(0, 0, W, H), QBrush(tuile));
    p_->restore();
    // The stroke is left as the lines would have left it.
    if (!familles.empty()) {
        CouleurTrait = familles.back().couleur;
        StyleTrait = familles.back().style;
        EpaisseurTrait = 1;
        TraitVisible = true;
    }
}

float TCanvasQPainter::LargeurTexte(const QString &s)
{
    prepareFonte();
    return static_cast<float>(QFontMetricsF(p_->font()).horizontalAdvance(s));
}

float TCanvasQPainter::HauteurTexte(const QString &)
{
    prepareFonte();
    return static_cast<float>(QFontMetricsF(p_->font()).height());
}

void TCanvasQPainter::Texte(const TRectF &r, const QString &s, TAlignement h, TAlignement v, bool droiteAGauche,
                            float opacite)
{
    prepareFonte();
    p_->setOpacity(opacite);
    p_->setPen(Couleur(CouleurRemplissage));
    Qt::Alignment a;
    a |= h == TAlignement::Debut ? Qt::AlignLeft : (h == TAlignement::Fin ? Qt::AlignRight : Qt::AlignHCenter);
    a |= v == TAlignement::Debut ? Qt::AlignTop : (v == TAlignement::Fin ? Qt::AlignBottom : Qt::AlignVCenter);
    QTextOption option(a);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(droiteAGauche ? Qt::RightToLeft : Qt::LeftToRight);
    // The measured rectangle may be a hair too small: never clip or wrap.
    QRectF rect = Rect(r);
    p_->drawText(rect.adjusted(-2, -2, 2, 2), s, option);
}
