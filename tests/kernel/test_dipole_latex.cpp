/*
 * Checks the LaTeX that dipoles write in three dialects: pst-circ lines, CircuiTikZ paths and IEC
 * paths. The fixture places each dipole on the x axis at 40 screen units per LaTeX unit. It then
 * runs the node search and collects the lines the chosen dialect gives. Every helper works through
 * shared globals: ListeObjets, ListeNoeuds, LignesLatex, Compteurs and moteur. So a test must set
 * the dialect and run the search before it asks for lines. Tests that build pictures one after
 * another empty the list first so that no earlier element stays.
 */
#include "carrefour.h"
#include "dipole.h"
#include "ecrivains.h"
#include "formatlatex.h"
#include "noyau_fixture.h"
#include "portenot.h"

namespace {
class DipoleLatex : public NoyauTest {
protected:
    // A dipole placed so that its terminal 1 lies at the LaTeX point (x, 0).
    TDipole *place(gDipole m, float x = 0)
    {
        auto *d = ajoute(new TDipole(m));
        // FPointF is the dipole's reference point, so Distance1 is added to put terminal 1 at
        // x*40. For example, a resistor placed with x = 1 writes its first node at (1,0) and its
        // second at (2,0).
        d->FPointF = TPointF(x * 40 + d->Distance1(), 0);
        return d;
    }
    // The node search; with relie, every terminal then gets the node a wire would give it.
    static void cherche(bool relie = false)
    {
        // InitNoeuds must run before ChercheTousNoeuds so the search starts from an empty node
        // list rather than adding to the last one.
        InitNoeuds();
        ChercheTousNoeuds();
        if (relie)
            for (TObjet *o : *ListeObjets)
                for (int i = 1; i <= o->Nbornes; ++i)
                    if (o->FIndexNoeud[i] == 0)
                        o->FIndexNoeud[i] = AjouteNoeud(o->getBorne(i), QStringLiteral("W"));
    }
    // The pst-circ lines of the elements, without the frame.
    static QStringList pst()
    {
        // The dialect is set first because EcritLatex and the search read the global moteur.
        moteur = mPst;
        cherche();
        // LignesLatex is global and EcritLatex appends to it, so lines from an earlier call would
        // otherwise stay in front of these.
        LignesLatex.clear();
        for (TObjet *o : *ListeObjets)
            o->EcritLatex();
        return LignesLatex;
    }
    // The CircuiTikZ or IEC lines of the elements, from the picture writers' own passes.
    static QStringList chemins(bool iec = false, bool relie = false)
    {
        // CheminsIEC and CheminsCircuitikz only ask for path pieces, so the search must come
        // first.
        moteur = iec ? mIEC : mTikz;
        cherche(relie);
        return iec ? CheminsIEC() : CheminsCircuitikz();
    }
    // Each element is deleted before the list is emptied, so a loop can build a fresh one-element
    // picture for every case.
    void vide()
    {
        for (TObjet *o : *ListeObjets)
            delete o;
        ListeObjets->Clear();
    }
};
} // namespace

