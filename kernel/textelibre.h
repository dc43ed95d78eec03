#pragma once
// Free texts: labels placed anywhere on the drawing.
#include "objet.h"

class TTexte : public TObjet {
public:
    // The text tool passes the typed text; the loader and the copy command start empty.
    explicit TTexte(const QString &Anom = QString());

    QString NomClasse() const override { return QStringLiteral("TTexte"); }

    QString getCodeBorne(indexBornes i) override;
    void Affiche(TAlphaColor couleur) override;
    void EcritLatex() override;
    QString DessineCircuitikz() override;
    void ChercheNoeuds() override;
    void EcritFichier(TMemIniFile &F, int index) override;
    void LitFichier(TMemIniFile &F, const QString &S) override;
    int NoeudProche(float Xs, float Ys, float &dMin) const override;
};
