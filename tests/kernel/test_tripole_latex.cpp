// Tripoles in the pst-circ, CircuiTikZ and IEC pictures.
#include "carrefour.h"
#include "ecrivains.h"
#include "noyau_fixture.h"
#include "tripole.h"

namespace {

class TripoleLatex : public NoyauTest {
protected:
    void SetUp() override
    {
        NoyauTest::SetUp();
        LargeurEcran = 1000;
    }
    void TearDown() override
    {
        LargeurEcran = 1920;
        NoyauTest::TearDown();
    }
    TTripole *tripole(gTripole m, TPointF p = TPointF(120, 120), int angle = 0)
    {
        TTripole *t = TTripole::CreateSimple();
        t->Modele = m;
        t->FPointF = p;
        t->Fangle = angle;
        return ajoute(t);
    }
    TCarrefour *jonction(TPointF p)
    {
        auto *n = new TCarrefour;
        n->FPointF = p;
        return ajoute(n);
    }
    // The picture's lines between its opening lines and its closing ones; the node reset
    // stands for the repaint that follows every edit.
    QStringList pst()
    {
        InitNoeuds();
        const QStringList l = ImagePst();
        presse = TextePressePapiers(l);
        const int debut = l.indexOf("%\\psset{intensitywidth=3\\pslinewidth}") + 1;
        return l.mid(debut, l.size() - 2 - debut);
    }
    QStringList tikz()
    {
        InitNoeuds();
        const QStringList l = ImageCircuitikz();
        presse = TextePressePapiers(l);
        return l.mid(1, l.size() - 2);
    }
    // One element's own pst-circ line, its nodes placed by hand.
    QString lignePst(TTripole *t)
    {
        LignesLatex.clear();
        t->EcritLatex();
        return LignesLatex.isEmpty() ? QString() : LignesLatex.last();
    }

    QString presse; // the last picture's text
};

} // namespace

TEST_F(TripoleLatex, OpAmpPstOptions)
{
    tripole(AO);
    EXPECT_EQ(pst(), QStringList({"\\pnode (0,1.5) {NE}", "\\pnode (0,0.5) {NEi}", "\\pnode (2,1) {NS}",
                                  "\\OA[OAinvert=false,OAperfect=false](NE)(NEi)(NS)"}));
    EXPECT_EQ(Compteurs[Un_dipole], 3);

    struct {
        bool inversion, ideal, french, alim;
        const char *ligne;
    } cas[] = {{true, true, true, false, "\\OA[tripolestyle=french](NE)(NEi)(NS)"},
               {true, true, false, false, "\\OA(NE)(NEi)(NS)"},
               {false, true, true, true, "\\OA[tripolestyle=french,OAinvert=false,OApower=true](NE)(NEi)(NS)"}};
    auto *t = static_cast<TTripole *>((*ListeObjets)[0]);
    for (auto c : cas) {
        t->inversion = c.inversion;
        t->ideal = c.ideal;
        t->french = c.french;
        t->alimentation = c.alim;
        EXPECT_EQ(pst().last(), c.ligne);
    }
    t->Fangle = 2;
    t->Fnom = "U1"; // no label group; the node names keep the stem found first
    EXPECT_EQ(pst().last(), "\\rput{90}{\\OA[tripolestyle=french,OAinvert=false,OApower=true](NE)(NEi)(NS)}");
}

