/*
 * Builds the about box's tables: "fr" holds only the shared French entries, while "en" adds two
 * lines to the shared English ones, for the packages line and the last credit line.
 */
#include "AboutU_form.h"

#include "traductions_communes.h"

TLang LangAbout()
{
    TLang lang;
    lang.Tables.emplace_back(QStringLiteral("fr"), EntreesFrancaisCommunes());
    QStringList anglais = EntreesAnglaisCommunes();
    anglais << FormeAbout::TextePaquets + QStringLiteral("=Circuitikz or Pst-circ")
            << FormeAbout::TextesCredits[3] + QStringLiteral("=Debug Tikz : Voltadraw QA");
    lang.Tables.emplace_back(QStringLiteral("en"), anglais);
    return lang;
}
