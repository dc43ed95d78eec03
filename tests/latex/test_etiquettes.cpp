// Labels as users type them (a French decimal comma, a colon, brackets, their own dollars,
// accented letters, units, a bare percent sign) compile in every dialect, on every element that
// writes one, and the page prints them as typed.
#include "carrefour.h"
#include "dipole.h"
#include "latex_fixture.h"
#include "lien.h"
#include "quadripole.h"
#include "relie.h"
#include "tension.h"
#include "textelibre.h"
#include "tripole.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

class Etiquettes : public LatexTest {
protected:
    void construit(const QString &e)
    {
        EffaceObjets();
        auto *r = ajoute(new TDipole(dR));
        r->FPointF = TPointF(100, 100);
        r->Fnom = e;
        r->tension = e;
        r->courant = e;
        auto *s = ajoute(new TDipole(dGT));
        s->FPointF = TPointF(200, 100);
        s->Fnom = e;
        s->tension = e;
        s->courant = e;
        auto *m = ajoute(new TDipole(dMotor));
        m->FPointF = TPointF(300, 100);
        m->Fnom = e;
        auto *j1 = ajoute(new TCarrefour);
        j1->FPointF = TPointF(100, 200);
        j1->Fnom = e;
        auto *j2 = ajoute(new TCarrefour);
        j2->FPointF = TPointF(200, 200);
        j2->Fnom = e;
        Relie<TTension>(j1, 1, j2, 1)->Fnom = e;
        auto *p = ajoute(new TTripole(tpotar));
        p->FPointF = TPointF(400, 100);
        p->Fnom = e;
        ajoute(new TTexte(e))->FPointF = TPointF(300, 200);
        auto *a = ajoute(new TTripole(AO));
        a->FPointF = TPointF(500, 100);
        a->Fnom = e;
        auto *q = ajoute(new TQuadripole(qTransfo));
        q->FPointF = TPointF(700, 100);
        q->Fnom = e;
    }
};

} // namespace

TEST_F(Etiquettes, CompileInEveryDialect)
{
    const char *etiquettes[] = {"2,2k", "R_1=4,7k", "a:b", "[R]", "V_{CC}", "$V_{CC}$", "U=4,5V"};
    for (DialecteLatex d : {DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC}) {
        QStringList images;
        for (const char *e : etiquettes) {
            construit(QString::fromUtf8(e));
            images << ImageDiagramme(d);
        }
        EXPECT_TRUE(Compile(CompileLatex(d, PreambuleDiagramme(d), images))) << "dialect " << static_cast<int>(d);
    }
}

// Terminal nodes are named from the labels; a voltage arrow makes TikZ read those names.
TEST_F(Etiquettes, NodeNamesFromLabels)
{
    const char *etiquettes[] = {"4.7k", "R:1", "a.b:c"};
    for (DialecteLatex d : {DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC}) {
        EffaceObjets();
        float x = 100;
        for (const char *e : etiquettes) {
            auto *r = ajoute(new TDipole(dR));
            r->FPointF = TPointF(x, 100);
            r->Fnom = QString::fromUtf8(e);
            auto *j1 = ajoute(new TCarrefour);
            j1->FPointF = TPointF(x - 40, 160);
            auto *j2 = ajoute(new TCarrefour);
            j2->FPointF = TPointF(x + 40, 160);
            Relie<Tlien>(r, 1, j1, 1);
            Relie<Tlien>(r, 2, j2, 1);
            Relie<TTension>(r, 1, r, 2)->Fnom = QStringLiteral("U");
            x += 160;
        }
        EXPECT_TRUE(Compile(CompileDiagramme(d))) << "dialect " << static_cast<int>(d);
    }
}

