// Turned elements in CircuiTikZ, measured by TeX: every wire that reaches a pin of the element
// must pass through the terminal where the screen has it, each pin must lie at its own
// terminal, and a turned element must be the unturned one turned about its position.
#include "carrefour.h"
#include "dipole.h"
#include "latex_fixture.h"
#include "lien.h"
#include "quadripole.h"
#include "tripole.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

using Tournes = LatexTest;

// TeX points per centimetre: 72.27 pt to the inch over 2.54 cm, about 28.45. \pgfgetlastxy reports
// lengths in points, so measures are divided by this.
constexpr double PtParCm = 72.27 / 2.54;

struct Pt {
    double x = 0, y = 0;
};
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
double Norme(Pt a) { return std::hypot(a.x, a.y); }

// A point of the canvas in the picture's centimetres.
Pt EnCm(TPointF p) { return {(p.x - OrigineLatex.x) / 40.0, (OrigineLatex.y - p.y) / 40.0}; }

// Distance from p to the segment ab.
double DistanceSegment(Pt p, Pt a, Pt b)
{
    // t is where p's projection falls along ab, clamped to [0,1] so the nearest point stays on the
    // segment. Example: a=(0,0), b=(2,0), p=(3,1) gives t=1.5, clamped to 1, foot (2,0), distance
    // √2. A zero-length segment measures to a.
    const Pt ab = b - a, ap = p - a;
    const double l2 = ab.x * ab.x + ab.y * ab.y;
    const double t = l2 == 0 ? 0 : std::clamp((ap.x * ab.x + ap.y * ab.y) / l2, 0.0, 1.0);
    return Norme(p - Pt{a.x + t * ab.x, a.y + t * ab.y});
}

// One piece of a path: its coordinates as written and the operator before each (empty for a move).
struct SousChemin {
    QStringList coords;
    QStringList ops;
};

// The sub-paths of a "\draw ... ;" line made of coordinates and the operators --, -| and |-.
QList<SousChemin> SousChemins(const QString &ligne)
{
    QList<SousChemin> r;
    QString op;
    // Parsing starts just past \draw; callers pass only lines that begin with it.
    int i = ligne.indexOf(QLatin1String("\\draw")) + 5;
    while (i < ligne.size()) {
        const QChar c = ligne[i];
        if (c == QLatin1Char('(')) {
            // Parentheses are matched by depth, so a coordinate holding nested ones stays whole.
            // An unclosed one runs to the end of the line and ends the scan.
            int prof = 0, j = i;
            for (; j < ligne.size(); ++j) {
                if (ligne[j] == QLatin1Char('('))
                    ++prof;
                else if (ligne[j] == QLatin1Char(')') && --prof == 0)
                    break;
            }
            const QString coord = ligne.mid(i, j - i + 1);
            // A coordinate with no operator before it is a move and opens a new sub-path. Example:
            // \draw (A) -- (B) (C) |- (D); gives {(A),(B)} with ops {"",--} and {(C),(D)} with ops
            // {"",|-}.
            if (op.isEmpty() || r.isEmpty())
                r.append(SousChemin());
            r.last().coords << coord;
            r.last().ops << op;
            // Each operator is used once, so a later coordinate with no operator of its own starts
            // afresh.
            op.clear();
            i = j + 1;
        } else if (ligne.mid(i, 2) == QLatin1String("--") || ligne.mid(i, 2) == QLatin1String("-|") ||
                   ligne.mid(i, 2) == QLatin1String("|-")) {
            op = ligne.mid(i, 2);
            i += 2;
        } else {
            // Anything else (options, spaces, node text, other operators) is stepped over one
            // character at a time.
            ++i;
        }
    }
    return r;
}

// What one picture is checked against: the screen's terminals, the wires' nodes at them, the
// element's position and the name of its CircuiTikZ node.
struct Image {
    QString nom;
    // The index in the variant list. Together with the terminal, it keys the unturned pins that
    // the turned pictures are compared with.
    int variante = 0;
    int angle = 0;
    // The written CircuiTikZ text, before any probes are added.
    QString texte;
    QString nomTikz;
    Pt position;
    QVector<Pt> bornes; // index 0 unused
    // Where each terminal's junction lies, in cm; every piece must start from one of these.
    QVector<Pt> noeuds;
    QList<QPair<int, SousChemin>> pieces; // line number and sub-path through an anchor of the element
};

