// Creation tools: choosing a tool from its button, and what each button's click starts.
#include "voltau.h"

#include "barres_outils.h"
#include "dipole.h"
#include "fabrique.h"
#include "messages.h"
#include "objet.h"
#include "quadripole.h"
#include "tripole.h"

#include <QMenu>
#include <QLabel>
#include <QPushButton>
#include <memory>

bool TvoltaMainForm::ChoisitObjet(TgenreObjet genre, int modele)
{
    // The text comes first: a cancelled prompt leaves the window as it was.
    QString texte;
    if (genre == Un_texte && !Plateforme.Saisie(this, Texte(TexteCaption), Texte(TextePrompt), texte))
        return false;
    // Made before anything is dropped, so that a failing constructor leaves the previous tool.
    // Wires, voltage arrows and frames are drawn by their gesture: nothing waits for them.
    std::unique_ptr<TObjet> nouveau;
    if (genre != Un_lien && genre != Une_tension && genre != Un_frame) {
        nouveau = FabriqueElement(genre, Remplissage::Defauts, modele);
        if (genre == Un_texte)
            nouveau->Fnom = texte;
    }

    // Whatever the previous tool left pending goes, and its overlays with it. The current
    // button keeps its mark: the voltage and link tools leave it as it is.
    const bool marque = TBarresOutils::Enfonce(Outils.BoutonCourant);
    Geste.Repos();
    TBarresOutils::FixeEnfonce(Outils.BoutonCourant, marque);
    Geste.Selectionne(nullptr);

    switch (genre) {
    case Un_lien:
        Geste.Entre(eLienDebut);
        break;
    case Une_tension:
        Geste.Entre(eTensionDebut);
        break;
    case Un_frame:
        Geste.Entre(eFrameDebut);
        break;
    default:
        break;
    }
    if (nouveau) {
        Geste.Attend(std::move(nouveau));
        PaintBox->setCursor(Qt::CrossCursor);
    }
    fichierModifie = true;
    FixeTexte(AideLabel, TexteAide(etat()));
    TBarresOutils::FixeEnfonce(Outils.LienBtn, etat() == eLienDebut);
    EditionItem->menuAction()->setEnabled(false);
    // The waiting element shows in red, the one dropped disappears.
    PaintBox->update();
    return true;
}

void TvoltaMainForm::SetBoutonCourant(QPushButton *Sender) { Outils.SetBoutonCourant(Sender); }

static int Tag(const QPushButton *b) { return b ? b->property("Tag").toInt() : 0; }

void TvoltaMainForm::ResistanceClick(QPushButton *Sender)
{
    ChoisitObjet(Un_dipole, Tag(Sender));
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::NotBtnClick(QPushButton *Sender)
{
    ChoisitObjet(Un_dipole, dNot);
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::NandBtnClick(QPushButton *Sender)
{
    ChoisitObjet(Un_tripole, Tag(Sender));
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::TripoleClick(QPushButton *Sender)
{
    ChoisitObjet(Un_tripole, Tag(Sender));
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::QuadripoleBtnClick(QPushButton *Sender)
{
    ChoisitObjet(Un_quadripole, Tag(Sender));
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::Masse1Click(QPushButton *Sender)
{
    ChoisitObjet(Un_monopole, 0);
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::Carrefour1Click(QPushButton *Sender)
{
    ChoisitObjet(Un_Carrefour, Tag(Sender));
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::TexteBtnClick(QPushButton *Sender)
{
    if (ChoisitObjet(Un_texte, Tag(Sender)))
        SetBoutonCourant(Sender);
}

void TvoltaMainForm::FrameClick(QPushButton *Sender)
{
    ChoisitObjet(Un_frame, 0);
    SetBoutonCourant(Sender);
}

void TvoltaMainForm::TensionClick(QPushButton *)
{
    // The current tool button stays what it was.
    ChoisitObjet(Une_tension, 0);
}

void TvoltaMainForm::LienItemClick()
{
    if (etat() == eLienDebut || etat() == eLienFin) {
        // The half-drawn wire and the marker go; the element last found stays current.
        Geste.Repos();
        return;
    }
    ChoisitObjet(Un_lien, 0);
}
