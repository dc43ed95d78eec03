#pragma once
// Screen versus LaTeX: each case is drawn by the kernel on a recording and painting canvas,
// written by one dialect's writer, compiled with real TeX, rendered to a bitmap by
// Ghostscript, and the page is read back at the points where the screen has ink.
#include "canvas.h"
#include "latex_harness.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The page is rendered at 4 pixels per millimetre: one page pixel per screen pixel
// (40 screen pixels make one centimetre of the picture).
constexpr float PixelsParMm = 4;
constexpr float DemiCadre = 200;
constexpr int Flou = 4; // half side of the square over which ink is averaged when comparing shapes // half side, in screen pixels, of the frame drawn round each case

struct Segment {
    TPointF a, b;
};

// A terminal as the screen has it, with the straight leads of the symbol that start there.
struct BorneEcran {
    int numero = 0;
    TPointF P;
    std::vector<TPointF> leads; // lead ends, for leads long enough to be seen past the wire
};

// What the screen shows of one element, in screen pixels.
struct ElementEcran {
    TPointF position;
    int angle = 0;                // in steps of 45 degrees
    float umin = 0, umax = 0;     // extent of the symbol in its own frame (u along, v across)
    float vmin = 0, vmax = 0;
    std::vector<BorneEcran> bornes;
    bool polarise = false;        // compare the way the symbol points (two-terminal symmetric ends)
    float demiLongueur = 0;       // half the distance between the two terminals
    QImage image;                 // the symbol alone, 1 px per screen px, centred on the frame
    QString nom;
};

// One page: one diagram, its frame, its elements and wires as the screen draws them.
struct Releve {
    QString id;
    TPointF centre;                 // the frame's centre, screen pixels
    std::vector<Segment> fils;      // the wires' pieces
    std::vector<ElementEcran> elements;
    QString image;                  // the picture, frame included; empty when the writer failed
    QString erreur;                 // the writer's failure
    // Arrows checked by difference with the page that has them cleared.
    int pageSansFleches = -1;       // index of that page in the same document, or -1
    struct Fleche {
        QString genre;              // "tension" or "courant"
        int element = 0;
        float sens = 0;             // the screen's centroid offset along the axis (sign = way it points)
    };
    std::vector<Fleche> fleches;
};

// Ink of a screen canvas recording: every call kept, the terminal markers left out.
class TCanvasEcran : public TCanvas {
public:
    explicit TCanvasEcran(QImage *image, TPointF origine);
    ~TCanvasEcran() override;
    TCanvasEnregistreur journal;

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

private:
    void copieEtat(TCanvas &c) const;
    struct Peintre;
    Peintre *p_;
};

QString NomDialecte(DialecteLatex d);

// Compiles the pictures (one a page) and renders every page; an empty list and the
// error in `erreur` when TeX or Ghostscript failed.
std::vector<QImage> RendPages(DialecteLatex d, const QString &preambule, const QStringList &images,
                              QString &erreur);

// The faults found on one page; empty when the page draws what the screen shows.
QStringList Compare(const Releve &r, const QImage &page, const QImage *pageSansFleches);

// Draws the current diagram as the editor does (node searches in its order, then every
// element) and records each wire and the given elements. The frame is centred on `centre`.
void ReleveEcran(Releve &r, const std::vector<class TObjet *> &elements);

// Writes the current diagram in the dialect and puts the frame in it.
void EcritImage(Releve &r, DialecteLatex d);

// Known faults: the case names listed in the file, comments and blank lines left out.
QStringList LitListe(const QString &chemin);
