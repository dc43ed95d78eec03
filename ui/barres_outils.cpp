#include "barres_outils.h"

#include "dipole.h"
#include "quadripole.h"
#include "tripole.h"
#include "voltau.h"

namespace {

using F = TvoltaMainForm;

const std::vector<DefBarre> Barres = {
    {&F::DipoleToolBar,
     {
         {&F::ResistanceBtn, "ResistanceBtn", "R", -1, 80, dR, &F::ResistanceClick, Un_dipole, Face::Element},
         {&F::ToolButton3, "ToolButton3", "L", -1, 80, dL, &F::ResistanceClick, Un_dipole, Face::Element},
         {&F::ToolButton2, "ToolButton2", "C", -1, 80, dC, &F::ResistanceClick, Un_dipole, Face::Element},
         {&F::ToolButton5, "ToolButton5", "Diode", -1, 80, dDiode, &F::ResistanceClick, Un_dipole, Face::Element},
         {&F::ToolButton7, "ToolButton7", "Zener", -1, 80, dZener, &F::ResistanceClick, Un_dipole, Face::Element},
         {&F::ToolButton15, "ToolButton15", "GTO", -1, 80, dGTO, &F::ResistanceClick, Un_dipole, Face::Element},
         {&F::quartzBtn, "quartzBtn", "Quartz", -1, 80, dQuartz, &F::ResistanceClick, Un_dipole, Face::Element},
         {&F::LedBtn, "LedBtn", "LED", -1, 80, dLed, &F::ResistanceClick, Un_dipole, Face::Element},
         {&F::ToolButton6, "ToolButton6", "Inter.", -1, 80, dSwitch, &F::ResistanceClick, Un_dipole, Face::Element},
         {&F::ToolButton4, "ToolButton4", "Géné.", -1, 80, dGT, &F::ResistanceClick, Un_dipole, Face::Element},
         {&F::MoteurBtn, "MoteurBtn", "Moteur", -1, 80, dMotor, &F::ResistanceClick, Un_dipole, Face::Element},
     }},
    {&F::LogicToolBar,
     {
         // The NOT button's tag is not read: it always makes a NOT dipole.
         {&F::NotBtn, "NotBtn", "NOT", -1, 90, 25, &F::NotBtnClick, Un_dipole, Face::Element},
         {&F::NandBtn, "NandBtn", "NAND", -1, 90, tNAND, &F::NandBtnClick, Un_tripole, Face::Element},
         {&F::AndBtn, "AndBtn", "AND", -1, 90, tAND, &F::NandBtnClick, Un_tripole, Face::Element},
         {&F::NorBtn, "NorBtn", "NOR", -1, 90, tNOR, &F::NandBtnClick, Un_tripole, Face::Element},
         {&F::OrBtn, "OrBtn", "OR", -1, 90, tOR, &F::NandBtnClick, Un_tripole, Face::Element},
         {&F::xorbtn, "xorbtn", "XOR", -1, 90, tXOR, &F::NandBtnClick, Un_tripole, Face::Element},
     }},
    {&F::TripoleToolBar,
     {
         {&F::ToolButton9, "ToolButton9", "AO", -1, 90, AO, &F::TripoleClick, Un_tripole, Face::Element},
         {&F::transistorBtn, "transistorBtn", "Transistor", -1, 90, tnpn, &F::TripoleClick, Un_tripole,
          Face::Element},
         {&F::MasseBtn, "MasseBtn", "Masse", -1, 90, 0, &F::Masse1Click, Un_monopole, Face::Element},
         {&F::QuadripoleBtn, "QuadripoleBtn", "Quadripole", -1, 90, qTransfo, &F::QuadripoleBtnClick, Un_quadripole,
          Face::Element},
         {&F::TensionBtn, "TensionBtn", "Tension", -1, 90, 0, &F::TensionClick, Une_tension, Face::Texte},
         {&F::PotarBtn, "PotarBtn", "Pot.", -1, 90, tpotar, &F::TripoleClick, Un_tripole, Face::Element},
         {&F::InterBtn, "InterBtn", "Inverseur", -1, 90, tSwitch, &F::TripoleClick, Un_tripole, Face::Element},
     }},
    {&F::LienToolBar,
     {
         {&F::CadreBtn, "CadreBtn", "Cadre", 0, 90, 0, &F::FrameClick, Un_frame, Face::Cadre},
         {&F::TexteBtn, "TexteBtn", "Texte", -1, 80, 0, &F::TexteBtnClick, Un_texte, Face::Texte},
         {&F::NoeudBtn, "NoeudBtn", "Noeud", 270, 90, 0, &F::Carrefour1Click, Un_Carrefour, Face::Element},
         {&F::LienBtn, "LienBtn", "Lien (F2)", 450, 135, 0, nullptr, Un_lien, Face::Texte},
     }},
};

} // namespace

const std::vector<DefBarre> &BarresOutils() { return Barres; }
