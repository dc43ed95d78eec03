// The editing state machine of the main window: presses, moves, releases and keys on the
// drawing area; selecting, dragging, rotating, panning, editing, deleting and cancelling.
#include "voltau.h"
#include "voltau_edition.h"

#include "dependants.h"
#include "frame.h"
#include "noeuds.h"
#include "objet.h"
#include "messages.h"
#include "undo.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr float RayonSelection = 20;
// A drag released further than this from its press is recorded for undo.
constexpr float SeuilAnnulable = 20;
// The mouse travel that makes a pan step.
constexpr float SeuilDecalage = 20;

// What a drag can change: the position, and a frame's corners.
struct Place {
    TPointF p, debut, fin;
    bool operator==(const Place &o) const { return p == o.p && debut == o.debut && fin == o.fin; }
};

Place PlaceDe(const TObjet *o)
{
    Place r{o->Point(), TPointF(), TPointF()};
    if (const auto *f = dynamic_cast<const TFrame *>(o)) {
        r.debut = f->Debut;
        r.fin = f->Fin;
    }
    return r;
}

float Distance(TPointF a, float x, float y)
{
    return static_cast<float>(std::hypot(static_cast<double>(x) - a.x, static_cast<double>(y) - a.y));
}

} // namespace

// ---- Events of the drawing area.

void TPaintBox::mousePressEvent(QMouseEvent *e)
{
    const QPointF p = e->position();
    fenetre_->ProtegeGeste([&] {
        fenetre_->PaintBoxMouseDown(e->button(), e->modifiers(), static_cast<float>(p.x()), static_cast<float>(p.y()));
    });
}

void TPaintBox::mouseMoveEvent(QMouseEvent *e)
{
    const QPointF p = e->position();
    fenetre_->ProtegeGeste(
        [&] { fenetre_->PaintBoxMouseMove(e->modifiers(), static_cast<float>(p.x()), static_cast<float>(p.y())); });
}