TEST_F(DipoleLatex, PstMacroOfEveryModel)
{
    // Indexed by model value, so entry m is the macro expected for gDipole m, and the array must
    // have exactly NbModelesDipole entries.
    const char *lignes[NbModelesDipole] = {
        "\\resistor[labeloffset=0]",
        "\\capacitor",
        "\\coil[dipolestyle=curved]",
        "\\Ucc[dipoleconvention=generator,labelInside=1]",
        "\\Icc[dipoleconvention=generator]",
        "\\circledipole[labeloffset=0.0]",
        "\\circledipole[labeloffset=0.0]",
        "\\capacitor[dipolestyle=crystal]",
        "\\newSwitch[ison=false]",
        "\\battery",
        "\\newdiode[ison=false]",
        "\\newZener[ison=false]",
        "\\newdiode[ison=false,dipolestyle=GTO]",
        "\\newLED[ison=false]",
        "\\interC",
        "\\newdiode[ison=false,dipolestyle=photo]",
        "\\newdiode[ison=false]",
        "\\lamp",
        "\\filter[dipolestyle=lowpass]",
        "\\vco",
        "\\amplifier",
        "\\newarmature[labelInside=1]",
        "\\logicnot[invertoutput=true]",
        "\\vac",
    };
    for (int m = 0; m < NbModelesDipole; ++m) {
        vide();
        // Each model is placed alone at the origin and named X, so only its macro and options
        // differ from one case to the next.
        TDipole *d = place(static_cast<gDipole>(m));
        d->Fnom = QStringLiteral("X");
        // LabelOffset is set to 4, yet most macros show labeloffset=0 or none, so the written
        // offset is not this field copied.
        d->LabelOffset = 4;
        const QStringList l = pst();
        // The NOT gate writes a single \rput line with its own pnodes instead of the two node
        // lines and a macro.
        if (m == dNot) {
            // Drawn from its input, scaled to reach its output, its pins declared.
            EXPECT_EQ(l, QStringList{QStringLiteral("\\rput{0}(0,0){\\pnode(0,0){Xat}\\pnode(2,0){Xbt}\\psset{unit=0.5714}"
                                                    "%1(0,-1){$X$}}")
                                         .arg(QLatin1String(lignes[m]))});
            continue;
        }
        // The second node's x is the dipole's full length in LaTeX units; for the resistor,
        // Distance1 + Distance2 is 40 screen units, which writes 1.
        const QString b = CoordLatex(d->Distance1() + d->Distance2());
        EXPECT_EQ(l, (QStringList{"\\pnode (0,0) {Xa}", "\\pnode (" + b + ",0) {Xb}",
                                  QLatin1String(lignes[m]) + QStringLiteral("(Xa)(Xb){$X$}")}))
            << m;
    }
}

TEST_F(DipoleLatex, PstOptionsInOrder)
{
    // Each case sets flags and texts on one dipole and gives the last pst line expected, options
    // in the order the writer emits them.
    struct {
        gDipole m;
        bool zigzag, variable, it, ic;
        const char *tension, *courant, *nom;
        const char *ligne;
    } cas[] = {
        {dR, false, false, false, false, "", "", "R", "\\resistor[labeloffset=0](Ra)(Rb){$R$}"},
        // The zigzag reaches past nodes 1 cm apart: it is scaled to them, leaving its arrow leads;
        // the texts keep their distances, the name across from the voltage.
        {dR, true, false, false, false, "U", "", "R",
         "\\resistor[dipolestyle=zigzag,tensionlabel=$U$,unit=0.6,labeloffset=-1.17,tensionoffset=1.67,"
         "tensionlabeloffset=2](Ra)(Rb){$R$}"},
        {dR, false, false, false, false, "", "I", "R",
         "\\resistor[labeloffset=0,intensitylabel=$I$,directconvention=false](Ra)(Rb){$R$}"},
        {dR, false, false, false, true, "", "I", "R", "\\resistor[labeloffset=0,intensitylabel=$I$](Ra)(Rb){$R$}"},
        {dGT, false, true, false, false, "", "", "E", "\\vac[variable](Ea)(Eb){$E$}"},
        {dGT, false, false, true, false, "U", "", "E",
         "\\Ucc[dipoleconvention=generator,labelInside=1,tensionlabel=$U$,dipoleconvention=generator,unit=0.9,"
         "labeloffset=-0.778,tensionoffset=1.11,tensionlabeloffset=1.33](Ea)(Eb){$E$}"},
        {dC, true, true, true, false, "U=2", "I", "C",
         "\\capacitor[tensionlabel=$U{=}2$,dipoleconvention=generator,intensitylabel=$I$,directconvention=false,"
         "variable,labeloffset=-0.7](Ca)(Cb){$C$}"},
        {dC, false, false, false, false, "", "", "", "\\capacitor(Na)(Nb){}"},
        {dR, false, false, false, false, "", "", "R=1k", "\\resistor[labeloffset=0](R=1ka)(R=1kb){$R{=}1k$}"},
        {dGTac, false, true, false, false, "", "", "E", "\\vac[variable](Ea)(Eb){$E$}"},
    };
    // Each case uses a fresh dipole, so flags never carry over from the case before.
    for (auto c : cas) {
        vide();
        TDipole *d = place(c.m);
        d->zigzag = c.zigzag;
        d->variable = c.variable;
        d->inverseTension = c.it;
        d->inverseCourant = c.ic;
        d->tension = QLatin1String(c.tension);
        d->courant = QLatin1String(c.courant);
        d->Fnom = QLatin1String(c.nom);
        // Only the last line is compared because the \pnode lines come before the macro.
        EXPECT_EQ(pst().last(), QLatin1String(c.ligne));
    }
}

