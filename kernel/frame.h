#pragma once
// Frames: rectangles given by two corners, without electrical meaning.
#include "objet.h"

class TFrame : public TObjet {
public:
    TFrame();

    QString NomClasse() const override { return QStringLiteral("TFrame"); }

    // Frames are copied only by the undo record of a drag: a copy taken while the
    // frame is being dragged keeps the corners it had when the drag began, since
    // dragging moves the corners, never the position.
    void Assign(const TObjet &Source) override;
    void Affiche(TAlphaColor couleur) override;
    void EcritLatex() override;
    QString DessineCircuitikz() override;
    void EcritFichier(TMemIniFile &F, int index) override;
    void LitFichier(TMemIniFile &F, const QString &S) override;
    // Distance to the nearer corner.
    float Proche(float Xs, float Ys) const override;
    int BorneProche(float Xs, float Ys, float &dMin) const override;
    void Offset(float dx, float dy) override;
    // Moves the nearer corner onto the 10 px grid.
    void SetPosition(float x, float y) override;
    // Also keeps the corners as the drag starts.
    void SavePosition(float x, float y) override;

    TPointF Debut;
    TPointF Fin;

private:
    bool FenDeplacement = false; // a drag started and no copy or pan has happened since
    TPointF FDebutAvant, FFinAvant;
};
