#pragma once
// Makes elements by kind, with the ordinary constructor the editor's tools use.
#include "voltaker.h"

#include <functional>

class TObjet;

// A new element of the same kind (and model) as o, made by its kind's ordinary
// constructor; it does not copy o (callers Assign it).
TObjet *CreeSemblable(const TObjet &o);

// Replaces the maker of one kind (tests use stand-ins); an empty function restores the default.
void DefinitFabrique(TgenreObjet genre, std::function<TObjet *(const TObjet &)> fabrique);