TEST_F(DipoleLatex, PstFilterKinds)
{
    // The names follow the gFiltre order, and NomFiltre must hold the same strings at the same
    // indices.
    const char *noms[] = {"lowpass", "bandpass", "highpass", "bandstop"};
    for (int f = 0; f < NbFiltres; ++f) {
        vide();
        TDipole *d = place(dFilter);
        d->filtre = static_cast<gFiltre>(f);
        EXPECT_EQ(pst().last(), QStringLiteral("\\filter[dipolestyle=%1](Na)(Nb){}").arg(QLatin1String(noms[f])));
        EXPECT_EQ(NomFiltre[f], QLatin1String(noms[f]));
    }
}

// The capacitor's terminal 1 lands on the resistor's terminal 2, so both use the node named Rb.
// Each dipole writes a \pnode line for its own terminals, so the line for (1,0) appears twice.
TEST_F(DipoleLatex, PstNodesOfFreeTerminals)
{
    place(dR, 0);
    place(dC, 1);
    EXPECT_EQ(pst(), (QStringList{"\\pnode (0,0) {Ra}", "\\pnode (1,0) {Rb}", "\\resistor[labeloffset=0](Ra)(Rb){$R$}",
                                  "\\pnode (1,0) {Rb}", "\\pnode (2,0) {Cb}", "\\capacitor(Rb)(Cb){$C$}"}));
    EXPECT_EQ(Compteurs[Un_dipole], 4);
    // The count is 4 for three distinct points. Index 0 stands for "no node": FIndexNoeud holds 0
    // for a terminal without one, and a picture with only a NOT gate counts 1.
    EXPECT_EQ(ListeNoeuds->count(), 4);
}

TEST_F(DipoleLatex, PstTerminalWithANodeWritesNoNodeLine)
{
    // A node given to terminal 1 after the search replaces the name the dipole would make. Its
    // \pnode line is left out and only terminal 2 gets one.
    TDipole *d = place(dR);
    cherche();
    d->FIndexNoeud[1] = AjouteNoeud(TPointF(0, 0), QStringLiteral("W1"));
    LignesLatex.clear();
    d->EcritLatex();
    EXPECT_EQ(LignesLatex, (QStringList{"\\pnode (1,0) {Rb}", "\\resistor[labeloffset=0](W1)(Rb){$R$}"}));
    EXPECT_EQ(Compteurs[Un_dipole], 1);
}

// The NOT gate declares its pins inside its \rput. Terminal 1 keeps index 0, and the node list
// holds only its index-0 entry.
TEST_F(DipoleLatex, PstNotGateMakesNoNode)
{
    TDipole *d = place(dNot);
    d->variable = true;
    EXPECT_EQ(pst(), QStringList{"\\rput{0}(0,0){\\pnode(0,0){Notat}\\pnode(2,0){Notbt}\\psset{unit=0.5714}"
                                 "\\logicnot[invertoutput=true,variable](0,-1){$Not$}}"});
    EXPECT_EQ(d->FIndexNoeud[1], 0);
    EXPECT_EQ(ListeNoeuds->count(), 1);
}