void TPaintBox::mouseReleaseEvent(QMouseEvent *e)
{
    const QPointF p = e->position();
    fenetre_->ProtegeGeste([&] {
        fenetre_->PaintBoxMouseUp(e->button(), e->modifiers(), static_cast<float>(p.x()), static_cast<float>(p.y()));
    });
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    const QPointF p = e->position();
    fenetre_->DoubleClic(e->button(), e->modifiers(), static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void TvoltaMainForm::DoubleClic(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    // The second press of a double click is a press too; the double click comes after it.
    ProtegeGeste([&] { PaintBoxMouseDown(Button, Shift, X, Y); });
    if (Button == Qt::LeftButton)
        ProtegeGeste([&] { PaintBoxDblClick(X, Y); });
}

void TPaintBox::leaveEvent(QEvent *) { Protege([this] { fenetre_->PaintBoxMouseLeave(); }); }

void TvoltaMainForm::keyPressEvent(QKeyEvent *e)
{
    ProtegeGeste([&] { FormKeyDown(e->key(), e->modifiers()); });
    QMainWindow::keyPressEvent(e);
}

// ---- Status bar, buttons and focus.

void TvoltaMainForm::AideEtat() { FixeTexte(AideLabel, TexteAide(etat())); }

void TvoltaMainForm::AideObjet(const TObjet *o) { FixeTexte(AideLabel, o->NomClasse() + AideDeplacement()); }

// ---- Hit tests.

TObjet *TvoltaMainForm::ObjetSous(float X, float Y, float &d) const
{
    d = RayonSelection;
    TObjet *trouve = nullptr;
    for (TObjet *o : *ListeObjets) {
        const float p = o->Proche(X, Y);
        if (p < d) {
            trouve = o;
            d = p;
        }
    }
    return trouve;
}

void TvoltaMainForm::ChercheObjet(float X, float Y)
{
    float d;
    TObjet *trouve = ObjetSous(X, Y, d);
    Geste.Selectionne(trouve);
    if (trouve) {
        AideObjet(trouve);
        PaintBox->update();
    }
}

void TvoltaMainForm::SurvolObjet(float X, float Y)
{
    float d;
    if (const TObjet *o = ObjetSous(X, Y, d)) {
        AideObjet(o);
        PaintBox->setCursor(Qt::PointingHandCursor);
    } else {
        PaintBox->setCursor(Qt::ArrowCursor);
    }
}

// ---- Mouse.

void TvoltaMainForm::PaintBoxMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    PaintBox->setCursor(Qt::ArrowCursor);
    switch (etat()) {
    case eNone:
        if (Button == Qt::LeftButton) {
            ChercheObjet(X, Y);
            if (objetCourant() && Shift.testFlag(Qt::ControlModifier)) {
                objetCourant()->Rotate();
                fichierModifie = true;
                PaintBox->setCursor(Qt::PointingHandCursor);
            } else if (objetCourant()) {
                objetCourant()->SavePosition(X, Y);
                Geste.dernierPoint = TPointF(X, Y);
                Geste.Entre(eDeplace);
                PaintBox->setCursor(Qt::PointingHandCursor);
            } else {
                PaintBox->setCursor(Qt::SizeAllCursor);
                Geste.Entre(eDecale);
                oldX = Xinit = X;
                oldY = Yinit = Y;
            }
        } else if (Button != Qt::RightButton) {
            // What the press lands on, never the selection made before. The right button
            // edits at its release, which comes in every state.
            EditeObjetSous(X, Y);
        }
        break;
    case eDeplace:
        // A second button ends the drag where it is.
        Geste.Repos();
        break;
    case eLienDebut:
        DebutLien(X, Y);
        break;
    case eLienFin:
        FinLien(X, Y);
        break;
    case eAjoute:
        PoseObjet(X, Y);
        break;
    case eTensionDebut:
        DebutTension(X, Y);
        break;
    case eTensionFin:
        FinTension(X, Y);
        break;
    case eFrameDebut:
        DebutCadre(X, Y);
        break;
    case eFrameFin:
        FinCadre(X, Y);
        break;
    case eDecale:
    case eConfiguration:
        break;
    }
    if (etat() == eDeplace || etat() == eDecale)
        EditionItem->menuAction()->setEnabled(false);
    else
        PaintBox->update();
    if (etat() == eNone)
        Geste.Repos();
    AideEtat();
}

void TvoltaMainForm::PaintBoxMouseMove(Qt::KeyboardModifiers, float X, float Y)
{
    switch (etat()) {
    case eNone:
        SurvolObjet(X, Y);
        break;
    case eDeplace:
        DeplaceObjet(X, Y);
        break;
    case eLienDebut:
    case eLienFin:
        ChercheBorne(X, Y);
        break;
    case eDecale:
        DecaleSouris(X, Y);
        break;
    case eTensionDebut:
    case eTensionFin:
        ChercheNoeudTension(X, Y);
        break;
    case eFrameDebut:
    case eFrameFin:
        ChercheNoeudCadre(X, Y);
        break;
    case eAjoute:
    case eConfiguration:
        break;
    }
}

void TvoltaMainForm::DeplaceObjet(float X, float Y)
{
    if (TObjet *o = objetCourant()) {
        Geste.dernierPoint = TPointF(X, Y);
        const Place avant = PlaceDe(o);
        o->SetPosition(X, Y);
        if (!(PlaceDe(o) == avant))
            fichierModifie = true;
    }
    PaintBox->update();
    PaintBox->setCursor(Qt::PointingHandCursor);
}

void TvoltaMainForm::PaintBoxMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, float X, float Y)
{
    if (Button == Qt::RightButton) {
        EditeObjetSous(X, Y);
        return;
    }
    switch (etat()) {
    case eDeplace:
        FinDeplacement(X, Y, true);
        Geste.Repos();
        break;
    case eDecale:
        SuitSouris(X, Y);
        Geste.Selectionne(nullptr);
        Geste.Repos();
        break;
    default:
        break;
    }
    PaintBox->setCursor(objetCourant() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Geste.Relache();
}

void TvoltaMainForm::FinDeplacement(float X, float Y, bool place)
{
    TObjet *o = objetCourant();
    if (!o)
        return;
    // Recorded when it went far enough, so that Undo brings it back.
    if (Distance(o->PointClick(), X, Y) > SeuilAnnulable)
        PileUndo->push(new Tsauvegarde(o, uMove));
    if (!place)
        return;
    const Place avant = PlaceDe(o);
    o->SetPosition(X, Y);
    if (!(PlaceDe(o) == avant))
        fichierModifie = true;
}

void TvoltaMainForm::PaintBoxDblClick(float X, float Y) { EditeObjetSous(X, Y); }

void TvoltaMainForm::PaintBoxMouseLeave() {}

void TvoltaMainForm::EditeObjetSous(float X, float Y)
{
    float d;
    if (!ObjetSous(X, Y, d)) {
        // Only a selection is dropped, and no longer drawn red: a waiting element still
        // waits.
        Geste.Selectionne(nullptr);
        PaintBox->update();
        return;
    }
    // The gesture under way is given up for the edit.
    Geste.Repos();
    ChercheObjet(X, Y);
    ModifieObjet();
    Geste.Selectionne(nullptr);
    Geste.Repos();
}

// ---- Panning.

bool TvoltaMainForm::DecaleDessin(float dx, float dy, TPointF *fait)
{
    if (fait)
        *fait = TPointF();
    // Wires and voltage arrows follow their ends: only the others bound the drawing.
    float minX = 2000, minY = 2000, maxX = 0, maxY = 0;
    for (const TObjet *o : *ListeObjets)
        if (!o->Flottant()) {
            o->VerifMinMaxX(minX, maxX);
            o->VerifMinMaxY(minY, maxY);
        }
    const float W = static_cast<float>(PaintBox->width());
    const float H = static_cast<float>(PaintBox->height());
    if ((dx < 0 && -2 * dx > minX) || (dx > 0 && maxX > W - 2 * dx) || (dy < 0 && -2 * dy > minY) ||
        (dy > 0 && maxY > H - 2 * dy))
        return false;
    dx = ArrondiGrille(dx, 10);
    dy = ArrondiGrille(dy, 10);
    for (TObjet *o : *ListeObjets)
        o->Offset(dx, dy);
    if (dx != 0 || dy != 0)
        fichierModifie = true;
    if (fait)
        *fait = TPointF(dx, dy);
    PaintBox->update();
    return true;
}

void TvoltaMainForm::SuitSouris(float X, float Y)
{
    // Axis by axis, so that a drawing held at one edge still follows along the other.
    // The travel of a refused shift is dropped: the drawing stays at the edge.
    TPointF fait;
    if (X != oldX) {
        if (DecaleDessin(X - oldX, 0, &fait))
            oldX += fait.x;
        else
            oldX = X;
    }
    if (Y != oldY) {
        if (DecaleDessin(0, Y - oldY, &fait))
            oldY += fait.y;
        else
            oldY = Y;
    }
}

void TvoltaMainForm::DecaleSouris(float X, float Y)
{
    if (std::fabs(X - oldX) + std::fabs(Y - oldY) > SeuilDecalage)
        SuitSouris(X, Y);
}

// ---- Keys.

void TvoltaMainForm::FormKeyDown(int Key, Qt::KeyboardModifiers)
{
    switch (Key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (objetCourant())
            SupprimeObjet();
        break;
    case Qt::Key_Escape:
        Annule();
        break;
    case Qt::Key_F2:
        LienItemClick();
        break;
    default:
        break;
    }
}

void TvoltaMainForm::SupprimeObjet()
{
    TObjet *cible = objetCourant();
    if (!cible)
        return;
    const bool dansListe = ListeObjets->IndexOf(cible) >= 0;
    // A half-drawn element goes too; a waiting element is simply freed, and its record
    // holds nothing.
    auto record = std::make_unique<Tsauvegarde>(dansListe ? cible : nullptr, uDelete);
    Geste.OublieSelection();
    Geste.Repos();
    if (dansListe) {
        // Every wire and arrow hanging on it, through other wires too, leaves with it; each
        // recorded with its place, so that an undo puts it back there.
        const std::vector<TObjet *> partants = Dependants({cible}); // in list order
        std::vector<int> places;
        size_t suivant = 0;
        for (int i = 0; i < ListeObjets->count(); ++i) {
            TObjet *o = (*ListeObjets)[i];
            const bool part = o == cible || (suivant < partants.size() && o == partants[suivant]);
            if (!part)
                continue;
            if (o != cible)
                ++suivant;
            record->AddObjetDetruit(o, i);
            places.push_back(i);
        }
        ListeObjets->RetirePlaces(places);
        fichierModifie = true;
    }
    PileUndo->push(record.release());
}

void TvoltaMainForm::Annule()
{
    const bool attente = etat() == eAjoute && objetCourant();
    // A drag left where it is counts as moved, and is recorded as a release would.
    if (etat() == eDeplace)
        FinDeplacement(Geste.dernierPoint.x, Geste.dernierPoint.y, false);
    Geste.Repos();
    if (attente)
        CopyItem->setEnabled(false);
    EditionItem->menuAction()->setEnabled(objetCourant() != nullptr);
}
