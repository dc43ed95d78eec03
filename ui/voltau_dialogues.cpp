// Editing an element: its option dialog, or the one-line prompt of a free text, and the
// undo record of the edit.
#include "voltau.h"

#include "carrefour.h"
#include "carrefourU.h"
#include "dipole.h"
#include "dipoleU.h"
#include "masseU.h"
#include "monopole.h"
#include "noeuds.h"
#include "quadripole.h"
#include "quadripoleU.h"
#include "tension.h"
#include "tensionU.h"
#include "textelibre.h"
#include "messages.h"
#include "tripole.h"
#include "tripoleU.h"
#include "undo.h"

#include <memory>

namespace {

// Pushes the record of a confirmed edit.
void SauveModif(std::unique_ptr<Tsauvegarde> sauve)
{
    if (sauve && PileUndo)
        PileUndo->push(sauve.release());
}

// The dialog of an element kind, made on first use and kept with the window.
template <class Dlg, class Elt>
void Edite(TvoltaMainForm &f, QPointer<Dlg> &forme, Elt *e, bool enregistre)
{
    if (!forme)
        forme = new Dlg(&f);
    Dlg *dlg = forme;
    dlg->objetCourant = e;
    // The edit ends the gesture under way; the element is no longer selected.
    f.Geste.Selectionne(nullptr);
    f.Geste.Repos();
    // The copy is taken now, before the dialog can change anything.
    std::unique_ptr<Tsauvegarde> sauve;
    if (enregistre)
        sauve = std::make_unique<Tsauvegarde>(e, uModif);
    const int resultat = ExecuteModal(*dlg);
    if (forme)
        forme->objetCourant = nullptr;
    if (resultat == QDialog::Accepted) {
        SauveModif(std::move(sauve));
        f.fichierModifie = true;
    }
    if (f.PaintBox)
        f.PaintBox->update();
}

} // namespace

bool TvoltaMainForm::ModifieObjet()
{
    TObjet *o = objetCourant();
    // Only an element of the diagram: an undo record must never outlive what it refers to.
    if (!o || !ListeObjets || ListeObjets->IndexOf(o) < 0)
        return false;
    if (auto *d = dynamic_cast<TDipole *>(o)) {
        Edite(*this, DipoleDlg, d, true);
    } else if (auto *c = dynamic_cast<TCarrefour *>(o)) {
        Edite(*this, CarrefourDlg, c, false);
    } else if (auto *tr = dynamic_cast<TTripole *>(o)) {
        Edite(*this, TripoleDlg, tr, true);
    } else if (auto *t = dynamic_cast<TTension *>(o)) {
        Edite(*this, TensionDlg, t, true);
    } else if (auto *m = dynamic_cast<TMonopole *>(o)) {
        Edite(*this, MasseDlg, m, true);
    } else if (auto *q = dynamic_cast<TQuadripole *>(o)) {
        Edite(*this, QuadripoleDlg, q, true);
    } else if (auto *texte = dynamic_cast<TTexte *>(o)) {
        // The text stays selected.
        QString valeur = texte->Fnom;
        if (!Plateforme.Saisie(this, Texte(TexteCaption), Texte(TextePrompt), valeur))
            return true;
        auto sauve = std::make_unique<Tsauvegarde>(texte, uModif);
        texte->Fnom = valeur;
        SauveModif(std::move(sauve));
        fichierModifie = true;
        if (PaintBox)
            PaintBox->update();
    } else {
        // Wires and frames have nothing to edit.
        return false;
    }
    return true;
}
