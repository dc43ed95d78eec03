// Painting the drawing area: background, page, grid, nodes and elements, then the
// enabled state of the menus.
#include "voltau.h"

#include "canvas.h"
#include "canvasqpainter.h"
#include "ecrivains.h"
#include "noeuds.h"
#include "objet.h"
#include "undo.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <algorithm>

namespace {

// The background grey and the half-grid grey share one value.
constexpr TAlphaColor GrisFond = 0xFFD3D3D3u;
constexpr TAlphaColor BlancPage = 0xFFFFFFFFu;
constexpr TAlphaColor GrisGrille = 0xFF808080u;
constexpr TAlphaColor GrisDemiGrille = 0xFFD3D3D3u;
// One grid step is 40 pixels, so the page is 21 × 40 = 840 pixels wide and 29 × 40 = 1160 pixels
// high.
constexpr float Pas = 40;
constexpr float LargeurPage = 21 * Pas;
constexpr float HauteurPage = 29 * Pas;
constexpr float OpaciteGrille = 0.3f;

} // namespace

TPaintBox::TPaintBox(TvoltaMainForm *fenetre, QWidget *parent) : QWidget(parent), fenetre_(fenetre)
{
    // DessineTout fills the whole W × H area first, so Qt need not clear the widget before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves arrive with no button held, so the idle hover in eNone can update the cursor and help
    // text.
    setMouseTracking(true);
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    Protege([this] {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        TCanvasQPainter canvas(&p);
        fenetre_->PaintBoxPaint(canvas, static_cast<float>(width()), static_cast<float>(height()));
    });
}

void TvoltaMainForm::PaintBoxPaint(TCanvas &canvas, float W, float H)
{
    // The menus are brought up to date at every repaint.
    DessineSchema(canvas, W, H);
    MajMenus();
}

void TvoltaMainForm::DessineSchema(TCanvas &canvas, float W, float H)
{
    // The kernel draws on this canvas only while it lives.
    struct Remise {
        // A local object's destructor runs even when DessineTout throws, so CanvasDessin never
        // keeps a dangling canvas.
        ~Remise() { CanvasDessin = nullptr; }
    } remise;
    CanvasDessin = &canvas;
    DessineTout(canvas, W, H);
}

void TvoltaMainForm::DessineTout(TCanvas &c, float W, float H)
{
    c.Remplissage = true;
    c.CouleurRemplissage = GrisFond;
    c.RemplitRectangle(TRectF(0, 0, W, H), 1);
    c.CouleurRemplissage = BlancPage;
    // The page is clipped to the area: in a 600-pixel-wide area it is drawn 600 wide, not 840.
    c.RemplitRectangle(TRectF(0, 0, std::min(W, LargeurPage), std::min(H, HauteurPage)), 1);

    c.Remplissage = false;
    c.TraitVisible = true;
    c.EpaisseurTrait = 1;
    c.StyleTrait = TStyleTrait::Plein;
    c.CouleurTrait = GrisGrille;
    c.Grille(W, H, Pas, {{GrisGrille, TStyleTrait::Plein, 0}, {GrisDemiGrille, TStyleTrait::Tirets, Pas / 2}},
             OpaciteGrille);

    c.CouleurTrait = CouleurNoire;
    c.CouleurRemplissage = CouleurNoire;

    CalculeNoeudsDessin();
    const TPorteeParNoeud parNoeud;
    for (TObjet *o : *ListeObjets)
        o->Affiche(CouleurNoire);
    // The current element is drawn last, in red, over its black drawing from the loop.
    if (TObjet *o = objetCourant())
        o->Affiche(CouleurRouge);
}

void TvoltaMainForm::MajMenus()
{
    // With one element or none, saving and printing stay disabled.
    const bool plusieurs = ListeObjets->count() > 1;
    SaveAsMenu->setEnabled(plusieurs);
    SaveMenu->setEnabled(plusieurs);
    PrintMenu->setEnabled(plusieurs);
    UndoItem->setEnabled(etat() == eNone && PileUndo->count() > 0);
    PasteItem->setEnabled(etat() == eNone && ObjetCopie != nullptr);
    CopyItem->setEnabled(etat() == eNone && objetCourant() != nullptr);
    // The Edition menu is disabled when none of its three commands applies.
    EditionItem->menuAction()->setEnabled(UndoItem->isEnabled() || PasteItem->isEnabled() ||
                                          CopyItem->isEnabled());
}
