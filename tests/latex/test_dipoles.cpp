// Every dipole model, with its options on and off, at three angles, between two junctions
// and joined to a second dipole, compiled in the three dialects with real TeX Live.
#include "carrefour.h"
#include "dipole.h"
#include "latex_fixture.h"

namespace {

using Dipoles = LatexTest;

struct Variante {
    int angle;
    bool etiquette, tension, courant, variable, zigzag, inverseTension, inverseCourant;
    gFiltre filtre;
};

// At each angle nothing and everything; unturned, also label with current and voltage with
// variable. The other options take turns, so that each filter kind and both values of each
// flag are met. (CircuiTikZ takes some 25 ms a component: the matrix stays small.)
std::vector<Variante> Variantes()
{
    std::vector<Variante> v;
    int n = 0;
    for (int angle : {0, 2, 1})
        for (int k : {0, 15, 5, 10}) {
            if (angle != 0 && (k == 5 || k == 10))
                continue;
            v.push_back({angle, (k & 1) != 0, (k & 2) != 0, (k & 4) != 0, (k & 8) != 0, n % 2 == 0, n % 3 == 0,
                         n % 4 == 1, static_cast<gFiltre>(n % NbFiltres)});
            ++n;
        }
    return v;
}

TDipole *Dipole(gDipole m, const Variante &v, const QString &etiquette)
{
    auto *d = new TDipole(m);
    d->Fangle = v.angle;
    d->Fnom = v.etiquette ? etiquette : QString();
    d->tension = v.tension ? QStringLiteral("U_{2}") : QString();
    d->courant = v.courant ? QStringLiteral("I") : QString();
    d->variable = v.variable;
    d->zigzag = v.zigzag;
    d->inverseTension = v.inverseTension;
    d->inverseCourant = v.inverseCourant;
    d->filtre = v.filtre;
    ListeObjets->Add(d);
    return d;
}

TCarrefour *Jonction(TPointF p, const QString &nom, bool connecte, int angle)
{
    auto *j = new TCarrefour;
    j->FPointF = p;
    j->Fnom = nom;
    j->Fconnected = connecte;
    j->Fangle = angle;
    ListeObjets->Add(j);
    return j;
}

// Builds one model's picture: each variant twice, once between two junctions (labelled on
// every other variant) and once followed by a second dipole of the same model.
void Construit(gDipole m)
{
    EffaceObjets();
    const std::vector<Variante> variantes = Variantes();
    int cellule = 0;
    for (size_t k = 0; k < variantes.size(); ++k) {
        const Variante &v = variantes[k];
        for (int circuit = 0; circuit < 2; ++circuit, ++cellule) {
            const TPointF centre(200 + 240 * (cellule % 8), 200 + 200 * (cellule / 8));
            // The motor's CircuiTikZ label is written as text, not as mathematics.
            TDipole *d = Dipole(m, v, m == dMotor ? QStringLiteral("M1=2") : QStringLiteral("X_{1}=2"));
            d->FPointF = centre;
            if (circuit == 0) {
                const bool nommees = k % 2 == 0;
                Jonction(d->getBorne(1), nommees ? QStringLiteral("A") : QString(), v.tension, v.angle);
                Jonction(d->getBorne(2), nommees ? QStringLiteral("B") : QString(), !v.courant, 6);
            } else {
                TDipole *e = Dipole(m, variantes[(k + 5) % variantes.size()], QStringLiteral("Y"));
                e->Fangle = v.angle;
                const TPointF b1 = e->getBorne(1);
                const TPointF a2 = d->getBorne(2);
                e->FPointF = TPointF(a2.x + e->FPointF.x - b1.x, a2.y + e->FPointF.y - b1.y);
            }
        }
    }
}

int Compte(const QString &image, const QString &debut)
{
    int n = 0;
    for (const QString &l : image.split(QLatin1Char('\n')))
        n += l.startsWith(debut) ? 1 : 0;
    return n;
}

void CompileTout(DialecteLatex d)
{
    const char *macros[NbModelesDipole] = {
        "\\resistor[", "\\capacitor", "\\coil[",      "\\Ucc[", "\\Icc[",        "\\circledipole[", "\\circledipole[",
        "\\capacitor[", "\\newSwitch[", "\\battery", "\\newdiode[", "\\newZener[", "\\newdiode[", "\\newLED[",
        "\\interC",     "\\newdiode[",   "\\newdiode[", "\\lamp", "\\filter[", "\\vco", "\\amplifier",
        "\\newarmature[", "\\logicnot[", "\\vac"};
    QStringList images;
    for (int m = 0; m < NbModelesDipole; ++m) {
        Construit(static_cast<gDipole>(m));
        int dipoles = 0;
        for (TObjet *o : *ListeObjets)
            dipoles += dynamic_cast<TDipole *>(o) ? 1 : 0;
        const QString image = ImageDiagramme(d);
        // Every dipole is in the picture (the voltage source's macro depends on its options).
        if (d == DialecteLatex::Pst && m != dGT) {
            const int n = m == dNot ? image.count(QLatin1String(macros[m])) : Compte(image, QLatin1String(macros[m]));
            EXPECT_EQ(n, dipoles) << m; // the NOT gate is drawn inside a turned frame
        }
        if (d == DialecteLatex::Tikz && m == dNot) {
            EXPECT_EQ(image.count(QStringLiteral("node[not port")), dipoles);
        }
        images << image;
    }
    EXPECT_TRUE(Compile(CompileLatex(d, PreambuleDiagramme(d), images)));
}

} // namespace

TEST_F(Dipoles, Pst) { CompileTout(DialecteLatex::Pst); }

TEST_F(Dipoles, Circuitikz)
{
    CompileTout(DialecteLatex::Tikz);
    straight = false; // the other CircuiTikZ preamble
    Construit(dGT);
    EXPECT_TRUE(Compile(CompileDiagramme(DialecteLatex::Tikz)));
}

TEST_F(Dipoles, IEC) { CompileTout(DialecteLatex::IEC); }