TEST_F(TripoleLatex, TransistorBaseSeparationAndTypes)
{
    TTripole *t = tripole(tnpn);
    InitNoeuds();
    EXPECT_EQ(lignePst(t), "\\transistor[basesep=1.5](NB)(NC)(NE)");
    InitNoeuds();
    t->FIndexNoeud[1] = AjouteNoeud(TPointF(60, 120), "B"); // base and collector 100 px apart
    EXPECT_EQ(lignePst(t), "\\transistor[basesep=2](B)(NC)(NE)");

    struct {
        gTripole m;
        gTransistor k;
        const char *options;
    } cas[] = {{tpnp, tMos, "transistortype=PNP,basesep=1.5,transistortype=PMOS"},
               {tnpn, tMos, "basesep=1.5,transistortype=NMOS"},
               {tnpn, tFet, "basesep=1.5,transistortype=FET"},
               {tpnp, tFet, "transistortype=PNP,basesep=1.5,transistortype=FET"},
               {tnpn, tPhoto, "basesep=1.5"},
               {tpnp, tBipolaire, "transistortype=PNP,basesep=1.5"},
               {tnpn, tigbt, "basesep=1.5,transistortype=IGBT"}};
    for (auto c : cas) {
        InitNoeuds();
        t->Modele = c.m;
        t->ModeleTransistor = c.k;
        EXPECT_EQ(lignePst(t), QStringLiteral("\\transistor[") + c.options + "](NB)(NC)(NE)");
    }
    // Turned, the separation is measured along the transistor's own axis.
    for (int angle = 1; angle < 8; ++angle) {
        InitNoeuds();
        t->Modele = tnpn;
        t->ModeleTransistor = tBipolaire;
        t->Fangle = angle;
        // Askew, the symbol takes nodes at its own terminals inside the turned frame.
        if (angle % 2 == 1)
            EXPECT_TRUE(lignePst(t).endsWith(
                QStringLiteral("{\\pnodes(-1,0){NBt}(1,-1){NCt}(1,1){NEt}\\transistor[basesep=1.5](NBt)(NCt)(NEt)}")));
        else
            EXPECT_EQ(lignePst(t), QStringLiteral("\\rput{%1}{\\transistor[basesep=1.5](NB)(NC)(NE)}").arg(45 * angle));
    }
}

TEST_F(TripoleLatex, SwitchIsAlwaysWrappedAndKeepsItsOffsets)
{
    TTripole *t = tripole(tSwitch);
    t->DroiteGauche = aCentre;
    t->Fnom = "K";
    InitNoeuds();
    EXPECT_EQ(lignePst(t), "\\rput{0}(3,-3){\\pnodes(-0.5,0){A}(0.5,0){B}(0,-1){C}\\Tswitch(A)(B)(C){$K$}}");
    t->DroiteGauche = aGauche;
    t->Fangle = 2;
    InitNoeuds();
    EXPECT_EQ(lignePst(t),
              "\\rput{90}(3,-3){\\pnodes(-0.5,0){A}(0.5,0){B}(0,-1){C}\\Tswitch[tripolestyle=left](A)(B)(C){$K$}}");
    t->DroiteGauche = aDroite;
    t->Fangle = 5;
    InitNoeuds();
    EXPECT_EQ(lignePst(t),
              "\\rput{225}(3,-3){\\pnodes(-0.5,0){A}(0.5,0){B}(0,-1){C}\\Tswitch[tripolestyle=right](A)(B)(C){$K$}}");
}

TEST_F(TripoleLatex, MixerCirculatorPotentiometerLines)
{
    TTripole *t = tripole(tMixer, TPointF(120, 120), 2);
    t->Fnom = "X";
    InitNoeuds();
    EXPECT_EQ(lignePst(t), "\\rput{90}{\\mixer[tripolestyle=bottom](X1)(X2)(XQ){$X$}{}}");
    t->Fangle = 0;
    t->SortieEnHaut = true;
    InitNoeuds();
    EXPECT_EQ(lignePst(t), "\\mixer[tripolestyle=top](X1)(X2)(XQ){$X$}{}");
    t->Modele = tCirculator;
    InitNoeuds();
    EXPECT_EQ(lignePst(t), "\\circulator[tripolestyle=top,tripoleconfig=right]{180}(X1)(X2)(XQ){$X$}{}");
    t->SortieEnHaut = false;
    InitNoeuds();
    EXPECT_EQ(lignePst(t), "\\circulator[tripolestyle=bottom]{0}(X1)(X2)(XQ){$X$}{}");
    t->Modele = tpotar;
    InitNoeuds();
    EXPECT_EQ(lignePst(t), "\\potentiometer(XEa)(XEb)(XS){$X$}");
    t->zigzag = true;
    InitNoeuds();
    EXPECT_EQ(lignePst(t), "\\potentiometer[dipolestyle=zigzag](XEa)(XEb)(XS){$X$}");
}

