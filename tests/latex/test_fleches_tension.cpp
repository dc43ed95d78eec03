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

        // CircuiTikZ: each arrow's line runs between the coordinates it names, the IEC picture's
        // between the points it gives, at the screen's ends (in each picture's own origin, which
        // the arrows' positions, set when they are drawn, may move).
        auto verifieLignes = [&](const QString &image, const std::vector<std::pair<QPointF, QPointF>> &lignesImage) {
            ASSERT_EQ(lignesImage.size(), fleches.size()) << image.toStdString();
            for (size_t k = 0; k < fleches.size(); ++k) {
                EXPECT_LT(QLineF(lignesImage[k].first, EnLatex(bouts[k].first)).length(), 0.01)
                    << k << image.toStdString();
                EXPECT_LT(QLineF(lignesImage[k].second, EnLatex(bouts[k].second)).length(), 0.01)
                    << k << image.toStdString();
            }
        };
        // The lines between named points: `point` gives a name (capture `nom`) its x and y
        // (captures `x`, `x + 1`), `ligne` names the two ends of a line.
        auto lignesNommees = [](const QString &image, const QString &point, int nom, int x, const QString &ligne) {
            std::map<QString, QPointF> points;
            for (auto it = QRegularExpression(point).globalMatch(image); it.hasNext();) {
                const auto m = it.next();
                points[m.captured(nom)] = QPointF(m.captured(x).toDouble(), m.captured(x + 1).toDouble());
            }
            std::vector<std::pair<QPointF, QPointF>> lignes;
            for (auto it = QRegularExpression(ligne).globalMatch(image); it.hasNext();) {
                const auto m = it.next();
                lignes.emplace_back(points[m.captured(1)], points[m.captured(2)]);
            }
            return lignes;
        };
        verifieLignes(tikz, lignesNommees(tikz, QStringLiteral(R"(\\coordinate \(([^)]*)\) at  \(([-\d.]+),([-\d.]+)\) ;)"), 1, 2,
                                          QStringLiteral(R"(\\draw \(([^)]*)\) -- \(([^)]*)\) node\[currarrow)")));
        EXPECT_TRUE(Compile(CompileLatex(DialecteLatex::Tikz, PreambuleDiagramme(DialecteLatex::Tikz), {tikz})));

        const QString iec = ImageDiagramme(DialecteLatex::IEC);
        const QRegularExpression ligneIEC(
            QStringLiteral(R"(\\draw \[-latex\] \(([-\d.]+),([-\d.]+)\) -- \(([-\d.]+),([-\d.]+)\))"));
        std::vector<std::pair<QPointF, QPointF>> lignesIEC;
        for (auto it = ligneIEC.globalMatch(iec); it.hasNext();) {
            const auto m = it.next();
            lignesIEC.emplace_back(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        }
        verifieLignes(iec, lignesIEC);
        EXPECT_TRUE(Compile(CompileLatex(DialecteLatex::IEC, PreambuleDiagramme(DialecteLatex::IEC), {iec})));

        // pst-circ: the nodes named in each \tension are at the screen's ends.
        const QString pst = ImageDiagramme(DialecteLatex::Pst);
        verifieLignes(pst, lignesNommees(pst, QStringLiteral(R"(\\pnode \(([-\d.]+),([-\d.]+)\) \{([^}]*)\})"), 3, 1,
                                         QStringLiteral(R"(\\tension\[[^]]*\]\(([^)]*)\)\(([^)]*)\))")));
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
