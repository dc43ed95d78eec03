#pragma once
// The main window: tool bars, drawing area, menus, settings file, painting and language.
#include "barres_outils.h"
#include "document.h"
#include "traduction.h"
#include "voltau_geste.h"
#include "voltaker.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QImage;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QPagedPaintDevice;
class QPushButton;
class QSize;
class QStatusBar;
class TCanvas;
class TObjet;
class TvoltaMainForm;

// ---- Platform seams: every modal exchange with the user goes through these hooks, so
// that tests can answer without blocking. Replace a member to change one behaviour.

enum class TReponse { Oui, Non, Annuler };

// What the open and save dialogs are given.
struct TDialogueFichier {
    QString Filtre = QStringLiteral("Fichier voltadraw (*.pst)");
    QString ExtensionParDefaut = QStringLiteral("pst");
    QString DossierInitial;
};

struct TPlateforme {
    TPlateforme();
    // A message with an OK button.
    std::function<void(QWidget *parent, const QString &texte)> Message;
    // The Yes / No / Cancel question, Yes by default.
    std::function<TReponse(QWidget *parent, const QString &texte)> Question;
    // The file choosers; an empty result means cancelled.
    std::function<QString(QWidget *parent, const TDialogueFichier &d)> FichierAOuvrir;
    std::function<QString(QWidget *parent, const TDialogueFichier &d)> FichierAEnregistrer;
    // The one-line prompt; false when cancelled.
    std::function<bool(QWidget *parent, const QString &titre, const QString &invite, QString &valeur)> Saisie;
    // The current printer.
    std::function<std::unique_ptr<QPagedPaintDevice>()> Imprimante;
};
extern TPlateforme Plateforme;

// Shows an error that escaped an event handler. The box comes after the handler has
// returned, and one at a time, so that a failing paint cannot stack boxes.
void SignaleErreur(const QString &texte);

// Runs an event handler; whatever it throws is shown and the program goes on.
// True when the handler returned normally.
template <class F>
bool Protege(F &&f)
{
    try {
        f();
        return true;
    } catch (const std::exception &e) {
        SignaleErreur(QString::fromUtf8(e.what()));
    } catch (...) {
        SignaleErreur(langue == en ? QStringLiteral("Unknown error") : QStringLiteral("Erreur inconnue"));
    }
    return false;
}

// The application: the last guard for exceptions that escape an event handler.
class TApplicationVolta : public QApplication {
public:
    TApplicationVolta(int &argc, char **argv) : QApplication(argc, argv) {}
    bool notify(QObject *receiver, QEvent *event) override;
};

// Binds the kernel's clipboard hook and screen width to this desktop.
void LiePlateformeNoyau();

// The system's interface language, reduced to "fr" or "en".
QString LangueSysteme();

// Qt's own texts (standard dialogs and buttons, system errors) in the language `code`;
// false when the translations for it are not installed.
bool ChargeTraductionsQt(const QString &code);

// ---- The drawing area.
class TPaintBox : public QWidget {
public:
    TPaintBox(TvoltaMainForm *fenetre, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
    // Mouse events go to the window's editing handlers.
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    TvoltaMainForm *fenetre_;
};

// The status bar's text: whole when it fits, otherwise cut after its last whole word that
// leaves room for "…", so that a long hint neither widens the window nor stops mid-word.
class TEtiquetteEtat : public QLabel {
public:
    using QLabel::QLabel;
    // What is drawn at the present width; text() keeps the whole text.
    QString TexteAffiche() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
};

class TvoltaMainForm : public QMainWindow {
public:
    explicit TvoltaMainForm(QWidget *parent = nullptr);
    ~TvoltaMainForm() override;

    // ---- Life cycle and settings.
    void FormCreate();
    void LitIni();
    // CanClose false keeps the window open.
    void FormCloseQuery(bool &CanClose);
    // Writes the settings file.
    void FormClose();
    void FormDestroy();
    void Quitter1Click();

    // The window's frame (`cadre`, title bar included) placed in the screen's free area
    // `disponible`: as it is where it fits, otherwise moved, and shrunk if need be.
    static QRect PlaceDansEcran(const QRect &cadre, const QRect &disponible);
    // Places the window so on the screen it is on; before it is shown, with room for a
    // usual title bar and border.
    void AjusteAEcran(const QRect &disponible);

    // Save as: the save dialog, then the save. True when the diagram was saved.
    virtual bool SaveAsItemClick();
    // Saves the diagram under `nom`; true on success.
    virtual bool EnregistreFichier(const QString &nom);

    // ---- Recent files and examples menus.
    void MajMRU();
    void LitExemples();

    // ---- Painting.
    // The paint handler: the drawing, then the enabled state of the menus.
    void PaintBoxPaint(TCanvas &canvas, float W, float H);
    // Draws the whole drawing area on `canvas` (W × H); also used for printing.
    void DessineSchema(TCanvas &canvas, float W, float H);
    void MajMenus();