TEST_F(TripoleLatex, GateWireLinesOnlyForForeignNodes)
{
    moteur = mPst;
    InitNoeuds();
    TTripole *g = tripole(tNAND, TPointF(120, 120));
    g->Fnom = "G";
    TCarrefour *j = jonction(g->getBorne(2)); // the upper input on a junction's node
    // A free terminal's node line is written at once, also for a node found at its point.
    EXPECT_EQ(pst(), QStringList({"\\pnode (0,1.5) {N0}", "\\pnode (0,0.5) {G1}", "\\pnode (0,1.5) {N0}",
                                  "\\pnode (1.75,1) {GQ}",
                                  "\\logic[logicType=nand,invertoutput=true](0,0){G}", "\\wire(N0)(G2)"}));
    EXPECT_TRUE(presse.contains("\\psset{logicHeight=2}\n\\psset{logicWireLength=0}\n\\begin{pspicture}"));

    // Turned, the gate is drawn at its corner inside the turned frame.
    g->Fangle = 2;
    j->FPointF = g->getBorne(2);
    EXPECT_EQ(pst().mid(4), QStringList({"\\rput{90}(2,0){\\logic[logicType=nand,invertoutput=true](0,0){G}}",
                                         "\\wire(N0)(G2)"}));
}

TEST_F(TripoleLatex, UnnamedGateGetsPinNamesOfItsOwn)
{
    // An empty label would name the pins 1, 2 and Q, which \logic cannot read; the
    // stem N would give N1 and N2, the junctions' names.
    moteur = mPst;
    InitNoeuds();
    TTripole *g = tripole(tOR, TPointF(120, 120));
    jonction(TPointF(400, 400));
    jonction(TPointF(440, 400));
    jonction(g->getBorne(1));
    EXPECT_EQ(pst(), QStringList({"\\pnode (7,0) {N0}", "\\pnode (8,0) {N1}", "\\pnode (0,7.5) {N2}",
                                  "\\pnode (0,7.5) {N2}", "\\pnode (0,8.5) {N2x1}", "\\pnode (1.5,8) {NQ}",
                                  "\\logic[logicType=or,logicLabelstyle=](0,7){Nx1}", "\\wire(N2)(Nx11)",
                                  "\\wire(N2x1)(Nx12)"}));
}

TEST_F(TripoleLatex, CircuitikzOpAmp)
{
    TTripole *t = tripole(AO);
    EXPECT_EQ(tikz(), QStringList({"\\draw (1,1) node[op amp,yscale=-1] (AO) {};", "\\draw  (0,1.5) -| (AO.+) ;",
                                   "\\draw  (0,0.5) -| (AO.-) ;", "\\draw  (2,1) -| (AO.out) ;"}));
    EXPECT_FALSE(t->Atracer());
    EXPECT_EQ(Compteurs[Un_dipole], 3);

    t->Fnom = "A=1";
    // Upright above the triangle.
    EXPECT_EQ(tikz()[0], "\\draw (1,1) node[op amp,yscale=-1] (AO) {}; \\path (1,1.9) node[anchor=south]{$A{=}1$} ;");
    t->inversion = true;
    EXPECT_EQ(tikz(), QStringList({"\\draw (1,1) node[op amp] (AO) {$A{=}1$};", "\\draw  (0,1.5) -| (AO.-) ;",
                                   "\\draw  (0,0.5) -| (AO.+) ;", "\\draw  (2,1) -| (AO.out) ;"}));
    // Power leads instead of a fully differential amplifier, which has no plain output.
    t->alimentation = true;
    EXPECT_EQ(tikz()[0],
              "\\draw (1,1) node[op amp] (AO) {$A{=}1$} (AO.up) -- ++(0,0.3) (AO.down) -- ++(0,-0.3);");
    t->inversion = false;
    EXPECT_EQ(tikz()[0], "\\draw (1,1) node[op amp,yscale=-1] (AO) {} (AO.up) -- ++(0,-0.3) (AO.down) -- ++(0,0.3); "
                         "\\path (1,1.9) node[anchor=south]{$A{=}1$} ;");

    // A second op-amp gets a name of its own.
    tripole(AO, TPointF(320, 120));
    const QStringList l = tikz();
    ASSERT_EQ(l.size(), 8);
    EXPECT_TRUE(l[1].startsWith("\\draw (6,1) node[op amp,yscale=-1] (AO1) {};")) << l[1].toStdString();
    EXPECT_EQ(l[7], "\\draw  (7,1) -| (AO1.out) ;");
}

