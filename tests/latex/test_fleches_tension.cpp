// A voltage arrow stands where the screen draws it in every dialect, also when an end's
// terminal has no node (no wire on it, or its wire deleted), whatever the list order.
#include "carrefour.h"
#include "dipole.h"
#include "ecrivains.h"
#include "latex_fixture.h"
#include "monopole.h"
#include "relie.h"
#include "tension.h"

#include <QLineF>
#include <QPointF>
#include <QRegularExpression>
#include <cmath>

namespace {

// CircuiTikZ logs, for every bipole of a path (the arrow is an "open" one), the tail and the
// head of its voltage arrow.
const char *const TraceTension = R"(\usepackage{etoolbox}
\makeatletter
\def\voltapt#1#2{\pgfpointanchor{#1}{center}\pgfmathsetmacro\voltax{\pgf@x/28.45274}%
  \pgfmathsetmacro\voltay{\pgf@y/28.45274}\typeout{VOLTA #2 \voltax\space\voltay}}
\def\voltatrace{\typeout{VOLTA bipole \ctikzvalof{bipole/kind}}%
  \ifpgfcirc@has@v\voltapt{\pgfcirc@a@prefix-Vfrom}{vfrom}\voltapt{\pgfcirc@a@prefix-Vto}{vto}\fi}
\patchcmd{\pgf@circ@bipole@path@base}{\pgfextra{\pgfcircresetpath}}{\pgfextra{\voltatrace}\pgfextra{\pgfcircresetpath}}{}{\errmessage{bipole trace not installed}}
\makeatother
)";

struct Fleche {
    QPointF queue, tete;
};

// The arrows of the "open" bipoles, in picture units.
std::vector<Fleche> FlechesTikz(const QString &log)
{
    std::vector<Fleche> r;
    bool ouvert = false;
    for (const QString &l : log.split(QLatin1Char('\n'))) {
        const QStringList m = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (m.size() < 3 || m[0] != QLatin1String("VOLTA"))
            continue;
        if (m[1] == QLatin1String("bipole")) {
            ouvert = m[2] == QLatin1String("open");
            if (ouvert)
                r.push_back({});
        } else if (ouvert && m.size() == 4) {
            const QPointF p(m[2].toDouble(), m[3].toDouble());
            (m[1] == QLatin1String("vfrom") ? r.back().queue : r.back().tete) = p;
        }
    }
    return r;
}

QPointF EnLatex(TPointF p) { return {(p.x - OrigineLatex.x) / 40.0, (OrigineLatex.y - p.y) / 40.0}; }

class FlechesTension : public LatexTest {
protected:
    // The screen's line of each arrow, base to head, in picture units (after the export, which
    // leaves OrigineLatex set), drawn after the node searches as painting does.
    std::vector<std::pair<QPointF, QPointF>> ecran(const std::vector<TTension *> &fleches)
    {
        CalculeNoeudsDessin();
        std::vector<std::pair<QPointF, QPointF>> r;
        for (TTension *t : fleches) {
            canvas.appels.clear();
            t->Affiche(CouleurNoire);
            const std::vector<float> v = canvas.De(QStringLiteral("Ligne")).front().valeurs;
            r.emplace_back(EnLatex(TPointF(v[0], v[1])), EnLatex(TPointF(v[2], v[3])));
        }
        return r;
    }