// Terminal i's node, at the junction 60 pixels out from the element's centre (or, with a
// distance of 0, a junction on the terminal itself).
void Relie(TObjet *e, TPointF centre, float distance = 60)
{
    // Terminals are read after the caller has set the angle, so the junctions follow the turned
    // terminals.
    for (int i = 1; i <= e->Nbornes; ++i) {
        const TPointF b = e->getBorne(i);
        // With distance 0 no wire is made: the junction lies on the terminal itself, so the writer
        // has to join the element to it without a wire.
        if (distance == 0) {
            auto *n = new TCarrefour;
            n->FPointF = b;
            ListeObjets->Add(n);
            continue;
        }
        // Each junction is pushed out along the ray from centre through the terminal and rounded
        // to the 10-pixel grid. Example: centre (200,200) and terminal (160,200) give dx −40, d 40
        // and a junction at (100,200).
        const float dx = b.x - centre.x, dy = b.y - centre.y, d = std::hypot(dx, dy);
        auto *n = new TCarrefour;
        n->FPointF = TPointF(ArrondiGrille(b.x + distance * dx / d, 10), ArrondiGrille(b.y + distance * dy / d, 10));
        ListeObjets->Add(n);
        auto *l = new Tlien;
        // Each wire runs from the element's terminal i to the junction's only terminal.
        l->Debut = e, l->BorneDebut = i, l->Fin = n, l->BorneFin = 1;
        ListeObjets->Add(l);
    }
}

struct Variante {
    QString nom;
    std::function<TObjet *()> cree; // the element at (200, 200), unturned
    // The point the wires radiate from; it need not be the element's position.
    std::function<TPointF(TObjet *)> centre;
};

Variante Tripole(const QString &nom, gTripole m, std::function<void(TTripole &)> options = {})
{
    return {nom,
            [=]() {
                TTripole *t = TTripole::CreateSimple();
                t->Modele = m;
                // The name is set before the options so that an option can clear it, as the
                // unlabelled xor does.
                t->Fnom = QStringLiteral("X");
                if (options)
                    options(*t);
                return t;
            },
            [](TObjet *e) {
                auto *t = static_cast<TTripole *>(e);
                // Logic gates radiate from a point half the gate's width and height away from
                // their position, in their own frame. Other tripoles radiate from Point().
                return t->EstPorteLogique() ? t->PointRel(LargeurPorte / 2, -HauteurPorte / 2) : t->Point();
            }};
}

Image Photographie(const Variante &v, int variante, int angle)
{
    // Each picture starts from an empty list, with the dialect set and the nodes initialised
    // before anything is built.
    EffaceObjets();
    moteur = mTikz;
    InitNoeuds();
    TObjet *e = v.cree();
    e->FPointF = TPointF(200, 200);
    e->Fangle = angle;
    ListeObjets->Add(e);
    // Wires are added after the angle is set, so the junctions sit beyond the turned terminals.
    Relie(e, v.centre(e));
    Image im;
    im.nom = QStringLiteral("%1 angle %2").arg(v.nom).arg(angle);
    im.variante = variante;
    im.angle = angle;
    im.texte = ImageDiagramme(DialecteLatex::Tikz);
    // The node name is read after the picture has been written. It is used to find the "(name."
    // anchors in that text.
    im.nomTikz = e->FnomObjet;
    im.position = EnCm(e->Point());
    im.bornes.resize(e->Nbornes + 1);
    im.noeuds.resize(e->Nbornes + 1);
    for (int i = 1; i <= e->Nbornes; ++i) {
        im.bornes[i] = EnCm(e->getBorne(i));
        im.noeuds[i] = EnCm(e->getNoeud(i)->FPointF);
    }
    const QStringList lignes = im.texte.split(QLatin1Char('\n'));
    const QString ancre = QLatin1Char('(') + im.nomTikz + QLatin1Char('.');
    for (int l = 0; l < lignes.size(); ++l) {
        // Lines holding node[ are not wire paths and are skipped.
        if (!lignes[l].startsWith(QLatin1String("\\draw")) || lignes[l].contains(QLatin1String("node[")))
            continue;
        for (const SousChemin &s : SousChemins(lignes[l]))
            for (const QString &c : s.coords)
                if (c.startsWith(ancre)) {
                    // The break takes a sub-path only once, even when both of its ends name
                    // anchors of the element.
                    im.pieces.append({l, s});
                    break;
                }
    }
    return im;
}

// Asks TeX where every coordinate of the pieces lies: "VOLTA page piece point x y" in the log.
QString AvecSondes(const Image &im, int page)
{
    // Each coordinate of each piece gets a \path to it followed by \pgfgetlastxy. The result is
    // printed as VOLTA page piece coordinate x y, so each log line can be matched back to its
    // coordinate.
    QString sondes;
    for (int p = 0; p < im.pieces.size(); ++p)
        for (int c = 0; c < im.pieces[p].second.coords.size(); ++c)
            sondes += QStringLiteral("\\path %1; \\pgfgetlastxy{\\vx}{\\vy}\\typeout{VOLTA %2 %3 %4 \\vx\\space\\vy}\n")
                          .arg(im.pieces[p].second.coords[c])
                          .arg(page)
                          .arg(p)
                          .arg(c);
    QString t = im.texte;
    // The probes go just before \end{tikzpicture}, inside the picture, so its node names still
    // resolve. A text without that line gets no probes and later fails as unmeasured.
    t.replace(QLatin1String("\\end{tikzpicture}"), sondes + QLatin1String("\\end{tikzpicture}"));
    return t;
}

