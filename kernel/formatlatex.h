#pragma once
// Numbers, coordinates, option lists and labels of the LaTeX output.
#include "types.h"

#include <QString>

QString CoordLatex(float X);
// The value CoordLatex(X) writes, as a number.
double ValeurCoordLatex(float X);
QString PointLatex(const TPointF &P);
void AjouteOption(QString &Options, const QString &Option);
// A label as inline mathematics; a label that already holds "$" is taken as written.
QString TexteMath(const QString &S);
// A label as the value of a key (l=, v=, tensionlabel=, info=…): TexteMath, braced when it
// holds what would end or split the key ("," "[" "]"); a colon is put in a group.
QString ValeurCle(const QString &S);