// Model 24 is one past the last model, so every dialect writes nothing, and Atracer is false so no
// path pass asks it for a piece.
TEST_F(DipoleLatex, UnknownModelOrFilterWritesNothing)
{
    TDipole *d = place(dR);
    d->Modele = static_cast<gDipole>(24);
    EXPECT_TRUE(pst().isEmpty());
    EXPECT_TRUE(chemins().isEmpty());
    EXPECT_TRUE(chemins(true).isEmpty());
    EXPECT_FALSE(d->Atracer());
    d->Modele = dFilter;
    // Filter value 4 is one past the four filter kinds, and likewise writes nothing.
    d->filtre = static_cast<gFiltre>(4);
    EXPECT_TRUE(pst().isEmpty());
    EXPECT_TRUE(chemins().isEmpty());
    EXPECT_TRUE(chemins(true).isEmpty());

    // A path that reaches it ends at the shared node.
    vide();
    // With the terminals wired, the resistor's path reaches the shared node at (1,0) and stops
    // there, since the unknown model adds no piece.
    place(dR, 0);
    place(static_cast<gDipole>(77), 1);
    EXPECT_EQ(chemins(false, true), QStringList{"\\draw  (0,0) to [R,/tikz/circuitikz/bipoles/length=1.25cm,l=$R$]  (1,0)  ;"});
}

TEST_F(DipoleLatex, TikzWorkedExample)
{
    // The smallest worked case: a resistor at the origin gives one draw from (0,0) to (1,0),
    // labelled with its default name R.
    place(dR);
    EXPECT_EQ(chemins(), QStringList{"\\draw  (0,0) to [R,l=$R$]  (1,0)  ;"});
}

TEST_F(DipoleLatex, WholePicturesFromTheWriters)
{
    TDipole *r = place(dR, 0);
    r->FPointF.y = -40; // the origin's y is never above 0
    r->FPointF.y = 40;
    // Both elements sit at screen y 40. The origin takes that y, so their LaTeX y is 0, and the
    // gate's span starts at x = 2.
    TDipole *n = place(dNot, 2);
    n->FPointF.y = 40;
    // The CircuiTikZ picture writes the gate's node line before any path, then the resistor, then
    // the wires to the gate's anchors.
    QString presse = TextePressePapiers(ImageCircuitikz());
    EXPECT_EQ(presse, QStringLiteral("\\begin{tikzpicture}\n"
                                     "\\draw (3.75,0) node[not port] (N) {}  ;\n"
                                     "\\draw  (0,0) to [R,l=$R$]  (1,0)  ;\n"
                                     "\\draw  (2,0) -- (N.in) (N.out) --  (4,0)  ;\n"
                                     "\\end{tikzpicture}"));
    // The four element lines are taken from inside the whole pst picture. The lines before them
    // are the picture's opening lines.
    EXPECT_EQ(ImagePst().mid(6, 4),
              (QStringList{"\\pnode (0,0) {Ra}", "\\pnode (1,0) {Rb}", "\\resistor[labeloffset=0](Ra)(Rb){$R$}",
                           "\\rput{0}(2,0){\\pnode(0,0){Notat}\\pnode(2,0){Notbt}\\psset{unit=0.5714}"
                           "\\logicnot[invertoutput=true](0,-1){$Not$}}"}));
    // The IEC picture has no gate node line; the gate is a composed piece inside the path.
    presse = TextePressePapiers(ImageIEC());
    EXPECT_EQ(presse, QStringLiteral("\\begin{tikzpicture}[circuit ee IEC]\n"
                                     "\\draw  (0,0) to [resistor={info'=$R$}]  (1,0)  ;\n"
                                     "\\draw  (2,0) to [") +
                          PorteNotIEC(QStringLiteral("$Not$"), false) +
                          QStringLiteral("]  (4,0)  ;\n"
                                         "\\end{tikzpicture}"));
}