double EnNombre(QString s)
{
    // \pgfgetlastxy gives lengths such as 56.9pt; the unit is dropped before parsing.
    s.remove(QLatin1String("pt"));
    return s.toDouble();
}

// The drawn polyline of a piece, with the corners that -| and |- put in.
QVector<Pt> Polyligne(const SousChemin &s, const QVector<Pt> &points)
{
    QVector<Pt> r;
    for (int c = 0; c < points.size(); ++c) {
        // -| runs horizontally first, so its corner takes the new x and the old y; |- is the
        // reverse. Example: (0,0) -| (2,1) adds the corner (2,0). ops[0] is the empty move, so the
        // first point gets no corner.
        if (c > 0 && s.ops[c] == QLatin1String("-|"))
            r << Pt{points[c].x, points[c - 1].y};
        else if (c > 0 && s.ops[c] == QLatin1String("|-"))
            r << Pt{points[c - 1].x, points[c].y};
        r << points[c];
    }
    return r;
}

Pt Tourne(Pt p, int angle)
{
    // Rotates by −angle·45°, where angle counts eighths of a turn. Example: angle 2 maps (0,1) to
    // (1,0).
    const double a = -angle * std::acos(-1.0) / 4; // back to the unturned element
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// Measures the pictures of the variants at angles 0 to 7 and checks every piece.
void Verifie(const QList<Variante> &variantes, const QString &preambule)
{
    QList<Image> images;
    // Eight pictures per variant, ordered by variant then angle, so each variant's angle 0 is
    // handled before its turned pictures. Page p is the index in this list.
    for (int v = 0; v < variantes.size(); ++v)
        for (int angle = 0; angle < 8; ++angle)
            images << Photographie(variantes[v], v, angle);
    QStringList textes;
    for (int p = 0; p < images.size(); ++p)
        textes << AvecSondes(images[p], p);
    // All pictures go into one document and one TeX run.
    const ResultatLatex r = CompileLatex(DialecteLatex::Tikz, preambule, textes);
    ASSERT_TRUE(Compile(r));

    std::map<std::tuple<int, int, int>, Pt> mesures;
    // The pattern is anchored to each log line, so only whole probe lines count. Each match is
    // keyed by page, piece and coordinate, and converted from points to cm.
    static const QRegularExpression sonde(QStringLiteral("^VOLTA (\\d+) (\\d+) (\\d+) (\\S+) (\\S+)$"),
                                          QRegularExpression::MultilineOption);
    for (auto it = sonde.globalMatch(r.log); it.hasNext();) {
        const auto m = it.next();
        mesures[{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()}] =
            Pt{EnNombre(m.captured(4)) / PtParCm, EnNombre(m.captured(5)) / PtParCm};
    }

    // Where each terminal's pin lies relative to the element, unturned, by variant.
    std::map<std::pair<int, int>, Pt> broches0;
    for (int p = 0; p < images.size(); ++p) {
        const Image &im = images[p];
        const std::string nom = im.nom.toStdString();
        // Terminals for which a piece was found; every terminal must get at least one.
        QSet<int> servies;
        for (int k = 0; k < im.pieces.size(); ++k) {
            const SousChemin &s = im.pieces[k].second;
            QVector<Pt> points;
            for (int c = 0; c < s.coords.size(); ++c) {
                const auto m = mesures.find({p, k, c});
                // A failed assertion here leaves the whole of Verifie.
                ASSERT_NE(m, mesures.end()) << nom << ": no position for " << s.coords[c].toStdString();
                points << m->second;
            }
            // The pin is the end of the piece that names the element's anchor; the wire comes from
            // the first terminal node met going back from it (the path may go on beyond).
            const bool ancreAuDebut = s.coords.first().startsWith(QLatin1Char('(') + im.nomTikz + QLatin1Char('.'));
            // The trace is turned so that the pin, the end that names the element's anchor, comes
            // last.
            QVector<Pt> trace = Polyligne(s, points);
            if (ancreAuDebut)
                std::reverse(trace.begin(), trace.end());
            const Pt broche = trace.last();
            int j = 0;
            for (int q = trace.size() - 2; q >= 0 && j == 0; --q)
                for (int i = 1; i < im.bornes.size(); ++i)
                    if (Norme(trace[q] - im.noeuds[i]) < 0.01) {
                        j = i;
                        // Dropping the points before that node keeps earlier parts of the path,
                        // which may lead elsewhere, out of the distance check.
                        trace.remove(0, q);
                        break;
                    }
            ASSERT_NE(j, 0) << nom << ": a piece starts at no terminal's node\n" << im.texte.toStdString();
            servies.insert(j);
            // The shape's own lead may hold the terminal: up to 2.5 mm on past its pin.
            for (int q = trace.size() - 1; q > 0; --q) {
                const Pt u = trace[q] - trace[q - 1];
                // The extension follows the last segment longer than 0.05 cm, so a zero-length
                // final step cannot give it a direction.
                if (Norme(u) > 0.05) {
                    trace << Pt{trace.last().x + 0.25 * u.x / Norme(u), trace.last().y + 0.25 * u.y / Norme(u)};
                    break;
                }
            }
            // The terminal must lie within 0.05 cm of some segment of the trace, extension
            // included.
            double d = 1e9;
            for (int q = 0; q + 1 < trace.size(); ++q)
                d = std::min(d, DistanceSegment(im.bornes[j], trace[q], trace[q + 1]));
            EXPECT_LT(d, 0.05) << nom << ": the wire of terminal " << j << " misses the terminal by " << d
                               << " cm\n" << im.texte.toStdString();
            // The pin must lie nearer its own terminal than any other, so the pins of two
            // terminals cannot be swapped.
            for (int i = 1; i < im.bornes.size(); ++i) {
                if (i != j) {
                    EXPECT_LT(Norme(broche - im.bornes[j]), Norme(broche - im.bornes[i]))
                        << nom << ": the pin of terminal " << j << " lies nearer terminal " << i << "\n"
                        << im.texte.toStdString();
                }
            }
            // The pin's place relative to the element, turned back by the element's angle, is
            // stored at angle 0. At every other angle it must match within 0.1 cm. A terminal
            // missing at angle 0 is compared with the origin, since operator[] inserts a zero
            // point.
            const Pt relative = Tourne(broche - im.position, im.angle);
            if (im.angle == 0) {
                broches0[{im.variante, j}] = relative;
                continue;
            }
            EXPECT_LT(Norme(relative - broches0[{im.variante, j}]), 0.1)
                    << nom << ": the pin of terminal " << j << " is not the unturned one turned\n"
                    << im.texte.toStdString();
        }
        // Distinct terminals are counted, so two pieces on one terminal cannot make up for a
        // missing one.
        EXPECT_EQ(servies.size(), im.bornes.size() - 1) << nom << ": not every terminal has its pin\n"
                                                        << im.texte.toStdString();
    }
}

} // namespace