TEST_F(TripoleLatex, CircuitikzTransistorAnchors)
{
    struct {
        gTripole m;
        gTransistor k;
        bool inversion, diode;
        const char *options, *a1, *a2, *a3;
    } cas[] = {
        {tnpn, tBipolaire, false, false, "npn", "B", "E", "C"},
        {tnpn, tBipolaire, true, false, "npn,yscale=-1", "B", "C", "E"},
        {tpnp, tBipolaire, false, false, "pnp", "B", "C", "E"},
        {tpnp, tBipolaire, true, true, "pnp,bodydiode,yscale=-1", "B", "E", "C"},
        {tnpn, tFet, false, true, "nfet,bodydiode", "G", "S", "D"},
        {tpnp, tMos, false, false, "pmos", "G", "D", "S"},
        {tnpn, tigbt, false, false, "nigbt", "B", "E", "C"},
        {tpnp, tigbt, false, false, "pigbt", "B", "C", "E"},
        {tpnp, tPhoto, false, false, "pnp,photo", nullptr, "C", "E"},
        {tnpn, tPhoto, false, false, "npn,photo", nullptr, "E", "C"},
    };
    TTripole *t = tripole(tnpn);
    for (auto c : cas) {
        t->Modele = c.m;
        t->ModeleTransistor = c.k;
        t->inversion = c.inversion;
        t->withDiode = c.diode;
        const QString nom = c.m == tnpn ? "npn" : "pnp";
        QStringList attendu = {QStringLiteral("\\draw (1,1) node[%1] (%2) {};").arg(c.options, nom)};
        if (c.a1)
            attendu << QStringLiteral("\\draw  (0,1) -| (%1.%2) ;").arg(nom, c.a1);
        attendu << QStringLiteral("\\draw  (2,0) -| (%1.%2) ;").arg(nom, c.a2)
                << QStringLiteral("\\draw  (2,2) -| (%1.%2) ;").arg(nom, c.a3);
        EXPECT_EQ(tikz(), attendu) << c.options;
    }
}

