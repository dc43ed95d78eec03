#pragma once
// The canvas of the tests and the benchmark: it draws nothing and keeps every call.
#include "canvas.h"

#include <QStringList>

#include <vector>

// Records every call with the state in force; tests read the log.
class TCanvasEnregistreur : public TCanvas {
public:
    struct Appel {
        QString op;                 // "Ligne", "Rectangle", "Arc", "Texte"…
        std::vector<float> valeurs; // coordinates and angles in call order
        QString texte;
        TAlphaColor trait, remplissage;
        float epaisseur;
        TStyleTrait style;
        bool traitVisible, remplissageActif;
        float taille;
        bool grasse;
        float opacite;
        bool droiteAGauche = false;
    };
    std::vector<Appel> appels;

    void Ligne(TPointF a, TPointF b, float opacite = 1) override;
    void Rectangle(const TRectF &r, float opacite = 1) override;
    void RemplitRectangle(const TRectF &r, float opacite = 1) override;
    void Ellipse(const TRectF &r, float opacite = 1) override;
    void RemplitEllipse(const TRectF &r, float opacite = 1) override;
    void Arc(TPointF c, TPointF rayons, float debut, float balayage, float opacite = 1) override;
    void Polygone(const std::vector<TPointF> &points, float opacite = 1) override;
    void RemplitPolygone(const std::vector<TPointF> &points, float opacite = 1) override;
    // A fixed metric: 0.6 × font size per character, 1.2 × font size high.
    float LargeurTexte(const QString &s) override;
    float HauteurTexte(const QString &s) override;
    void Texte(const TRectF &r, const QString &s, TAlignement h, TAlignement v, bool droiteAGauche,
               float opacite = 1) override;

    // One line per call, e.g. "Ligne 100 100 140 100"; numbers rounded to 2 decimals; a text
    // laid out right to left ends with " rtl".
    QStringList Lignes() const;
    // Calls of one kind only.
    std::vector<Appel> De(const QString &op) const;

private:
    void ajoute(const QString &op, std::vector<float> v, float opacite, const QString &texte = QString(),
                bool rtl = false);
};
