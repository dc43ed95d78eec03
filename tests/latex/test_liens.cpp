// Wires in every routing case and voltage arrows, compiled with real TeX Live.
#include "carrefour.h"
#include "dipole.h"
#include "latex_fixture.h"
#include "lien.h"
#include "relie.h"
#include "tension.h"

#include <QRegularExpression>
#include <functional>

namespace {

using Liens = LatexTest;

TDipole *Dipole(TPointF p, int angle = 0, gDipole modele = dR, const QString &nom = QString())
{
    auto *d = new TDipole(modele);
    d->FPointF = p;
    d->Fangle = angle;
    if (!nom.isEmpty())
        d->Fnom = nom;
    ListeObjets->Add(d);
    return d;
}

TCarrefour *Jonction(TPointF p, bool connecte = true)
{
    auto *j = new TCarrefour;
    j->FPointF = p;
    j->Fconnected = connecte;
    ListeObjets->Add(j);
    return j;
}

// A voltage arrow whose label stands 4 points off it.
TTension *FlecheEcartee(TObjet *debut, int bd, TObjet *fin, int bf, const QString &nom)
{
    TTension *t = Fleche(debut, bd, fin, bf, nom);
    t->LabelOffset = 4;
    return t;
}

struct Schema {
    const char *nom;
    std::function<void()> construit;
    QStringList pst; // lines the pst-circ picture must hold
};

std::vector<Schema> Schemas()
{
    return {
        {"free horizontal ends",
         [] {
             // Level terminals: one grid node between them.
             Fil(Dipole({100, 100}), 2, Dipole({200, 100}), 1);
             // Both rightward, both leftward, opposite.
             Fil(Dipole({100, 200}), 2, Dipole({220, 260}), 2);
             Fil(Dipole({100, 340}), 1, Dipole({200, 400}), 1);
             Fil(Dipole({100, 480}), 2, Dipole({220, 540}), 1);
         },
         {"\\pnode (2,11.5) {Rb}", "\\pnode (5,9) {R0b}", "\\pnode (5,7.5) {R1b}", "\\wire(R0b)(R1b)",
          "\\pnode (-1,5.5) {R2a}", "\\wire(R2a)(R3a)", "\\pnode (2,2) {R4b}", "\\wire(R4b)(R5a)"}},
        {"free vertical ends and corners",
         [] {
             Fil(Dipole({100, 100}, 2), 1, Dipole({100, 220}, 2), 2);   // aligned
             Fil(Dipole({300, 100}, 2), 1, Dipole({400, 140}, 2), 1);   // both downward
             Fil(Dipole({300, 300}, 6), 2, Dipole({400, 340}, 2), 2);   // opposite
             Fil(Dipole({100, 400}), 2, Dipole({220, 480}, 2), 2);      // horizontal to vertical
             Fil(Dipole({100, 600}, 2), 2, Dipole({220, 560}), 1);      // vertical to horizontal
         },
         {"\\pnode (0.5,12) {Ra}", "\\wire(R0a)(R1a)", "\\wire(R2b)(R3b)", "\\pnode (3.5,6) {R4b}",
          "\\pnode (0.5,2) {R5a}"}},
        {"ends on nodes",
         [] {
             auto *j0 = Jonction({100, 100});
             auto *j1 = Jonction({200, 100});
             auto *j2 = Jonction({300, 180}, false);
             Fil(j0, 1, j1, 1);               // aligned nodes
             auto *l = Fil(j1, 1, j2, 1);     // corner named after the start
             Fil(Jonction({200, 260}), 1, l, 2); // a wire on the wire's corner
             Fil(Jonction({100, 200}), 1, Dipole({100, 260}, 2), 2); // end takes the start's node
             auto *r = Dipole({240, 300});
             Fil(r, 2, Jonction({300, 300}), 1); // start takes the end's node
             Fil(Jonction({100, 400}), 1, Dipole({200, 480}, 2), 2); // from the start's node
             auto *s = Dipole({340, 440});
             Fil(s, 2, Jonction({440, 520}), 1); // to the end's node
             // A second wire from a terminal that already has a node elsewhere: its corner
             // is named after that terminal, whose name is taken.
             Fil(s, 2, Jonction({460, 600}), 1);
         },
         {"\\wire(N0)(N1)", "\\wire(N1)(N)", "\\wire(N)(N2)", "\\wire(N3)(N)", "\\wire(R0b)(N7)",
          "\\pnode (9,0) {R0bx1}", "\\wire(R0b)(R0bx1)", "\\wire(R0bx1)(N8)"}},
        {"voltage arrows",
         [] {
             auto *e = Dipole({100, 200}, 2, dGT, QStringLiteral("E"));
             auto *r = Dipole({200, 100}, 0, dR, QStringLiteral("R1"));
             auto *j1 = Jonction({300, 100});
             auto *c = Dipole({300, 200}, 2, dC, QStringLiteral("C"));
             auto *j2 = Jonction({300, 300}, false);
             // Listed before the wires that give its component ends their nodes.
             FlecheEcartee(c, 1, c, 2, QStringLiteral("U_1"));
             Fil(e, 2, r, 1);
             Fil(r, 2, j1, 1);
             Fil(j1, 1, c, 2);
             Fil(c, 1, j2, 1);
             Fil(j2, 1, e, 1);
             FlecheEcartee(r, 1, r, 2, QStringLiteral("U_R"));   // across a dipole
             FlecheEcartee(j2, 1, j1, 1, QStringLiteral("U_C")); // between junctions, one open
             FlecheEcartee(e, 1, e, 2, QStringLiteral("E=5V"));
             FlecheEcartee(Jonction({400, 100}), 1, Jonction({400, 300}), 1, QString()); // empty label
         },
         {"\\wire(N1)(Ea)", "\\tension[labeloffset=-0.8](N1)(N0){$U_1$}",
          "\\tension[labeloffset=-0.8](R1a)(N0){$U_R$}",
          "\\tension[labeloffset=-0.8](N1)(N0){$U_C$}", "\\tension[labeloffset=-0.8](Ea)(R1a){$E{=}5V$}",
          "\\tension[labeloffset=-0.8](N3)(N2){}"}},
    };
}

// Names of the nodes a pst-circ picture declares, in order.
QStringList NomsDeclares(const QString &image)
{
    static const QRegularExpression pnode(QStringLiteral("^\\\\pnode \\(.*\\) \\{(.*)\\}$"));
    QStringList noms;
    for (const QString &l : image.split(QLatin1Char('\n'))) {
        const auto m = pnode.match(l);
        if (m.hasMatch())
            noms << m.captured(1);
    }
    return noms;
}

QStringList Images(DialecteLatex d)
{
    QStringList images;
    for (const Schema &s : Schemas()) {
        EffaceObjets();
        s.construit();
        const QString image = ImageDiagramme(d);
        if (d == DialecteLatex::Pst) {
            QStringList noms = NomsDeclares(image);
            EXPECT_FALSE(noms.isEmpty()) << s.nom;
            EXPECT_EQ(noms.removeDuplicates(), 0) << s.nom << ": a node name declared twice in\n"
                                                   << image.toStdString();
            for (const QString &l : s.pst)
                EXPECT_TRUE(image.split(QLatin1Char('\n')).contains(l))
                    << s.nom << ": no line " << l.toStdString() << " in\n" << image.toStdString();
        }
        images << image;
    }
    return images;
}

} // namespace