TEST_F(TripoleLatex, CircuitikzOtherModels)
{
    TTripole *t = tripole(tSwitch);
    EXPECT_EQ(tikz(), QStringList({"\\draw (1,0.5) node[cute spdt down,rotate=90] (Sw) {};",
                                   "\\draw  (0.5,1) -| (Sw.out 1) ;", "\\draw  (1.5,1) -| (Sw.out 2) ;",
                                   "\\draw  (1,0) -| (Sw.in) ;"}));
    t->DroiteGauche = aGauche;
    t->Fangle = 6; // no turn left: no rotate option; P, 20 px below the unturned switch, turns to the left
    EXPECT_EQ(tikz()[0], "\\draw (0.5,1) node[cute spdt up] (Sw) {};");
    t->DroiteGauche = aCentre;
    t->Fangle = 2;
    EXPECT_EQ(tikz()[0], "\\draw (0.5,1) node[cute spdt mid,rotate=180] (Sw) {};"); // P 20 px right of the switch, whose x sets the origin

    t->Fangle = 0;
    t->Modele = tMixer;
    t->Fnom = "m";
    // The label in a node of its own above the circle, where the picture's box holds it.
    EXPECT_EQ(tikz(), QStringList({"\\draw (1,1) node[mixer] (M) {} (M.north) node[anchor=south]{$m$};",
                                   "\\draw  (0.5,1) -| (M.1) ;", "\\draw  (1.5,1) -| (M.3) ;",
                                   "\\draw  (1,0.5) -| (M.2) ;"}));
    t->SortieEnHaut = true;
    // The output on top: the label below, clear of its wire.
    EXPECT_EQ(tikz()[0], "\\draw (1,0) node[mixer] (M) {} (M.south) node[anchor=north]{$m$};");
    EXPECT_EQ(tikz()[3], "\\draw  (1,0.5) -| (M.4) ;");
    t->Modele = tCirculator;
    // Ports left, bottom, right; the mirrored label is turned back.
    EXPECT_EQ(tikz(), QStringList({"\\draw (1,0) node[circulator,yscale=-1] (C) {} "
                                   "(C.north) node[anchor=south,yscale=-1]{\\ctikzflipy{$m$}};",
                                   "\\draw  (0.5,0) -| (C.1) ;", "\\draw  (1.5,0) -| (C.3) ;",
                                   "\\draw  (1,0.5) -| (C.2) ;"}));

    t->Modele = tXOR;
    t->Fnom.clear();
    EXPECT_EQ(tikz(), QStringList({"\\draw (2,0.5) node[xor port,yscale=0.9] (porte) {};",
                                   "\\draw  (0,0.25) -| (porte.in 2) ;", "\\draw  (0,0.75) -| (porte.in 1) ;",
                                   "\\draw  (2,0.5) -| (porte.out) ;"}));
}

TEST_F(TripoleLatex, CircuitikzPotentiometerHasOneLineAndAWiperPiece)
{
    jonction(TPointF(40, 40));
    TTripole *p = tripole(tpotar);
    p->Fnom = "P";
    // The label stands away from the wiper, on the right of the path from terminal 2.
    EXPECT_EQ(tikz(),
              QStringList({"\\draw  (2.5,1)  to [pR,l_=$P$,n=Pot]  (1.5,1)  ;", "\\draw  (2,0.25) -| (Pot.wiper) ;"}));
    p->zigzag = true;
    EXPECT_EQ(tikz()[0], "\\draw  (2.5,1)  to [american potentiometer,l_=$P$,n=Pot]  (1.5,1)  ;");
    p->Fnom.clear();
    EXPECT_EQ(tikz()[0], "\\draw  (2.5,1)  to [american potentiometer,n=Pot]  (1.5,1)  ;");
}

TEST_F(TripoleLatex, PathReachingATerminalTakesItsPieceOnce)
{
    TTripole *t = tripole(AO);
    jonction(t->getBorne(3)); // after the op-amp: asks for its piece itself
    EXPECT_EQ(tikz(), QStringList({"\\draw (1,1) node[op amp,yscale=-1] (AO) {};", "\\draw  (0,1.5) -| (AO.+) ;",
                                   "\\draw  (0,0.5) -| (AO.-) ;", "\\draw  (2,1) -| (AO.out) ;"}));

    EffaceObjets();
    TCarrefour *n = jonction(TPointF(0, 0)); // before the op-amp: its path goes on into the output
    t = tripole(AO);
    n->FPointF = t->getBorne(3);
    const QStringList l = tikz();
    EXPECT_EQ(l, QStringList({"\\draw (1,1) node[op amp,yscale=-1] (AO) {};", "\\draw  (2,1) -| (AO.out) ;",
                              "\\draw  (0,1.5) -| (AO.+) ;", "\\draw  (0,0.5) -| (AO.-) ;"}));
    EXPECT_EQ(t->TexteCircuitikz(3), "");
}

