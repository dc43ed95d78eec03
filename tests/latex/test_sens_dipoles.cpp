// Polarised dipoles and the voltage and current arrows point the screen's way in CircuiTikZ,
// whatever terminal the path enters them at. CircuiTikZ itself reports, in the log, where it
// put each symbol's ends and each arrow's tail and head.
#include "carrefour.h"
#include "dipole.h"
#include "latex_fixture.h"
#include "lien.h"
#include "relie.h"

#include <cmath>
#include <map>

namespace {

// Hooked after every bipole of a path: its kind, where its path piece starts, its "left" and
// "right" anchors (where the
// symbol starts and ends, after any "invert"), the voltage arrow's tail and head and the
// current arrow's direction in degrees (its ends are not a direction when the symbol is
// longer than the path).
const char *const TraceBipoles = R"(\usepackage{etoolbox}
\makeatletter
\def\voltapt#1#2#3{\pgfpointanchor{#1}{#2}\pgfmathsetmacro\voltax{\pgf@x/28.45274}%
  \pgfmathsetmacro\voltay{\pgf@y/28.45274}\typeout{VOLTA #3 \voltax\space\voltay}}
\def\voltatrace{\typeout{VOLTA bipole \ctikzvalof{bipole/kind}}%
  \voltapt{\ctikzvalof{bipole/name}}{left}{left}\voltapt{\ctikzvalof{bipole/name}}{right}{right}%
  \voltapt{\ctikzvalof{bipole/name}}{north}{north}%
  \voltapt{\ctikzvalof{bipole/name}start}{center}{start}%
  \ifpgfcirc@has@v\voltapt{\pgfcirc@a@prefix-Vfrom}{center}{vfrom}\voltapt{\pgfcirc@a@prefix-Vto}{center}{vto}\fi
  \ifpgfcirc@has@i\typeout{VOLTA iangle \csname pgfcirc@\pgfcirc@a@prefix-Iarrow-direction\endcsname\space 0}\fi
  \typeout{VOLTA end}}
\patchcmd{\pgf@circ@bipole@path@base}{\pgfextra{\pgfcircresetpath}}{\pgfextra{\voltatrace}\pgfextra{\pgfcircresetpath}}{}{\errmessage{bipole trace not installed}}
\makeatother
)";

struct P {
    double x = 0, y = 0;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
double Dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }
double Scal(P a, P b) { return a.x * b.x + a.y * b.y; }

struct Bipole {
    QString genre;
    std::map<QString, P> points; // left, right, vfrom, vto; iangle (x only)
    P milieu() const
    {
        const P g = points.at(QStringLiteral("left")), d = points.at(QStringLiteral("right"));
        return {(g.x + d.x) / 2, (g.y + d.y) / 2};
    }
};

std::vector<Bipole> LitTrace(const QString &log)
{
    std::vector<Bipole> r;
    for (const QString &ligne : log.split(QLatin1Char('\n'))) {
        if (!ligne.startsWith(QLatin1String("VOLTA ")))
            continue;
        const QStringList m = ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (m.size() >= 3 && m[1] == QLatin1String("bipole")) {
            r.push_back({m[2], {}});
        } else if (m.size() == 4 && !r.empty()) {
            r.back().points[m[1]] = {m[2].toDouble(), m[3].toDouble()};
        }
    }
    return r;
}

// A canvas point in the picture's units, y up.
P EnLatex(TPointF p) { return {(p.x - OrigineLatex.x) / 40.0, (OrigineLatex.y - p.y) / 40.0}; }

class SensDipoles : public LatexTest {
protected:
    // A dipole in its cell of the picture, the path entering it at terminal `entree`.
    TDipole *place(gDipole m, int angle, int entree, int cellule)
    {
        auto *d = new TDipole(m);
        d->Fangle = angle;
        d->FPointF = TPointF(100 + 200 * (cellule % 10), 100 + 200 * (cellule / 10));
        return AjouteEntreePar(d, entree);
    }

