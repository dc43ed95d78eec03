// Wires and voltage arrows inside whole pictures, through the kernel's writers.
#include "ecrivains.h"
#include "lien.h"
#include "lien_bouts.h"
#include "tension.h"

namespace {
// A junction-like end: one terminal that makes its own node, named like a junction's.
class TPoint : public TBout {
public:
    explicit TPoint(TPointF p) : TBout(p, {{p, oNone}}, QStringLiteral("N")) {}
    void ChercheNoeuds() override
    {
        FIndexNoeud[1] = AjouteNoeud(FPointF, QStringLiteral("N") + QString::number(Compteurs[Un_Carrefour]));
        ++Compteurs[Un_Carrefour];
    }
};

using LienImages = NoyauTest;
} // namespace

TEST_F(LienImages, FilEtFlecheEntreDeuxPoints)
{
    auto *J0 = ajoute(new TPoint({40, 40}));
    auto *J1 = ajoute(new TPoint({120, 80}));
    auto *L = ajoute(new Tlien);
    L->Debut = J0, L->BorneDebut = 1, L->Fin = J1, L->BorneFin = 1;
    auto *V = ajoute(new TTension);
    V->Debut = J0, V->BorneDebut = 1, V->Fin = J1, V->BorneFin = 1;

    const QStringList pst = ImagePst();
    // The corner is named after the start ("N1"), which a junction's node already holds.
    const QStringList attendu = {"\\pnode (1,1) {N0}",  "\\pnode (3,0) {N1}",
                                 "\\pnode (1,0) {N1x1}", "\\wire(N0)(N1x1)",
                                 "\\wire(N1x1)(N1)",    "\\tension[labeloffset=0.0](N0)(N1){$V$}"};
    const int debut = pst.indexOf(QStringLiteral("%\\psset{intensitywidth=3\\pslinewidth}")) + 1;
    ASSERT_GT(debut, 0);
    EXPECT_EQ(pst.mid(debut, attendu.size()), attendu);
    EXPECT_EQ(pst.at(debut + attendu.size()), QStringLiteral("\\end{pspicture}"));

    // The arrow declares its nodes first; the wire's path then names them.
    QString presse = TextePressePapiers(ImageCircuitikz());
    EXPECT_EQ(presse, QStringLiteral("\\begin{tikzpicture}\n"
                                     "\\coordinate (N0) at  (1,1) ;\\coordinate (N1) at  (3,0) ;"
                                     "\\draw (N0) -- (N1) node[currarrow,sloped,allow upside down,pos=1,anchor=tip]{} "
                                     "node at (2,0.5) {$V$} ;\n"
                                     "\\draw  (N0) -- (1,0) -- (N1)  ;\n"
                                     "\\end{tikzpicture}"));
    // The wire, then the arrow straight between the same points, as on the screen.
    presse = TextePressePapiers(ImageIEC());
    EXPECT_EQ(presse, QStringLiteral("\\begin{tikzpicture}[circuit ee IEC]\n"
                                     "\\draw  (1,1) -- (1,0) -- (3,0)  ;\n"
                                     "\\draw [-latex] (1,1) -- (3,0) node at (2,0.5) {$V$}  ;\n"
                                     "\\end{tikzpicture}"));
}
