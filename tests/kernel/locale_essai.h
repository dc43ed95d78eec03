#pragma once
// A test run under a system locale (VOLTA_LOCALE_ESSAI, set by ctest with LC_ALL) must
// really run under it: a locale missing from the machine would leave the C library in
// "C" and the run would pass without testing anything.
#include <QByteArray>
#include <QtGlobal>
#include <clocale>

// Call once the application object exists (it takes the C library's locale from LC_ALL).
inline bool LocaleEssaiEnPlace()
{
    const QByteArray attendue = qgetenv("VOLTA_LOCALE_ESSAI");
    if (attendue.isEmpty())
        return true;
    const char *courante = std::setlocale(LC_NUMERIC, nullptr);
    if (courante && attendue == courante)
        return true;
    qCritical("locale %s is not installed (scripts/setup.sh --tests generates it); LC_NUMERIC is %s",
              attendue.constData(), courante ? courante : "unknown");
    return false;
}
