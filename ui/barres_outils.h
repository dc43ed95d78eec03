#pragma once
// The tool bars: the table of their buttons (what each is called, says and makes, and where
// it sits), the buttons themselves with their faces, and which one is pressed.
#include "voltaker.h"

#include <vector>

class QBoxLayout;
class QImage;
class QPushButton;
class QSize;
class QWidget;
class TObjet;
class TvoltaMainForm;

// What a button's face shows beside its caption.
enum class Face {
    Texte,   // caption only: the element has no symbol of its own without its ends or its text
    Element, // the symbol of the element the button makes
    Cadre,   // a frame, given corners for the picture
};

using Gestionnaire = void (TvoltaMainForm::*)(QPushButton *);

class TBarresOutils {
public:
    // Makes the four bars, top to bottom, as children of `parent` stacked in `pile`.
    void CreeBarres(QWidget *parent, QBoxLayout *pile);
    // Makes every button on the bars; a click runs its handler on `fenetre` as a gesture.
    void CreeBoutons(TvoltaMainForm &fenetre);

    // The pressed flag of a tool button. Only LienBtn shows it; on the others it is
    // a mark without a look.
    static void FixeEnfonce(QPushButton *b, bool enfonce);
    static bool Enfonce(const QPushButton *b);
    // The current button becomes `b`, the only one marked; the link button is released.
    void SetBoutonCourant(QPushButton *b);
    // Clears the pressed flags of BoutonCourant and LienBtn, as every return to eNone does.
    void RelacheBoutons();

    // An element's symbol drawn on a transparent image of the given size, for a tool
    // button; a null image when the element draws nothing. CanvasDessin is restored.
    // With `ratio` above 1 the image holds that many device pixels per pixel, so that the
    // icon stays sharp on a scaled screen.
    static QImage ImageIcone(TObjet &o, const QSize &taille, qreal ratio = 1);

    QWidget *DipoleToolBar = nullptr;
    QWidget *LogicToolBar = nullptr;
    QWidget *TripoleToolBar = nullptr;
    QWidget *LienToolBar = nullptr;

    QPushButton *ResistanceBtn = nullptr;
    QPushButton *ToolButton3 = nullptr, *ToolButton2 = nullptr, *ToolButton5 = nullptr;
    QPushButton *ToolButton7 = nullptr, *ToolButton15 = nullptr, *quartzBtn = nullptr;
    QPushButton *LedBtn = nullptr, *ToolButton6 = nullptr, *ToolButton4 = nullptr, *MoteurBtn = nullptr;
    QPushButton *NotBtn = nullptr, *NandBtn = nullptr, *AndBtn = nullptr, *NorBtn = nullptr;
    QPushButton *OrBtn = nullptr, *xorbtn = nullptr;
    QPushButton *ToolButton9 = nullptr, *transistorBtn = nullptr, *MasseBtn = nullptr;
    QPushButton *QuadripoleBtn = nullptr, *TensionBtn = nullptr, *PotarBtn = nullptr, *InterBtn = nullptr;
    QPushButton *CadreBtn = nullptr, *TexteBtn = nullptr, *NoeudBtn = nullptr, *LienBtn = nullptr;
    // Takes the keyboard focus away from the tool buttons; never seen.
    QPushButton *BidonBtn = nullptr;

    // The button of the last creation tool chosen (the voltage and link tools leave it).
    QPushButton *BoutonCourant = nullptr;
};

struct DefBouton {
    QPushButton *TBarresOutils::*champ;
    const char *nom;
    const char *legende; // as designed; the English one comes from the translation table
    int x;               // -1: right after the previous button
    int largeur;
    int tag;
    Gestionnaire gestionnaire;
    TgenreObjet genre; // of the element drawn on the face
    Face face;
};

struct DefBarre {
    QWidget *TBarresOutils::*barre;
    const char *nom;
    std::vector<DefBouton> boutons;
};

// The four tool bars in the order they are made.
const std::vector<DefBarre> &BarresOutils();