namespace {

// A label as typed, and what the page's text holds (blanks left out, math mode drops them).
struct Tapee {
    const char *tapee;
    const char *imprimee;
};
const Tapee Tapees[] = {
    {"Entrée", "Entrée"},
    {"Flèche à ç", "Flècheàç"},
    {"Résistance de charge", "Résistancedecharge"},
    {"U_{mesurée}", "Umesurée"},
    {"10 kΩ", "10kΩ"},
    {"3 µF", "3µF"},
    // The ohm sign and the micro sign, as character maps and some keyboards give them, print
    // the Greek letters.
    {"4,7 k\u2126", "4,7k\u03A9"},
    {"2 \u00B5H", "2\u03BCH"},
    {"5 \u03BCs", "5\u03BCs"},
    {"90°", "90°"},
    {"±5 V", "±5V"},
    {"3×4", "3×4"},
    {"50%", "50%"},
    {"A&B", "A&B"},
    {"#1", "#1"},
    {"R$_1$ é", "R1é"},
    {"$R_2$ = 47 kΩ", "R2=47kΩ"},
    {"$V_{CC}$", "VCC"},
};
constexpr int NbTapees = int(std::size(Tapees));

// pdftotext gives an accent as a combining mark after its letter, Ω as the ohm sign, µ as the
// micro sign or the Greek letter: compared in compatibility form, without blanks.
QString Comparable(const QString &t)
{
    QString r = t.normalized(QString::NormalizationForm_KC);
    r.remove(QRegularExpression(QStringLiteral("\\s")));
    return r;
}

// Where a label goes, and the dialects that print it.
struct Place {
    const char *nom;
    QString *texte;
    std::vector<DialecteLatex> dialectes;
};

// One diagram holding every place a label goes, one label to an element, far enough apart
// that no two labels share a line of the page.
std::vector<Place> Diagramme()
{
    using D = DialecteLatex;
    const std::vector<D> tous = {D::Pst, D::Tikz, D::IEC}, pstTikz = {D::Pst, D::Tikz};
    // Two columns, so that a pasted picture with its box fits the page.
    auto *r = Dipole(dR, 60, 60);
    auto *rv = Dipole(dR, 60, 140);
    auto *ri = Dipole(dR, 60, 220);
    auto *s = Dipole(dGT, 60, 300);
    auto *sv = Dipole(dGT, 60, 380);
    auto *m = Dipole(dMotor, 60, 460);
    auto *j = Noeud(280, 60);
    j->Fangle = 2; // above
    auto *v = Fleche(j, 1, Noeud(460, 60), 1, QString());
    v->LabelOffset = 4;
    auto *t = Texte(QString(), 380, 140);
    auto *p = Tripole(tpotar, 320, 230);
    auto *g = Tripole(tAND, 320, 340);
    auto *q = Pose(new TQuadripole(qTransfo), 340, 460);
    auto *masse = Masse(320, 560);
    for (TDipole *o : {r, rv, ri, s, sv, m})
        o->Fnom.clear(); // not the kind's default label
    return {{"resistor", &r->Fnom, tous},
            {"resistor voltage", &rv->tension, tous},
            {"resistor current", &ri->courant, tous},
            {"source", &s->Fnom, tous},
            {"source voltage", &sv->tension, tous},
            {"motor", &m->Fnom, tous},
            {"junction", &j->Fnom, pstTikz},
            {"voltage arrow", &v->Fnom, tous},
            {"free text", &t->Fnom, pstTikz},
            {"potentiometer", &p->Fnom, pstTikz},
            {"gate", &g->Fnom, pstTikz},
            {"transformer", &q->Fnom, pstTikz},
            {"ground", &masse->Fnom, {}}}; // stored, written by no picture
}

using EtiquettesImprimees = LatexTest;

} // namespace

// Every label of the table on every place of every dialect, compiled with the program's preamble
// and with a document that loads the dialect's package alone; each page prints what was typed.
TEST_F(EtiquettesImprimees, PrintAsTypedEverywhere)
{
    using D = DialecteLatex;
    const std::pair<D, const char *> seuls[] = {{D::Pst, "\\usepackage{pst-circ}"},
                                                {D::Tikz, "\\usepackage{circuitikz}"},
                                                {D::IEC, "\\usepackage{tikz}\n\\usetikzlibrary{circuits.ee.IEC}"}};
    for (auto [d, seul] : seuls) {
        EffaceObjets();
        std::vector<Place> places = Diagramme();
        std::vector<const Place *> ecrites;
        for (const Place &p : places)
            if (std::find(p.dialectes.begin(), p.dialectes.end(), d) != p.dialectes.end())
                ecrites.push_back(&p);
        // Pages enough for every label to be printed once; on a page each label stands once.
        QStringList images;
        std::vector<std::vector<int>> attendues; // per page, the label of each printed place
        for (int debut = 0; debut < NbTapees; debut += int(ecrites.size())) {
            for (Place &p : places)
                *p.texte = QString::fromUtf8(Tapees[debut % NbTapees].tapee);
            std::vector<int> page;
            for (size_t k = 0; k < ecrites.size(); ++k) {
                page.push_back(int((debut + k) % NbTapees));
                *ecrites[k]->texte = QString::fromUtf8(Tapees[page.back()].tapee);
            }
            attendues.push_back(page);
            images << ImageDiagramme(d);
        }
        QStringList preambules = {PreambuleDiagramme(d), QString::fromUtf8(seul)};
        preambules.removeDuplicates();
        for (const QString &preambule : preambules) {
            const ResultatLatex r = CompileLatex(d, preambule, images, true);
            EXPECT_TRUE(Compile(r)) << "dialect " << int(d) << ", preamble:\n" << preambule.toStdString();
            const QStringList pages = r.texte.split(QLatin1Char('\f'));
            if (!r.ok || pages.size() < int(images.size()))
                continue;
            for (size_t i = 0; i < attendues.size(); ++i) {
                const QString page = Comparable(pages[int(i)]);
                for (size_t k = 0; k < ecrites.size(); ++k) {
                    const Tapee &e = Tapees[attendues[i][k]];
                    EXPECT_TRUE(page.contains(Comparable(QString::fromUtf8(e.imprimee))))
                        << "dialect " << int(d) << ", " << ecrites[k]->nom << " labelled \"" << e.tapee
                        << "\" with the preamble\n"
                        << preambule.toStdString() << "\npage " << i + 1 << " reads:\n"
                        << pages[int(i)].toStdString() << "\npicture:\n"
                        << images[int(i)].toStdString();
                }
            }
        }
    }
}
