// Labels as users type them (a French decimal comma, a colon, brackets, their own dollars)
// compile in every dialect, on every element that writes one.
#include "carrefour.h"
#include "dipole.h"
#include "latex_fixture.h"
#include "lien.h"
#include "quadripole.h"
#include "relie.h"
#include "tension.h"
#include "textelibre.h"
#include "tripole.h"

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
