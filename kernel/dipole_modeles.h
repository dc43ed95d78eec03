#pragma once
// One row per dipole model: what each writer and the screen need to know about it.
// Adding a model: a value in gDipole (dipole.h), a row here, its captions (messages.h)
// and its case in TDipole::Affiche (dipole_dessin.cpp).
#include "dipole.h"
#include "fabrique.h"

#include <iterator>

// What a model is, as bits of TModeleDipole::drapeaux.
enum : unsigned {
    // Has a direction: its CircuiTikZ and IEC symbols start at terminal 1.
    mdPolarise = 1u << 0,
    // A source: CircuiTikZ's "v=" points to the end of the path, and its label gives way to the voltage.
    mdSource = 1u << 1,
    // A voltage source, whose CircuiTikZ "v=" lies left of the path's way (right of it for the others).
    mdTensionAGauche = 1u << 2,
    // "variable" draws it variable (CircuiTikZ's "v" prefix; the dialog offers the box).
    mdPrendVariable = 1u << 3,
    // The screen draws its current arrow, having no voltage arrow (nor its own arrows).
    mdFlecheCourantEcran = 1u << 4,
    // The screen draws a voltage arrow beside it, and its IEC symbol can bear it.
    mdFlecheTensionIEC = 1u << 5,
    // Has light arrows on one side: CircuiTikZ's "invert" is followed by "mirror".
    mdLumiere = 1u << 6,
    // Its IEC symbol is not symmetric about the path: turned round rather than mirrored.
    mdTourneIEC = 1u << 7,
};

struct TModeleDipole {
    gDipole modele;          // the row's own value, checked against its place
    const char *prefixe;     // default label (PrefixeDipole)
    float distance1;         // terminal 1's distance from the position along the axis
    float distance2;         // terminal 2's
    const char *macroPst;    // pst-circ macro
    const char *optionsPst;  // its fixed options, comma-separated, first in the list
    double demiCorpsPst;     // half the body pst-circ draws, in cm; 0 when not known
    const char *nomTikz;     // CircuiTikZ bipole ("o" at the end: the unfilled variant)
    double demiCorpsTikz;    // half the body CircuiTikZ draws at its default size, in cm; 0 when none
    const char *nomIEC;      // circuits.ee.IEC symbol; empty: a plain line
    const char *optionIEC;   // what that symbol always takes
    const char *exemple;     // the example label the dialog shows
    unsigned drapeaux;
};

namespace detail {
// A thyristor: the diode with a gate from its bar (the shape's frame: the tip at the origin,
// 1pt half the symbol's height).
inline constexpr const char *GachetteIEC =
    "/pgf/generic diode IEC/before background={\\pgfpathmoveto{\\pgfqpoint{0pt}{-1pt}}"
    "\\pgfpathlineto{\\pgfqpoint{0pt}{1pt}}\\pgfpathmoveto{\\pgfqpoint{0pt}{-.5pt}}"
    "\\pgfpathlineto{\\pgfqpoint{.6pt}{-1.1pt}}\\pgfusepathqstroke}";
constexpr unsigned diode = mdPolarise | mdFlecheCourantEcran;
constexpr unsigned passif = mdPrendVariable | mdFlecheTensionIEC;
} // namespace detail