TEST_F(DipoleLatex, TikzJunctionMarks)
{
    // Builds a junction at screen x with a name and a connected flag. It adds it to the list so
    // the node search finds it at that point.
    auto jonction = [this](float x, const char *nom, bool connecte) {
        auto *j = ajoute(new TCarrefour());
        j->FPointF = TPointF(x, 0);
        j->Fnom = QLatin1String(nom);
        j->Fconnected = connecte;
        return j;
    };
    TDipole *r = place(dR);
    // A sits on the resistor's terminal 1 and B, at 40, on terminal 2.
    TCarrefour *a = jonction(0, "A", true);
    TCarrefour *b = jonction(40, "B", false);
    cherche();
    // Entered at terminal 1, A's connected flag gives the filled start mark and B's unconnected
    // flag gives the open end mark.
    EXPECT_EQ(r->TexteCircuitikz(1), QStringLiteral(" (0,0) to [R,l=$R$,*-o]  (1,0) "));
    EXPECT_FALSE(a->Atracer());
    EXPECT_FALSE(b->Atracer());
    // A new search re-arms the elements before the path is asked for from terminal 2. The ends and
    // the marks then come in reverse order.
    cherche();
    EXPECT_EQ(r->TexteCircuitikz(2), QStringLiteral(" (1,0) to [R,l=$R$,o-*]  (0,0) "));

    struct {
        const char *a, *b;
        bool ca, cb;
        const char *marques;
    } cas[] = {{"A", "", true, true, ",*-"}, {"", "B", true, true, ",-*"}, {"", "B", true, false, ",-o"},
               {"A", "", false, true, ",o-"}, {"", "", true, true, ""},    {"A", "B", false, false, ",o-o"}};
    for (auto c : cas) {
        a->Fnom = QLatin1String(c.a);
        b->Fnom = QLatin1String(c.b);
        a->Fconnected = c.ca;
        b->Fconnected = c.cb;
        cherche();
        a->DessineCircuitikz(); // arms the junctions as the writer does
        b->DessineCircuitikz();
        EXPECT_EQ(r->TexteCircuitikz(1), QStringLiteral(" (0,0) to [R,l=$R$%1]  (1,0) ").arg(QLatin1String(c.marques)));
        // A labelled junction gives no piece of its own; an unlabelled one at the start keeps its flag
        // (the one at the end is passed through by the path's continuation).
        EXPECT_EQ(a->Atracer(), a->Fnom.isEmpty());
        if (!b->Fnom.isEmpty()) {
            EXPECT_FALSE(b->Atracer());
        }
    }

    // Several labelled junctions on one node: the last in list order gives the mark.
    a->Fnom = QStringLiteral("A");
    b->Fnom.clear();
    // A2 is unconnected and named, and shares A's point. Being later in the list, it turns A's
    // filled mark into an open one.
    TCarrefour *a2 = jonction(0, "A2", false);
    cherche();
    EXPECT_EQ(r->TexteCircuitikz(1), QStringLiteral(" (0,0) to [R,l=$R$,o-]  (1,0) "));
    EXPECT_FALSE(a2->Atracer());
}

TEST_F(DipoleLatex, TikzNameOfEveryModel)
{
    // Indexed by model. The motor and the NOT gate are skipped because they write an extra line or
    // a node instead of one plain path; their entries stay empty.
    const char *noms[NbModelesDipole] = {"R",      "C",      "L",      "V",    "I",      "ammeter", "voltmeter", "PZ",
                                         "switch", "battery,invert", "Do",    "zDo",  "Tyo",    "leDo",    "Ty",        "pDo",
                                         "VCo",    "lamp",   "lowpass", "vco", "amp",    "",        "",          "sV"};
    for (int m = 0; m < NbModelesDipole; ++m) {
        // Tested separately in TikzMotorLabelIsAnExtraLine and TikzNotGate.
        if (m == dMotor || m == dNot)
            continue;
        vide();
        TDipole *d = place(static_cast<gDipole>(m));
        d->Fnom = QStringLiteral("X");
        const QString b = CoordLatex(d->Distance1() + d->Distance2());
        EXPECT_EQ(chemins(), QStringList{QStringLiteral("\\draw  (0,0) to [%1,l=$X$]  (%2,0)  ;")
                                             .arg(QLatin1String(noms[m]), b)})
            << m;
    }
}

