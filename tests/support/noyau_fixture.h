#pragma once
// A fresh kernel for every test, with its settings file in a private temporary folder.
#include "canvas_enregistreur.h"
#include "canvas.h"
#include "imprime.h"
#include "noeuds.h"
#include "objet.h"
#include "undo.h"
#include "voltaker.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class NoyauTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        InitialiseNoyau();
        dossier = std::make_unique<QTemporaryDir>();
        FichierIni = dossier->filePath(QStringLiteral("voltadraw.ini"));
        moteur = mTikz;
        langue = fr;
        straight = true;
        LargeurPorte = 80;
        HauteurPorte = 40;
        DemiHauteurQuadripole = 60;
        DemiLargeurQuadripole = 60;
        OrigineLatex = TPointF(0, 0);
        LigneSupplementaire.clear();
        LignesLatex.clear();
        CanvasDessin = &canvas;
        InitNoeuds();
    }
    void TearDown() override
    {
        FinaliseNoyau();
        QLocale::setDefault(QLocale::c());
    }
    // Appends an element to the diagram; the diagram frees it.
    template <class T>
    T *ajoute(T *o)
    {
        ListeObjets->Add(o);
        return o;
    }

    std::unique_ptr<QTemporaryDir> dossier;
    TCanvasEnregistreur canvas;
};

// A minimal element for tests of the base class and the kernel machinery.
class TObjetTest : public TObjet {
public:
    explicit TObjetTest(int bornes = 2, TgenreObjet genre = Un_dipole)
    {
        Nbornes = bornes;
        FgenreObjet = genre;
        ++vivants;
    }
    QString NomClasse() const override { return QStringLiteral("TObjetTest"); }
    TPointF getBorne(indexBornes i) const override { return PointRel(i == 1 ? -40.f : 40.f, 0); }
    void EcritLatex() override {}
    void EcritFichier(TMemIniFile &F, int index) override
    {
        EcritEnTete(F, QString(QLatin1Char(LettreGenre[FgenreObjet])) + QString::number(index));
    }
    ~TObjetTest() override { --vivants; }
    inline static int vivants = 0; // elements alive, to check who frees what
};
