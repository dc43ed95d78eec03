// Screen symbols of the dipoles. Offsets (u, v) are in the dipole's own frame: u along the
// axis toward terminal 2, v across it, downward for the unrotated dipole.
#include "dipole.h"
#include "dipole_modeles.h"

#include "canvas.h"
#include "noeuds.h"

#include <cmath>
#include <iterator>
#include <vector>

// Each offset goes through PointRel, so every symbol turns and moves with the dipole.
void TDipole::trace(float u1, float v1, float u2, float v2) const { TraceLigne(PointRel(u1, v1), PointRel(u2, v2)); }

void TDipole::texte(float u, float v, const QString &s) const { TraceTexte(PointRel(u, v), s); }

namespace {
struct UV {
    float u, v;
};

// Offsets are converted in the order given; the polygons repeat their first point to close the
// outline.
std::vector<TPointF> Points(const TDipole &d, std::initializer_list<UV> uv)
{
    std::vector<TPointF> p;
    for (const UV &k : uv)
        p.push_back(d.PointRel(k.u, k.v));
    return p;
}

// A polygon outlined, then filled: the arrow heads.
void PolygonePlein(const std::vector<TPointF> &p)
{
    CanvasDessin->Polygone(p, 1);
    CanvasDessin->Remplissage = true;
    CanvasDessin->RemplitPolygone(p, 1);
}
} // namespace

// Runs at every paint, before the symbol is drawn, so moved junctions pull the dipole along.
void TDipole::Recentre()
{
    // A dipole whose two terminals sit on junctions is centred between them.
    TNoeud *n1 = getNoeud(1);
    TNoeud *n2 = getNoeud(2);
    if (SurJonction(n1) && SurJonction(n2)) {
        // E.g. nodes at (0,0) and (100,0) give (50,0). For the gate, with Distance1 70 and
        // Distance2 10, the position then moves 30 toward terminal 2, leaving the terminals 40 on
        // each side of the midpoint.
        FPointF = TPointF((n1->FPointF.x + n2->FPointF.x) / 2, (n1->FPointF.y + n2->FPointF.y) / 2);
        // The NOT gate's terminals lie unevenly about its position: they, not it, go midway, or the
        // gate would creep along its axis at every paint.
        if (Modele == dNot)
            FPointF = PointRel((Distance1() - Distance2()) / 2, 0);
    }
}

void TDipole::Affiche(TAlphaColor couleur)
{
    TObjet::Affiche(couleur);
    Recentre();
    // Values that name no model, such as ModeleLu's 255, fall to the default box with "?".
    switch (Modele) {
    case dR: DessineResistance(zigzag); break;
    case dC: DessineCondensateur(false); break;
    case dL: DessineBobine(); break;
    case dGT:
    case dGTac: DessineSourceTension(); break;
    case dGC: DessineSourceCourant(); break;
    case dAm: DessineCercleTexte(QStringLiteral("A")); break;
    case dVm: DessineCercleTexte(QStringLiteral("V")); break;
    case dQuartz: DessineCondensateur(true); break;
    case dSwitch: DessineInterrupteur(); break;
    case dBat: DessineBatterie(); break;
    case dDiode:
    case dZener:
    case dGTO:
    case dLed:
    case dinterC:
    case dPhotoDiode:
    case dVaricap: DessineDiode(); break;
    case dLampe: DessineLampe(); break;
    case dFilter: {
        static const QString textes[NbFiltres] = {QStringLiteral("pBas"), QStringLiteral("pBande"),
                                                  QStringLiteral("pHaut"), QStringLiteral("cBande")};
        // A filter kind outside the table is written as the plain word.
        DessineBoite(filtre < NbFiltres ? textes[filtre] : QStringLiteral("filtre"));
        break;
    }
    case dVCO: DessineBoite(QStringLiteral("VCO")); break;
    case dAmpli: DessineBoite(QStringLiteral("Ampli")); break;
    case dMotor: DessineCercleTexte(QStringLiteral("Mcc")); break;
    case dNot: DessineNot(); break;
    default: DessineBoite(QStringLiteral("?")); break;
    }
    // Symbols without a voltage arrow whose current arrow every picture draws all the same
    // (the NOT gate's is drawn by none).
    if (ModeleDipoleEst(Modele, mdFlecheCourantEcran) && !courant.isEmpty())
        DessineFlecheCourant();
}

void TDipole::DessineFleches()
{
    // Each arrow is drawn only when its label is set; meters, the switch, the diodes, the lamp and
    // the boxes never call this, so they show no arrows here.
    if (!courant.isEmpty())
        DessineFlecheCourant();
    if (!tension.isEmpty())
        DessineFlecheTension();
}

void TDipole::DessineResistance(bool zig)
{
    // The label sits on the rectangle's centre, or 18 below the axis for the zigzag.
    UV etiquette{0, 0};
    if (!zig) {
        CanvasDessin->Polygone(Points(*this, {{-20, -10}, {-20, 10}, {20, 10}, {20, -10}, {-20, -10}}), 1);
    } else {
        static const UV zz[] = {{-20, 0}, {-16, -10}, {-10, 10}, {-3, -10}, {3, 10}, {10, -10}, {16, 10}, {20, 0}};
        // Consecutive points are joined: 8 points give 7 strokes.
        for (size_t k = 0; k + 1 < std::size(zz); ++k)
            trace(zz[k].u, zz[k].v, zz[k + 1].u, zz[k + 1].v);
        etiquette = {0, 18};
    }
    texte(etiquette.u, etiquette.v, Fnom);
    DessineFleches();
}