TEST_F(DipoleLatex, TikzLabelVoltageCurrentAndVariable)
{
    // Each case gives the options expected inside the brackets. A voltage label, when set, can
    // stand for or move the name's label, as the first and sixth cases show.
    struct {
        gDipole m;
        bool variable;
        const char *nom, *tension, *courant, *crochets;
    } cas[] = {
        {dGT, false, "E", "U", "", "V,v<=$U$"},
        {dGC, false, "I", "U", "", "I,v^<=$U$"},
        {dBat, false, "E", "U", "", "battery,invert,v<=$U$"},
        {dGTac, false, "E", "U", "", "sV,v<=$U$"},
        {dGT, false, "E", "", "i", "V,l=$E$,i>^=$i$"},
        {dR, false, "R", "U", "I", "R,l_=$R$,v^=$U$,i>^=$I$,voltage shift=2"},
        {dR, true, "R=1", "", "", "vR,l=$R{=}1$"},
        {dC, true, "", "", "", "vC"},
        {dL, true, "L", "", "", "vL,l=$L$"},
        {dGT, true, "E", "", "", "V,l=$E$"},
        {dDiode, true, "D", "", "", "Do,l=$D$"},
    };
    for (auto c : cas) {
        vide();
        TDipole *d = place(c.m);
        d->variable = c.variable;
        d->Fnom = QLatin1String(c.nom);
        d->tension = QLatin1String(c.tension);
        d->courant = QLatin1String(c.courant);
        d->inverseCourant = d->inverseTension = true; // arrows as pst-circ draws them
        const QString b = CoordLatex(d->Distance1() + d->Distance2());
        EXPECT_EQ(chemins(), QStringList{QStringLiteral("\\draw  (0,0) to [%1]  (%2,0)  ;")
                                             .arg(QLatin1String(c.crochets), b)});
    }
}

TEST_F(DipoleLatex, TikzMotorLabelIsAnExtraLine)
{
    // The motor is drawn as a Telmech bipole with an object name, so its label can go on a
    // separate node line at that name.
    TDipole *m = place(dMotor, 0);
    m->Fnom = QStringLiteral("M1");
    EXPECT_EQ(chemins(),
              (QStringList{"\\draw  (0,0) to [Telmech,n=M]  (1,0)  ;", "\\draw (M) node[]{$M1$} ;"}));
    EXPECT_EQ(m->FnomObjet, QStringLiteral("M"));

    // A second motor gets another object name.
    TDipole *m2 = place(dMotor, 3);
    m2->Fnom = QStringLiteral("M_2");
    EXPECT_EQ(chemins(), (QStringList{"\\draw  (0,0) to [Telmech,n=M]  (1,0)  ;", "\\draw (M) node[]{$M1$} ;",
                                      "\\draw  (3,0) to [Telmech,n=M4]  (4,0)  ;", "\\draw (M4) node[]{$M_2$} ;"}));

    // Without a name neither the object name nor the label line is written.
    vide();
    place(dMotor)->Fnom.clear();
    EXPECT_EQ(chemins(), QStringList{"\\draw  (0,0) to [Telmech]  (1,0)  ;"});
}

TEST_F(DipoleLatex, TikzNotGate)
{
    TDipole *n = place(dNot);
    // The gate node at x = 1.75 is written first. The path then goes by wires to its in and out
    // anchors.
    EXPECT_EQ(chemins(),
              (QStringList{"\\draw (1.75,0) node[not port] (N) {}  ;", "\\draw  (0,0) -- (N.in) (N.out) --  (2,0)  ;"}));
    // Entered at its output, the wires still meet the anchors on their own sides.
    cherche();
    n->DessineCircuitikz();
    EXPECT_EQ(n->TexteCircuitikz(2), QStringLiteral(" (2,0) -- (N.out) (N.in) --  (0,0) "));
}

TEST_F(DipoleLatex, TikzPathRunsThroughSharedNodes)
{
    // Three dipoles end to end at x = 0, 1 and 2, so their terminals meet at (1,0) and (2,0).
    place(dR, 0);
    place(dC, 1)->Fnom = QStringLiteral("C1");
    place(dL, 2);
    // Wired at its terminals, the resistor is scaled to the centimetre between them.
    EXPECT_EQ(chemins(false, true),
              QStringList{"\\draw  (0,0) to [R,/tikz/circuitikz/bipoles/length=1.25cm,l=$R$]  (1,0) to [C,l=$C1$]  (2,0) to [L,l=$L$]  (3,0)  ;"});
    // Each element gave its piece inside the single path, so none is left armed for another draw.
    for (TObjet *o : *ListeObjets)
        EXPECT_FALSE(o->Atracer());
}