    // ---- Language.
    void TraduitMenus();
    void FrenchMenuClick();
    void EnglishMenuClick();

    // ---- Option dialogs: editing an element's options (or a free text's text).
    // Opens the dialog of objetCourant; an accepted edit is recorded for undo (junctions
    // excepted) and marks the diagram modified. Nothing for a wire, a frame or no element.
    // True when a dialog or the prompt was shown.
    bool ModifieObjet();

    // Runs an event handler of a gesture; one that fails half-way returns to rest.
    template <class F>
    bool ProtegeGeste(F &&f)
    {
        if (Protege(std::forward<F>(f)))
            return true;
        Protege([this] { Geste.Repos(); });
        return false;
    }

    // ---- Fields.
    // The file name, modified flag and recent files; the fields of the same names are it.
    TDocument Document;
    QStringList &MruList = Document.MruList;
    QString &NomFichier = Document.NomFichier;
    bool &fichierModifie = Document.fichierModifie;
    // The gesture under way, with its pending element and overlays; the fields of the
    // same names read it.
    TGeste Geste{*this};
    Tetat etat() const { return Geste.etat(); }
    TObjet *objetCourant() const { return Geste.objetCourant(); }
    TObjet *oldObjet() const { return Geste.oldObjet(); }
    int32_t borneCourante() const { return Geste.borneCourante(); }
    TObjet *lienCourant() const { return Geste.lienCourant(); }
    TObjet *tensionCourante() const { return Geste.tensionCourante(); }
    TObjet *frameCourant() const { return Geste.frameCourant(); }
    float oldX = 0, oldY = 0;
    float Xinit = 0, Yinit = 0;
    QAction *MRUitem[4] = {nullptr, nullptr, nullptr, nullptr};
    QStringList ExemplesList;
    // What Copy took, until Paste places it.
    std::unique_ptr<TObjet> ObjetCopie;

    // ---- Components.
    // The tool bars, their buttons and which one is pressed.
    TBarresOutils Outils;
    TPaintBox *PaintBox = nullptr;
    QStatusBar *StatusBar = nullptr;
    QLabel *AideLabel = nullptr;

    QMenu *voltaItem = nullptr;
    QAction *AboutMenu = nullptr;
    QAction *ExitMenu = nullptr;

    QMenu *FileMenu = nullptr;
    QAction *NewMenu = nullptr;
    QAction *OpenMenu = nullptr;
    QAction *CloseMenu = nullptr;
    QAction *SaveMenu = nullptr;
    QAction *SaveAsMenu = nullptr;
    QAction *PrintMenu = nullptr;
    QAction *MRUseparator = nullptr;
    QAction *MRU0 = nullptr;
    QAction *MRU1 = nullptr;
    QAction *MRU2 = nullptr;
    QAction *MRU3 = nullptr;

    QMenu *EditionItem = nullptr;
    QAction *UndoItem = nullptr;
    QAction *CopyItem = nullptr;
    QAction *PasteItem = nullptr;

    QMenu *LatexItem = nullptr;
    QAction *PreambPstMenu = nullptr;
    QAction *SchemaPstMenu = nullptr;
    QAction *PreambTikzMenu = nullptr;
    QAction *SchemaTikzMenu = nullptr;
    QAction *PreambuleIECMenu = nullptr;
    QAction *schemaIECMenu = nullptr;

    QMenu *HelpMenu = nullptr;
    QAction *AideMenu = nullptr;
    QMenu *ExemplesItem = nullptr;
    // The eleven example items MenuItem14 … MenuItem26, by Tag.
    QAction *ItemsExemples[11] = {};
    QMenu *LangItem = nullptr;
    QAction *FrenchMenu = nullptr;
    QAction *EnglishMenu = nullptr;
    QAction *AidepdfItem = nullptr;

    TDialogueFichier OpenDialog;
    TDialogueFichier SaveDialog;
    TLang Lang;

    // ---- Files, recent files, examples; edit, LaTeX, print and help commands
    // (voltau_fichiers.cpp, voltau_commandes.cpp).
    void NewClick();
    void OpenClick();
    void CloseMenuClick();
    void SaveItemClick();
    // The recent-file item and the example item standing for entry `Tag`.
    void N2Click(int Tag);
    void MenuItem14Click(int Tag);
    // Replaces the diagram by the file's content; false (reported, nothing changed) when
    // the file cannot be read.
    bool OuvreFichier(const QString &nom);
    // The document's recent files, and the menu that shows them.
    void AjouteMRU(const QString &nom);
    void SupprimeMRU(const QString &nom);

