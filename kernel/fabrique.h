#pragma once
// Makes elements by kind or by the letter of a file section: the one place that knows which
// constructor each kind and each way of making it takes.
#include "objet.h"
#include "voltaker.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class TMemIniFile;

enum class Remplissage {
    Defauts, // as a tool places it: the model asked for, the options of the settings file
    Nu,      // as the loader reads it: what is read next sets the model and the options
};

// Whether a kind has a model of that number (kinds without models take any number): the one
// range check of a model read from a file, a dialog or a tool.
bool ModeleValide(TgenreObjet genre, int modele);

// The model a file section gives an element of the kind: what key stM holds, or actuel
// when it is missing or a number the kind has no model for.
int LitModele(TMemIniFile &F, const QString &section, TgenreObjet genre, int actuel);

// A new element of a kind. With Defauts, a model the kind does not have throws
// std::invalid_argument (kinds without models take any number); a bare element ignores modele.
std::unique_ptr<TObjet> FabriqueElement(TgenreObjet genre, Remplissage r, int modele = 0);

// The same with the defaults, as the class T that the kind is made of (a kind made of another
// class throws std::logic_error): for a caller that goes on with T's own fields.
template <class T> std::unique_ptr<T> FabriqueElement(TgenreObjet genre)
{
    std::unique_ptr<TObjet> o = FabriqueElement(genre, Remplissage::Defauts);
    T *t = dynamic_cast<T *>(o.get());
    if (!t)
        throw std::logic_error("element kind made of another class");
    o.release();
    return std::unique_ptr<T>(t);
}

// The kind whose letter (LettreGenre) starts a file section's name; nothing for none.
std::optional<TgenreObjet> GenreDeSection(const QString &section);

// The list position a file section was written at, the number after its letter ("L12": 12);
// nothing when the rest of the name is not a decimal number.
std::optional<int> PositionDeSection(const QString &section);

// The bare element a file section stands for; nil for a section that names no kind.
std::unique_ptr<TObjet> ElementDeSection(const QString &section);

// The keys the program writes in every section of the kind of `nu`, a bare element (as
// ElementDeSection makes it); with `anciennes`, only those that older versions wrote too (not a
// voltage arrow's label offset).
QStringList ClesEcrites(TObjet &nu, bool anciennes);

// A new element of the same kind (and model) as o, made with the defaults as a tool would;
// it does not copy o (callers Assign it).
TObjet *CreeSemblable(const TObjet &o);

// Replaces the maker of one kind (tests use stand-ins); an empty function restores the default.
void DefinitFabrique(TgenreObjet genre, std::function<TObjet *(const TObjet &)> fabrique);
