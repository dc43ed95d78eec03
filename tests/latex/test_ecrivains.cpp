// The preambles and the frames of the three pictures, compiled with real TeX Live.
#include "ecrivains.h"
#include "formatlatex.h"
#include "latex_fixture.h"

namespace {

// A stand-in two-terminal element that writes one simple valid line in each dialect.
class TEssaiLatex : public TObjetTest {
public:
    // porte is what EstPorteLogique answers, so the second element of StandInElementsCompile
    // reports itself as a logic gate while the first does not.
    explicit TEssaiLatex(bool porte = false) : porte_(porte) {}
    bool EstPorteLogique() const override { return porte_; }
    // Sets FaTracer and registers terminals 1 and 2 as nodes named A and B; EcritLatex,
    // TexteCircuitikz and TexteIEC read those nodes back through getNoeud, so the node search has
    // to have run before any of them writes.
    void ChercheNoeuds() override
    {
        FaTracer = true;
        FIndexNoeud[1] = AjouteNoeud(getBorne(1), QStringLiteral("A"));
        FIndexNoeud[2] = AjouteNoeud(getBorne(2), QStringLiteral("B"));
    }
    // Writes one pst-circ resistor between the names of the two nodes, for example
    // \resistor(A)(B){$R$} when they keep the names given above.
    void EcritLatex() override
    {
        LignesLatex.append(QStringLiteral("\\resistor(") + getNoeud(1)->Fnom + QStringLiteral(")(") +
                           getNoeud(2)->Fnom + QStringLiteral("){$R$}"));
    }
    // Sets FaTracer and places a plain node T at the element's position, so the picture is valid
    // with no wire at all.
    QString DessineCircuitikz() override
    {
        FaTracer = true;
        return QStringLiteral("\\node at ") + PointLatex(FPointF) + QStringLiteral(" {T};");
    }
    // Clears FaTracer, and through LigneSupplementaire also emits a node M at terminal 2, so an
    // extra line beside the resistor path is compiled as well.
    QString TexteCircuitikz(int) override
    {
        FaTracer = false;
        LigneSupplementaire = QStringLiteral("\\node at ") + PointLatex(getBorne(2)) + QStringLiteral(" {M};");
        return PointLatex(getNoeud(1)->FPointF) + QStringLiteral(" to[R] ") + PointLatex(getNoeud(2)->FPointF);
    }
    // Writes the same two-node line as TexteCircuitikz, but with the IEC resistor key and no extra
    // line.
    QString TexteIEC(int) override
    {
        FaTracer = false;
        return PointLatex(getNoeud(1)->FPointF) + QStringLiteral(" to [resistor] ") +
               PointLatex(getNoeud(2)->FPointF);
    }

private:
    bool porte_;
};

// Each TEST_P below runs once per dialect given in the instantiation.
class EcrivainsLatex : public LatexTest, public ::testing::WithParamInterface<DialecteLatex> {};

} // namespace

// No element is added, so only the preamble and the empty picture frame reach TeX.
TEST_P(EcrivainsLatex, EmptyPictureCompilesWithItsPreamble)
{
    EXPECT_TRUE(Compile(CompileDiagramme(GetParam())));
}

TEST_P(EcrivainsLatex, StandInElementsCompile)
{
    ajoute(new TEssaiLatex)->FPointF = TPointF(100, 200);
    auto *b = ajoute(new TEssaiLatex(true));
    b->FPointF = TPointF(180, 200);
    b->Fangle = 2;
    EXPECT_TRUE(Compile(CompileDiagramme(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Dialectes, EcrivainsLatex,
                         ::testing::Values(DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC),
                         [](const ::testing::TestParamInfo<DialecteLatex> &i) {
                             // Gives the test names the suffixes Pst, Tikz and IEC; any other
                             // value is named IEC.
                             switch (i.param) {
                             case DialecteLatex::Pst: return std::string("Pst");
                             case DialecteLatex::Tikz: return std::string("Tikz");
                             default: return std::string("IEC");
                             }
                         });

TEST_F(LatexTest, CircuitikzPreambleWithoutStraightVoltagesCompiles)
{
    // With straight false the other CircuiTikZ preamble is written.
    straight = false;
    EXPECT_TRUE(Compile(CompileDiagramme(DialecteLatex::Tikz)));
}

// The harness itself: a broken picture among good ones is named, with TeX's error.
TEST_F(LatexTest, HarnessNamesTheFaultyPictureAndShowsTheError)
{
    const QString preambule = PreambuleDiagramme(DialecteLatex::Tikz);
    const QString bonne = ImageDiagramme(DialecteLatex::Tikz);
    const QString mauvaise = QStringLiteral("\\begin{tikzpicture}\n\\draw (0,0) to[NoSuchBipole] (1,0) ;\n"
                                            "\\end{tikzpicture}");
    // The bad picture is second of three, so after the whole document fails the harness must
    // compile each picture alone and blame only picture 2. The '!' checked below is the mark that
    // starts TeX's error lines.
    const ResultatLatex r = CompileLatex(DialecteLatex::Tikz, preambule, {bonne, mauvaise, bonne});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.journal.contains(QStringLiteral("picture 2 of 3"))) << r.journal.toStdString();
    EXPECT_FALSE(r.journal.contains(QStringLiteral("picture 1 of 3"))) << r.journal.toStdString();
    EXPECT_TRUE(r.journal.contains(QStringLiteral("NoSuchBipole"))) << r.journal.toStdString();
    EXPECT_TRUE(r.journal.contains(QLatin1Char('!'))) << r.journal.toStdString();
}

TEST_F(LatexTest, HarnessReportsPostScriptErrorsOfPstPictures)
{
    const QString preambule = PreambuleDiagramme(DialecteLatex::Pst);
    // An undefined control sequence fails in latex; a PostScript fault only in Ghostscript.
    ResultatLatex r = CompileLatex(DialecteLatex::Pst, preambule,
                                   {QStringLiteral("\\begin{pspicture}\n\\nosuchmacro\n\\end{pspicture}")});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.journal.contains(QStringLiteral("Undefined control sequence"))) << r.journal.toStdString();
    // The special divides by zero in PostScript, which latex passes through and Ghostscript
    // reports as undefinedresult.
    r = CompileLatex(DialecteLatex::Pst, preambule,
                     {QStringLiteral("\\begin{pspicture}\n\\special{\" 1 0 div}\n\\end{pspicture}")});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.journal.contains(QStringLiteral("undefinedresult"))) << r.journal.toStdString();
}

TEST_F(LatexTest, WriterFailureIsReportedNotCompiled)
{
    // Only TexteCircuitikz is overridden, so the rest of the element keeps TObjetTest's behaviour.
    // The journal must name TObjetTest, which shows the failure was reported by the writer rather
    // than by TeX.
    class TSansFin : public TObjetTest {
        QString TexteCircuitikz(int) override { return QStringLiteral("(0,0) -- (1,0)"); }
    };
    ajoute(new TSansFin);
    const ResultatLatex r = CompileDiagramme(DialecteLatex::Tikz);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.journal.contains(QStringLiteral("TObjetTest"))) << r.journal.toStdString();
}