TEST_F(DipoleLatex, TikzPathEnteredAtTerminalTwo)
{
    // The resistor is first in the list, so its path starts at terminal 1. It ends at (2,0), where
    // nothing follows, and the capacitor is drawn as its own path.
    TDipole *r = place(dR, 1);
    place(dC, 0); // shares r's terminal 1 through its terminal 2
    EXPECT_EQ(chemins(false, true),
              (QStringList{"\\draw  (1,0) to [R,/tikz/circuitikz/bipoles/length=1.25cm,l=$R$]  (2,0)  ;", "\\draw  (0,0) to [C,l=$C$]  (1,0)  ;"}));
    // Started from terminal 2, the path leaves through (1,0), where the capacitor continues it by
    // its terminal 2, back to (0,0).
    cherche(true);
    EXPECT_EQ(r->TexteCircuitikz(2), QStringLiteral(" (2,0) to [R,/tikz/circuitikz/bipoles/length=1.25cm,l=$R$]  (1,0) to [C,l=$C$]  (0,0) "));
}

TEST_F(DipoleLatex, IecNameOfEveryModel)
{
    // A model without an IEC symbol is a plain line that keeps its label as a node.
    // The GTO and the controlled switch: a diode with a gate drawn from its bar.
    const char *thyristor = "diode={/pgf/generic diode IEC/before background={\\pgfpathmoveto{\\pgfqpoint{0pt}{-1pt}}"
                            "\\pgfpathlineto{\\pgfqpoint{0pt}{1pt}}\\pgfpathmoveto{\\pgfqpoint{0pt}{-.5pt}}"
                            "\\pgfpathlineto{\\pgfqpoint{.6pt}{-1.1pt}}\\pgfusepathqstroke},info=$X$}";
    // Indexed by model. A null entry means a plain line with the label as a midway node, and both
    // thyristor-like models share one composed diode.
    const char *noms[NbModelesDipole] = {
        "resistor={info'=$X$}",
        "capacitor={info'=$X$}",
        "inductor={info'=$X$}",
        "voltage source={info'=$X$}",
        "current source={info'=$X$}",
        "amperemeter={info=$X$}",
        "voltmeter={info=$X$}",
        "capacitor={info'=$X$},resistor={circuit symbol size=width .4 height 1.4}",
        "make contact={info=$X$}",
        "battery={info'=$X$}",
        "diode={info=$X$}",
        "Zener diode={info=$X$}",
        thyristor,
        "diode={light emitting,info'=$X$}", // across from its light arrows
        thyristor,
        "diode={light dependent,info'=$X$}",
        "diode={info=$X$},capacitor={circuit symbol size=width .25 height 1.25,xshift=4pt}",
        "bulb={info=$X$}",
        "circuit declare symbol=lowpass,set lowpass graphic={circuit symbol open,circuit symbol size=width 4 "
        "height 2,shape=rectangle ee,transform shape},lowpass={info=center:{\\tiny lowpass},info=$X$}",
        nullptr,
        nullptr,
        nullptr,
        "",
        "ac source={info'=$X$}",
    };
    for (int m = 0; m < NbModelesDipole; ++m) {
        vide();
        TDipole *d = place(static_cast<gDipole>(m));
        d->Fnom = QStringLiteral("X");
        const QString b = CoordLatex(d->Distance1() + d->Distance2());
        const QStringList l = chemins(true);
        // The NOT gate is composed from PorteNotIEC with its label, and spans the same two points
        // as the other models.
        if (m == dNot) {
            // The library has no gate: a composed one.
            EXPECT_EQ(l, QStringList{QStringLiteral("\\draw  (0,0) to [%1]  (%2,0)  ;")
                                         .arg(PorteNotIEC(QStringLiteral("$X$"), false), b)});
            continue;
        }
        // For example, model 19 has no IEC symbol, so it gives an empty to[] with the node midway,
        // auto, swap.
        const QString attendu = noms[m] ? QStringLiteral("\\draw  (0,0) to [%1]  (%2,0)  ;").arg(QLatin1String(noms[m]), b)
                                        : QStringLiteral("\\draw  (0,0) to [] node[midway,auto,swap]{$X$}  (%1,0)  ;").arg(b);
        EXPECT_EQ(l, QStringList{attendu}) << m;
    }
}

