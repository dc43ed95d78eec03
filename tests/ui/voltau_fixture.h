#pragma once
// Shared set-up of the main-window tests: a fresh kernel per test, the settings file and
// the examples in a temporary folder, hooks that answer instead of the user.
#include "canvas.h"
#include "locale_essai.h"
#include "noeuds.h"
#include "objet.h"
#include "traduction.h"
#include "undo.h"
#include "voltau.h"
#include "voltaker.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <stdexcept>

// What the stand-in elements did, in order: "C:name" for a node search,
// "A:name:colour" for a drawing.
inline QStringList Journal;

// A stand-in element of any kind.
class TObjetEssai : public TObjet {
public:
    TObjetEssai(const QString &nom, TgenreObjet genre = Un_dipole, int bornes = 2) : nom_(nom)
    {
        FgenreObjet = genre;
        Nbornes = bornes;
        Fflottant = genre == Un_lien || genre == Une_tension;
    }
    QString NomClasse() const override { return QStringLiteral("TObjetEssai"); }
    TPointF getBorne(indexBornes i) const override { return PointRel(i == 1 ? -40.f : 40.f, 0); }
    void EcritLatex() override {}
    void EcritFichier(TMemIniFile &, int) override {}
    void ChercheNoeuds() override
    {
        TObjet::ChercheNoeuds();
        Journal << QStringLiteral("C:") + nom_;
        if (genreObjet() == Un_Carrefour)
            FIndexNoeud[1] = AjouteNoeud(Point(), QStringLiteral("N"));
    }
    void Affiche(TAlphaColor couleur) override
    {
        canvasVu = CanvasDessin;
        if (lanceDansAffiche)
            throw std::out_of_range("List index out of bounds (7)");
        TObjet::Affiche(couleur);
        Journal << QStringLiteral("A:%1:%2").arg(nom_, QStringLiteral("%1").arg(couleur, 8, 16, QLatin1Char('0')).toUpper());
        if (carre) {
            CanvasDessin->Remplissage = true;
            CanvasDessin->RemplitRectangle(TRectF(FPointF.x - 10, FPointF.y - 10, FPointF.x + 10, FPointF.y + 10));
            CanvasDessin->Remplissage = false;
        }
    }

    bool lanceDansAffiche = false;
    bool carre = false;
    TCanvas *canvasVu = nullptr;

private:
    QString nom_;
};

// Hooks that record what the window asked and answer from a script.
struct Reponses {
    QStringList messages;
    QStringList questions;
    TReponse reponse = TReponse::Non;
    int dialoguesEnregistrement = 0;
    QString fichierChoisi; // empty: the save dialog is cancelled

    void installe()
    {
        Plateforme = TPlateforme();
        Plateforme.Message = [this](QWidget *, const QString &t) { messages << t; };
        Plateforme.Question = [this](QWidget *, const QString &t) {
            questions << t;
            return reponse;
        };
        Plateforme.FichierAEnregistrer = [this](QWidget *, const TDialogueFichier &) {
            ++dialoguesEnregistrement;
            return fichierChoisi;
        };
        Plateforme.FichierAOuvrir = [](QWidget *, const TDialogueFichier &) { return QString(); };
        Plateforme.Saisie = [](QWidget *, const QString &, const QString &, QString &) { return false; };
    }
};

// Per-test kernel and settings, in a private folder; never the user's own files.
class BaseTestVoltau {
protected:
    std::unique_ptr<QTemporaryDir> dossier;
    Reponses rep;

    void prepare(const QLocale &locale = QLocale::c())
    {
        QLocale::setDefault(locale);
        InitialiseNoyau();
        dossier = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier->isValid());
        FichierIni = dossier->filePath(QStringLiteral("voltadraw.ini"));
        RepDocuments = dossier->path() + QStringLiteral("/Documents/");
        RepExemples = dossier->path() + QStringLiteral("/Exemples/");
        moteur = mTikz;
        straight = true;
        langue = fr;
        codeLangue.clear();
        CanvasDessin = nullptr;
        OublieTableActive();
        Journal.clear();
        rep = Reponses();
        rep.installe();
    }
    void termine()
    {
        FinaliseNoyau();
        Plateforme = TPlateforme();
        OublieTableActive();
        QLocale::setDefault(QLocale::c());
        dossier.reset();
    }
    void ecritIni(const QByteArray &contenu)
    {
        QFile f(FichierIni);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    QByteArray litIni()
    {
        QFile f(FichierIni);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }
};

// The tests run offscreen, with HOME in a temporary folder and the program's own
// application class, whose exception guard some tests check.
#define VOLTAU_TEST_MAIN(Classe)                                                                   \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QTemporaryDir maison;                                                                      \
        qputenv("HOME", maison.path().toUtf8());                                                   \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        TApplicationVolta application(argc, argv);                                                 \
        if (!LocaleEssaiEnPlace())                                                                 \
            return 1;                                                                              \
        Classe tests;                                                                              \
        return QTest::qExec(&tests, argc, argv);                                                   \
    }
