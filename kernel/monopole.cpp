/*
 * Implements the ground element, a one-terminal object. It takes its style defaults from the
 * settings file, draws a stem with one of four ground symbols on the screen, and writes the same
 * symbol as pst-circ, circuitikz or IEC text. Drawing and every output go through StyleEffectif,
 * so a style value read from a file that lies outside the tables is shown as the earth symbol
 * while ModeleM keeps the value that was read. The writers take the terminal's node from
 * getNoeud(1), which ChercheNoeuds fills.
 */
#include "monopole.h"

#include "canvas.h"
#include "carrefour.h"
#include "cles.h"
#include "formatlatex.h"
#include "inifile.h"
#include "noeuds.h"

#include <QFileInfo>
#include <stdexcept>

TMonopole::TMonopole()
{
    Nbornes = 1;
    FgenreObjet = Un_monopole;
    // Without a settings file the member defaults stand, including connectingDot false. When the
    // file exists but has no such key, connectingDot becomes true.
    if (const auto f = LitReglages()) {
        Modele = static_cast<gMonopole>(f->ReadInteger(sectionMonopole, stModele, 0));
        ModeleM = static_cast<gMasse>(f->ReadInteger(sectionMasse, stModele, 0));
        connectingDot = f->ReadBool(sectionMasse, stConnectingDot, true);
    }
}

gMasse TMonopole::StyleEffectif() const
{
    // For example, a file value of 7 or -1 is drawn as mTerre, while ModeleM still holds 7 or -1.
    return (ModeleM >= 0 && ModeleM < NbStylesMasse) ? ModeleM : mTerre;
}

void TMonopole::Assign(const TObjet &Source)
{
    // The ground fields are copied only when the source is also a ground. The base fields are
    // copied in every case.
    if (const auto *m = dynamic_cast<const TMonopole *>(&Source)) {
        ModeleM = m->ModeleM;
        ModeleA = m->ModeleA;
        Modele = m->Modele;
        connectingDot = m->connectingDot;
    }
    TObjet::Assign(Source);
}

QString TMonopole::getCodeBorne(indexBornes) { return QStringLiteral("M"); }

void TMonopole::Affiche(TAlphaColor couleur)
{
    TObjet::Affiche(couleur);
    TCanvas *c = CanvasDessin;
    c->EpaisseurTrait = 1;
    const auto ligne = [this](float x1, float y1, float x2, float y2) {
        TraceLigne(PointRel(x1, y1), PointRel(x2, y2));
    };
    // The stem runs from the terminal at (0,0) to (0,20), and each style hangs its symbol from
    // y=20.
    ligne(0, 20, 0, 0);
    switch (StyleEffectif()) {
    case mTerre:
        ligne(-15, 20, 15, 20);
        ligne(-10, 25, 10, 25);
        ligne(-5, 30, 5, 30);
        break;
    case mTrait:
        c->EpaisseurTrait = 3;
        ligne(-20, 20, 20, 20);
        c->EpaisseurTrait = 1;
        break;
    case mTriangle:
        ligne(-10, 20, 10, 20);
        ligne(-10, 20, 0, 40);
        ligne(10, 20, 0, 40);
        break;
    case mChassis:
        ligne(-20, 20, 20, 20);
        // i from -2 to 2 gives five hatches starting at x=-20, -10, 0, 10 and 20. Each runs 10
        // right and 10 down, so the last one ends at x=30, past the bar.
        for (int i = -2; i <= 2; ++i)
            ligne(10.f * i, 20, 10.f * i + 10, 30);
        break;
    }
}

void TMonopole::EcritLatex()
{
    const gMasse style = StyleEffectif();
    // pst-circ has no chassis style (it would draw the bare stem): the reference bar
    // carries the hatches instead, drawn in the ground's own frame.
    QString options;
    // Only the chassis style borrows the mTrait name; every other style indexes the table
    // directly.
    AjouteOption(options, QStringLiteral("groundstyle=") + TypeMassePst[style == mChassis ? mTrait : style]);
    if (!connectingDot)
        AjouteOption(options, QStringLiteral("connectingdot=false"));
    options += QLatin1Char(']');
    const int32_t a = AngleModulo8(Fangle);
    // The angle is written only when it is non-zero modulo 8. For example, a value of 2 gives
    // "{90}".
    const QString angle = a != 0 ? QLatin1Char('{') + QString::number(a * 45) + QLatin1Char('}') : QString();
    const QString noeud = QLatin1Char('(') + getNoeud(1)->Fnom + QLatin1Char(')');
    QString ligne = QStringLiteral("\\newground") + options + angle + noeud;
    // Five strokes, 0.25 apart starting from x=-0.5, are put under the bar in the same rotated
    // frame.
    if (style == mChassis)
        ligne += QStringLiteral("\\rput") + angle + noeud +
                 QStringLiteral("{\\multips(-0.5,-0.5)(0.25,0){5}{\\psline(0.25,-0.25)}}");
    LignesLatex.append(ligne);
}