TEST_F(Tournes, TripolesAtEveryAngle)
{
    // Fourteen variants at eight angles each give 112 pictures, compiled together.
    const QList<Variante> variantes = {
        Tripole(QStringLiteral("op-amp"), AO),
        Tripole(QStringLiteral("op-amp inverted, powered"), AO,
                [](TTripole &t) {
                    t.inversion = true;
                    t.alimentation = true;
                }),
        Tripole(QStringLiteral("npn"), tnpn),
        Tripole(QStringLiteral("npn flipped"), tnpn, [](TTripole &t) { t.inversion = true; }),
        Tripole(QStringLiteral("pnp MOS"), tpnp, [](TTripole &t) { t.ModeleTransistor = tMos; }),
        Tripole(QStringLiteral("switch right"), tSwitch),
        Tripole(QStringLiteral("switch left"), tSwitch, [](TTripole &t) { t.DroiteGauche = aGauche; }),
        Tripole(QStringLiteral("switch centre"), tSwitch, [](TTripole &t) { t.DroiteGauche = aCentre; }),
        Tripole(QStringLiteral("mixer"), tMixer),
        Tripole(QStringLiteral("mixer output up"), tMixer, [](TTripole &t) { t.SortieEnHaut = true; }),
        Tripole(QStringLiteral("circulator"), tCirculator),
        Tripole(QStringLiteral("circulator output up"), tCirculator, [](TTripole &t) { t.SortieEnHaut = true; }),
        Tripole(QStringLiteral("and"), tAND),
        Tripole(QStringLiteral("nor"), tNOR),
    };
    Verifie(variantes, PreambuleDiagramme(DialecteLatex::Tikz));
}

TEST_F(Tournes, NotGateAtEveryAngle)
{
    // The not gate is a dipole; its wires radiate from its position.
    const Variante porte = {QStringLiteral("not gate"),
                            []() {
                                TDipole *d = TDipole::CreateSimple();
                                d->Modele = dNot;
                                return d;
                            },
                            [](TObjet *e) { return e->Point(); }};
    Verifie({porte}, PreambuleDiagramme(DialecteLatex::Tikz));
}

TEST_F(Tournes, QuadripolesAtEveryAngle)
{
    QList<Variante> variantes;
    for (int m = 0; m < NbModelesQuadripole; ++m)
        variantes.append({QStringLiteral("quadripole %1").arg(m),
                          [m]() {
                              TQuadripole *q = TQuadripole::CreateSimple();
                              q->Modele = gQuadripole(m);
                              q->Fnom = QStringLiteral("Q");
                              return q;
                          },
                          [](TObjet *e) { return e->Point(); }});
    Verifie(variantes, PreambuleDiagramme(DialecteLatex::Tikz));
}

