#pragma once
// Grounds: one-terminal elements hanging a ground symbol from their terminal.
#include "objet.h"

// Fixed underlying types: values read from files are kept as read, even out of range.
enum gMasse : int32_t { mTerre, mTrait, mTriangle, mChassis };
enum gMonopole : int32_t { mMasse, mAntenne };
enum gAntenne : int32_t { aSimple, aReceiving, aTransmitting, aLineStub };

constexpr int NbStylesMasse = 4;
// Indexed by gMasse.
inline const QString TypeMassePst[NbStylesMasse] = {QStringLiteral("ads"), QStringLiteral("old"),
                                                    QStringLiteral("triangle"), QStringLiteral("chassis")};
inline const QString NomMasseTikz[NbStylesMasse] = {QStringLiteral("ground"), QStringLiteral("rground"),
                                                    QStringLiteral("sground"), QStringLiteral("cground")};

class TMonopole : public TObjet {
public:
    // Takes the ground defaults from the settings file when it exists.
    TMonopole();

    QString NomClasse() const override { return QStringLiteral("TMonopole"); }

    void Assign(const TObjet &Source) override;
    QString getCodeBorne(indexBornes i) override;
    void Affiche(TAlphaColor couleur) override;
    void EcritLatex() override;
    QString TexteCircuitikz(int j) override;
    QString TexteIEC(int j) override;
    void ChercheNoeuds() override;
    void EcritFichier(TMemIniFile &F, int index) override;
    void LitFichier(TMemIniFile &F, const QString &S) override;
    int NoeudProche(float Xs, float Ys, float &dMin) const override;
    // Throws std::runtime_error when the settings file cannot be read or written.
    void EcritDefault() override;

    // The style used for drawing and output: a value outside the tables (from a file)
    // is drawn and written as the first style; ModeleM itself keeps what was read.
    gMasse StyleEffectif() const;

    gMasse ModeleM = mTerre;
    gAntenne ModeleA = aSimple;
    gMonopole Modele = mMasse;
    bool connectingDot = false;
};