QString TMonopole::TexteCircuitikz(int)
{
    FaTracer = false;
    // Only the value 8 leaves the option out; an unturned ground gets rotate=0.
    const QString rotation =
        Fangle == 8 ? QString() : QStringLiteral(",rotate=") + QString::number(AngleModulo8(Fangle) * 45);
    return getNoeud(1)->TexteCircuitikz() + QStringLiteral("node [") + NomMasseTikz[StyleEffectif()] + rotation +
           QStringLiteral("]{}");
}

QString TMonopole::TexteIEC(int)
{
    FaTracer = false;
    // Drawn as on the screen (an antenna as a ground): the stem, then the symbol of the style.
    // The library's one ground symbol is the earth; the other styles are plain lines.
    const int a = AngleModulo8(Fangle);
    QString S = getNoeud(1)->TexteIEC();
    const auto point = [this](float x, float y) { return QLatin1Char(' ') + PointLatex(PointRel(x, y)) + QLatin1Char(' '); };
    switch (StyleEffectif()) {
    case mTerre: {
        // The IEC symbol points along +x; its input is set at the end of the stem.
        const QString sens = QString::number(a * 45 - 90);
        return S + QStringLiteral("-- ++(") + sens + QStringLiteral(":0.5) node [ground,rotate=") + sens +
               QStringLiteral(",anchor=input]{}");
    }
    case mTrait:
        // The thick bar, as wide as the screen's 3 px stroke is to its 1 px lines.
        return S + QStringLiteral("--") + point(0, 20) +
               QStringLiteral("node [fill,inner sep=0pt,minimum width=1cm,minimum height=1.2pt,rotate=") +
               QString::number(a * 45) + QStringLiteral("]{}");
    case mTriangle:
        return S + QStringLiteral("--") + point(0, 20) + point(-10, 20) + QStringLiteral("--") + point(10, 20) +
               QStringLiteral("--") + point(0, 40) + QStringLiteral("-- cycle");
    case mChassis:
        S += QStringLiteral("--") + point(0, 20) + point(-20, 20) + QStringLiteral("--") + point(20, 20);
        for (int i = -2; i <= 2; ++i)
            S += point(10.f * i, 20) + QStringLiteral("--") + point(10.f * i + 10, 30);
        return S;
    }
    return S;
}

void TMonopole::ChercheNoeuds()
{
    // Already taken for a wire listed before it.
    if (FIndexNoeud[1] != 0)
        return;
    // AjouteNoeud returns an existing node found at this position, so a ground on another node's
    // point joins that node. The counter advances either way.
    FIndexNoeud[1] = AjouteNoeudCompte(FPointF, QStringLiteral("M"), Un_monopole);
}

void TMonopole::EcritFichier(TMemIniFile &F, int index)
{
    const QString S = NomSection(Un_monopole, index);
    EcritEnTete(F, S);
    F.WriteBool(S, stConnectingDot, connectingDot);
    F.WriteInteger(S, stMasse, ModeleM);
    F.WriteInteger(S, stAntenne, ModeleA);
    F.WriteInteger(S, stModele, Modele);
}

void TMonopole::LitFichier(TMemIniFile &F, const QString &S)
{
    TObjet::LitFichier(F, S);
    // connectingDot falls back to the value the constructor set, while the three style fields fall
    // back to 0.
    connectingDot = F.ReadBool(S, stConnectingDot, connectingDot);
    ModeleM = static_cast<gMasse>(F.ReadInteger(S, stMasse, 0));
    ModeleA = static_cast<gAntenne>(F.ReadInteger(S, stAntenne, 0));
    Modele = static_cast<gMonopole>(F.ReadInteger(S, stModele, 0));
}

int TMonopole::NoeudProche(float Xs, float Ys, float &dMin) const { return BorneProche(Xs, Ys, dMin); }

void TMonopole::EcritDefault()
{
    // Only the ground style and the dot go back to the settings. Modele and ModeleA are not
    // written.
    MetAJourIni(FichierIni, [this](TMemIniFile &f) {
        f.WriteInteger(sectionMasse, stModele, ModeleM);
        f.WriteBool(sectionMasse, stConnectingDot, connectingDot);
    });
}