TEST_F(TripoleLatex, PiecesAreGivenOnceAndOutOfRangeRequestsAreEmpty)
{
    TTripole *t = tripole(tMixer);
    InitNoeuds();
    t->DessineCircuitikz();
    EXPECT_TRUE(t->BorneATracer[4]);
    EXPECT_EQ(t->TexteCircuitikz(4), "");
    EXPECT_FALSE(t->BorneATracer[4]);
    EXPECT_EQ(t->TexteCircuitikz(0), "");
    EXPECT_EQ(t->TexteCircuitikz(99), "");
    EXPECT_NE(t->TexteCircuitikz(2), "");
    EXPECT_EQ(t->TexteCircuitikz(2), "");
    EXPECT_TRUE(t->Atracer());
}

TEST_F(TripoleLatex, NothingInTheIecPictureAndItEnds)
{
    TTripole *t = tripole(tNAND);
    for (int i = 1; i <= 4; ++i)
        t->BorneATracer[i] = true; // as a broken CircuiTikZ export would leave them
    EXPECT_EQ(ImageIEC(), QStringList({"\\begin{tikzpicture}[circuit ee IEC]", "\\end{tikzpicture}"}));
    EXPECT_FALSE(t->Atracer());
    EXPECT_FALSE(t->BorneATracer[4]);
}

TEST_F(TripoleLatex, ModelOutsideTheEnumerationWritesNothing)
{
    TTripole *t = tripole(AO);
    t->Modele = gTripole(13);
    EXPECT_TRUE(pst().isEmpty());
    EXPECT_TRUE(tikz().isEmpty());
    EXPECT_FALSE(t->Atracer());
}

TEST_F(TripoleLatex, GateLabelIsAPinNameAndText)
{
    TTripole *g = tripole(tAND);
    g->Fnom = "G_1";
    InitNoeuds();
    // The pins take the name; the label, which \\logic would print as the pin prefix G1, is
    // printed apart as typed.
    EXPECT_EQ(lignePst(g), "\\logic[logicType=and,logicLabelstyle=](3,-3){G1}\\rput[b](3.75,-2.9){\\small $G_1$}");
    EXPECT_EQ(g->getCodeBorne(1), "G_11");
    g->Fnom = "G1";
    InitNoeuds();
    EXPECT_EQ(lignePst(g), "\\logic[logicType=and](3,-3){G1}");
}

TEST_F(TripoleLatex, GateTypes)
{
    const char *types[] = {"logicType=and", "logicType=or", "logicType=nand,invertoutput=true",
                           "logicType=nor,invertoutput=true", "logicType=exor"};
    TTripole *t = tripole(tAND);
    t->Fnom = "G";
    for (int m = tAND; m <= tXOR; ++m) {
        t->Modele = gTripole(m);
        InitNoeuds();
        EXPECT_EQ(lignePst(t), QStringLiteral("\\logic[%1](3,-3){G}").arg(types[m - tAND]));
    }
}

TEST_F(TripoleLatex, AnyStoredAngleActsModulo8)
{
    // Angles read from a file may be any integer: no overflow, and the same picture as
    // the angle they stand for.
    auto image = [](int m, int32_t angle) {
        EffaceObjets();
        auto *t = new TTripole(static_cast<gTripole>(m));
        t->FPointF = TPointF(200, 200);
        t->Fangle = angle;
        ListeObjets->Add(t);
        return ImagePst() + ImageCircuitikz();
    };
    for (int m = 0; m < NbModelesTripole; ++m) {
        EXPECT_EQ(image(m, INT32_MAX), image(m, 7)) << m;
        EXPECT_EQ(image(m, -1), image(m, 7)) << m;
        EXPECT_EQ(image(m, 10), image(m, 2)) << m;
    }
}