TEST_F(DipoleLatex, IecAnnotations)
{
    // Each case gives the IEC options expected inside the brackets: the name, voltage and current
    // from the case, with variable set or not.
    struct {
        gDipole m;
        bool variable;
        const char *nom, *tension, *courant, *crochets;
    } cas[] = {
        // Level, the current's label across from the name.
        {dR, false, "R", "", "I", "current direction'={near end,info'=$I$},resistor={info'=$R$}"},
        {dR, false, "", "", "", "resistor"},
        {dR, true, "", "", "", "resistor={adjustable}"},
        {dR, true, "R", "U", "", "resistor={info'=$R$,direction info={info=$U$},adjustable}"},
        {dC, false, "", "U", "", "capacitor={direction info={info=$U$}}"},
        {dDiode, false, "", "U", "", "diode"}, // no voltage arrow on the screen either
        {dLed, false, "", "", "", "diode={light emitting}"},
        {dGT, false, "E", "U", "", "voltage source={info'=$E$,direction info={<-,info=$U$}}"},
        {dGT, false, "", "U", "", "voltage source={direction info={<-,info=$U$}}"},
        {dGTac, true, "", "U", "", "ac source={direction info={info=$U$}}"}, // never "adjustable"
        {dVCO, false, "", "", "", ""},
        {dMotor, true, "", "", "", ""},
        // Without a symbol, the current arrow's head is added to the picture's box.
        {dMotor, false, "", "", "I",
         "current direction'={near end,info=$I$,append after command={(\\tikzlastnode.south west)(\\tikzlastnode.north "
         "east)}},"},
    };
    for (auto c : cas) {
        vide();
        TDipole *d = place(c.m);
        d->variable = c.variable;
        d->Fnom = QLatin1String(c.nom);
        d->tension = QLatin1String(c.tension);
        d->courant = QLatin1String(c.courant);
        const QString b = CoordLatex(d->Distance1() + d->Distance2());
        // Only one path line is expected for each case; IEC writes no separate label line, not
        // even for the motor.
        EXPECT_EQ(chemins(true),
                  QStringList{QStringLiteral("\\draw  (0,0) to [%1]  (%2,0)  ;").arg(QLatin1String(c.crochets), b)});
    }
}

TEST_F(DipoleLatex, IecNotGatePassesThePathOn)
{
    // The gate spans (0,0) to (2,0), and the resistor starts at the gate's output node.
    place(dNot, 0);
    place(dR, 2);
    // The composed gate is an ordinary to[] piece, so the path goes on through it into the
    // resistor on the same draw.
    EXPECT_EQ(chemins(true, true), QStringList{QStringLiteral("\\draw  (0,0) to [") +
                                               PorteNotIEC(QStringLiteral("$Not$"), false) +
                                               QStringLiteral("]  (2,0) to [resistor={info'=$R$}]  (3,0)  ;")});
}

TEST_F(DipoleLatex, TouchingDipolesShareANodeButNotAPath)
{
    // Without a wire the second dipole has no node yet when the first one's path arrives.
    place(dR, 0);
    place(dC, 1);
    EXPECT_EQ(chemins(), (QStringList{"\\draw  (0,0) to [R,l=$R$]  (1,0)  ;", "\\draw  (1,0) to [C,l=$C$]  (2,0)  ;"}));
}

TEST_F(DipoleLatex, NodesCountedForEveryDialect)
{
    // The same two touching dipoles as in the pst test. The CircuiTikZ pass leaves the same
    // counts, and the IEC pass leaves the dipole count unchanged.
    place(dR, 0);
    place(dC, 1);
    chemins();
    EXPECT_EQ(Compteurs[Un_dipole], 4);
    EXPECT_EQ(ListeNoeuds->count(), 4);
    chemins(true);
    EXPECT_EQ(Compteurs[Un_dipole], 4);
}
