#pragma once
// Nodes (named points joining terminals in the LaTeX output) and the two element lists.
#include "types.h"
#include "voltaker.h"

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

class TObjet;

class TNoeud {
public:
    TNoeud(TPointF aP, const QString &Anom);
    void EcritLatex() const;
    QString TexteCircuitikz() const;
    QString TexteIEC() const;

    TPointF FPointF;
    QString Fnom;
    bool declare = false;
};

// Every change of any list takes a new number, never reused: what is built from a list
// (positions, names, per-node lists) knows from it whether it still holds.
struct TGenerationListes {
    static uint64_t Suivante()
    {
        static uint64_t compteur = 0;
        return ++compteur;
    }
};

// An ordered list of pointers; out-of-range indices throw std::out_of_range.
template <class T>
class TListe {
public:
    TListe() = default;
    TListe(const TListe &) = delete;
    TListe &operator=(const TListe &) = delete;

    int count() const { return static_cast<int>(items_.size()); }
    T *operator[](int i) const { return items_.at(verifie(i)); }
    T *Items(int i) const { return (*this)[i]; }
    int Add(T *p) {
        items_.push_back(p);
        generation_ = TGenerationListes::Suivante();
        if (positionsAJour_)
            positions_.emplace(p, count() - 1); // an earlier occurrence keeps its place
        return count() - 1;
    }
    // The first occurrence. Once a few searches have come since the last removal, the
    // positions are indexed, so that a loader or a saver asking for every element stays linear.
    int IndexOf(const T *p) const {
        if (!positionsAJour_ && ++recherchesSansIndex_ > 8) {
            for (int i = 0; i < count(); ++i)
                positions_.emplace(items_[i], i);
            positionsAJour_ = true;
        }
        if (positionsAJour_) {
            const auto it = positions_.find(p);
            return it == positions_.end() ? -1 : it->second;
        }
        for (int i = 0; i < count(); ++i)
            if (items_[i] == p)
                return i;
        return -1;
    }
    // Takes an entry out without freeing it.
    T *Extract(int i) {
        T *p = items_.at(verifie(i));
        items_.erase(items_.begin() + i);
        change();
        return p;
    }
    uint64_t generation() const { return generation_; }
    typename std::vector<T *>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T *>::const_iterator end() const { return items_.end(); }

protected:
    int verifie(int i) const {
        if (i < 0 || i >= count())
            throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
        return i;
    }
    // After a removal or a reordering.
    void change() {
        generation_ = TGenerationListes::Suivante();
        if (positionsAJour_) {
            positions_ = {};
            positionsAJour_ = false;
        }
        recherchesSansIndex_ = 0;
    }
    std::vector<T *> items_;

private:
    uint64_t generation_ = TGenerationListes::Suivante();
    mutable std::unordered_map<const T *, int> positions_;
    mutable bool positionsAJour_ = false;
    mutable int recherchesSansIndex_ = 0;
};

// Owns its nodes: every removal frees the node.
class TListNoeud : public TListe<TNoeud> {
public:
    ~TListNoeud() { Clear(); }
    void Delete(int i) { delete Extract(i); }
    void Remove(TNoeud *n) {
        int i = IndexOf(n);
        if (i >= 0)
            Delete(i);
    }
    void Clear() {
        while (count() > 0)
            Delete(count() - 1);
    }
};

