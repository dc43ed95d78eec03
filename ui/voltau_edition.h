#pragma once
// The overlays that lie over the drawing area while wires, voltage arrows and frames are
// drawn: a small marker and two rubber bands.
#include <QRectF>
#include <QWidget>

class TvoltaMainForm;

class TCalque : public QWidget {
public:
    enum TForme {
        Marqueur,     // a filled crimson circle
        Trait,        // a blue line from the box's top-left to its bottom-right corner
        CadrePointille // a dashed blue outline
    };

    TCalque(TForme forme, TvoltaMainForm *fenetre, QWidget *parent);

    // The box in drawing-area coordinates. Width and height may be negative (a frame's
    // rubber band drawn up or to the left); the widget covers the normalised box.
    QRectF Boite() const { return boite_; }
    void FixeBoite(const QRectF &boite);
    void FixeCoin(float gauche, float haut);
    void FixeTaille(float largeur, float hauteur);

    TForme Forme() const { return forme_; }

protected:
    void paintEvent(QPaintEvent *) override;
    // Presses, releases and double clicks are passed on to the drawing area.
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    TForme forme_;
    TvoltaMainForm *fenetre_;
    QRectF boite_;
};
