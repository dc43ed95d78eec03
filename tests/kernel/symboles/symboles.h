#pragma once
// The screen symbols as tables: every model of a family drawn at angle 0 on the recording
// canvas, one "[model]" block of recorded calls each. The kernel tests compare them with the
// files beside this header; the symboles_ecran target writes those files anew.
#include "canvas_enregistreur.h"
#include "canvas.h"
#include "dipole.h"
#include "quadripole.h"
#include "tripole.h"
#include "voltaker.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace symboles {

inline const char *const Familles[] = {"dipoles", "tripoles", "quadripoles"};

inline const char *const NomsDipoles[NbModelesDipole] = {
    "R",      "C",   "L",     "GT",      "GC",    "Am",     "Vm",         "Quartz",  "Switch", "Bat",  "Diode", "Zener",
    "GTO",    "Led", "interC", "PhotoDiode", "Varicap", "Lampe", "Filter", "VCO",   "Ampli",  "Motor", "Not", "GTac"};
inline const char *const NomsTripoles[NbModelesTripole] = {"AO",         "npn", "pnp", "potar", "Switch", "Mixer",
                                                            "Circulator", "AND", "OR",  "NAND",  "NOR",    "XOR"};
inline const char *const NomsQuadripoles[NbModelesQuadripole] = {"Transfo",   "Gyrator",     "OptoC", "OptoBis",
                                                                  "Generique", "DoubleDipole"};

// One block: the element drawn at (100, 100), angle 0, with the defaults of its tool.
inline QString Bloc(const QString &nom, TObjet &o)
{
    TCanvasEnregistreur c;
    TCanvas *ancien = CanvasDessin;
    CanvasDessin = &c;
    o.FPointF = TPointF(100, 100);
    o.Fangle = 0;
    o.Affiche(CouleurNoire);
    CanvasDessin = ancien;
    QString t = QLatin1Char('[') + nom + QStringLiteral("]\n");
    for (const QString &l : c.Lignes())
        t += l + QLatin1Char('\n');
    return t;
}

// The table of one family, with the kernel in CircuiTikZ mode (the symbols that differ in
// pst-circ mode get a block of their own).
inline QString Table(const QString &famille)
{
    QString t = QStringLiteral("# Screen symbols of the %1 at (100, 100), angle 0, as recorded calls.\n"
                               "# Written by the symboles_ecran target: a change of a symbol's drawing shows\n"
                               "# here; regenerate when it is meant.\n")
                    .arg(famille);
    const Tmoteur ancien = moteur;
    moteur = mTikz;
    InitNoeuds();
    if (famille == QLatin1String("dipoles")) {
        for (int m = 0; m < NbModelesDipole; ++m) {
            TDipole d(static_cast<gDipole>(m));
            t += Bloc(QString::fromLatin1(NomsDipoles[m]), d);
        }
        // Arrows, both ways.
        TDipole r(dR);
        r.tension = QStringLiteral("U");
        r.courant = QStringLiteral("I");
        t += Bloc(QStringLiteral("R with voltage and current arrows"), r);
        r.inverseTension = r.inverseCourant = true;
        t += Bloc(QStringLiteral("R with both arrows reversed"), r);
        moteur = mPst;
        InitNoeuds();
        TDipole gt(dGT);
        t += Bloc(QStringLiteral("GT in pst-circ mode"), gt);
    } else if (famille == QLatin1String("tripoles")) {
        for (int m = 0; m < NbModelesTripole; ++m) {
            TTripole tr(static_cast<gTripole>(m));
            t += Bloc(QString::fromLatin1(NomsTripoles[m]), tr);
        }
        moteur = mPst;
        InitNoeuds();
        TTripole et(tAND);
        t += Bloc(QStringLiteral("AND in pst-circ mode"), et);
    } else {
        for (int m = 0; m < NbModelesQuadripole; ++m) {
            TQuadripole q(static_cast<gQuadripole>(m));
            t += Bloc(QString::fromLatin1(NomsQuadripoles[m]), q);
        }
        moteur = mPst;
        InitNoeuds();
        for (int m = 0; m < NbModelesQuadripole; ++m) {
            TQuadripole q(static_cast<gQuadripole>(m));
            t += Bloc(QString::fromLatin1(NomsQuadripoles[m]) + QStringLiteral(" in pst-circ mode"), q);
        }
    }
    moteur = ancien;
    InitNoeuds();
    return t;
}

} // namespace symboles
