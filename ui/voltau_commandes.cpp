// The Edition, Latex and Help menus and printing: undo, the one-element copy and paste,
// the six clipboard commands, the printout of the drawing area, help and about.
#include "voltau.h"

#include "AboutU.h"
#include "aideU.h"
#include "canvasqpainter.h"
#include "ecrivains.h"
#include "fabrique.h"
#include "inifile.h"
#include "noeuds.h"
#include "objet.h"
#include "undo.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QPainter>
#include <memory>
#include <stdexcept>

void TvoltaMainForm::BrancheCommandes()
{
    const auto lie = [this](QAction *a, void (TvoltaMainForm::*gestionnaire)()) {
        connect(a, &QAction::triggered, this, [this, gestionnaire] { Protege([&] { (this->*gestionnaire)(); }); });
    };
    lie(UndoItem, &TvoltaMainForm::UndoItemClick);
    lie(CopyItem, &TvoltaMainForm::CopyItemClick);
    lie(PasteItem, &TvoltaMainForm::PasteItemClick);
    lie(PrintMenu, &TvoltaMainForm::PrintMenuClick);
    lie(PreambPstMenu, &TvoltaMainForm::PreambuleClick);
    lie(SchemaPstMenu, &TvoltaMainForm::SchemaClick);
    lie(PreambTikzMenu, &TvoltaMainForm::PreambTikzMenuClick);
    lie(SchemaTikzMenu, &TvoltaMainForm::SchemaTikzMenuClick);
    lie(PreambuleIECMenu, &TvoltaMainForm::PreambuleIECMenuClick);
    lie(schemaIECMenu, &TvoltaMainForm::schemaIECMenuClick);
    lie(AideMenu, &TvoltaMainForm::Aide2Click);
    lie(AboutMenu, &TvoltaMainForm::Apropos1Click);
    lie(AidepdfItem, &TvoltaMainForm::AidepdfItemClick);
    connect(EditionItem, &QMenu::aboutToShow, this, [this] { Protege([this] { EditionItemClick(); }); });
}

// Undo, Copy and Paste act only at rest: in the middle of a gesture the elements they
// would touch may be pending or half-made, whatever shortcut reached them.

void TvoltaMainForm::UndoItemClick()
{
    if (etat() != eNone || PileUndo->count() == 0)
        return;
    std::unique_ptr<Tsauvegarde> s(PileUndo->pop());
    // The record may free the element it holds: nothing may keep pointing at it.
    Geste.OublieSelection();
    s->Restaure();
    fichierModifie = true;
    PaintBox->update();
}

void TvoltaMainForm::CopyItemClick()
{
    if (etat() != eNone || !objetCourant())
        return;
    std::unique_ptr<TObjet> copie;
    const TgenreObjet genre = objetCourant()->genreObjet();
    // Wires, junctions, voltage arrows and frames are not copied.
    if (genre != Un_lien && genre != Un_Carrefour && genre != Une_tension && genre != Un_frame)
        copie = FabriqueElement(genre, Remplissage::Nu);
    if (copie)
        copie->Assign(*objetCourant());
    ObjetCopie = std::move(copie);
    PasteItem->setEnabled(ObjetCopie != nullptr);
}

void TvoltaMainForm::PasteItemClick()
{
    if (etat() != eNone || !ObjetCopie)
        return;
    TObjet *copie = ObjetCopie.get();
    // Moved from where it stands, whatever point it was last clicked at.
    copie->FPointClick = copie->Point();
    copie->SetPosition(copie->Point().x + 40, copie->Point().y - 40);
    ListeObjets->Add(copie);
    ObjetCopie.release(); // the diagram owns it now
    Geste.Selectionne(nullptr);
    fichierModifie = true;
    PaintBox->update();
}

void TvoltaMainForm::EditionItemClick()
{
    UndoItem->setEnabled(etat() == eNone && PileUndo->count() > 0);
    PasteItem->setEnabled(etat() == eNone && ObjetCopie != nullptr);
    CopyItem->setEnabled(etat() == eNone && objetCourant() != nullptr);
}

void TvoltaMainForm::PreambuleClick() { CopiePreambulePst(); }
void TvoltaMainForm::SchemaClick() { EcritPst(); }
void TvoltaMainForm::PreambTikzMenuClick() { CopiePreambuleCircuitikz(); }
void TvoltaMainForm::SchemaTikzMenuClick() { EcritCircuitikz(); }
void TvoltaMainForm::PreambuleIECMenuClick() { CopiePreambuleIEC(); }
void TvoltaMainForm::schemaIECMenuClick() { EcritIEC(); }

void TvoltaMainForm::PrintMenuClick()
{
    const int largeur = qMax(1, PaintBox->width());
    const int hauteur = qMax(1, PaintBox->height());
    QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);

    std::unique_ptr<QPagedPaintDevice> imprimante = Plateforme.Imprimante();
    if (!imprimante)
        throw std::runtime_error(langue == en ? "No printer available" : "Aucune imprimante disponible");
    // 840 pixels, the width of the page drawn on screen, across the printer's page.
    const float facteur = static_cast<float>(static_cast<float>(imprimante->width()) / 21.f) / 40.f;
    Plateforme.Message(this, QStringLiteral("coeff=") + FormatFlottant(facteur));

    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        TCanvasQPainter canvas(&p);
        DessineSchema(canvas, static_cast<float>(largeur), static_cast<float>(hauteur));
    }

    QPainter p;
    if (!p.begin(imprimante.get()))
        throw std::runtime_error(langue == en ? "The printer could not start the document"
                                              : "L'imprimante n'a pas pu commencer le document");
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, largeur * facteur, hauteur * facteur), image, QRectF(0, 0, largeur, hauteur));
    p.end();
}

void TvoltaMainForm::Aide2Click()
{
    if (!AideDlg)
        AideDlg = new TAideDlg(this);
    AideDlg->exec();
}

void TvoltaMainForm::Apropos1Click()
{
    if (!AboutBox)
        AboutBox = new TAboutBox(this);
    AboutBox->Lang.Active(codeLangue);
    AboutBox->exec();
}

void TvoltaMainForm::AidepdfItemClick()
{
    // A missing document or viewer is not reported.
    OuvreDocument(FichierAidePdf);
}
