#pragma once
// Numbers, coordinates, option lists and labels of the LaTeX output.
#include "types.h"

#include <QString>

QString CoordLatex(float X);
QString PointLatex(const TPointF &P);
void AjouteOption(QString &Options, const QString &Option);
QString TexteMath(const QString &S);
