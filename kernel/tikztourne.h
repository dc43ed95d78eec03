#pragma once
// CircuiTikZ nodes turned with their element: options, upright labels and the lead from a
// wire's node to a pin, shared by the tripoles, the quadripoles and the NOT gate.
#include "objet.h"

#include <QString>

// The turn written in the node options: 45 degrees per step, counter-clockwise as on screen.
int AngleTikz(const TObjet &e);

// Options with ",rotate=a" put in before the first ",yscale" (so that the node is mirrored in
// its own frame, then turned) or at the end; unchanged when a is 0.
QString OptionsTournees(const QString &options, int a);

// A node label kept upright (and unmirrored) inside a node turned by a and, when miroir,
// mirrored by yscale=-1; an empty label stays empty.
QString EtiquetteDroite(const QString &etiquette, int a, bool miroir);

// Some CircuiTikZ shapes (the mixer, the circulator, the four-ports) set their text beside their
// outline, where TikZ does not look when it sizes the picture: the text goes in a node of its
// own there, " (nom.north) node[anchor=south…]{etiquette}" (south and north exchanged when
// dessous), turned, scaled and mirrored with the shape (`options`: the shape's, its name first);
// empty for no text.
QString EtiquetteHorsForme(const QString &nom, const QString &options, const QString &etiquette, bool dessous = false);

// The path from a wire's node text to the anchor of terminal i of a turned element: the lead
// of the unturned element (first along the element's own x axis, then across) turned with it.
// Unturned: "node-| (anchor)". When the wire's node lies between the terminal and the element
// (a wire that turns back past the terminal), the path goes to the terminal first; centre is
// the x of the element's middle in its own frame.
QString LeadTourne(const TObjet &e, indexBornes i, const QString &texteNoeud, const QString &ancre, float centre = 0);

// Terminal i's point when the element lies askew (odd angles), where a straight wire along a
// canvas axis cannot reach its pin; empty otherwise.
QString BorneEnBiais(const TObjet &e, indexBornes i);

// The way back from a pin to a wire's node, the node's text to follow: the mirror of LeadTourne.
// Unturned: "(anchor) |-".
QString LeadTourneRetour(const TObjet &e, indexBornes i, const QString &ancre);

// pst-circ symbols lying askew: pst-circ draws a symbol's arms from the nodes it is given along
// the symbol's own axes, so the wires' nodes (on the canvas axes) would make them zig-zag.
// The symbol gets nodes at its own terminals instead, declared inside the turned frame (named
// after the terminal codes with "t" added), and a wire joins each to the wire's node.
bool EnBiais(const TObjet &e);
QString NomBornePst(TObjet &e, indexBornes i);
// "\rput{a}(position){\pnodes(…){…}…" + symbole + "}" where the symbol names NomBornePst(i).
QString SymboleEnBiais(TObjet &e, const QString &symbole);
// The "\wire" lines from those nodes to the wires' nodes.
void FilsEnBiais(TObjet &e);
// A point's offset from the element's position, turned back into the element's own frame.
TPointF DansRepereDe(const TObjet &e, TPointF p);
// The same for a frame at `origine` turned by `angle` (PointRel undone).
TPointF DansRepere(TPointF origine, int32_t angle, TPointF p);


// A wire whose node lies between its terminal and the element's middle (centre: its x in the
// element's own frame) turns back past the terminal: pst-circ would stretch the symbol's arm to
// that node, short of the terminal.
bool FilRevient(TObjet &e, float centre = 0);
// "\path P node[anchor=…]{texte} ;": a text upright beside the element's position, `v` screen
// pixels across its axis (the side of positive v in the element's frame: right of a dipole's way
// from terminal 1 to terminal 2), running away from the axis whatever the turn, as the screen
// writes its texts.
QString TexteAuLargeTikz(const TObjet &e, float v, const QString &texte);
