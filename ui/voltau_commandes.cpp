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
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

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

// Why a printout could not start, as far as the printer tells.
static QString RaisonImpressionImpossible(const QPagedPaintDevice *imprimante)
{
    const bool a = langue == en;
    const auto *p = dynamic_cast<const QPrinter *>(imprimante);
    const QString nom = p ? p->printerName() : QString();
    const QString fichier = p ? p->outputFileName() : QString();
    // Without any printer, Qt falls back to a PDF file that nobody named.
    if (!imprimante || (p && fichier.isEmpty() && (p->outputFormat() == QPrinter::PdfFormat || nom.isEmpty())))
        return a ? QStringLiteral("Nothing was printed: no printer is set up on this computer.")
                 : QStringLiteral("Rien n'a été imprimé : aucune imprimante n'est installée sur cet ordinateur.");
    if (!fichier.isEmpty())
        return (a ? QStringLiteral("Nothing was printed: the file %1 could not be written.")
                  : QStringLiteral("Rien n'a été imprimé : le fichier %1 n'a pas pu être écrit."))
            .arg(fichier);
    const QString imprimanteNommee = nom.isEmpty() ? QString() : QLatin1Char(' ') + nom;
    return (a ? QStringLiteral("Nothing was printed: the printer%1 did not accept the document.")
              : QStringLiteral("Rien n'a été imprimé : l'imprimante%1 n'a pas accepté le document."))
        .arg(imprimanteNommee);
}

void TvoltaMainForm::PrintMenuClick()
{
    const int largeur = qMax(1, PaintBox->width());
    const int hauteur = qMax(1, PaintBox->height());
    QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);

    std::unique_ptr<QPagedPaintDevice> imprimante = Plateforme.Imprimante();
    if (!imprimante) {
        Plateforme.Message(this, RaisonImpressionImpossible(nullptr));
        return;
    }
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
    if (!p.begin(imprimante.get())) {
        Plateforme.Message(this, RaisonImpressionImpossible(imprimante.get()));
        return;
    }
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
    // The message names the file, so that the user can open it by hand.
    const QString guide = FichierAidePdf;
    if (!QFileInfo(guide).isFile()) {
        Plateforme.Message(this, (langue == en ? QStringLiteral("The guide %1 cannot be found.")
                                               : QStringLiteral("Le guide %1 est introuvable."))
                                     .arg(guide));
        return;
    }
    // The opener may fail long after this returns (xdg-open without a PDF viewer takes
    // seconds to say so): its end is followed, and the window goes on meanwhile.
    OuvreDocument(guide, this, [this, guide](bool ouvert) {
        if (!ouvert)
            Plateforme.Message(
                this, (langue == en ? QStringLiteral("The desktop could not open the guide %1; open it with a PDF viewer.")
                                    : QStringLiteral("Le bureau n'a pas pu ouvrir le guide %1 ; ouvrez-le avec un lecteur "
                                                     "PDF."))
                          .arg(guide));
    });
}
