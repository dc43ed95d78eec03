/*
 * Keeps the state of the gesture under way and the elements it owns outside the diagram. Four
 * owning slots hold what is pending: a waiting element set by Attend, or the wire, arrow or frame
 * being drawn set by Commence. Both call Libere first, so at most one slot is ever filled. Retire
 * hands that element to the caller for insertion, Libere frees it after clearing any raw pointer
 * to it, and Repos returns to eNone. The three overlay pointers come from FixeCalques and may be
 * null, so each overlay method checks them before use.
 */
#include "voltau_geste.h"

#include "objet.h"
#include "messages.h"
#include "voltau.h"
#include "voltau_edition.h"

#include <QLabel>
#include <QPushButton>

TGeste::TGeste(TvoltaMainForm &fenetre) : f_(fenetre) {}

TGeste::~TGeste() = default;

void TGeste::FixeCalques(TCalque *marqueur, TCalque *trait, TCalque *cadre)
{
    marqueur_ = marqueur;
    trait_ = trait;
    rectangle_ = cadre;
}

void TGeste::Selectionne(TObjet *o)
{
    // ancien_ takes objetCourant(), which is the waiting element in eAjoute rather than courant_.
    ancien_ = objetCourant();
    courant_ = o;
}

void TGeste::Trouve(TObjet *o, int32_t borne)
{
    courant_ = o;
    // When nothing was found, the terminal is reset to 0.
    borne_ = o ? borne : 0;
}

void TGeste::Entre(Tetat e)
{
    // Whatever was pending belongs to no state any more.
    if (e != etat_)
        Libere();
    etat_ = e;
}

void TGeste::Attend(std::unique_ptr<TObjet> o)
{
    Libere();
    // Cleared so that nothing is selected once the waiting element has been placed or given up.
    courant_ = nullptr;
    attente_ = std::move(o);
    etat_ = eAjoute;
}

void TGeste::Commence(Tetat e, std::unique_ptr<TObjet> o)
{
    Libere();
    switch (e) {
    case eLienFin:
        lien_ = std::move(o);
        break;
    case eTensionFin:
        tension_ = std::move(o);
        break;
    // eFrameFin, and any other state, uses the frame slot.
    default:
        cadre_ = std::move(o);
        break;
    }
    etat_ = e;
}

std::unique_ptr<TObjet> TGeste::Retire()
{
    // Checked in this order; the result is empty when nothing is pending, and the moved-from slot
    // is left empty.
    if (attente_)
        return std::move(attente_);
    if (lien_)
        return std::move(lien_);
    if (tension_)
        return std::move(tension_);
    return std::move(cadre_);
}

void TGeste::Oublie(const TObjet *o)
{
    if (courant_ == o) {
        courant_ = nullptr;
        borne_ = 0;
    }
    if (ancien_ == o)
        ancien_ = nullptr;
}

void TGeste::OublieSelection()
{
    courant_ = nullptr;
    ancien_ = nullptr;
    borne_ = 0;
}

void TGeste::Libere()
{
    for (std::unique_ptr<TObjet> *p : {&attente_, &lien_, &tension_, &cadre_})
        if (*p) {
            // Clears courant_ and ancien_ while the pointer is still valid, so neither is left
            // dangling after the reset.
            Oublie(p->get());
            p->reset();
        }
}

void TGeste::Repos()
{
    Libere();
    etat_ = eNone;
    CacheCalques();
    f_.Outils.RelacheBoutons();
    if (f_.AideLabel)
        FixeTexte(f_.AideLabel, TexteAide(eNone));
    // Keys must reach the window, not a tool button.
    if (f_.Outils.BidonBtn)
        f_.Outils.BidonBtn->setFocus(Qt::OtherFocusReason);
    if (f_.Outils.LienBtn)
        f_.Outils.LienBtn->update();
    if (f_.PaintBox)
        f_.PaintBox->update();
}

// ---- Overlays.

void TGeste::Marque(const TObjet *o, TPointF coin)
{
    if (!marqueur_)
        return;
    marqueur_->setVisible(o != nullptr);
    if (o) {
        marqueur_->FixeCoin(coin.x, coin.y);
        marqueur_->raise();
    }
}

void TGeste::MontreTrait(const QRectF &boite)
{
    if (!trait_)
        return;
    trait_->FixeBoite(boite);
    trait_->show();
    trait_->raise();
}

void TGeste::MontreCadre(const QRectF &boite)
{
    if (!rectangle_)
        return;
    rectangle_->FixeBoite(boite);
    rectangle_->show();
    rectangle_->raise();
}

void TGeste::Relache()
{
    if (marqueur_)
        marqueur_->hide();
    // A rubber band stays visible while its arrow or frame is still being drawn.
    if (trait_ && etat_ != eTensionFin)
        trait_->hide();
    if (rectangle_ && etat_ != eFrameFin)
        rectangle_->hide();
}

void TGeste::CacheCalques()
{
    for (TCalque *c : {marqueur_, trait_, rectangle_})
        if (c)
            c->hide();
}
