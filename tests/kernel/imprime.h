/*
 * Gives GoogleTest a readable form for QString, QStringList and TPointF, so that failed
 * expectations show quoted text and coordinates.
 */
#pragma once
// Readable failure messages for the kernel's value types.
#include "types.h"

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '[';
    for (const QString &s : l)
        *os << '"' << s.toStdString() << "\" ";
    *os << ']';
}
inline void PrintTo(const TPointF &p, std::ostream *os) { *os << '(' << p.x << ',' << p.y << ')'; }
