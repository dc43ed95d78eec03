#pragma once
// The gesture under way in the main window: its state, the element it works on, the
// element it builds outside the diagram and the overlays that show it. Every path that
// ends a gesture (a release, Escape, a tool change, a command that replaces the diagram,
// an edit in a dialog, an error) comes back to rest through Repos().
#include "types.h"
#include "voltaker.h"

#include <QRectF>
#include <memory>

class TObjet;
class TCalque;
class TvoltaMainForm;

class TGeste {
public:
    explicit TGeste(TvoltaMainForm &fenetre);
    ~TGeste();
    TGeste(const TGeste &) = delete;
    TGeste &operator=(const TGeste &) = delete;

    // The overlays, once the window has made them.
    void FixeCalques(TCalque *marqueur, TCalque *trait, TCalque *cadre);

    // ---- What the window's fields of the same names hold.
    Tetat etat() const { return etat_; }
    // The waiting element in eAjoute; otherwise the selected element, or the element whose
    // terminal or node the last search found. Nil or alive.
    TObjet *objetCourant() const { return attente_ ? attente_.get() : courant_; }
    TObjet *oldObjet() const { return ancien_; }
    int32_t borneCourante() const { return borne_; }
    // The wire, voltage arrow or frame being drawn; owned here until it enters the diagram.
    TObjet *lienCourant() const { return lien_.get(); }
    TObjet *tensionCourante() const { return tension_.get(); }
    TObjet *frameCourant() const { return cadre_.get(); }

    // ---- Changes.
    // The current element: one of the diagram, or none. A waiting element stays waiting.
    void Selectionne(TObjet *o);
    // What a terminal or node search found (none: nil and 0).
    void Trouve(TObjet *o, int32_t borne);
    // A state that holds nothing outside the diagram (a tool's first state, a drag, a pan).
    void Entre(Tetat e);
    // eAjoute: `o` waits to be placed.
    void Attend(std::unique_ptr<TObjet> o);
    // eLienFin, eTensionFin or eFrameFin: `o` is the wire, arrow or frame being drawn.
    void Commence(Tetat e, std::unique_ptr<TObjet> o);
    // Hands over the waiting element, or the element being drawn, to go into the diagram;
    // the state is left to the caller.
    std::unique_ptr<TObjet> Retire();
    // Forgets an element that is about to be freed elsewhere (undo, deletion).
    void Oublie(const TObjet *o);
    // No current element and no former one: the diagram is about to be cleared or changed.
    void OublieSelection();
    // Back to rest: frees what is pending, eNone, overlays hidden, tool buttons released,
    // status help cleared, focus away from the tool buttons, drawing repainted. The
    // selection stays unless it was the element given up.
    void Repos();

    // ---- Overlays. They are hidden at rest; the marker follows the searches, and each
    // rubber band shows while its element is being drawn.
    void Marque(const TObjet *o, TPointF coin);
    void MontreTrait(const QRectF &boite);
    void MontreCadre(const QRectF &boite);
    // A release on the drawing area: the marker goes, a band stays while its gesture runs.
    void Relache();
    void CacheCalques();

    // The last point of a drag, for a drag that ends without a release.
    TPointF dernierPoint;

private:
    TvoltaMainForm &f_;
    Tetat etat_ = eNone;
    TObjet *courant_ = nullptr;
    TObjet *ancien_ = nullptr;
    int32_t borne_ = 0;
    std::unique_ptr<TObjet> attente_;
    std::unique_ptr<TObjet> lien_;
    std::unique_ptr<TObjet> tension_;
    std::unique_ptr<TObjet> cadre_;
    TCalque *marqueur_ = nullptr;
    TCalque *trait_ = nullptr;
    TCalque *rectangle_ = nullptr;

    // Frees what is pending; nothing may keep referring to it.
    void Libere();
};
