// The example diagrams of the examples menu. Each is drawn here as a user would place it
// and saved through the main window's own save.
#include "exemples.h"

#include "cles.h"
#include "inifile.h"
#include "pose.h"
#include "quadripole.h"
#include "voltau.h"

#include <QDir>
#include <QFile>

// Returns one list, built on the first call; C++ makes that initialization of a function-local
// static happen once. Each entry holds the file name, the menu text and a builder. The builder
// lambdas capture nothing, so each call of one places a new set of elements.
const std::vector<Exemple> &Exemples()
{
    static const std::vector<Exemple> liste = {
        {"filtre_rc.pst", "Filtre RC",
         [] {
             // Input terminal E at (80,80). Its return e0 sits 160 below at (80,240), so the v_e
             // arrow drawn later spans exactly that vertical pair.
             TCarrefour *e = Borne(80, 80, QStringLiteral("E"));
             e->Fangle = 4; // its label left of it, away from its wire
             TCarrefour *e0 = Borne(80, 240);
             // In these lists a horizontal dipole gets 0 and sits midway between its neighbours on
             // their row. R at x=200 halves the gap from E at 80 to node s at 320. The wiring
             // below joins its terminal 1 to the left side and its terminal 2 to the right.
             TDipole *r = Dipole(dR, 200, 80, 0, QStringLiteral("R"));
             TCarrefour *s = Noeud(320, 80);
             // With 6, the wiring puts terminal 1 at the top (to s at y=80) and terminal 2 at the
             // bottom (to m at y=240). C at y=160 is halfway between them.
             TDipole *c = Dipole(dC, 320, 160, 6, QStringLiteral("C"));
             // The ground sits on the bottom return wire between e0 and m. It is joined on both
             // sides rather than hung from a single node.
             TMonopole *g = Masse(200, 240);
             TCarrefour *m = Noeud(320, 240);
             TCarrefour *so = Borne(440, 80, QStringLiteral("S"));
             TCarrefour *so0 = Borne(440, 240);
             Fil(e, 1, r, 1);
             Fil(r, 2, s, 1);
             Fil(s, 1, so, 1);
             Fil(s, 1, c, 1);
             Fil(c, 2, m, 1);
             Fil(e0, 1, g, 1);
             Fil(g, 1, m, 1);
             Fil(m, 1, so0, 1);
             Fleche(e0, 1, e, 1, QStringLiteral("v_e"));
             Fleche(so0, 1, so, 1, QStringLiteral("v_s"));
             // The doubled backslash leaves one backslash in the string, so the text holds a LaTeX
             // \mbox command.
             Texte(QStringLiteral("\\mbox{Filtre passe-bas}"), 260, 320);
         }},
        {"pont_diviseur.pst", "Pont diviseur",
         [] {
             TCarrefour *h = Noeud(80, 80);
             TCarrefour *a = Noeud(240, 80);
             TCarrefour *s = Noeud(240, 200, QStringLiteral("S"));
             // Fangle 0 here, where the input terminals use 4, which their comments place on the
             // left.
             s->Fangle = 0;
             TCarrefour *b = Noeud(240, 320);
             TCarrefour *g0 = Noeud(80, 320);
             // Orientation 2 is the reverse of 6: terminal 1 goes down to g0 at (80,320) and
             // terminal 2 up to h at (80,80). That is the upward drawing noted in the bridge
             // rectifier.
             TDipole *e = Dipole(dGT, 80, 200, 2, QStringLiteral("E"));
             TDipole *r1 = Dipole(dR, 240, 140, 6, QStringLiteral("R_1"));
             TDipole *r2 = Dipole(dR, 240, 260, 6, QStringLiteral("R_2"));
             r2->tension = QStringLiteral("U_2");
             // The ground is not on the bottom row (y=340 against 320). Only the last wire below
             // joins it to that row, at g0.
             TMonopole *g = Masse(160, 340);
             Fil(g0, 1, e, 1);
             Fil(e, 2, h, 1);
             Fil(h, 1, a, 1);
             Fil(a, 1, r1, 1);
             Fil(r1, 2, s, 1);
             Fil(s, 1, r2, 1);
             Fil(r2, 2, b, 1);
             Fil(b, 1, g0, 1);
             Fil(g, 1, g0, 1);
         }},
        {"diode_del.pst", "Diode et DEL",
         [] {
             // a, b, c and d are the corners of the loop. The top row at y=80 carries the series
             // parts from x=160 to 320, and the LED closes the right side going down.
             TCarrefour *a = Noeud(80, 80);
             TCarrefour *b = Noeud(400, 80);
             TCarrefour *c = Noeud(400, 240);
             TCarrefour *d = Noeud(80, 240);
             TDipole *bat = Dipole(dBat, 80, 160, 2, QStringLiteral("9V"));
             TDipole *k = Dipole(dSwitch, 160, 80, 0, QStringLiteral("K"));
             TDipole *r = Dipole(dR, 240, 80, 0, QStringLiteral("R"));
             TDipole *di = Dipole(dDiode, 320, 80, 0, QStringLiteral("D"));
             TDipole *led = Dipole(dLed, 400, 160, 6, QStringLiteral("DEL"));
             led->courant = QStringLiteral("i");
             Fil(d, 1, bat, 1);
             Fil(bat, 2, a, 1);
             Fil(a, 1, k, 1);
             Fil(k, 2, r, 1);
             Fil(r, 2, di, 1);
             Fil(di, 2, b, 1);
             Fil(b, 1, led, 1);
             Fil(led, 2, c, 1);
             Fil(c, 1, d, 1);
             TMonopole *g = Masse(80, 260);
             Fil(g, 1, d, 1);
         }},
        {"rlc.pst", "Circuit RLC série",
         [] {
             TCarrefour *a = Noeud(80, 80);
             TCarrefour *b = Noeud(480, 80);
             TCarrefour *c = Noeud(480, 240);
             TCarrefour *d = Noeud(80, 240);
             // Horizontal parts on the top row step by 80, from the ammeter at x=160 to the
             // capacitor at x=400. This leaves room for the frame drawn at the end.
             TDipole *g = Dipole(dGTac, 80, 160, 2, QStringLiteral("e(t)"));
             TDipole *am = Dipole(dAm, 160, 80, 0, QStringLiteral("A"));
             TDipole *r = Dipole(dR, 240, 80, 0, QStringLiteral("R"));
             TDipole *l = Dipole(dL, 320, 80, 0, QStringLiteral("L"));
             TDipole *cc = Dipole(dC, 400, 80, 0, QStringLiteral("C"));
             cc->tension = QStringLiteral("u_C");
             TDipole *v = Dipole(dVm, 480, 160, 6, QStringLiteral("V"));
             Fil(d, 1, g, 1);
             Fil(g, 2, a, 1);
             Fil(a, 1, am, 1);
             Fil(am, 2, r, 1);
             Fil(r, 2, l, 1);
             Fil(l, 2, cc, 1);
             Fil(cc, 2, b, 1);
             Fil(b, 1, v, 1);
             Fil(v, 2, c, 1);
             Fil(c, 1, d, 1);
             // The frame spans x 190 to 450 and y 40 to 140. It encloses R (240), L (320) and C
             // (400) on row y=80 but leaves out the ammeter at x=160 and the voltmeter at x=480.
             // Its caption is centred at x=320, the frame's middle, and at y=20, just above it.
             Cadre(TPointF(190, 40), TPointF(450, 140));
             Texte(QStringLiteral("\\mbox{dipôle RLC}"), 320, 20);
         }},
        {"ampli_inverseur.pst", "Amplificateur inverseur",
         [] {
             TCarrefour *e = Borne(80, 140, QStringLiteral("E"));
             e->Fangle = 4; // its label left of it, away from its wire
             TCarrefour *e0 = Borne(80, 240);
             // Terminal 1 of the amplifier takes the signal from node n1, terminal 2 goes to
             // ground and terminal 3 is its output towards n4 and S. The same numbering is used in
             // the non-inverting example.
             TTripole *ao = Tripole(AO, 320, 160, 0, QStringLiteral("AO"));
             ao->inversion = true; // "-" on top
             TDipole *r1 = Dipole(dR, 160, 140, 0, QStringLiteral("R_1"));
             TCarrefour *n1 = Noeud(240, 140);
             // n2 stands 60 above n1 so that the feedback path through R_2 runs over the
             // amplifier, from n2 across to n3 and down to the output node n4.
             TCarrefour *n2 = Noeud(240, 80);
             TDipole *r2 = Dipole(dR, 320, 80, 0, QStringLiteral("R_2"));
             TCarrefour *n3 = Noeud(400, 80);
             TCarrefour *n4 = Noeud(400, 160);
             TCarrefour *so = Borne(480, 160, QStringLiteral("S"));
             TCarrefour *so0 = Borne(480, 240);
             // A single ground joins the amplifier's terminal 2, the input return e0 and the
             // output return so0.
             TMonopole *g = Masse(280, 240);
             Fil(e, 1, r1, 1);
             Fil(r1, 2, n1, 1);
             Fil(n1, 1, ao, 1);
             Fil(n1, 1, n2, 1);
             Fil(n2, 1, r2, 1);
             Fil(r2, 2, n3, 1);
             Fil(n3, 1, n4, 1);
             Fil(ao, 3, n4, 1);
             Fil(n4, 1, so, 1);
             Fil(ao, 2, g, 1);
             Fil(e0, 1, g, 1);
             Fil(g, 1, so0, 1);
             Fleche(e0, 1, e, 1, QStringLiteral("v_e"));
             Fleche(so0, 1, so, 1, QStringLiteral("v_s"));
         }},
        {"transformateur.pst", "Transformateur",
         [] {
             TCarrefour *a = Noeud(80, 120);
             TCarrefour *b = Noeud(80, 200);
             TDipole *g = Dipole(dGTac, 80, 160, 2, QStringLiteral("e"));
             // Pose receives a freshly built quadripole and hands back the same type. The name and
             // core flag are set on the result rather than passed to a helper.
             TQuadripole *q = Pose(new TQuadripole(qTransfo), 240, 160);
             q->Fnom = QStringLiteral("T");
             q->noyau = true;
             TCarrefour *c = Noeud(400, 120);
             TCarrefour *d = Noeud(400, 200);
             TDipole *l = Dipole(dLampe, 400, 160, 6, QStringLiteral("L"));
             Fil(b, 1, g, 1);
             Fil(g, 2, a, 1);
             // Terminals 1 and 2 of the transformer take the primary side (a, b) and terminals 3
             // and 4 the secondary side (c, d) feeding the lamp.
             Fil(a, 1, q, 1);
             Fil(b, 1, q, 2);
             Fil(q, 3, c, 1);
             Fil(q, 4, d, 1);
             Fil(c, 1, l, 1);
             Fil(l, 2, d, 1);
         }},
        {"emetteur_commun.pst", "Amplificateur émetteur commun",
         [] {
             // A PNP stage: bias divider R1-R2, emitter resistor to the supply, collector
             // load to the ground, coupling capacitors at the input and the output.
             TCarrefour *h1 = Noeud(240, 40);
             TCarrefour *vcc = Noeud(360, 40, QStringLiteral("Vcc"));
             // Fangle 2 for the supply label, where the input terminals use 4.
             vcc->Fangle = 2;
             TCarrefour *h2 = Noeud(480, 40);
             TDipole *r1 = Dipole(dR, 240, 120, 6, QStringLiteral("R_1"));
             TCarrefour *b = Noeud(240, 200);
             TDipole *r2 = Dipole(dR, 240, 300, 6, QStringLiteral("R_2"));
             TDipole *re = Dipole(dR, 480, 100, 6, QStringLiteral("R_E"));
             TTripole *t = Tripole(tpnp, 440, 200, 0, QStringLiteral("T"));
             TCarrefour *c = Noeud(480, 280);
             TDipole *rc = Dipole(dR, 480, 340, 6, QStringLiteral("R_C"));
             TDipole *c1 = Dipole(dC, 160, 200, 0, QStringLiteral("C_1"));
             TDipole *c2 = Dipole(dC, 560, 280, 0, QStringLiteral("C_2"));
             TCarrefour *ve = Borne(80, 200, QStringLiteral("E"));
             ve->Fangle = 4; // its label left of it, away from its wire
             TCarrefour *vs = Borne(640, 280, QStringLiteral("S"));
             TCarrefour *ve0 = Borne(80, 420);
             TCarrefour *vs0 = Borne(640, 420);
             TCarrefour *m1 = Noeud(240, 420);
             // Unlike the other examples, this ground passes a style, mTerre, here. The
             // non-inverting amplifier uses mTriangle and the bridge rectifier mTrait.
             TMonopole *g = Masse(360, 420, mTerre);
             TCarrefour *m2 = Noeud(480, 420);
             Fil(h1, 1, vcc, 1);
             Fil(vcc, 1, h2, 1);
             Fil(h1, 1, r1, 1);
             Fil(r1, 2, b, 1);
             Fil(b, 1, r2, 1);
             Fil(r2, 2, m1, 1);
             Fil(h2, 1, re, 1);
             // By the circuit comment above, terminal 3 of the transistor meets the emitter
             // resistor. Terminal 1 goes to the bias node b and terminal 2 to the collector node
             // c.
             Fil(re, 2, t, 3);
             Fil(b, 1, t, 1);
             Fil(t, 2, c, 1);
             Fil(c, 1, rc, 1);
             Fil(rc, 2, m2, 1);
             Fil(ve, 1, c1, 1);
             Fil(c1, 2, b, 1);
             Fil(c, 1, c2, 1);
             Fil(c2, 2, vs, 1);
             Fil(ve0, 1, m1, 1);
             Fil(m1, 1, g, 1);
             Fil(g, 1, m2, 1);
             Fil(m2, 1, vs0, 1);
             Fleche(ve0, 1, ve, 1, QStringLiteral("v_e"));
             Fleche(vs0, 1, vs, 1, QStringLiteral("v_s"));
         }},
        {"ampli_non_inverseur.pst", "Amplificateur non inverseur",
         [] {
             TCarrefour *e = Borne(120, 140, QStringLiteral("E"));
             e->Fangle = 4; // its label left of it, away from its wire
             // Without the inversion flag set in the inverting example, the signal reaches
             // terminal 1 and feedback from n1 reaches terminal 2.
             TTripole *ao = Tripole(AO, 320, 160, 0, QStringLiteral("AO")); // "+" on top
             TCarrefour *n1 = Noeud(240, 180);
             TDipole *r1 = Dipole(dR, 240, 260, 6, QStringLiteral("R_1"));
             TCarrefour *n2 = Noeud(240, 80);
             TDipole *r2 = Dipole(dR, 320, 80, 0, QStringLiteral("R_2"));
             TCarrefour *n3 = Noeud(400, 80);
             TCarrefour *n4 = Noeud(400, 160);
             TCarrefour *s = Borne(480, 160, QStringLiteral("S"));
             TMonopole *g = Masse(240, 340, mTriangle);
             TCarrefour *e0 = Borne(120, 340);
             TCarrefour *s0 = Borne(480, 340);
             Fil(e, 1, ao, 1);
             Fil(ao, 2, n1, 1);
             Fil(n1, 1, r1, 1);
             // R_1 ends directly on the ground; no node stands between them.
             Fil(r1, 2, g, 1);
             Fil(n1, 1, n2, 1);
             Fil(n2, 1, r2, 1);
             Fil(r2, 2, n3, 1);
             Fil(n3, 1, n4, 1);
             Fil(ao, 3, n4, 1);
             Fil(n4, 1, s, 1);
             Fil(e0, 1, g, 1);
             Fil(g, 1, s0, 1);
             Fleche(e0, 1, e, 1, QStringLiteral("v_e"));
             Fleche(s0, 1, s, 1, QStringLiteral("v_s"));
         }},
        {"logique.pst", "Circuit logique",
         [] {
             // S = A.B + (not C)
             TCarrefour *a = Borne(80, 120, QStringLiteral("A"));
             TCarrefour *b = Borne(80, 160, QStringLiteral("B"));
             TCarrefour *c = Borne(80, 260, QStringLiteral("C"));
             // All three inputs get Fangle 4, the value the other examples use to put an input's
             // label on its left.
             for (TCarrefour *n : {a, b, c})
                 n->Fangle = 4;
             // Neither the gate nor the inverter is given a name or an orientation here, unlike
             // the parts elsewhere in the list.
             TTripole *et = Tripole(tAND, 200, 160);
             TDipole *non = Dipole(dNot, 240, 260);
             TTripole *ou = Tripole(tOR, 400, 220);
             TCarrefour *s = Borne(560, 200, QStringLiteral("S"));
             // A enters the AND gate at terminal 2 and B at terminal 1. Each gate's terminal 3 is
             // its output, chained to the OR gate and then to S.
             Fil(a, 1, et, 2);
             Fil(b, 1, et, 1);
             Fil(c, 1, non, 1);
             Fil(et, 3, ou, 2);
             Fil(non, 2, ou, 1);
             Fil(ou, 3, s, 1);
         }},
        {"redresseur.pst", "Redresseur en pont",
         [] {
             TCarrefour *p1 = Noeud(80, 160);
             TCarrefour *p2 = Noeud(80, 240);
             TDipole *e = Dipole(dGTac, 80, 200, 2, QStringLiteral("e"));
             TQuadripole *q = Pose(new TQuadripole(qTransfo), 240, 200);
             q->Fnom = QStringLiteral("T");
             q->noyau = true;
             // The bridge: two legs of two diodes, the alternating side at their middles.
             TDipole *d1 = Dipole(dDiode, 360, 120, 2, QStringLiteral("D_1"));
             // m1 (y=180) and m2 (y=240) are the midpoints of the two diode legs, where the
             // transformer's terminals 3 and 4 bring the alternating side.
             TCarrefour *m1 = Noeud(360, 180);
             TDipole *d3 = Dipole(dDiode, 360, 320, 2, QStringLiteral("D_3"));
             TDipole *d2 = Dipole(dDiode, 440, 120, 2, QStringLiteral("D_2"));
             TCarrefour *m2 = Noeud(440, 240);
             // All four diodes use orientation 2, so terminal 1 faces down and terminal 2 up. Each
             // leg therefore runs from the bottom rail through the lower diode, the midpoint and
             // the upper diode to the top rail.
             TDipole *d4 = Dipole(dDiode, 440, 320, 2, QStringLiteral("D_4"));
             TCarrefour *h1 = Noeud(360, 40);
             TCarrefour *h2 = Noeud(440, 40);
             // h1 to h4 form the top rail at y=40 and b1 to b4 the bottom rail at y=400. C hangs
             // between the third pair and R between the fourth.
             TCarrefour *h3 = Noeud(560, 40);
             TCarrefour *h4 = Noeud(640, 40);
             TCarrefour *b1 = Noeud(360, 400);
             TCarrefour *b2 = Noeud(440, 400);
             TCarrefour *b3 = Noeud(560, 400);
             TCarrefour *b4 = Noeud(640, 400);
             // Drawn upward, so that its name stands left of it, away from the load's.
             TDipole *c = Dipole(dC, 560, 220, 2, QStringLiteral("C"));
             TDipole *r = Dipole(dR, 640, 220, 6, QStringLiteral("R"));
             r->tension = QStringLiteral("u_s");
             // The ground is joined to b2 on the bottom rail, through the last wire.
             TMonopole *g = Masse(440, 420, mTrait);
             Fil(p2, 1, e, 1);
             Fil(e, 2, p1, 1);
             Fil(p1, 1, q, 1);
             Fil(p2, 1, q, 2);
             Fil(q, 3, m1, 1);
             Fil(q, 4, m2, 1);
             Fil(d1, 1, m1, 1);
             Fil(m1, 1, d3, 2);
             Fil(d2, 1, m2, 1);
             Fil(m2, 1, d4, 2);
             Fil(d1, 2, h1, 1);
             Fil(d2, 2, h2, 1);
             Fil(h1, 1, h2, 1);
             Fil(h2, 1, h3, 1);
             Fil(h3, 1, h4, 1);
             Fil(d3, 1, b1, 1);
             Fil(d4, 1, b2, 1);
             Fil(b1, 1, b2, 1);
             Fil(b2, 1, b3, 1);
             Fil(b3, 1, b4, 1);
             Fil(h3, 1, c, 2);
             Fil(c, 1, b3, 1);
             Fil(h4, 1, r, 1);
             Fil(r, 2, b4, 1);
             Fil(b2, 1, g, 1);
         }},
        {"wheatstone.pst", "Pont de Wheatstone",
         [] {
             TCarrefour *s1 = Noeud(80, 80);
             TCarrefour *s2 = Noeud(80, 320);
             TDipole *e = Dipole(dBat, 80, 200, 2, QStringLiteral("E"));
             TDipole *am = Dipole(dAm, 160, 80, 0, QStringLiteral("A"));
             TDipole *k = Dipole(dSwitch, 160, 320, 0, QStringLiteral("K"));
             TCarrefour *tl = Noeud(240, 80);
             TCarrefour *a = Noeud(320, 80, QStringLiteral("A"));
             a->Fangle = 2;
             TCarrefour *tr = Noeud(400, 80);
             TCarrefour *bl = Noeud(240, 320);
             TCarrefour *bb = Noeud(320, 320, QStringLiteral("B"));
             bb->Fangle = 6;
             TCarrefour *br = Noeud(400, 320);
             TDipole *r1 = Dipole(dR, 240, 140, 6, QStringLiteral("R_1"));
             TDipole *r3 = Dipole(dR, 240, 260, 6, QStringLiteral("R_3"));
             TDipole *r2 = Dipole(dR, 400, 140, 6, QStringLiteral("R_2"));
             TDipole *r4 = Dipole(dR, 400, 260, 6, QStringLiteral("R_4"));
             // R_4 alone carries the variable flag.
             r4->variable = true;
             TCarrefour *c = Noeud(240, 200, QStringLiteral("C"));
             c->Fangle = 4;
             TCarrefour *d = Noeud(400, 200, QStringLiteral("D"));
             // The voltmeter lies across the bridge, from C on the left leg to D on the right,
             // both at y=200.
             TDipole *v = Dipole(dVm, 320, 200, 0, QStringLiteral("V"));
             Fil(s2, 1, e, 1);
             Fil(e, 2, s1, 1);
             Fil(s1, 1, am, 1);
             Fil(am, 2, tl, 1);
             Fil(tl, 1, a, 1);
             Fil(a, 1, tr, 1);
             Fil(s2, 1, k, 1);
             Fil(k, 2, bl, 1);
             Fil(bl, 1, bb, 1);
             Fil(bb, 1, br, 1);
             Fil(tl, 1, r1, 1);
             Fil(r1, 2, c, 1);
             Fil(c, 1, r3, 1);
             Fil(r3, 2, bl, 1);
             Fil(tr, 1, r2, 1);
             Fil(r2, 2, d, 1);
             Fil(d, 1, r4, 1);
             Fil(r4, 2, br, 1);
             Fil(c, 1, v, 1);
             Fil(v, 2, d, 1);
             // The text sits at y=380, below the bottom row at y=320.
             Texte(QStringLiteral("\\mbox{Pont équilibré : } R_1 R_4 = R_2 R_3"), 320, 380);
         }},
    };
    // The reference stays valid for the whole run because it refers to the static list.
    return liste;
}

// Clears the drawing, runs the example's builder and saves through the window's own save,
// returning that save's result. The clearing comes first so that a file holds only its own example
// and not the elements of the ones written before it.
bool EcritExemple(TvoltaMainForm &f, const Exemple &e, const QString &chemin)
{
    EffaceObjets();
    e.construit();
    return f.EnregistreFichier(chemin);
}

// Writes the menu index as one section per example, named by its position. With the eleven entries
// above, the sections run "0" to "10", each holding the file name and the menu text. Returns
// whether the file was written.
bool EcritListeExemples(const QString &dossier)
{
    const QString chemin = QDir(dossier).filePath(QStringLiteral("Exemples.ini"));
    // The file is removed before it is opened, so the list is built from nothing and holds only
    // the sections written below.
    QFile::remove(chemin); // written anew, in menu order
    TMemIniFile liste(chemin);
    const std::vector<Exemple> &exemples = Exemples();
    for (size_t i = 0; i < exemples.size(); ++i) {
        liste.WriteString(QString::number(i), stNomExemple, exemples[i].fichier);
        liste.WriteString(QString::number(i), stTexteExemple, exemples[i].texte);
    }
    return liste.UpdateFile();
}