// The special cases stay in code: the resistor's zigzag, the variable voltage source (\vac), the
// filter's kind, the meters' upright letter, the motor's label, the quartz's and varicap's IEC
// plates, and the NOT gate, which is drawn as a gate rather than along a path.
inline constexpr TModeleDipole ModelesDipole[] = {
    // clang-format off
    {dR, "R", 20, 20, "\\resistor", "labeloffset=0", 0.5, "R", 0.56, "resistor", "", "R_1=\\SI{3}{\\kilo\\ohm}", detail::passif},
    {dC, "C", 20, 20, "\\capacitor", "", 0.2, "C", 0.14, "capacitor", "", "C_1=\\SI{3}{\\micro\\farad}", detail::passif},
    {dL, "L", 20, 20, "\\coil", "dipolestyle=curved", 0.7, "L", 0.43, "inductor", "", "L_1=\\SI{3}{\\milli\\henry}", detail::passif},
    {dGT, "E", 20, 20, "\\Ucc", "dipoleconvention=generator,labelInside=1", 0.5, "V", 0.42, "voltage source", "", "",
     mdSource | mdTensionAGauche | mdFlecheTensionIEC},
    {dGC, "I", 20, 20, "\\Icc", "dipoleconvention=generator", 0.5, "I", 0.42, "current source", "", "", mdSource | mdFlecheTensionIEC},
    {dAm, "A", 20, 20, "\\circledipole", "labeloffset=0.0", 0.5, "ammeter", 0.42, "amperemeter", "", "", mdFlecheCourantEcran},
    {dVm, "V", 20, 20, "\\circledipole", "labeloffset=0.0", 0.5, "voltmeter", 0.42, "voltmeter", "", "", mdFlecheCourantEcran},
    {dQuartz, "Q", 20, 20, "\\capacitor", "dipolestyle=crystal", 0.3, "PZ", 0.28, "capacitor", "", "", mdFlecheTensionIEC},
    {dSwitch, "K", 20, 20, "\\newSwitch", "ison=false", 0.6, "switch", 0.24, "make contact", "", "", detail::diode},
    {dBat, "E", 20, 20, "\\battery", "", 0.1, "battery", 0.22, "battery", "", "",
     mdPolarise | mdSource | mdTensionAGauche | mdFlecheTensionIEC},
    {dDiode, "D", 10, 10, "\\newdiode", "ison=false", 0.25, "Do", 0.28, "diode", "", "", detail::diode},
    {dZener, "Z", 10, 10, "\\newZener", "ison=false", 0.25, "zDo", 0.28, "Zener diode", "", "", detail::diode},
    {dGTO, "K", 10, 10, "\\newdiode", "ison=false,dipolestyle=GTO", 0.25, "Tyo", 0.28, "diode", detail::GachetteIEC, "",
     detail::diode | mdTourneIEC},
    {dLed, "LED", 10, 10, "\\newLED", "ison=false", 0.25, "leDo", 0.3, "diode", "light emitting", "", detail::diode | mdLumiere},
    {dinterC, "K", 10, 10, "\\interC", "", 0.3, "Ty", 0.28, "diode", detail::GachetteIEC, "", detail::diode | mdTourneIEC},
    // \cell is a photovoltaic cell, not the photodiode the screen draws.
    {dPhotoDiode, "D", 10, 10, "\\newdiode", "ison=false,dipolestyle=photo", 0.25, "pDo", 0.31, "diode", "light dependent", "",
     detail::diode | mdLumiere | mdTourneIEC},
    {dVaricap, "D", 10, 10, "\\newdiode", "ison=false", 0.25, "VCo", 0.32, "diode", "", "", detail::diode},
    {dLampe, "", 20, 20, "\\lamp", "", 0.5, "lamp", 0.42, "bulb", "", "", mdFlecheCourantEcran},
    {dFilter, "", 20, 20, "\\filter", "", 0.5, "", 0.49, "", "", "", mdFlecheCourantEcran},
    {dVCO, "VCO", 20, 20, "\\vco", "", 0.5, "vco", 0.49, "", "", "", mdFlecheCourantEcran},
    {dAmpli, "", 20, 20, "\\amplifier", "", 0.433, "amp", 0.5, "", "", "", detail::diode},
    {dMotor, "Mcc", 20, 20, "\\newarmature", "labelInside=1", 1, "Telmech", 0.55, "", "", "", mdFlecheCourantEcran},
    // pst-circ's NOT gate; \logic takes its label as a node name and draws an AND gate.
    {dNot, "Not", 70, 10, "\\logicnot", "invertoutput=true", 0, "", 0, "", "", "", 0},
    {dGTac, "E", 20, 20, "\\vac", "", 0.5, "sV", 0.42, "ac source", "", "", mdSource | mdTensionAGauche | mdFlecheTensionIEC},
    // clang-format on
};

static_assert(std::size(ModelesDipole) == NbModelesDipole, "one row per dipole model");

static_assert(LignesDansLOrdre(ModelesDipole), "the rows follow gDipole");

// The row of a model, or null for a value that no model has (one read from a file).
inline const TModeleDipole *ModeleDipole(int m)
{
    return ModeleValide(Un_dipole, m) ? &ModelesDipole[m] : nullptr;
}

// True when model m is known and has every bit of `drapeaux`.
inline bool ModeleDipoleEst(int m, unsigned drapeaux)
{
    const TModeleDipole *r = ModeleDipole(m);
    return r && (r->drapeaux & drapeaux) == drapeaux;
}