namespace {

// pst-circ places a symbol from the nodes it is given: the point it centres the symbol on
// (C@, or the base's point @@base for a transistor) must be the unturned one turned.
struct ImagePst {
    QString nom;
    QString texte;
    // The element's position in cm; the measured centre is taken relative to it.
    Pt position;
};

ImagePst PhotographiePst(const Variante &v, int angle, const QString &macro, const QString &centre, int page,
                         float distance)
{
    EffaceObjets();
    moteur = mPst;
    InitNoeuds();
    TObjet *e = v.cree();
    e->FPointF = TPointF(200, 200);
    e->Fangle = angle;
    ListeObjets->Add(e);
    // distance is 0 for the reference picture, with junctions on the terminals, and 60 for the
    // others.
    Relie(e, v.centre(e), distance);
    ImagePst im;
    im.nom = QStringLiteral("%1 angle %2").arg(v.nom).arg(angle);
    QStringList lignes = ImageDiagramme(DialecteLatex::Pst).split(QLatin1Char('\n'));
    im.position = EnCm(e->Point());
    for (int l = 0; l < lignes.size(); ++l)
        if (lignes[l].contains(macro)) {
            // The probe goes on the line after the first one holding the macro, once the symbol
            // has defined its centre node. It prints VOLTA page x y from PostScript. If no line
            // holds the macro, no probe is written and the page fails as unmeasured.
            lignes.insert(l + 1, QStringLiteral("\\pscustom{\\code{\\psGetNodeCenter{%1} (VOLTA %2 ) print %1.x 20 string "
                                                "cvs print ( ) print %1.y 20 string cvs print (\\string\\n) print "
                                                "flush}}")
                                     .arg(centre)
                                     .arg(page));
            break;
        }
    im.texte = lignes.join(QLatin1Char('\n'));
    return im;
}

// Turned by a quarter turn or more, the symbol is the unturned one turned; askew, it stands
// where the unturned one does when its wires start at its very terminals (pst-circ stretches a
// symbol's arms to the nodes it is given).
void VerifiePst(const QList<Variante> &variantes, const QStringList &macros, const QStringList &centres)
{
    QList<ImagePst> images;
    QStringList textes;
    for (int v = 0; v < variantes.size(); ++v) {
        // Each variant gets nine pictures: first the unturned one with junctions on its terminals,
        // then angles 0 to 7 with wires. The page number is the list index, and the angle is later
        // recovered from it.
        images << PhotographiePst(variantes[v], 0, macros[v], centres[v], images.size(), 0);
        textes << images.last().texte;
        for (int angle = 0; angle < 8; ++angle) {
            images << PhotographiePst(variantes[v], angle, macros[v], centres[v], images.size(), 60);
            textes << images.last().texte;
        }
    }
    const ResultatLatex r = CompileLatex(DialecteLatex::Pst, PreambuleDiagramme(DialecteLatex::Pst), textes);
    ASSERT_TRUE(Compile(r));
    static const QRegularExpression sonde(QStringLiteral("VOLTA (\\d+) (\\S+) (\\S+)"));
    std::map<int, Pt> centresMesures;
    for (auto it = sonde.globalMatch(r.log); it.hasNext();) {
        const auto m = it.next();
        centresMesures[m.captured(1).toInt()] = Pt{m.captured(2).toDouble(), m.captured(3).toDouble()};
    }
    Pt surPlace, zero;
    for (int p = 0; p < images.size(); ++p) {
        const auto m = centresMesures.find(p);
        ASSERT_NE(m, centresMesures.end()) << images[p].nom.toStdString() << ": not measured\n"
                                           << images[p].texte.toStdString();
        // Each variant's nine pages give p % 9 − 1 = −1 for the reference picture and 0 to 7 for
        // the angles; the reference is turned back by 0. Example: page 12 is the second variant's
        // angle 2.
        const int angle = p % 9 - 1;
        const Pt relative = Tourne(m->second - images[p].position, std::max(angle, 0));
        if (angle < 0) {
            surPlace = relative;
            continue;
        }
        if (angle == 0) {
            zero = relative;
            continue;
        }
        // Odd angles are askew and are compared with the reference picture. Even angles are
        // compared with the wired angle 0 picture. surPlace and zero are refreshed at the start of
        // each variant, since its pages come in that order.
        const Pt attendu = angle % 2 == 1 ? surPlace : zero;
        EXPECT_LT(Norme(relative - attendu), 0.2)
            << images[p].nom.toStdString() << ": the symbol is not the unturned one turned, "
            << Norme(relative - attendu) << " cm off\n"
            << images[p].texte.toStdString();
    }
}

} // namespace

