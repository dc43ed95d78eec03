#pragma once
// Translation entries that every window's tables share; each window adds its own.
#include <QStringList>

// The "en" entries common to every window with tables.
QStringList EntreesAnglaisCommunes();
// The "fr" entries common to every window with tables.
QStringList EntreesFrancaisCommunes();
