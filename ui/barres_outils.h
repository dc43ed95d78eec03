#pragma once
// The tool table: each tool bar of the window and its buttons, with what each button is
// called, says and makes, and where it sits.
#include "voltaker.h"

#include <vector>

class QPushButton;
class QWidget;
class TvoltaMainForm;

// What a button's face shows beside its caption.
enum class Face {
    Texte,   // caption only: the element has no symbol of its own without its ends or its text
    Element, // the symbol of the element the button makes
    Cadre,   // a frame, given corners for the picture
};

using Gestionnaire = void (TvoltaMainForm::*)(QPushButton *);

struct DefBouton {
    QPushButton *TvoltaMainForm::*champ;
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
    QWidget *TvoltaMainForm::*barre;
    std::vector<DefBouton> boutons;
};

// The four tool bars in the order they are made.
const std::vector<DefBarre> &BarresOutils();