TEST_F(Liens, Pst)
{
    const QStringList images = Images(DialecteLatex::Pst);
    EXPECT_TRUE(Compile(CompileLatex(DialecteLatex::Pst, PreambuleDiagramme(DialecteLatex::Pst), images)));
}

TEST_F(Liens, CircuitikzStraightOnAndOff)
{
    for (bool s : {true, false}) {
        SCOPED_TRACE(s ? "straight" : "not straight");
        straight = s;
        const QStringList images = Images(DialecteLatex::Tikz);
        // Head on a bend of two wires (no mark), base on an open junction: its ring, the only
        // mark, which the picture's marks give.
        EXPECT_TRUE(images.last().contains(QStringLiteral("\\draw (N1) node[ocirc]{} ;")));
        EXPECT_EQ(images.last().count(QStringLiteral("circ]")), 1);
        EXPECT_TRUE(
            Compile(CompileLatex(DialecteLatex::Tikz, PreambuleDiagramme(DialecteLatex::Tikz), images)));
    }
}

TEST_F(Liens, IEC)
{
    const QStringList images = Images(DialecteLatex::IEC);
    EXPECT_TRUE(Compile(CompileLatex(DialecteLatex::IEC, PreambuleDiagramme(DialecteLatex::IEC), images)));
}