void TDipole::DessineCondensateur(bool quartz)
{
    trace(-6, -10, -6, 10);
    trace(6, -10, 6, 10);
    trace(-20, 0, -6, 0);
    trace(20, 0, 6, 0);
    texte(0, 18, Fnom);
    if (quartz) {
        trace(-3, -10, -3, 10);
        trace(3, -10, 3, 10);
        trace(-3, 10, 3, 10);
        trace(-3, -10, 3, -10);
    }
    DessineFleches();
}

void TDipole::DessineBobine()
{
    trace(-20, 0, -15, 0);
    struct {
        float rx, ry, debut;
    } arcs[] = {{5, 20, 0}, {0, 0, 0}, {20, 5, -90}, {0, 0, 0}, {5, 20, -180}, {0, 0, 0}, {20, 5, -270}, {0, 0, 0}};
    // angleNormal indexes the 8-entry table; its odd entries are zero and never used. The even
    // entries swap the ellipse radii (5 by 20, 20 by 5) and step the start angle by 90 degrees, so
    // the bumps turn with the symbol.
    const int a = angleNormal();
    // The three bumps are drawn only for the four quarter-turn orientations.
    if (a % 2 == 0) {
        CanvasDessin->EpaisseurTrait = 1;
        for (float u : {-10.f, 0.f, 10.f})
            CanvasDessin->Arc(PointRel(u, 0), TPointF(arcs[a].rx, arcs[a].ry), arcs[a].debut, -180, 1);
    }
    trace(20, 0, 15, 0);
    DessineFleches();
}

void TDipole::DessineSourceTension()
{
    TraceCercle(FPointF, false, 20);
    trace(-20, 0, 20, 0);
    // For pst-circ the screen adds a head at terminal 2's end of the line.
    if (moteur == mPst) {
        trace(20, 0, 10, 5);
        trace(20, 0, 10, -5);
    }
    DessineFleches();
}

void TDipole::DessineSourceCourant()
{
    TraceCercle(FPointF, false, 20);
    // The vertical bar crosses the whole circle, from v = 20 to v = -20.
    trace(0, 20, 0, -20);
    DessineFleches();
}

void TDipole::DessineCercleTexte(const QString &S)
{
    TraceCercle(FPointF, false, 20);
    texte(0, 0, S);
}

void TDipole::DessineInterrupteur()
{
    trace(10, 0, 20, 0);
    trace(-10, 0, 10, -10);
    trace(-10, 0, -20, 0);
    texte(0, 10, Fnom);
}

void TDipole::DessineBatterie()
{
    trace(-6, -20, -6, 20);
    trace(6, -10, 6, 10);
    trace(-20, 0, -6, 0);
    trace(20, 0, 6, 0);
    DessineFleches();
}

void TDipole::DessineDiode()
{
    CanvasDessin->Polygone(Points(*this, {{10, 0}, {-10, 10}, {-10, -10}, {10, 0}}), 1);
    if (Modele == dZener) {
        trace(5, -10, 10, -8);
        trace(10, -8, 10, 8);
        trace(10, 8, 15, 10);
    } else {
        trace(10, -10, 10, 10);
    }
    if (Modele == dLed) {
        trace(2, -8, 5, -12);
        trace(-5, -8, -2, -12);
    }
    texte(0, 18, Fnom);
}

void TDipole::DessineLampe()
{
    TraceCercle(FPointF, false, 20);
    // 20 / sqrt(2) is about 14.14, so both diagonals end on the circle of radius 20.
    const float a = static_cast<float>(20 / std::sqrt(2.0));
    trace(a, -a, -a, a);
    trace(-a, -a, a, a);
}

void TDipole::DessineBoite(const QString &S)
{
    // The box is filled first and outlined after, so the outline is not covered.
    TraceBoite(-20, -10, 20, 10);
    trace(-20, -10, -20, 10);
    trace(20, -10, 20, 10);
    trace(-20, 10, 20, 10);
    trace(-20, -10, 20, -10);
    texte(0, 0, S);
}

void TDipole::DessineNot()
{
    // Body from u = -40 to 0, output stub to 10, input lead back to -70: the symbol lies unevenly
    // about the position.
    TraceBoite(-40, -10, 0, 10);
    trace(0, 0, 10, 0);
    trace(0, 10.f / 3, 10, 0);
    trace(-40, 0, -70, 0);
    texte(-20, 0, QStringLiteral("Not"));
}

void TDipole::DessineFlecheCourant()
{
    // With s = 1 the tip sits at u = 40 and the base at 50, beyond terminal 2, pointing back at
    // the symbol; s = -1 mirrors it beyond terminal 1.
    const float s = CourantVersBorne2() ? -1 : 1;
    PolygonePlein(Points(*this, {{40 * s, 0}, {50 * s, 5}, {50 * s, -5}, {40 * s, 0}}));
}

void TDipole::DessineFlecheTension()
{
    // Left of the way from terminal 1 to terminal 2, where pst-circ puts it.
    const float t = TensionVersBorne2() ? -1 : 1;
    // The shaft runs at v = -20 from -20t to 20t; with t = 1 the head's tip is at u = -20 and its
    // base at -10, so it points toward terminal 1, and t = -1 points it toward terminal 2.
    trace(-20 * t, -20, 20 * t, -20);
    PolygonePlein(Points(*this, {{-20 * t, -20}, {-10 * t, -25}, {-10 * t, -15}, {-20 * t, -20}}));
}