TEST_F(Tournes, PstTripolesAtEveryAngle)
{
    const QList<Variante> variantes = {
        Tripole(QStringLiteral("op-amp"), AO),
        Tripole(QStringLiteral("npn"), tnpn),
        Tripole(QStringLiteral("pnp flipped"), tpnp, [](TTripole &t) { t.inversion = true; }),
        Tripole(QStringLiteral("mixer"), tMixer),
        Tripole(QStringLiteral("circulator output up"), tCirculator, [](TTripole &t) { t.SortieEnHaut = true; }),
        Tripole(QStringLiteral("switch"), tSwitch),
    };
    VerifiePst(variantes,
               {QStringLiteral("\\OA"), QStringLiteral("\\transistor"), QStringLiteral("\\transistor"),
                QStringLiteral("\\mixer"), QStringLiteral("\\circulator"), QStringLiteral("\\Tswitch")},
               {QStringLiteral("C@"), QStringLiteral("@@base"), QStringLiteral("@@base"), QStringLiteral("C@"),
                QStringLiteral("C@"), QStringLiteral("C@")});
}

TEST_F(Tournes, PstQuadripolesAtEveryAngle)
{
    QList<Variante> variantes;
    QStringList macros, centres;
    static const char *const macro[NbModelesQuadripole] = {"\\transformer", "\\quadripole", "\\optoCoupler",
                                                           "\\optoCoupler", "\\quadripole", "\\quadripole"};
    for (int m = 0; m < NbModelesQuadripole; ++m) {
        variantes.append({QStringLiteral("quadripole %1").arg(m),
                          [m]() {
                              TQuadripole *q = TQuadripole::CreateSimple();
                              q->Modele = gQuadripole(m);
                              q->Fnom = QStringLiteral("Q");
                              return q;
                          },
                          [](TObjet *e) { return e->Point(); }});
        macros << QLatin1String(macro[m]);
        centres << QStringLiteral("C@");
    }
    VerifiePst(variantes, macros, centres);
}

namespace {

// Every node the picture declares must still be where it was declared when the picture ends:
// a symbol that names its own points after a declared node moves that node, and the wires
// drawn to it after that go astray.
void VerifieNoeudsPst(const QList<Variante> &variantes)
{
    // Only whole lines of exactly the form \pnode (x,y) {name} are taken. The coordinates as
    // written are where each node must stay.
    static const QRegularExpression declaration(QStringLiteral("^\\\\pnode \\(([-0-9.]+),([-0-9.]+)\\) \\{([^}]+)\\}$"),
                                                QRegularExpression::MultilineOption);
    QStringList textes, noms;
    QList<QList<QPair<QString, Pt>>> attendus;
    for (const Variante &v : variantes)
        for (int angle = 0; angle < 8; ++angle) {
            EffaceObjets();
            moteur = mPst;
            InitNoeuds();
            TObjet *e = v.cree();
            e->FPointF = TPointF(200, 200);
            e->Fangle = angle;
            ListeObjets->Add(e);
            Relie(e, v.centre(e));
            QString texte = ImageDiagramme(DialecteLatex::Pst);
            QString sondes;
            QList<QPair<QString, Pt>> noeuds;
            for (auto it = declaration.globalMatch(texte); it.hasNext();) {
                const auto m = it.next();
                // Each declared node is probed, keyed by picture and node index; textes.size() is
                // the index this picture is about to take.
                sondes += QStringLiteral("\\pscustom{\\code{\\psGetNodeCenter{%1} (VOLTA %2 %3 ) print %1.x 20 string "
                                         "cvs print ( ) print %1.y 20 string cvs print (\\string\\n) print flush}}\n")
                              .arg(m.captured(3))
                              .arg(textes.size())
                              .arg(noeuds.size());
                noeuds.append({m.captured(3), Pt{m.captured(1).toDouble(), m.captured(2).toDouble()}});
            }
            // At the end of the pspicture, the probes see the nodes after every symbol has been
            // drawn.
            texte.replace(QLatin1String("\\end{pspicture}"), sondes + QLatin1String("\\end{pspicture}"));
            textes << texte;
            noms << QStringLiteral("%1 angle %2").arg(v.nom).arg(angle);
            attendus << noeuds;
        }
    const ResultatLatex r = CompileLatex(DialecteLatex::Pst, PreambuleDiagramme(DialecteLatex::Pst), textes);
    ASSERT_TRUE(Compile(r));
    static const QRegularExpression sonde(QStringLiteral("VOLTA (\\d+) (\\d+) (\\S+) (\\S+)"));
    std::map<std::pair<int, int>, Pt> mesures;
    for (auto it = sonde.globalMatch(r.log); it.hasNext();) {
        const auto m = it.next();
        mesures[{m.captured(1).toInt(), m.captured(2).toInt()}] = Pt{m.captured(3).toDouble(), m.captured(4).toDouble()};
    }
    for (int p = 0; p < textes.size(); ++p)
        for (int n = 0; n < attendus[p].size(); ++n) {
            const auto m = mesures.find({p, n});
            ASSERT_NE(m, mesures.end()) << noms[p].toStdString() << ": not measured";
            // Measures are compared directly with the declared coordinates; a gap above 0.02
            // counts as a moved node.
            EXPECT_LT(Norme(m->second - attendus[p][n].second), 0.02)
                << noms[p].toStdString() << ": node " << attendus[p][n].first.toStdString() << " moved\n"
                << textes[p].toStdString();
        }
}

} // namespace

