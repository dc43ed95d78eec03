#pragma once
// The NOT gate (a dipole model) in the pst-circ and IEC pictures.
#include "objet.h"

#include <QString>

// pst-circ's \logicnot draws at a fixed size, 3.5 units from input to output, and declares no
// node: it is drawn from terminal 1, turned with the element and scaled to reach terminal 2,
// with nodes at both pins (NomBornePst) wired to the wires' nodes. ligne is the macro with its
// options and label group, drawn at (0,-1) so that its input is at (0,0).
void PorteNotPst(TObjet &e, const QString &ligne);

// The IEC library has no logic gate: a box marked 1 with the output's ring, composed on a path
// from one terminal of the gate to the other; depuisSortie when it runs from the output.
QString PorteNotIEC(const QString &etiquette, bool depuisSortie);
