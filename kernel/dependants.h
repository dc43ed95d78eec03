#pragma once
// Elements that hang on others: wires and voltage arrows name two end elements
// (`Debut`, `Fin`) with a terminal number at each end.
//
// Reading a wire or an arrow from a diagram file: its `LitFichier` takes the ends among the
// elements read before it and never indexes outside them. A file names an end by the list
// position it was saved at; while the loader's TPositionsEcrites lives, that position is
// looked up among the sections read so far by the number in their names, so that a section
// left out shifts no other reference. An end that names no element leaves that end nil; the
// loader then asks `ExtremitesValides` and, when it is false, leaves the element out.
// `ExtremitesValides` is true for every other kind of element, so the loader may ask it of
// whatever it has just read.
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

class TObjet;
class TMemIniFile;

// The ends of a wire or voltage arrow; false (and nothing set) for any other element.
bool Extremites(const TObjet &o, TObjet *&debut, int &borneDebut, TObjet *&fin, int &borneFin);

// Whether `borne` is a terminal number of `e`: 1 to its terminal count. A wire's terminals
// are its route nodes, whose count is known only once it is routed, so any of the three
// that a route can have counts.
bool BorneValide(const TObjet *e, int borne);

// True unless `o` is a wire or voltage arrow with a missing end, an end outside
// `ListeObjets`, or a terminal number that is not a terminal of its end.
bool ExtremitesValides(const TObjet &o);

// Every wire and voltage arrow of `ListeObjets` that depends on one of `elements`, directly
// or through other such dependants (a wire attached to a wire that goes, goes too), in list
// order, `elements` themselves left out. Deleting `elements` must take these along, so that
// nothing in the list refers to an element taken out of it.
std::vector<TObjet *> Dependants(const std::vector<TObjet *> &elements);

// The end keys of a wire's or arrow's section: "OD", "OF" (list positions of the ends),
// "D", "F" (terminal numbers), in that order.
void EcritExtremites(TMemIniFile &F, const QString &S, const TObjet *debut, int borneDebut, const TObjet *fin,
                     int borneFin);
// Reads them back: the terminal numbers default to their current values, the ends are the
// elements at positions "OD" and "OF" (default 0): those noted in the live TPositionsEcrites,
// without one those of `ListeObjets`; nil when there is none. False when an end is missing or
// a terminal number is not a terminal of its end.
bool LitExtremites(TMemIniFile &F, const QString &S, TObjet *&debut, int32_t &borneDebut, TObjet *&fin,
                   int32_t &borneFin);

// While one lives (the loader's), the ends a wire or arrow reads are the elements noted under
// the positions that the file's section names give them, not the list's own positions.
class TPositionsEcrites {
public:
    TPositionsEcrites();
    ~TPositionsEcrites();
    TPositionsEcrites(const TPositionsEcrites &) = delete;
    TPositionsEcrites &operator=(const TPositionsEcrites &) = delete;

    // `e`, read from `section`, is kept: wires and arrows read after it may end on it. A name
    // without a position notes nothing; of two sections with one position, the first counts.
    void Note(const QString &section, TObjet *e);
    TObjet *Element(int position) const;

private:
    std::unordered_map<int, TObjet *> elements_;
    TPositionsEcrites *precedente_;
};