TEST_F(Tournes, PstGatesLeaveTheWiresNodesInPlace)
{
    // The xor has its name cleared, so the unlabelled case is covered too.
    VerifieNoeudsPst({Tripole(QStringLiteral("and"), tAND), Tripole(QStringLiteral("nand"), tNAND),
                      Tripole(QStringLiteral("xor unlabelled"), tXOR, [](TTripole &t) { t.Fnom.clear(); })});
}

TEST_F(Tournes, PstNotGateIsJoinedToItsWires)
{
    // \logicnot declares no node: the picture must give its pins nodes on the screen's terminals
    // and join each wire's node to its pin.
    static const QRegularExpression broche(QStringLiteral("\\\\pnode\\([^)]*\\)\\{([^}]*)\\}"));
    QStringList textes;
    QList<QVector<Pt>> bornes;
    QList<QStringList> broches;
    for (int angle = 0; angle < 8; ++angle) {
        EffaceObjets();
        moteur = mPst;
        InitNoeuds();
        TDipole *d = TDipole::CreateSimple();
        d->Modele = dNot;
        d->FPointF = TPointF(200, 200);
        d->Fangle = angle;
        ListeObjets->Add(d);
        Relie(d, d->Point());
        QString texte = ImageDiagramme(DialecteLatex::Pst);
        // Only the first line holding \logicnot is searched. If there is none, value(0) is empty,
        // no pins are found and the assertion below fails.
        const QString ligne = texte.split(QLatin1Char('\n')).filter(QStringLiteral("\\logicnot")).value(0);
        QStringList noms;
        for (auto it = broche.globalMatch(ligne); it.hasNext();)
            noms << it.next().captured(1);
        ASSERT_EQ(noms.size(), 2) << "angle " << angle << ": the gate's pins are not declared\n" << texte.toStdString();
        for (int i = 1; i <= 2; ++i) {
            const TPointF t = d->getBorne(i), n = d->getNoeud(i)->FPointF;
            const QString nom = d->getNoeud(i)->Fnom;
            // A wire counts as joined when its junction lies on the terminal, or when a \wire
            // joins the junction's node and the pin, in either order.
            const bool joint = (t.x == n.x && t.y == n.y) ||
                               texte.contains(QStringLiteral("\\wire(%1)(%2)").arg(nom, noms[i - 1])) ||
                               texte.contains(QStringLiteral("\\wire(%1)(%2)").arg(noms[i - 1], nom));
            EXPECT_TRUE(joint) << "angle " << angle << ": terminal " << i << "'s wire is not joined to its pin\n"
                               << texte.toStdString();
        }
        QString sondes;
        // Probes are keyed by angle and by pin number 1 or 2, so they index bornes directly.
        for (int i = 0; i < 2; ++i)
            sondes += QStringLiteral("\\pscustom{\\code{\\psGetNodeCenter{%1} (VOLTA %2 %3 ) print %1.x 20 string "
                                     "cvs print ( ) print %1.y 20 string cvs print (\\string\\n) print flush}}\n")
                          .arg(noms[i])
                          .arg(angle)
                          .arg(i + 1);
        texte.replace(QLatin1String("\\end{pspicture}"), sondes + QLatin1String("\\end{pspicture}"));
        textes << texte;
        broches << noms;
        // Index 0 is a placeholder, so pin numbers index the terminals.
        bornes << QVector<Pt>{Pt(), EnCm(d->getBorne(1)), EnCm(d->getBorne(2))};
    }
    const ResultatLatex r = CompileLatex(DialecteLatex::Pst, PreambuleDiagramme(DialecteLatex::Pst), textes);
    ASSERT_TRUE(Compile(r));
    static const QRegularExpression sonde(QStringLiteral("VOLTA (\\d+) (\\d+) (\\S+) (\\S+)"));
    int mesurees = 0;
    for (auto it = sonde.globalMatch(r.log); it.hasNext(); ++mesurees) {
        const auto m = it.next();
        const int angle = m.captured(1).toInt(), i = m.captured(2).toInt();
        const Pt p{m.captured(3).toDouble(), m.captured(4).toDouble()};
        EXPECT_LT(Norme(p - bornes[angle][i]), 0.03) << "angle " << angle << ": pin " << i << " off its terminal\n"
                                                    << textes[angle].toStdString();
    }
    // Eight angles with two pins each must give 16 probes.
    EXPECT_EQ(mesurees, 16);
}

