#pragma once
// The three LaTeX pictures of the diagram and their preambles: built as lines, which the
// menu operations put on the clipboard.
#include <QString>
#include <QStringList>

// Piece requests granted to one element in a CircuiTikZ or IEC picture. An element
// still asking for more has a fault; the picture is then abandoned as a whole.
constexpr int MaxPiecesElement = 1000;

// The preambles (fixed lines; the CircuiTikZ one follows `straight`).
QStringList PreambulePst();
QStringList PreambuleCircuitikz();
QStringList PreambuleIEC();

// The pictures of the current ListeObjets, one line per entry. Each resets and searches
// the nodes and sets moteur to its dialect. ImageCircuitikz and ImageIEC throw
// std::runtime_error when an element never stops giving path pieces.
QStringList ImagePst();
QStringList ImageCircuitikz();
QStringList ImageIEC();

// The piece-collecting passes of ImageCircuitikz and ImageIEC alone, over the nodes that
// the last search left: every element's stand-alone line, then its path pieces.
QStringList CheminsCircuitikz();
QStringList CheminsIEC();

// The writers' node search, after their node reset: one pass in list order, which names
// the nodes in that order.
void ChercheTousNoeuds();

// The node reset and the three node searches of every paint; its order beside the
// writers' own is explained in ecrivains.cpp.
void CalculeNoeudsDessin();

// Menu operations: each hands the lines above, as one text, to CopiePressePapiers
// (nothing is copied when a picture throws).
void CopiePreambulePst();
void CopiePreambuleCircuitikz();
void CopiePreambuleIEC(); // also sets moteur to mIEC
void EcritPst();
void EcritCircuitikz();
void EcritIEC();

// Inner steps.
void CalculeOrigine();
void OuvrePst();
void FermePst();
void OuvreTikz();
void FermeTikz();
void OuvreIEC();
void FermeIEC();

// The clipboard text of some lines: joined by line feeds, none after the last.
QString TextePressePapiers(const QStringList &lignes);
