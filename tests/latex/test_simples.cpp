// Grounds, junctions, free texts and frames in the three dialects, compiled with real TeX Live.
#include "carrefour.h"
#include "frame.h"
#include "latex_fixture.h"
#include "monopole.h"
#include "textelibre.h"

#include <functional>

namespace {

using Simples = LatexTest;

// A junction with a ground hanging from it: the dipole-free path of every picture.
TMonopole *Chemin(TPointF p, gMasse style = mTerre, bool point = true, int angle = 0)
{
    // The junction goes in before the ground, both at p. The ground is returned so a caller can
    // change it further, as the antenna picture sets its Modele.
    auto *n = new TCarrefour;
    n->FPointF = p;
    ListeObjets->Add(n);
    auto *m = new TMonopole;
    m->FPointF = p;
    m->ModeleM = style;
    m->connectingDot = point;
    m->Fangle = angle;
    ListeObjets->Add(m);
    return m;
}

// nom labels failure messages. construit fills ListeObjets after it has been emptied. Each list
// holds lines that must appear whole and exact in that dialect's output; an empty list checks
// nothing, but the picture is still compiled.
struct Image {
    QString nom;
    std::function<void()> construit;
    QStringList pst, tikz, iec; // lines each picture must hold
};

// Fangle counts eighths of a turn, so angle 2 adds {90}, and angle 0 writes no rotation argument.
// A chassis takes the mTrait style and adds five hatch strokes at N0. Example: mChassis, dot off,
// angle 2 gives the mTrait style, ,connectingdot=false, {90}(N0), then a \rput{90} of the strokes.
QString Pst(gMasse style, bool point, int angle)
{
    QString l = QStringLiteral("\\newground[groundstyle=") + TypeMassePst[style == mChassis ? mTrait : style];
    if (!point)
        l += QStringLiteral(",connectingdot=false");
    l += QLatin1Char(']');
    if (angle != 0)
        l += QLatin1Char('{') + QString::number(angle * 45) + QLatin1Char('}');
    l += QStringLiteral("(N0)");
    if (style == mChassis)
        l += QStringLiteral("\\rput") + (angle ? QStringLiteral("{90}") : QString()) +
             QStringLiteral("(N0){\\multips(-0.5,-0.5)(0.25,0){5}{\\psline(0.25,-0.25)}}");
    return l;
}

std::vector<Image> Images()
{
    const TPointF p(120, 120); // the origin lands on it: the node is (0,0)
    // 4 styles × 2 dot settings × 2 angles give 16 ground pictures; the antenna, junctions, texts
    // and frame bring the total to 20. The IEC ground hangs 0.5 from its point at angle·45−90
    // degrees: −90 at angle 0, 0 at angle 2.
    std::vector<Image> images;
    for (gMasse style : {mTerre, mTrait, mTriangle, mChassis})
        for (bool point : {true, false})
            for (int angle : {0, 2})
                images.push_back({QStringLiteral("ground %1 dot %2 angle %3").arg(style).arg(point).arg(angle),
                                  [=] { Chemin(p, style, point, angle); },
                                  {QStringLiteral("\\pnode (0,0) {N0}"), Pst(style, point, angle)},
                                  {QStringLiteral("\\draw  (0,0) node [") + NomMasseTikz[style] +
                                   QStringLiteral(",rotate=") + QString::number(angle * 45) +
                                   QStringLiteral("]{} ;")},
                                  // The other styles are plain lines (compiled here, their strokes in the kernel tests).
                                  style != mTerre ? QStringList()
                                                  : QStringList(QStringLiteral("\\draw  (0,0) -- ++(%1:0.5) node "
                                                                               "[ground,rotate=%1,anchor=input]{} ;")
                                                                    .arg(angle * 45 - 90))});
    // The antenna is expected, in all three dialects, as the earth ground with its dot at angle 0.
    images.push_back({"antenna",
                      [=] { Chemin(p)->Modele = mAntenne; },
                      {Pst(mTerre, true, 0)},
                      {QStringLiteral("\\draw  (0,0) node [ground,rotate=0]{} ;")},
                      {QStringLiteral("\\draw  (0,0) -- ++(-90:0.5) node [ground,rotate=-90,anchor=input]{} ;")}});
    // With the origin at x 120 and 40 pixels per cm, canvas x 200 and 280 land at 2 and 4 cm. The
    // disconnected junction is expected as an open circle. Its angle 7 label goes below right and
    // the angle 2 label goes above. '=' is written as {=} inside the math.
    images.push_back({"junctions",
                      [=] {
                          auto *a = new TCarrefour;
                          a->FPointF = p;
                          a->Fnom = QStringLiteral("A");
                          a->Fangle = 2;
                          ListeObjets->Add(a);
                          Chemin(p);
                          auto *b = new TCarrefour;
                          b->FPointF = TPointF(200, 120);
                          b->Fnom = QStringLiteral("V=1");
                          b->Fconnected = false;
                          b->Fangle = 7;
                          ListeObjets->Add(b);
                          Chemin(TPointF(280, 120)); // an unnamed junction
                      },
                      {QStringLiteral("\\uput[u](N0){$A$}"), QStringLiteral("\\pscircle*(N0){2\\pslinewidth}"),
                       QStringLiteral("\\uput[dr](N2){$V{=}1$}"),
                       QStringLiteral("\\pscircle[fillstyle=solid,fillcolor=white](N2){0.07}"),
                       QStringLiteral("\\newground[groundstyle=ads](N3)")},
                      {QStringLiteral("\\draw (0,0) node[above]{$A$} ;"),
                       QStringLiteral("\\draw (2,0) node[below right]{$V{=}1$} ;"),
                       QStringLiteral("\\draw (2,0) node[ocirc]{} ;"),
                       QStringLiteral("\\draw  (0,0) node [ground,rotate=0]{} ;"),
                       QStringLiteral("\\draw  (4,0) node [ground,rotate=0]{} ;")},
                      {}});
    // Chemin adds exactly two objects, so the texts sit at indices 2 and 3. Their y of 100 and 60
    // give (120−100)/40 = 0.5 and (120−60)/40 = 1.5 cm.
    images.push_back({"texts",
                      [=] {
                          Chemin(p);
                          ListeObjets->Add(new TTexte(QStringLiteral("x_1")));
                          (*ListeObjets)[2]->FPointF = TPointF(200, 100);
                          ListeObjets->Add(new TTexte(QStringLiteral("R=10")));
                          (*ListeObjets)[3]->FPointF = TPointF(200, 60);
                      },
                      {QStringLiteral("\\rput(T0){$x_1$}"), QStringLiteral("\\rput(T1){$R{=}10$}")},
                      {QStringLiteral("\\draw  (2,0.5)  node[]{$x_1$};"),
                       QStringLiteral("\\draw  (2,1.5)  node[]{$R{=}10$};")},
                      {}});
    // With the origin at (0,120), Debut (100,100) gives (2.5, 0.5) and Fin (260,180) gives (6.5,
    // −1.5).
    images.push_back({"frame",
                      [=] {
                          Chemin(p);
                          auto *f = new TFrame;
                          f->Debut = TPointF(100, 100);
                          f->Fin = TPointF(260, 180);
                          ListeObjets->Add(f);
                      },
                      // The frame's position (0,0) counts for the origin: (0,120).
                      {QStringLiteral("\\psframe[linestyle=dashed](2.5,0.5)(6.5,-1.5)")},
                      {QStringLiteral("\\draw[dashed] (2.5,0.5) rectangle (6.5,-1.5);")},
                      {}});
    return images;
}

// The member pointer picks which expected list applies. Each picture is built on an emptied list,
// so no objects carry over between pictures. All pictures go into one document for a single TeX
// run.
void CompileTout(Simples &, DialecteLatex d, QStringList Image::*attendus)
{
    QStringList textes;
    for (const Image &i : Images()) {
        EffaceObjets();
        i.construit();
        const QString texte = ImageDiagramme(d);
        // Splitting on newlines makes each expected entry match a whole line, spacing included,
        // such as the two spaces after \draw.
        const QStringList lignes = texte.split(QLatin1Char('\n'));
        for (const QString &l : i.*attendus)
            EXPECT_TRUE(lignes.contains(l)) << i.nom.toStdString() << ": no line " << l.toStdString() << " in\n"
                                            << texte.toStdString();
        textes << texte;
    }
    EXPECT_TRUE(Compile(CompileLatex(d, PreambuleDiagramme(d), textes)));
}

} // namespace

TEST_F(Simples, Pst) { CompileTout(*this, DialecteLatex::Pst, &Image::pst); }

TEST_F(Simples, Circuitikz) { CompileTout(*this, DialecteLatex::Tikz, &Image::tikz); }

// Only the earth-style ground pictures carry IEC lines; the other pictures are only checked to
// compile.
TEST_F(Simples, IEC)
{
    CompileTout(*this, DialecteLatex::IEC, &Image::iec);
    // Junctions, texts and frames give nothing to the IEC picture.
    EffaceObjets();
    auto *j = new TCarrefour;
    j->FPointF = TPointF(120, 120);
    ListeObjets->Add(j);
    ListeObjets->Add(new TTexte(QStringLiteral("t")));
    auto *f = new TFrame;
    // Only Fin is set, and the frame must still add nothing.
    f->Fin = TPointF(40, 40);
    ListeObjets->Add(f);
    // The exact string allows nothing between the opening and closing lines.
    EXPECT_EQ(ImageDiagramme(DialecteLatex::IEC), "\\begin{tikzpicture}[circuit ee IEC]\n\\end{tikzpicture}");
}
