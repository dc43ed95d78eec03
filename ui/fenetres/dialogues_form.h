#pragma once
// The translation tables of the six element option dialogs, "fr" and "en" each.
#include "traduction.h"

TLang LangDipole();
TLang LangTripole();
TLang LangQuadripole();
TLang LangTension();
TLang LangCarrefour();
TLang LangMasse();
