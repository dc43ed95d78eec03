/*
 * Builds each option dialog's tables by appending its own entries after the shared ones for each
 * language.
 */
#include "dialogues_form.h"

#include "traductions_communes.h"

namespace {

// The shared entries come first and the first match wins, so a dialog entry whose designed text is
// already in the shared list is never used.
TLang Tables(const QStringList &fr, const QStringList &en)
{
    TLang lang;
    lang.Tables.emplace_back(QStringLiteral("fr"), EntreesFrancaisCommunes() + fr);
    lang.Tables.emplace_back(QStringLiteral("en"), EntreesAnglaisCommunes() + en);
    return lang;
}

} // namespace

TLang LangDipole() { return Tables({QStringLiteral("Amperemetre=Ampéremètre")}, {}); }

TLang LangTripole()
{
    return Tables({}, {QStringLiteral("Centre=Center"), QStringLiteral("Gauche=Left"), QStringLiteral("Droite=Right")});
}

TLang LangQuadripole() { return Tables({}, {}); }

TLang LangTension() { return Tables({}, {}); }

TLang LangCarrefour() { return Tables({}, {}); }

TLang LangMasse() { return Tables({}, {}); }
