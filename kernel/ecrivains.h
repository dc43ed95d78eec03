#pragma once
// The three LaTeX pictures of the diagram and their preambles, put on the clipboard.
#include <QString>
#include <QStringList>

// Piece requests granted to one element in a CircuiTikZ or IEC picture. An element
// still asking for more has a fault; the picture is then abandoned as a whole.
constexpr int MaxPiecesElement = 1000;

// The preambles (fixed lines; the CircuiTikZ one follows `straight`).
QStringList PreambulePst();
QStringList PreambuleCircuitikz();
QStringList PreambuleIEC();

// Menu operations: each builds its lines in LignesLatex and hands the whole text to
// CopiePressePapiers. The picture writers throw std::runtime_error (nothing copied)
// when an element never stops giving path pieces.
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