    // The CircuiTikZ picture compiled with the trace; each dipole paired with its bipole.
    std::vector<std::pair<TDipole *, Bipole>> compile()
    {
        const QString image = ImageDiagramme(DialecteLatex::Tikz);
        const ResultatLatex r =
            CompileLatex(DialecteLatex::Tikz, PreambuleDiagramme(DialecteLatex::Tikz) + QLatin1Char('\n') +
                                                  QString::fromUtf8(TraceBipoles),
                         {image});
        EXPECT_TRUE(Compile(r)) << image.toStdString();
        const std::vector<Bipole> bipoles = LitTrace(r.log);
        tous = bipoles;
        std::vector<std::pair<TDipole *, Bipole>> paires;
        for (TObjet *o : *ListeObjets) {
            auto *d = dynamic_cast<TDipole *>(o);
            if (!d)
                continue;
            // The symbol lies between its terminals, where the screen draws it.
            const P n1 = EnLatex(d->getBorne(1)), n2 = EnLatex(d->getBorne(2));
            const P centre{(n1.x + n2.x) / 2, (n1.y + n2.y) / 2};
            const Bipole *trouve = nullptr;
            for (const Bipole &b : bipoles)
                if (Dist(b.milieu(), centre) < 0.1)
                    trouve = &b;
            EXPECT_NE(trouve, nullptr) << "no bipole at the centre of model " << d->Modele << "\n"
                                       << image.toStdString();
            if (trouve)
                paires.emplace_back(d, *trouve);
        }
        return paires;
    }

    // The bipole that carries d's current arrow: when d lies between its own terminals (its
    // leads hold nothing), a piece of wire laid apart within 2 cm of it; else its own (a current
    // source's own arrow counts there too).
    const Bipole *PorteCourant(const TDipole &d, const Bipole &b) const
    {
        const P centre = EnLatex(d.FPointF);
        for (const Bipole &a : tous)
            if (a.genre == QLatin1String("short") && a.points.count(QStringLiteral("iangle")) &&
                Dist(a.milieu(), centre) < 2)
                return &a;
        return b.points.count(QStringLiteral("iangle")) ? &b : nullptr;
    }

    std::vector<Bipole> tous; // every bipole of the last picture compiled
};

// 1 or 2: the terminal nearer to a point of the picture.
int BorneProcheDe(TDipole &d, P p)
{
    return Dist(p, EnLatex(d.getBorne(1))) <= Dist(p, EnLatex(d.getBorne(2))) ? 1 : 2;
}

std::string Cas(const TDipole &d, int entree)
{
    return "model " + std::to_string(d.Modele) + (d.variable ? " variable" : "") + " angle " + std::to_string(d.Fangle) + " entered at " +
           std::to_string(entree) + " tension " + d.tension.toStdString() + " current " + d.courant.toStdString() +
           " inverse V/I " + std::to_string(d.inverseTension) + std::to_string(d.inverseCourant);
}

} // namespace

// The screen draws each diode's triangle pointing from terminal 1 to terminal 2, the switch's
// blade from terminal 1, the amplifier from terminal 1, the battery's long plate at terminal 1.
TEST_F(SensDipoles, PolarisedSymbolsStartAtTerminal1)
{
    const gDipole modeles[] = {dDiode, dZener, dGTO, dLed, dinterC, dPhotoDiode, dVaricap, dAmpli, dSwitch, dBat};
    std::map<TDipole *, int> entrees;
    int cellule = 0;
    for (gDipole m : modeles)
        for (int angle : {0, 1, 2, 4, 6})
            for (int entree : {1, 2}) {
                if (angle == 1 && entree == 2) // a wire to a slanted terminal bends round it
                    continue;
                TDipole *d = place(m, angle, entree, cellule++);
                d->Fnom = QStringLiteral("X");
                entrees[d] = entree;
            }
    for (auto &[d, b] : compile()) {
        ASSERT_EQ(BorneProcheDe(*d, b.points.at(QStringLiteral("start"))), entrees[d]) << Cas(*d, entrees[d]);
        // CircuiTikZ draws its battery's long plate at the symbol's end ("right").
        const QString debut = d->Modele == dBat ? QStringLiteral("right") : QStringLiteral("left");
        EXPECT_EQ(BorneProcheDe(*d, b.points.at(debut)), 1) << Cas(*d, entrees[d]) << " kind " << b.genre.toStdString();
        // The symbol spans the dipole's own axis, not some other line.
        const P axe = EnLatex(d->getNoeud(2)->FPointF) - EnLatex(d->getNoeud(1)->FPointF);
        const P symbole = b.points.at(QStringLiteral("right")) - b.points.at(QStringLiteral("left"));
        EXPECT_GT(std::fabs(Scal(axe, symbole)) / (std::hypot(axe.x, axe.y) * std::hypot(symbole.x, symbole.y)), 0.99)
            << Cas(*d, entrees[d]);
    }
}