    // Checks each arrow in the three dialects against the screen's line from `base` to `tete`.
    void verifie(const std::vector<TTension *> &fleches, const std::vector<std::pair<TPointF, TPointF>> &bouts)
    {
        const QString tikz = ImageDiagramme(DialecteLatex::Tikz);
        const auto lignes = ecran(fleches);
        for (size_t k = 0; k < fleches.size(); ++k) {
            EXPECT_LT(QLineF(lignes[k].first, EnLatex(bouts[k].first)).length(), 0.01) << "screen base " << k;
            EXPECT_LT(QLineF(lignes[k].second, EnLatex(bouts[k].second)).length(), 0.01) << "screen head " << k;
        }

        const ResultatLatex r = CompileLatex(
            DialecteLatex::Tikz, PreambuleDiagramme(DialecteLatex::Tikz) + QLatin1Char('\n') + TraceTension, {tikz});
        ASSERT_TRUE(Compile(r));
        const std::vector<Fleche> dessinees = FlechesTikz(r.log);
        ASSERT_EQ(dessinees.size(), fleches.size()) << tikz.toStdString();
        for (size_t k = 0; k < fleches.size(); ++k) {
            // CircuiTikZ draws the arrow shorter than the path, beside it: its middle near the
            // middle of the screen's line, pointing the same way.
            const QPointF a = EnLatex(bouts[k].first), b = EnLatex(bouts[k].second);
            const QPointF milieu = (a + b) / 2, milieuTikz = (dessinees[k].queue + dessinees[k].tete) / 2;
            EXPECT_LT(QLineF(milieu, milieuTikz).length(), 0.6) << k << "\n" << tikz.toStdString();
            const QPointF u = b - a, w = dessinees[k].tete - dessinees[k].queue;
            EXPECT_GT(u.x() * w.x() + u.y() * w.y(), 0) << k << "\n" << tikz.toStdString();
        }

        // pst-circ: the nodes named in each \tension are at the screen's ends.
        const QString pst = ImageDiagramme(DialecteLatex::Pst);
        std::map<QString, QPointF> noeuds;
        const QRegularExpression pnode(QStringLiteral(R"(\\pnode \(([-\d.]+),([-\d.]+)\) \{([^}]*)\})"));
        for (auto it = pnode.globalMatch(pst); it.hasNext();) {
            const auto m = it.next();
            noeuds[m.captured(3)] = QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
        }
        const QRegularExpression tension(QStringLiteral(R"(\\tension\[[^]]*\]\(([^)]*)\)\(([^)]*)\))"));
        std::vector<std::pair<QPointF, QPointF>> lignesPst;
        for (auto it = tension.globalMatch(pst); it.hasNext();) {
            const auto m = it.next();
            lignesPst.emplace_back(noeuds[m.captured(1)], noeuds[m.captured(2)]);
        }
        ASSERT_EQ(lignesPst.size(), fleches.size()) << pst.toStdString();
        for (size_t k = 0; k < fleches.size(); ++k) {
            EXPECT_LT(QLineF(lignesPst[k].first, EnLatex(bouts[k].first)).length(), 0.01) << k << pst.toStdString();
            EXPECT_LT(QLineF(lignesPst[k].second, EnLatex(bouts[k].second)).length(), 0.01) << k << pst.toStdString();
        }
        EXPECT_TRUE(Compile(CompileLatex(DialecteLatex::Pst, PreambuleDiagramme(DialecteLatex::Pst), {pst})));
    }
};

} // namespace

// Arrows on the terminals of an unwired resistor, and from a resistor's terminal whose wire
// was deleted to a ground, listed before and after the resistor.
TEST_F(FlechesTension, EndsWithoutNodeStandAtTheirTerminal)
{
    for (bool flecheAvant : {false, true}) {
        SCOPED_TRACE(flecheAvant ? "arrows listed first" : "arrows listed last");
        EffaceObjets();
        auto *r = new TDipole(dR);
        r->FPointF = TPointF(200, 200);
        auto *m = new TMonopole;
        m->FPointF = TPointF(300, 300);
        auto *t1 = new TTension;
        t1->Debut = r, t1->BorneDebut = 1, t1->Fin = r, t1->BorneFin = 2;
        auto *t2 = new TTension;
        t2->Debut = r, t2->BorneDebut = 2, t2->Fin = m, t2->BorneFin = 1;
        if (flecheAvant) {
            ajoute(t1), ajoute(t2), ajoute(r), ajoute(m);
        } else {
            ajoute(r), ajoute(m), ajoute(t1), ajoute(t2);
        }
        verifie({t1, t2}, {{r->getBorne(1), r->getBorne(2)}, {r->getBorne(2), m->getBorne(1)}});
    }
}

// An arrow drawn by pressing a capacitor's two terminal dots: the presses made junctions
// there, and the arrow spans the capacitor, upright and turned.
TEST_F(FlechesTension, ArrowAcrossAComponentBetweenJunctions)
{
    std::vector<TTension *> fleches;
    std::vector<std::pair<TPointF, TPointF>> bouts;
    float x = 100;
    for (int angle : {0, 2, 4, 6}) {
        auto *c = ajoute(new TDipole(dC));
        c->Fangle = angle;
        c->FPointF = TPointF(x, 200);
        auto *j1 = ajoute(new TCarrefour);
        j1->FPointF = c->getBorne(1);
        auto *j2 = ajoute(new TCarrefour);
        j2->FPointF = c->getBorne(2);
        fleches.push_back(Relie<TTension>(j2, 1, j1, 1));
        bouts.emplace_back(j2->FPointF, j1->FPointF);
        x += 120;
    }
    verifie(fleches, bouts);
}
