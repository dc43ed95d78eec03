// Every quadripole model, both pairs wired to junctions, compiled with real TeX Live.
#include "carrefour.h"
#include "ecrivains.h"
#include "latex_fixture.h"
#include "lien.h"
#include "quadripole.h"

namespace {

class QuadripolesLatex : public LatexTest {
protected:
    // A quadripole at (200, 200) with a junction wired to each terminal: the primary's
    // junctions level with their terminals, the secondary's above and below theirs so
    // that those wires turn a corner. Sizes follow the dialect about to be written.
    void Diagramme(Tmoteur dialecte, gQuadripole m, bool noyau)
    {
        EffaceObjets();
        moteur = dialecte;
        InitNoeuds();
        auto *q = ajoute(TQuadripole::CreateSimple());
        q->Modele = m;
        q->noyau = noyau;
        q->Fnom = QStringLiteral("Q1");
        q->FPointF = TPointF(200, 200);
        const TPointF places[5] = {{}, {80, q->Borne(1).y}, {80, q->Borne(2).y}, {360, 100}, {360, 300}};
        for (int i = 1; i <= 4; ++i) {
            auto *c = ajoute(new TCarrefour);
            c->FPointF = places[i];
            auto *l = new Tlien;
            // Wires of the primary start at the quadripole, those of the secondary end there.
            if (i <= 2) {
                l->Debut = q;
                l->BorneDebut = i;
                l->Fin = c;
                l->BorneFin = 1;
            } else {
                l->Debut = c;
                l->BorneDebut = 1;
                l->Fin = q;
                l->BorneFin = i;
            }
            ajoute(l);
        }
    }

    // The pictures of the six models, core on and off, in one dialect.
    QStringList Images(DialecteLatex d, Tmoteur dialecte)
    {
        QStringList images;
        for (int m = 0; m < NbModelesQuadripole; ++m)
            for (bool noyau : {false, true}) {
                Diagramme(dialecte, static_cast<gQuadripole>(m), noyau);
                images << ImageDiagramme(d);
            }
        return images;
    }
};

} // namespace

TEST_F(QuadripolesLatex, EveryModelInCircuitikz)
{
    const QStringList images = Images(DialecteLatex::Tikz, mTikz);
    ASSERT_EQ(images.size(), 12);
    EXPECT_TRUE(images[1].contains(QStringLiteral("node[transformer core,yscale=0.952] (T)")));
    EXPECT_TRUE(images[0].contains(QStringLiteral("node[transformer,yscale=0.952] (T)")));
    EXPECT_TRUE(images[11].contains(QStringLiteral("(C.A1) (C.A2)")));
    for (const QString &i : images) {
        // One path per pair, each through both of the pair's anchors.
        EXPECT_EQ(i.count(QStringLiteral(") |-")), 2) << i.toStdString();
        EXPECT_FALSE(i.contains(QStringLiteral("\\pnode")));
    }
    EXPECT_TRUE(Compile(CompileLatex(DialecteLatex::Tikz, PreambuleDiagramme(DialecteLatex::Tikz), images)));
}

TEST_F(QuadripolesLatex, TwoCouplersWiredInCascade)
{
    // Both ask for the object name "C": the second must be told apart.
    for (DialecteLatex d : {DialecteLatex::Tikz, DialecteLatex::Pst}) {
        EffaceObjets();
        moteur = d == DialecteLatex::Tikz ? mTikz : mPst;
        InitNoeuds();
        auto *a = ajoute(TQuadripole::CreateSimple());
        a->Modele = qOptoC;
        a->FPointF = TPointF(200, 200);
        auto *b = ajoute(TQuadripole::CreateSimple());
        b->Modele = qGenerique;
        b->FPointF = TPointF(440, 200);
        for (int i = 3; i <= 4; ++i) {
            auto *l = new Tlien;
            l->Debut = a;
            l->BorneDebut = i;
            l->Fin = b;
            l->BorneFin = i - 2;
            ajoute(l);
        }
        const QString image = ImageDiagramme(d);
        if (d == DialecteLatex::Tikz) {
            EXPECT_EQ(a->FnomObjet, "C");
            EXPECT_NE(b->FnomObjet, a->FnomObjet);
            EXPECT_TRUE(image.contains(QStringLiteral("(C.3)")));
            EXPECT_TRUE(image.contains(QStringLiteral("(") + b->FnomObjet + QStringLiteral(".4)")));
        }
        EXPECT_TRUE(Compile(CompileLatex(d, PreambuleDiagramme(d), {image})));
    }
}

TEST_F(QuadripolesLatex, EveryModelInPstCirc)
{
    const QStringList images = Images(DialecteLatex::Pst, mPst);
    ASSERT_EQ(images.size(), 12);
    EXPECT_TRUE(images[0].contains(QStringLiteral("\\transformer(")));
    EXPECT_TRUE(images[4].contains(QStringLiteral("\\optoCoupler(")));
    EXPECT_TRUE(Compile(CompileLatex(DialecteLatex::Pst, PreambuleDiagramme(DialecteLatex::Pst), images)));
}

TEST_F(QuadripolesLatex, IecPictureOfAWiredQuadripole)
{
    Diagramme(mIEC, qTransfo, true);
    EXPECT_TRUE(Compile(CompileDiagramme(DialecteLatex::IEC)));
}
