// Screen symbols of the tripoles.
#include "canvas.h"
#include "noeuds.h"
#include "tripole.h"

#include <iterator>

static const char *const PlusMoins[2] = {"+", "-"};
// Indexed by Modele - tAND, so the order must follow the gates' order in the enumeration; NAND and
// NOR reuse the AND and OR signs and get their negation from the circle in DessinePorte.
static const char *const SymbolePorteIEC[] = {"&", ">1", "&", ">1", "=1"};
static_assert(std::size(SymbolePorteIEC) == NbPortes, "one name per gate");
// Rows are chosen by Modele == tpnp (0 for NPN), columns by the gTransistor order.
static const char *const NomTransistor[2][NbTransistors] = {{"NPN", "Nfet", "NMOS", "Nigbt", "NPhoto"},
                                                             {"PNP", "Pfet", "PMOS", "Pigbt", "PPhoto"}};

void TTripole::Affiche(TAlphaColor couleur)
{
    // The common drawing comes first; a Modele outside the enumeration matches no case and gets
    // only that.
    TObjet::Affiche(couleur);
    switch (Modele) {
    case AO: DessineAO(); break;
    case tnpn:
    case tpnp: DessineTransistor(); break;
    case tpotar: DessinePotentiometre(); break;
    case tSwitch: DessineInverseur(); break;
    case tMixer: DessineMelangeur(); break;
    case tCirculator: DessineCirculateur(); break;
    case tAND:
    case tOR:
    case tNAND:
    case tNOR:
    case tXOR: DessinePorte(); break;
    }
}

void TTripole::DessineAO()
{
    TraceBoite(-40, -30, 40, 30);
    CanvasDessin->TailleFonte = 16;
    // With inversion clear, the point at +20 gets "-" and the one at -20 gets "+"; setting
    // inversion swaps them.
    TraceTexte(PointRel(-80.f / 3, 20), QLatin1String(PlusMoins[!inversion]));
    TraceTexte(PointRel(-80.f / 3, -20), QLatin1String(PlusMoins[inversion]));
}

void TTripole::DessineTransistor()
{
    TraceBoite(-40, -40, 40, 40);
    // transistor() sends an out-of-range kind to the bipolar column, so the index stays inside the
    // table.
    TraceTexte(PointRel(0, 0), QLatin1String(NomTransistor[Modele == tpnp][transistor()]));
}

void TTripole::DessinePotentiometre()
{
    // Between two junctions the potentiometer centres itself on them.
    TNoeud *n1 = getNoeud(1), *n2 = getNoeud(2);
    // This moves the element itself while drawing: nodes at (0,0) and (40,0) put its position at
    // (20,0).
    if (SurJonction(n1) && SurJonction(n2))
        FPointF = TPointF((n1->FPointF.x + n2->FPointF.x) / 2, (n1->FPointF.y + n2->FPointF.y) / 2);

    TraceBoite(-20, -10, 20, 10);
    TraceLigne(PointRel(-20, -10), PointRel(-20, 10));
    TraceLigne(PointRel(20, -10), PointRel(20, 10));
    TraceLigne(PointRel(-20, 10), PointRel(20, 10));
    TraceLigne(PointRel(-20, -10), PointRel(20, -10));
    // The wiper lead, from the box's edge out to 30.
    TraceLigne(PointRel(0, 10), PointRel(0, 30));
    TraceTexte(PointRel(0, 0), Fnom);
}

void TTripole::DessineInverseur()
{
    TraceCercle(PointRel(-20, 0), true, 3);
    TraceCercle(PointRel(20, 0), true, 3);
    TraceCercle(PointRel(0, 40), true, 4);
    // The blade always starts at the common terminal (0,40); aCentre stops it midway between the
    // two contacts.
    switch (DroiteGauche) {
    case aDroite: TraceLigne(PointRel(0, 40), PointRel(20, 0)); break;
    case aGauche: TraceLigne(PointRel(0, 40), PointRel(-20, 0)); break;
    case aCentre: TraceLigne(PointRel(0, 40), PointRel(0, 0)); break;
    }
}

void TTripole::DessineMelangeur()
{
    const float d = 14; // 20 / sqrt(2), rounded
    TraceCercle(FPointF, false, 20);
    TraceLigne(PointRel(d, d), PointRel(-d, -d));
    TraceLigne(PointRel(d, -d), PointRel(-d, d));
}

void TTripole::DessineCirculateur()
{
    TraceCercle(FPointF, false, 20);
    TraceArc(FPointF, 10, 0, 270);
}

void TTripole::DessinePorte()
{
    const float W = LargeurPorte, H = HauteurPorte;
    TraceBoite(0, 0, W, -H);
    CanvasDessin->TailleFonte = 16;
    TraceTexte(PointRel(W / 2, -H / 2), QString::fromUtf8(SymbolePorteIEC[Modele - tAND]));
    // The circle's centre lies 4 beyond the box's right edge, so it touches that edge.
    if (Modele == tNAND || Modele == tNOR)
        TraceCercle(PointRel(W + 4, -H / 2), true, 4);
}
