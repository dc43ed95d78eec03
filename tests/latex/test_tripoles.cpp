// Every tripole model with its terminals wired, across the options that change the output,
// at angles 0 and 2, compiled with real TeX Live.
#include "carrefour.h"
#include "dipole.h"
#include "lien.h"
#include "latex_fixture.h"
#include "tripole.h"

#include <QRegularExpression>
#include <cmath>
#include <QSet>
#include <functional>

namespace {

using Tripoles = LatexTest;

// What every terminal is joined to.
enum Branchement { Jonctions, Fils, Resistances, Libres };

// Builds one tripole per case of a matrix, with its terminals on junctions, on wires, on resistors
// or free. It renders each case as a CircuiTikZ, pst-circ and IEC picture, checks each picture's
// text, then compiles all pictures of a dialect in one document. Matrice lists the cases, and
// Construit turns a case into the global object list that ImageDiagramme reads. Construit first
// clears the global objects and nodes and sets the global engine, so it must run again before each
// picture. NoeudsNonDeclares holds the pst-circ check, and PiecesAttendues gives the expected
// CircuiTikZ count.
struct Cas {
    QString nom;
    gTripole modele;
    int angle;
    Branchement branchement;
    std::function<void(TTripole &)> options;
};

// Each option set given to ajoute gives two junction cases, at angles 0 and 2. After those, each
// model from AO to tXOR gets wired and resistor cases at both angles, plus one unwired case at
// angle 0.
std::vector<Cas> Matrice()
{
    std::vector<Cas> cas;
    auto ajoute = [&](const QString &nom, gTripole m, std::function<void(TTripole &)> options) {
        for (int angle : {0, 2})
            cas.push_back({QStringLiteral("%1 angle %2").arg(nom).arg(angle), m, angle, Jonctions, options});
    };
    for (bool inversion : {false, true})
        for (bool alim : {false, true})
            ajoute(QStringLiteral("op-amp inversion %1 power %2").arg(inversion).arg(alim), AO, [=](TTripole &t) {
                t.inversion = inversion;
                t.alimentation = alim;
                // ideal and french follow inversion and alim, so the four runs see both values of
                // all four flags without adding cases.
                t.ideal = inversion;
                t.french = alim;
                t.Fnom = inversion ? QStringLiteral("R_{1}") : QStringLiteral("A_1");
            });
    for (gTripole m : {tnpn, tpnp})
        for (int k = tBipolaire; k <= tPhoto; ++k)
            for (bool inversion : {false, true})
                ajoute(QStringLiteral("transistor %1 kind %2 inversion %3").arg(m).arg(k).arg(inversion), m,
                       [=](TTripole &t) {
                           t.ModeleTransistor = gTransistor(k);
                           t.inversion = inversion;
                           // This flips with inversion, so each transistor kind meets both diode
                           // states: for an even k, inversion false gives a diode and inversion
                           // true gives none.
                           t.withDiode = inversion != (k % 2 == 0);
                       });
    for (bool zigzag : {false, true})
        ajoute(QStringLiteral("potentiometer zigzag %1").arg(zigzag), tpotar, [=](TTripole &t) {
            t.zigzag = zigzag;
            t.Fnom = QStringLiteral("P");
        });
    for (int dg = aDroite; dg <= aCentre; ++dg)
        ajoute(QStringLiteral("switch blade %1").arg(dg), tSwitch, [=](TTripole &t) {
            t.DroiteGauche = gDroiteGauche(dg);
            t.Fnom = QStringLiteral("K");
        });
    for (gTripole m : {tMixer, tCirculator})
        for (bool haut : {false, true})
            ajoute(QStringLiteral("model %1 output up %2").arg(m).arg(haut), m, [=](TTripole &t) {
                t.SortieEnHaut = haut;
                // The label is empty when the output is down, so unnamed mixers and circulators
                // are covered too.
                t.Fnom = haut ? QStringLiteral("X") : QString();
            });
    // A gate's label also names its pins.
    const char *const etiquettes[] = {"", "G", "G_1", "2", "\\Omega"};
    // etiquettes[m - tAND] takes one label per gate, in order from tAND to tXOR, starting with the
    // empty label.
    for (int m = tAND; m <= tXOR; ++m)
        ajoute(QStringLiteral("gate %1").arg(m), gTripole(m),
               [=](TTripole &t) { t.Fnom = QString::fromUtf8(etiquettes[m - tAND]); });
    // The loop runs over the integer values from AO to tXOR, so every model in that range gets the
    // wiring cases.
    for (int m = AO; m <= tXOR; ++m) {
        for (int angle : {0, 2}) {
            // A wire from every terminal to a junction further out.
            cas.push_back({QStringLiteral("model %1 wired angle %2").arg(m).arg(angle), gTripole(m), angle, Fils,
                           [](TTripole &) {}});
            // A resistor on every terminal: its path goes on into the tripole's pieces.
            cas.push_back({QStringLiteral("model %1 on resistors angle %2").arg(m).arg(angle), gTripole(m), angle,
                           Resistances, [](TTripole &) {}});
        }
        // Free terminals: the tripole makes their nodes itself.
        cas.push_back({QStringLiteral("model %1 unwired").arg(m), gTripole(m), 0, Libres, [](TTripole &) {}});
    }
    return cas;
}

TTripole *Construit(const Cas &c, Tmoteur dialecte)
{
    EffaceObjets();
    moteur = dialecte; // gates take their size from it
    InitNoeuds();
    TTripole *t = TTripole::CreateSimple();
    t->Modele = c.modele;
    t->FPointF = TPointF(200, 200);
    t->Fangle = c.angle;
    // Options are applied before any getBorne call, because terminal positions depend on the
    // model, the angle and these options.
    c.options(*t);
    if (c.branchement == Resistances)
        for (int i = 1; i <= 3; ++i) {
            // The resistor's second terminal on the tripole's terminal, the resistor before it.
            TDipole *r = TDipole::CreateSimple();
            r->Fnom = QStringLiteral("R%1").arg(i);
            const TPointF d = r->getBorne(2);
            const TPointF b = t->getBorne(i);
            // d is the resistor's terminal 2 as created and b is the tripole's terminal i. Setting
            // the point to b − d moves the resistor by that difference, which is meant to bring
            // terminal 2 onto b.
            r->FPointF = TPointF(b.x - d.x, b.y - d.y);
            ListeObjets->Add(r);
        }
    ListeObjets->Add(t);
    if (c.branchement == Jonctions)
        for (int i = 1; i <= 3; ++i) {
            auto *n = new TCarrefour;
            n->FPointF = t->getBorne(i);
            ListeObjets->Add(n);
        }
    if (c.branchement == Fils) {
        // Gates are measured from the middle of their box, other tripoles from their point; each
        // junction then goes 60 units outward along centre→terminal.
        const TPointF centre = t->EstPorteLogique() ? t->PointRel(LargeurPorte / 2, -HauteurPorte / 2) : t->Point();
        TCarrefour *n[3];
        for (int i = 1; i <= 3; ++i) {
            const TPointF b = t->getBorne(i);
            const float dx = b.x - centre.x, dy = b.y - centre.y, d = std::hypot(dx, dy);
            n[i - 1] = new TCarrefour;
            // Worked example: a centre at (200,200) and a terminal at (200,260) give dx=0, dy=60,
            // d=60, so the junction lands at (200,320). It is snapped to a grid of 10.
            n[i - 1]->FPointF = TPointF(ArrondiGrille(b.x + 60 * dx / d, 10), ArrondiGrille(b.y + 60 * dy / d, 10));
            ListeObjets->Add(n[i - 1]);
        }
        // Each link runs from tripole terminal i to terminal 1 of its own junction.
        for (int i = 1; i <= 3; ++i) {
            auto *l = new Tlien;
            l->Debut = t, l->BorneDebut = i, l->Fin = n[i - 1], l->BorneFin = 1;
            ListeObjets->Add(l);
        }
    }
    return t;
}

// CircuiTikZ quietly takes the centre of a node for an anchor it does not have: make that
// an error, so that a path ending on no pin fails the check.
const QString GardeAncres = QStringLiteral(
    "\\makeatletter\n"
    "\\let\\voltaReancre\\pgf@sh@reanchor\n"
    "\\def\\pgf@sh@reanchor#1#2{%\n"
    "  \\pgfutil@ifundefined{pgf@anchor@#1@#2}{\\pgfutil@ifundefined{pgf@anchor@generic@#2}"
    "{\\voltaAngle{#1}{#2}#2\\relax}{}}{}%\n"
    "  \\voltaReancre{#1}{#2}}\n"
    "\\def\\voltaAngle#1#2#3#4\\relax{\\ifcat a\\noexpand#3\\PackageError{voltadraw}{No anchor '#2' on shape "
    "'#1'}{}\\fi}\n"
    "\\makeatother");

// pst-circ quietly draws nothing towards a node that was never declared: every node a
// line refers to must have been declared on an earlier line.
QStringList NoeudsNonDeclares(const QString &image)
{
    // Group 1 is the braced name after \pnode or \pnodes; group 2 is a single letter A to C in
    // "){X}".
    static const QRegularExpression declaration(QStringLiteral("\\\\pnodes?[^{]*\\{([^}]*)\\}|\\)\\{([A-C])\\}"));
    // \pnodes declares each of its names: (x,y){A}(x,y){B}…
    static const QRegularExpression liste(QStringLiteral("\\\\pnodes((?:\\([^)]*\\)\\{[^}]*\\})+)"));
    static const QRegularExpression nomDeListe(QStringLiteral("\\{([^}]*)\\}"));
    static const QRegularExpression porte(QStringLiteral("\\\\logic\\[[^\\]]*\\]\\([^)]*\\)\\{([^}]*)\\}"));
    // Parentheses holding a comma, such as "(10,20)", are coordinates and are skipped, while "(A)"
    // gives the name A.
    static const QRegularExpression nomEntreParentheses(QStringLiteral("\\(([^(),]+)\\)"));
    QSet<QString> declares;
    QStringList manquants;
    for (const QString &ligne : image.split(QLatin1Char('\n'))) {
        // Lines that start with "\pnode " only declare, and lines that start with '%' are TeX
        // comments, so neither is checked for references.
        const bool reference = !ligne.startsWith(QLatin1String("\\pnode ")) && !ligne.startsWith(QLatin1Char('%'));
        // References are checked before this line's declarations are added, so a name counts only
        // if an earlier line declared it.
        for (auto it = nomEntreParentheses.globalMatch(ligne); reference && it.hasNext();) {
            const QString nom = it.next().captured(1);
            // A \pnodes line may use a name that it declares itself, as in "(0,0){A}".
            const bool declareIci = ligne.contains(QStringLiteral("){") + nom + QLatin1Char('}')); // \pnodes
            if (!declares.contains(nom) && !declareIci)
                manquants << nom + QStringLiteral(" in ") + ligne;
        }
        for (auto it = declaration.globalMatch(ligne); it.hasNext();) {
            const auto m = it.next();
            declares.insert(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
        }
        for (auto it = liste.globalMatch(ligne); it.hasNext();)
            for (auto n = nomDeListe.globalMatch(it.next().captured(1)); n.hasNext();)
                declares.insert(n.next().captured(1));
        // A \logic gate named p provides the nodes p1, p2 and pQ; for example, {G} declares G1, G2
        // and GQ.
        for (auto it = porte.globalMatch(ligne); it.hasNext();) {
            const QString p = it.next().captured(1);
            for (const char *s : {"1", "2", "Q"})
                declares.insert(p + QLatin1String(s));
        }
    }
    return manquants;
}

// Terminals that must each get one path piece in the CircuiTikZ picture.
int PiecesAttendues(const TTripole &t)
{
    if (t.Modele == tpotar)
        return 1; // the resistor's own line joins the two ends
    if ((t.Modele == tnpn || t.Modele == tpnp) && t.ModeleTransistor == tPhoto)
        return 2; // a phototransistor's base stays open
    return 3;
}

} // namespace

TEST_F(Tripoles, Circuitikz)
{
    QStringList images;
    for (const Cas &c : Matrice()) {
        TTripole *t = Construit(c, mTikz);
        const QString image = ImageDiagramme(DialecteLatex::Tikz);
        // Counts the path pieces that end on an anchor of this tripole, each written as "--",
        // "-|", "|-" or "||" followed by " (Name.", as in "-- (T1.B)".
        EXPECT_EQ(image.count(QRegularExpression(QStringLiteral("[-|][-|] \\(") + t->FnomObjet + QStringLiteral("\\."))),
                  PiecesAttendues(*t))
            << c.nom.toStdString() << "\n" << image.toStdString();
        EXPECT_FALSE(t->Atracer());
        images << image;
    }
    // All pictures go into one document. GardeAncres is appended to the preamble so that a path to
    // a missing anchor stops compilation.
    EXPECT_TRUE(Compile(CompileLatex(DialecteLatex::Tikz,
                                     PreambuleDiagramme(DialecteLatex::Tikz) + QLatin1Char('\n') + GardeAncres,
                                     images)));
}

TEST_F(Tripoles, Pst)
{
    QStringList images;
    for (const Cas &c : Matrice()) {
        Construit(c, mPst);
        const QString image = ImageDiagramme(DialecteLatex::Pst);
        // An empty list means every node this picture refers to was declared on an earlier line.
        EXPECT_EQ(NoeudsNonDeclares(image), QStringList()) << c.nom.toStdString() << "\n" << image.toStdString();
        images << image;
    }
    EXPECT_TRUE(Compile(CompileLatex(DialecteLatex::Pst, PreambuleDiagramme(DialecteLatex::Pst), images)));
}

TEST_F(Tripoles, NothingInTheIecPicture)
{
    for (const Cas &c : Matrice()) {
        // Only the junction cases at angle 0 are built here, one per option set.
        if (c.angle != 0 || c.branchement != Jonctions)
            continue;
        Construit(c, mIEC);
        // Every tripole is expected to add nothing, leaving only the empty circuit ee IEC
        // environment.
        EXPECT_EQ(ImageDiagramme(DialecteLatex::IEC), "\\begin{tikzpicture}[circuit ee IEC]\n\\end{tikzpicture}")
            << c.nom.toStdString();
    }
    // Compiles only the diagram left by the last case built.
    EXPECT_TRUE(Compile(CompileDiagramme(DialecteLatex::IEC)));
}