// The light arrows of a LED or a photodiode stand on the side of the axis where the screen
// draws them, whichever way the path enters the symbol.
TEST_F(SensDipoles, LightArrowsOnTheScreensSide)
{
    std::map<TDipole *, int> entrees;
    int cellule = 0;
    for (gDipole m : {dLed, dPhotoDiode})
        for (int angle : {0, 2, 4, 6})
            for (int entree : {1, 2}) {
                TDipole *d = place(m, angle, entree, cellule++);
                entrees[d] = entree;
            }
    for (auto &[d, b] : compile()) {
        // The screen draws the arrows on the symbol's upper side in its own frame.
        const P cote = EnLatex(d->PointRel(0, -20)) - EnLatex(d->FPointF);
        EXPECT_GT(Scal(b.points.at(QStringLiteral("north")) - b.milieu(), cote), 0) << Cas(*d, entrees[d]);
    }
}

// Arrow heads: the current arrow points along the axis the way the screen's does, and the
// voltage arrow's head is at the terminal where the screen has it.
TEST_F(SensDipoles, ArrowsPointLikeTheScreen)
{
    struct Attendu {
        P courant; // direction of the screen's current arrow, y up
        int teteTension = 0;
    };
    std::map<TDipole *, std::pair<int, Attendu>> cas;
    int cellule = 0;
    // The variable voltage source keeps pst-circ's receptor default, as the battery and the AC
    // source do; the fixed one does not.
    const std::pair<gDipole, bool> modeles[] = {{dR, false},  {dC, false},  {dGT, false}, {dGT, true},
                                                {dGC, false}, {dBat, false}, {dGTac, false}};
    for (auto [m, variable] : modeles)
        for (int angle : {0, 6})
            for (int entree : {1, 2})
                for (int k = 0; k < 8; ++k) {
                    TDipole *d = place(m, angle, entree, cellule++);
                    d->variable = variable;
                    d->Fnom = QString();
                    d->tension = QStringLiteral("U");
                    d->courant = (k & 4) ? QStringLiteral("I") : QString();
                    d->inverseTension = (k & 1) != 0;
                    d->inverseCourant = (k & 2) != 0;
                    // The screen: heads are the first points of the filled polygons, current first.
                    canvas.appels.clear();
                    d->Affiche(CouleurNoire);
                    const auto tetes = canvas.De(QStringLiteral("RemplitPolygone"));
                    EXPECT_EQ(tetes.size(), d->courant.isEmpty() ? 1u : 2u);
                    Attendu a;
                    if (!d->courant.isEmpty()) {
                        const auto &v = tetes.front().valeurs; // tip, then the two base corners
                        a.courant = {v[0] - (v[2] + v[4]) / 2, -(v[1] - (v[3] + v[5]) / 2)};
                    }
                    const auto &v = tetes.back().valeurs;
                    a.teteTension = Dist(P{v[0], v[1]}, P{d->getBorne(1).x, d->getBorne(1).y}) <
                                            Dist(P{v[0], v[1]}, P{d->getBorne(2).x, d->getBorne(2).y})
                                        ? 1
                                        : 2;
                    cas[d] = {entree, a};
                }
    for (auto &[d, b] : compile()) {
        const auto &[entree, a] = cas[d];
        ASSERT_EQ(BorneProcheDe(*d, b.points.at(QStringLiteral("start"))), entree) << Cas(*d, entree);
        ASSERT_TRUE(b.points.count(QStringLiteral("vto"))) << Cas(*d, entree);
        EXPECT_EQ(BorneProcheDe(*d, b.points.at(QStringLiteral("vto"))), a.teteTension) << Cas(*d, entree);
        if (!d->courant.isEmpty()) {
            const Bipole *porteur = PorteCourant(*d, b);
            ASSERT_NE(porteur, nullptr) << Cas(*d, entree);
            const double angle = porteur->points.at(QStringLiteral("iangle")).x * M_PI / 180;
            const P dir{std::cos(angle), std::sin(angle)};
            EXPECT_GT(Scal(dir, a.courant), 0) << Cas(*d, entree) << " screen " << a.courant.x << "," << a.courant.y << " tikz " << dir.x << "," << dir.y << " " << b.genre.toStdString();
        }
    }
}