    void UndoItemClick();
    void CopyItemClick();
    void PasteItemClick();
    void EditionItemClick();
    void PrintMenuClick();
    void PreambuleClick();
    void SchemaClick();
    void PreambTikzMenuClick();
    void SchemaTikzMenuClick();
    void PreambuleIECMenuClick();
    void schemaIECMenuClick();
    void Aide2Click();
    void Apropos1Click();
    void AidepdfItemClick();

private:
    // The save prompt of New and Open; false when the command must stop.
    bool DemandeSauvegarde(bool toujoursDialogue);
    // Clears the diagram and what refers to it, and leaves an untitled, unmodified
    // diagram: New, Close and loading.
    void EffaceSchema();
    void FixeTitre(const QString &nomFichier);
    void BrancheFichiers();
    void BrancheCommandes();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void CreeComposants();
    void CreeMenus();
    void DessineTout(TCanvas &c, float W, float H);
    // Frees what the window owns outside the diagram and forgets the selection.
    void LibereEnAttente();

    // ---- Creation tools and tool bars (voltau_outils.cpp).
public:
    // Button handlers; Sender is the clicked button, whose "Tag" property names the model.
    void ResistanceClick(QPushButton *Sender);
    void NotBtnClick(QPushButton *Sender);
    void NandBtnClick(QPushButton *Sender);
    void TripoleClick(QPushButton *Sender);
    void QuadripoleBtnClick(QPushButton *Sender);
    void Masse1Click(QPushButton *Sender);
    void Carrefour1Click(QPushButton *Sender);
    void TexteBtnClick(QPushButton *Sender);
    void FrameClick(QPushButton *Sender);
    void TensionClick(QPushButton *Sender);
    // The link toggle, also the key F2.
    void LienItemClick();

private:
    // Starts a creation tool; false when the text prompt was cancelled (nothing changed).
    bool ChoisitObjet(TgenreObjet genre, int modele);
    // The button clicked becomes the current one.
    void SetBoutonCourant(QPushButton *Sender);

    // ==== Editing: mouse and keys on the drawing area; placing elements and drawing
    // wires, voltage arrows and frames.
public:
    // Drawing-area handlers; X, Y are drawing-area coordinates.
    void PaintBoxMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    void PaintBoxMouseMove(Qt::KeyboardModifiers Shift, float X, float Y);
    void PaintBoxMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    // The second press of a double click, at (X, Y), after its press handler.
    void PaintBoxDblClick(float X, float Y);
    void PaintBoxMouseLeave();
    // Key is a Qt::Key; the key is never consumed.
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
    // An overlay's press, at its local point, passed on to the drawing area.
    void CircleMouseDown(QWidget *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);

    // Hit test: selects the nearest element strictly within 20 pixels, or none.
    void ChercheObjet(float X, float Y);
    // Shifts the whole drawing by (dx, dy) snapped to 10 pixels, the shift made going to
    // `fait`; false, and nothing done, when the drawing would leave the drawing area.
    bool DecaleDessin(float dx, float dy, TPointF *fait = nullptr);
    // Deletes `objetCourant` with every wire and voltage arrow hanging on it.
    void SupprimeObjet();
    // Escape: drops whatever gesture is under way and returns to eNone; a drag stays
    // where it is, recorded for undo as a release would.
    void Annule();
    // A double click at (X, Y): its press, then the edit.
    void DoubleClic(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);

    void PoseObjet(float X, float Y);
    void DebutLien(float X, float Y);
    void FinLien(float X, float Y);
    void DebutTension(float X, float Y);
    void FinTension(float X, float Y);
    void DebutCadre(float X, float Y);
    void FinCadre(float X, float Y);
    void ChercheBorne(float X, float Y);
    void ChercheNoeudTension(float X, float Y);
    void ChercheNoeudCadre(float X, float Y);
    bool MarqueRecherche(float X, float Y, bool parNoeud);
    void CreeNoeud(float X, float Y);
    void SauveAjout(TObjet *o);

    // The overlays of the drawing area (TCalque, voltau_edition.h): the marker on the
    // terminal or node found, and the rubber bands of a voltage arrow and a frame.
    QWidget *Circle = nullptr;
    QWidget *Rectangle = nullptr;
    QWidget *Line = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void CreeCalques();
    TObjet *ObjetSous(float X, float Y, float &d) const;
    void SurvolObjet(float X, float Y);
    void DeplaceObjet(float X, float Y);
    void DecaleSouris(float X, float Y);
    // Shifts the drawing by the mouse's travel since (oldX, oldY), axis by axis.
    void SuitSouris(float X, float Y);
    void AideEtat();
    void AideObjet(const TObjet *o);
    // The end of a drag at (X, Y): recorded for undo past 20 pixels, then placed there
    // when `place`.
    void FinDeplacement(float X, float Y, bool place);
    // Edits the element under (X, Y), nothing when none: a right release, a double click,
    // a middle press.
    void EditeObjetSous(float X, float Y);
};