// Holds the diagram's elements without owning them.
class TListObjet : public TListe<TObjet> {
public:
    void Delete(int i) { Extract(i); }
    // Removes the first occurrence; returns its former index or -1.
    int Remove(TObjet *o) {
        int i = IndexOf(o);
        if (i >= 0)
            Extract(i);
        return i;
    }
    void Clear() {
        items_.clear();
        change();
    }
    // Takes out the entries at `places` (ascending) without freeing them, in one pass.
    void RetirePlaces(const std::vector<int> &places) {
        size_t k = 0, garde = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (k < places.size() && places[k] == static_cast<int>(i))
                ++k;
            else
                items_[garde++] = items_[i];
        }
        items_.resize(garde);
        change();
    }
    // Puts elements back, each at the place it is to hold once all are in (ascending places;
    // one past the end or beyond appends), the others keeping their order; in one pass.
    void RemetAuxPlaces(const std::vector<std::pair<int, TObjet *>> &retours) {
        std::vector<TObjet *> r;
        r.reserve(items_.size() + retours.size());
        size_t k = 0, i = 0;
        while (i < items_.size() || k < retours.size()) {
            if (k < retours.size() && (i == items_.size() || retours[k].first <= static_cast<int>(r.size())))
                r.push_back(retours[k++].second);
            else
                r.push_back(items_[i++]);
        }
        items_.swap(r);
        change();
    }
};

// While one lives (the paint's drawing, a writer's lines and paths, once the node searches
// are done), what lies on each node comes from lists made by one pass over ListeObjets
// instead of a pass per question: the junctions (of kind Un_Carrefour) at once, the
// terminals at the first question, kept up to date by NoteBorne. Without one, the list is
// scanned as before. Nested scopes share the outer one.
class TPorteeParNoeud {
public:
    TPorteeParNoeud();
    ~TPorteeParNoeud();
    TPorteeParNoeud(const TPorteeParNoeud &) = delete;
    TPorteeParNoeud &operator=(const TPorteeParNoeud &) = delete;
};
// The junctions whose node (that of terminal 1) is `n`, in list order: elements of kind
// Un_Carrefour and TCarrefour objects; callers keep those they mean.
std::vector<TObjet *> JonctionsSur(const TNoeud *n);
// Whether a junction (kind Un_Carrefour) stands on `n`. The reserved node 0, which a
// terminal without a node (or with a stale index) reads, never matches.
bool SurJonction(const TNoeud *n);
// A terminal of E has just been given its node: the lists of terminals follow.
void NoteBorne(TObjet *E, int j);
// The lines drawn from the point of `n`, a junction's node, as the screen draws them: each way
// a wire leaves it (a wire passing over it leaves by two, wires lying on one another by one),
// and each terminal of a component or a ground that lies there (a junction draws none).
int BranchesSur(const TNoeud *n);
// The sides of the way from a to b on which wires leave `n`, a junction's node, as counted for
// BranchesSur: 1 left of it, 2 right of it, both or none; the ways along it are on neither.
unsigned CotesVoiesSur(const TNoeud *n, TPointF a, TPointF b);

int AjouteNoeud(TPointF P, const QString &Nom);
// AjouteNoeud with the name of a one-node element: its letter and how many nodes its kind
// has named so far (Compteurs), which then advances.
int AjouteNoeudCompte(TPointF P, const QString &lettre, TgenreObjet genre);
void AjouteTexteNoeudTikz(TNoeud *Noeud, QString &S);
void AjouteTexteNoeudIEC(TNoeud *Noeud, QString &S);
// The IEC picture leaves tripoles and quadripoles out, but draws the wires up to them: the way
// from terminal j's node to the terminal (" (x,y) -- (x',y') "), where a wire's route handed
// the terminal a node short of it; empty when the node is on it or there is none.
QString JambeIEC(const TObjet &E, int j);
// JambeIEC once per terminal of an element with nb terminals: the flag of terminal j (entries
// 1 to nb of `aTracer`) is cleared as its way is given; a j past the terminals clears them all,
// which ends the writer's piece loop whatever they held.
QString JambeIECUneFois(const TObjet &E, bool (&aTracer)[5], int nb, int j);
int IndexObjet(const TObjet *Objet);
QString NomValide(const QString &S);
// The tolerance rule of node positions.
bool MemePosition(TPointF a, TPointF b);

// A node base name that pst-circ and TikZ accept: letters, digits and = - ' + * (. and :
// in pst-circ; also _ and ^ unless the name is shown as text), starting with a letter ("N" is put
// before anything else). Labels such as R_{1} or \Omega would otherwise break the picture.
QString NomNoeudLatex(const QString &nom, bool texte = false);
