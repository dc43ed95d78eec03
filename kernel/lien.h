#pragma once
// Wires: a wire joins terminal `BorneDebut` of `Debut` to terminal `BorneFin` of `Fin`.
// Its route (zero to three nodes of ListeNoeuds, joined by horizontal and vertical pieces)
// is worked out again from its ends at every node computation; its route nodes are its
// terminals, so another wire can start or end on one of them.
#include "objet.h"

#include <functional>

class Tlien : public TObjet {
public:
    Tlien();
    QString NomClasse() const override { return QStringLiteral("Tlien"); }

    void Assign(const TObjet &Source) override;
    // The point of route node i; (0,0) for a number outside the route.
    TPointF getBorne(indexBornes i) const override;
    void Affiche(TAlphaColor couleur) override;
    void EcritLatex() override;
    QString TexteCircuitikz(int j) override;
    QString TexteIEC(int j) override;
    // Routes the wire, giving nodes to the free end terminals on the way. Must run after
    // InitNoeuds, the ends' own node searches, and the routing of the wires before it.
    void ChercheNoeuds() override;
    void EcritFichier(TMemIniFile &F, int index) override;
    // Reads section S; the ends are elements read before it (dependants.h). When an end
    // index names none, or a terminal number is not a terminal of its end,
    // ExtremitesValides() is false afterwards and the loader must leave the wire out.
    void LitFichier(TMemIniFile &F, const QString &S) override;
    float Proche(float Xs, float Ys) const override;
    // Each straight piece of the line the screen draws, in order: from the start terminal
    // through the route nodes to the end terminal; none while an end is missing.
    void PourChaquePiece(const std::function<void(TPointF, TPointF)> &f) const;
    // A wire's nodes are never offered to the voltage-arrow and frame tools.
    int NoeudProche(float Xs, float Ys, float &dMin) const override;

    // Both ends set, in ListeObjets, with terminal numbers that exist on them.
    bool ExtremitesValides() const;

    TObjet *Debut = nullptr; // not owned
    TObjet *Fin = nullptr;   // not owned
    int32_t BorneDebut = 0;
    int32_t BorneFin = 0;

private:
    struct Extremite;
    void RouteHorizontale(const Extremite &a, const Extremite &b);
    void RouteVerticale(const Extremite &a, const Extremite &b);
    // Both ends leave along the same axis: x for horizontal, y otherwise.
    void RouteParallele(const Extremite &a, const Extremite &b, bool horizontal);
    void RouteCoin(const Extremite &a, const Extremite &b);
    void RouteDepuisDebut(const Extremite &a, const Extremite &b);
    void RouteDepuisFin(const Extremite &a, const Extremite &b);
    int NoeudApresDebut(TPointF P);
    int NoeudApresFin(TPointF P);
    void PrendNoeud(TObjet *e, int borne, int noeud);
};
