#pragma once
// Undo records and the bounded undo stack.
#include <utility>
#include <vector>

class TObjet;

enum TgenreSauvegarde { uDelete, uAdd, uMove, uModif };

class Tsauvegarde {
public:
    Tsauvegarde(TObjet *objetCourant, TgenreSauvegarde aUndo);
    ~Tsauvegarde();
    Tsauvegarde(const Tsauvegarde &) = delete;
    Tsauvegarde &operator=(const Tsauvegarde &) = delete;

    // A deleted element and its place in the list before the deletion.
    void AddObjetDetruit(TObjet *Aobjet, int place);
    void Restaure();

    TObjet *Fobjet = nullptr;      // snapshot, owned (uMove, uModif)
    TObjet *FobjetSauve = nullptr; // live element, not owned
    TgenreSauvegarde Fundo;
    std::vector<TObjet *> FpileDelete; // uDelete: deleted elements, owned while held
    std::vector<int> FplacesDelete;    // ...and where each stood in the list
};

class TpileSauvegarde {
public:
    static constexpr int Capacite = 21;
    static constexpr int Elagage = 6;

    TpileSauvegarde() = default;
    ~TpileSauvegarde();
    TpileSauvegarde(const TpileSauvegarde &) = delete;
    TpileSauvegarde &operator=(const TpileSauvegarde &) = delete;

    void push(Tsauvegarde *s);
    Tsauvegarde *pop();
    void Reset();
    int count() const { return static_cast<int>(Liste.size()); }

    std::vector<Tsauvegarde *> Liste; // oldest first, owned
};