TEST_F(Tournes, IecNotGateBetweenTwoJunctions)
{
    // The picture must hold the gate and its wires: its extent reaches both terminals.
    QStringList textes;
    QList<QPair<Pt, Pt>> bornes;
    for (int angle = 0; angle < 8; ++angle) {
        EffaceObjets();
        moteur = mIEC;
        InitNoeuds();
        TDipole *d = TDipole::CreateSimple();
        d->Modele = dNot;
        d->FPointF = TPointF(200, 200);
        d->Fangle = angle;
        ListeObjets->Add(d);
        Relie(d, d->Point());
        QString texte = ImageDiagramme(DialecteLatex::IEC);
        bornes.append({EnCm(d->getBorne(1)), EnCm(d->getBorne(2))});
        // The bounding box corners are read at the end of the picture, after the gate and its
        // wires are drawn.
        texte.replace(QLatin1String("\\end{tikzpicture}"),
                      QStringLiteral("\\path (current bounding box.south west); \\pgfgetlastxy{\\vx}{\\vy}"
                                     "\\typeout{VOLTA %1 0 \\vx\\space\\vy}\n"
                                     "\\path (current bounding box.north east); \\pgfgetlastxy{\\vx}{\\vy}"
                                     "\\typeout{VOLTA %1 1 \\vx\\space\\vy}\n\\end{tikzpicture}")
                          .arg(angle));
        textes << texte;
    }
    const ResultatLatex r = CompileLatex(DialecteLatex::IEC, PreambuleDiagramme(DialecteLatex::IEC), textes);
    ASSERT_TRUE(Compile(r));
    static const QRegularExpression sonde(QStringLiteral("^VOLTA (\\d+) (\\d) (\\S+) (\\S+)$"),
                                          QRegularExpression::MultilineOption);
    std::map<std::pair<int, int>, Pt> coins;
    for (auto it = sonde.globalMatch(r.log); it.hasNext();) {
        const auto m = it.next();
        coins[{m.captured(1).toInt(), m.captured(2).toInt()}] =
            Pt{EnNombre(m.captured(3)) / PtParCm, EnNombre(m.captured(4)) / PtParCm};
    }
    for (int angle = 0; angle < 8; ++angle) {
        ASSERT_TRUE(coins.count({angle, 0}) && coins.count({angle, 1})) << "angle " << angle;
        const Pt bas = coins[{angle, 0}], haut = coins[{angle, 1}];
        // Each terminal must lie within the extent, with 0.1 cm to spare.
        for (const Pt b : {bornes[angle].first, bornes[angle].second})
            EXPECT_TRUE(b.x > bas.x - 0.1 && b.x < haut.x + 0.1 && b.y > bas.y - 0.1 && b.y < haut.y + 0.1)
                << "angle " << angle << ": terminal (" << b.x << ", " << b.y << ") outside the picture's extent\n"
                << textes[angle].toStdString();
        // A box thinner than 0.3 cm either way would hold only a line.
        EXPECT_GT(std::min(haut.x - bas.x, haut.y - bas.y), 0.3) << "angle " << angle << ": no gate drawn";
    }
}

TEST_F(Tournes, GateLabelBesideItsSymbol)
{
    // Printed inside the node, the label lay over the gate's symbol; above it, the picture
    // reaches past the gate's top.
    EffaceObjets();
    moteur = mTikz;
    InitNoeuds();
    TTripole *t = TTripole::CreateSimple();
    t->Modele = tNAND;
    t->Fnom = QStringLiteral("G");
    t->FPointF = TPointF(200, 200);
    ListeObjets->Add(t);
    QString texte = ImageDiagramme(DialecteLatex::Tikz);
    // Probe 0 reads the top of the whole picture, probe 1 the top of the gate's node.
    texte.replace(QLatin1String("\\end{tikzpicture}"),
                  QStringLiteral("\\path (current bounding box.north); \\pgfgetlastxy{\\vx}{\\vy}\\typeout{VOLTA 0 \\vy}\n"
                                 "\\path (%1.north); \\pgfgetlastxy{\\vx}{\\vy}\\typeout{VOLTA 1 \\vy}\n"
                                 "\\end{tikzpicture}")
                      .arg(t->FnomObjet));
    const ResultatLatex r = CompileLatex(DialecteLatex::Tikz, PreambuleDiagramme(DialecteLatex::Tikz), {texte});
    ASSERT_TRUE(Compile(r));
    static const QRegularExpression sonde(QStringLiteral("^VOLTA (\\d) (\\S+)$"), QRegularExpression::MultilineOption);
    double y[2] = {0, 0};
    int n = 0;
    for (auto it = sonde.globalMatch(r.log); it.hasNext(); ++n) {
        const auto m = it.next();
        y[m.captured(1).toInt()] = EnNombre(m.captured(2)) / PtParCm;
    }
    // Exactly two probe lines must be found, or the heights compared below would be unset.
    ASSERT_EQ(n, 2);
    // The label must raise the picture's top more than 0.2 cm above the gate's own top.
    EXPECT_GT(y[0] - y[1], 0.2) << texte.toStdString();
}
