#pragma once
// One row per quadripole model: its screen labels and what the writers draw it with.
// Adding a model: a value in gQuadripole (quadripole.h), a row here and its caption in the
// dialog's list (ui/quadripoleU.cpp).
#include "quadripole.h"

#include <iterator>

struct TModeleQuadripole {
    gQuadripole modele;     // the row's own value, checked against its place
    const char *ecranPst;   // screen label but for CircuiTikZ (NomQuadripole row 0)
    const char *ecranTikz;  // screen label for CircuiTikZ (NomQuadripole row 1)
    // pst-circ has no gyrator, no second opto-coupler and no double dipole: those models are
    // drawn with the nearest macro the package defines.
    const char *macroPst;
    const char *formeTikz;  // CircuiTikZ shape and its options
    const char *nomObjetTikz;
    // Drawn with \quadripole, whose pins lie one unit above and below its middle.
    bool uniteQuadripolePst;
    // A CircuiTikZ shape built like the transformer: its corners are named A1, A2, B1, B2.
    bool ancresEnCoins;
    // Its CircuiTikZ ports lie at the full height, the label under the shape; the other
    // four-port shapes have them at half height.
    bool pleineHauteurTikz;
};

inline constexpr TModeleQuadripole ModelesQuadripole[] = {
    // clang-format off
    {qTransfo, "Transfo", "Transfo", "\\transformer", "transformer", "T", false, true, true},
    {qGyrator, "gyrator", "gyrator", "\\quadripole", "gyrator,yscale=0.952", "G", true, true, true},
    {qOptoC, "Opto-C", "coupler", "\\optoCoupler", "coupler,yscale=1.1", "C", false, false, false},
    {qOptoBis, "Génér", "coupler2", "\\optoCoupler", "coupler,yscale=1.1", "C", false, false, false},
    {qGenerique, "", "fourport", "\\quadripole", "fourport,yscale=1.1", "C", false, false, false},
    {qDoubleDipole, "", "double bipole", "\\quadripole", "double bipole,yscale=1.1", "C", true, true, false},
    // clang-format on
};

static_assert(std::size(ModelesQuadripole) == NbModelesQuadripole, "one row per quadripole model");

static_assert(LignesDansLOrdre(ModelesQuadripole), "the rows follow gQuadripole");
