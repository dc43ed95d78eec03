// What a dipole writes in the pst-circ, CircuiTikZ and IEC pictures.
#include "dipole.h"
#include "dipole_modeles.h"

#include "carrefour.h"
#include "formatlatex.h"
#include "noeuds.h"
#include "portenot.h"
#include "tikztourne.h"

#include <QStringList>

#include <cmath>

namespace {
bool Generateur(gDipole m) { return ModeleDipoleEst(m, mdSource); }
bool TensionAGauche(gDipole m) { return ModeleDipoleEst(m, mdTensionAGauche); }
bool Polarise(gDipole m) { return ModeleDipoleEst(m, mdPolarise); }
bool FlecheTensionIEC(gDipole m) { return ModeleDipoleEst(m, mdFlecheTensionIEC); }

bool Proches(TPointF a, TPointF b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y) <= 0.5; }

// Terminal i's node, or the terminal itself while it is free: the node it gets then is made there.
TPointF PointNoeud(const TDipole &d, indexBornes i)
{
    return d.FIndexNoeud[i] != 0 ? d.getNoeud(i)->FPointF : d.getBorne(i);
}

// Distance from p to the line through a and b.
double HorsAxe(TPointF p, TPointF a, TPointF b)
{
    const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, L = std::hypot(ux, uy);
    return L == 0 ? 0 : std::fabs((double(p.x) - a.x) * uy - (double(p.y) - a.y) * ux) / L;
}

// A wire whose route ends at a corner hands that corner to the terminal, so the two nodes may
// lie unevenly about the dipole, off its axis when it is askew, or closer together than its
// terminals, even on one point. The screen keeps the symbol whole between its terminals: the
// pictures then draw it there, with a plain wire from each to its node.
bool Decentre(const TDipole &d)
{
    const TPointF a = PointNoeud(d, 1), b = PointNoeud(d, 2);
    if (!Proches(TPointF((a.x + b.x) / 2, (a.y + b.y) / 2), d.FPointF))
        return true;
    const TPointF t1 = d.getBorne(1), t2 = d.getBorne(2);
    const double entreNoeuds = std::hypot(double(a.x) - b.x, double(a.y) - b.y);
    const double entreBornes = std::hypot(double(t1.x) - t2.x, double(t1.y) - t2.y);
    return HorsAxe(a, t1, t2) > 0.5 || HorsAxe(b, t1, t2) > 0.5 || entreNoeuds < entreBornes - 0.5;
}

// Terminal i lies on its node: no wire is drawn between them.
bool SurSonNoeud(const TDipole &d, indexBornes i) { return Proches(d.getBorne(i), PointNoeud(d, i)); }

// The TikZ path from a node to terminal i ("-- (x,y) "), empty when the node is on it.
QString VersBorne(const TDipole &d, indexBornes i)
{
    if (SurSonNoeud(d, i))
        return QString();
    return QStringLiteral("-- ") + PointLatex(d.getBorne(i)) + QLatin1Char(' ');
}

// The way on from terminal i to its node, the node's text to follow.
QString DepuisBorne(const TDipole &d, indexBornes i)
{
    if (SurSonNoeud(d, i))
        return QString();
    return PointLatex(d.getBorne(i)) + QStringLiteral(" --");
}

// A name without a voltage beside a dipole whose terminals both end on one node at its middle
// (it is drawn between them) would lie across the wires that leave that node there, when they
// all leave on its side of the axis: it takes the other. +1: left of the way from terminal 1 to
// terminal 2, -1: right of it, 0: its usual side. A voltage keeps the screen's side, and the
// name the other.
int CoteNomImpose(const TDipole &d)
{
    if (d.Fnom.isEmpty() || !d.tension.isEmpty() || d.Modele == dNot || d.FIndexNoeud[1] == 0 ||
        d.FIndexNoeud[2] == 0 || !Proches(PointNoeud(d, 1), d.FPointF) || !Proches(PointNoeud(d, 2), d.FPointF) ||
        SurSonNoeud(d, 1))
        return 0;
    const unsigned cotes = CotesVoiesSur(d.getNoeud(1), d.getBorne(1), d.getBorne(2));
    return cotes == 1 ? -1 : cotes == 2 ? 1 : 0;
}

// Half the length of the body pst-circ draws for the dipole's macro, in cm; 0 when not known.
double DemiCorpsPst(const TDipole &d)
{
    if (d.Modele == dR && d.zigzag)
        return 0.75;
    const TModeleDipole *r = ModeleDipole(d.Modele);
    return r ? r->demiCorpsPst : 0;
}

// The distance in cm between two points as the picture writes them.
double DistanceEcrite(TPointF a, TPointF b)
{
    const double dx = ValeurCoordLatex(a.x - OrigineLatex.x) - ValeurCoordLatex(b.x - OrigineLatex.x);
    const double dy = ValeurCoordLatex(OrigineLatex.y - a.y) - ValeurCoordLatex(OrigineLatex.y - b.y);
    return std::hypot(dx, dy);
}

// Where the piece of terminal i starts or ends: off centre, its terminal unless it lies on
// its node; else its node.
TPointF BoutPiece(const TDipole &d, indexBornes i, bool decentre)
{
    return decentre && !SurSonNoeud(d, i) ? d.getBorne(i) : PointNoeud(d, i);
}

// The scale that brings a body of half length `corps` within its piece, between points
// `longueur` apart, leaving `bout` at each end; 1 when it fits already.
double Echelle(double corps, double longueur, double bout)
{
    const double place = longueur / 2 - bout;
    return corps > 0 && corps > place + 0.001 ? std::max(place, 0.0) / corps : 1;
}

// The scale of the dipole's body in its piece: below 1 when the body is longer than the room
// between the piece's ends and something meets one of them there (a wire, askew or continuing
// the axis, would run inside it; not a node the dipole made for a free terminal), or when
// `bout` must be left at each.
double EchellePiece(const TDipole &d, double corps, bool decentre, const bool (&libre)[2], double bout)
{
    if ((bout <= 0 && libre[0] && libre[1]) || corps <= 0)
        return 1;
    return Echelle(corps, DistanceEcrite(BoutPiece(d, 1, decentre), BoutPiece(d, 2, decentre)), bout);
}

QString Nombre(double v) { return QString::number(v, 'g', 3); }

// pst-circ centres a text on a point beside the middle of the symbol, on the left of the way its
// line is written along, from `de` to `a` (`gauche`), or on its right. That way is not always the
// dipole's angle: one turned round after it was wired runs its line against it. Beside an upright
// or askew symbol, a text wider than that distance would reach back over the symbol, its wire or
// its arrow: it starts at the point instead and runs away from the axis.
int CoursePst(TPointF de, TPointF a, bool gauche)
{
    const float monte = de.y - a.y; // the screen's y runs down
    if (std::fabs(monte) <= 0.5f)
        return 0;
    // The way's left lies left on the page when the way goes up.
    return (monte > 0) == gauche ? -1 : 1;
}

// The text as it runs from its point. pst-circ tests the first tokens of a label given as an
// option with \if, which \llap would break: an empty group leads it there.
QString TextePst(const QString &texte, const TDipole::TTextePst &t, bool option = false)
{
    if (t.course == 0 || texte.isEmpty())
        return texte;
    return (option ? QStringLiteral("{}") : QString()) +
           (t.course < 0 ? QStringLiteral("\\llap{") : QStringLiteral("\\rlap{")) + texte + QLatin1Char('}');
}

// pst-circ writes the name of these on their symbol (their fixed options start "labeloffset=").
bool NomSurSymbolePst(const TDipole &d)
{
    const TModeleDipole *r = ModeleDipole(d.Modele);
    return r && QByteArrayView(r->optionsPst).startsWith("labeloffset=");
}

// CircuiTikZ's bipole length, in cm, at which demiCorpsTikz was measured.
constexpr double LongueurBipoleTikz = 1.4;
// The lead pst-circ needs to lay an arrow from, in cm.
constexpr double LeadFlechePst = 0.05;
} // namespace

bool TDipole::TensionVersBorne2() const
{
    // pst-circ: the generator convention and "directconvention=false" each turn the arrow. Only
    // \Ucc and \Icc are written with the generator convention; \battery and \vac keep pst-circ's
    // receptor default.
    const bool generateur = (Modele == dGT && !variable) || Modele == dGC || inverseTension;
    const bool conventionInverse = !courant.isEmpty() && !inverseCourant;
    return generateur == conventionInverse;
}

TDipole::TPiecePst TDipole::PiecePst() const
{
    TPiecePst p;
    const bool libre[2] = {FIndexNoeud[1] == 0, FIndexNoeud[2] == 0};
    p.entreBornes = Modele != dNot && Decentre(*this);
    p.bout1 = BoutPiece(*this, 1, p.entreBornes);
    p.bout2 = BoutPiece(*this, 2, p.entreBornes);
    p.demiCorps = DemiCorpsPst(*this);
    // A body longer than the room between its two points would hold the wires that meet
    // there. pst-circ also lays the voltage arrow from the middle of each lead, left of the
    // way from the point to the body: a lead of no length has no way, one into a body longer
    // than its room turns back. The body is scaled to fit, leaving the arrow a lead.
    if (Modele != dNot)
        p.echelle = EchellePiece(*this, p.demiCorps, p.entreBornes, libre,
                                 tension.isEmpty() ? 0 : LeadFlechePst);
    // A dipole with a voltage has its name on the other side of the symbol from the voltage's
    // arrow and text, even where pst-circ would write it on the symbol.
    const bool tensionPropre = !tension.isEmpty() && Modele != dNot;
    const int impose = CoteNomImpose(*this);
    if (impose != 0)
        p.nom = {0.7 * impose, CoursePst(p.bout1, p.bout2, impose > 0)};
    else if (Modele != dNot && (tensionPropre || !NomSurSymbolePst(*this)))
        p.nom = {tensionPropre ? -0.7 : 0.7, CoursePst(p.bout1, p.bout2, !tensionPropre)};
    p.tension = {1.2, CoursePst(p.bout1, p.bout2, true)};
    // A current arrow laid apart has its label away from the wire.
    p.courant.decalage = p.entreBornes && !CourantApartAGauche() ? -0.5 : 0.5;
    return p;
}

// ---- pst-circ ----

void TDipole::EcritLatex()
{
    // An unknown model or filter kind has no macro: writing a bare "(a)(b){label}" would put
    // stray text in the picture.
    if (!SortieLatexConnue())
        return;
    const TModeleDipole &r = ModelesDipole[Modele];
    QString macro = QString::fromLatin1(r.macroPst);
    QString options;
    const TPiecePst piece = PiecePst();
    // Where pst-circ would write the name on the symbol while the dipole has a voltage, it goes
    // beside it instead: the fixed offset is dropped.
    QString fixes = QString::fromLatin1(r.optionsPst);
    if (NomSurSymbolePst(*this) && piece.nom.decalage != 0)
        fixes.clear();
    if (Modele == dGT && variable)
        macro = QStringLiteral("\\vac");
    else if (!fixes.isEmpty())
        AjouteOption(options, fixes);
    if (Modele == dR && zigzag)
        AjouteOption(options, QStringLiteral("dipolestyle=zigzag"));
    if (Modele == dFilter)
        AjouteOption(options, QStringLiteral("dipolestyle=") + NomFiltre[filtre]);
    if (!tension.isEmpty()) {
        AjouteOption(options, QStringLiteral("tensionlabel=") + TextePst(ValeurCle(tension), piece.tension, true));
        if (inverseTension)
            AjouteOption(options, QStringLiteral("dipoleconvention=generator"));
    }
    if (Modele != dNot) {
        for (int i = 1; i <= 2; ++i) {
            // The node line comes even when the node already existed.
            if (DonneNoeudBorne(i))
                getNoeud(i)->EcritLatex();
        }
    }
    const bool decentre = piece.entreBornes;
    // pst-circ puts the current arrow on the lead from the symbol to the node: between the
    // terminals that lead is too short to hold it, and it may come out reversed. It is then
    // drawn apart, where the screen has it, as pst-circ itself would draw it.
    QStringList flecheCourant;
    if (!courant.isEmpty() && decentre) {
        const float s = CourantVersBorne2() ? -1 : 1;
        const QString segment = QStringLiteral("\\pcline[arrows=-,linestyle=none,fillstyle=none%1]") +
                                PointLatex(PointRel(45 * s - 5, 0)) + PointLatex(PointRel(45 * s + 5, 0));
        flecheCourant << segment.arg(QString()) +
                             QStringLiteral("\\ncput[nrot=:U]{\\psline[arrowinset=0]{%1}(-.1,0)(.1,0)}")
                                 .arg(s > 0 ? QStringLiteral("<-") : QStringLiteral("->"))
                      << segment.arg(QStringLiteral(",offset=") + Nombre(piece.courant.decalage)) +
                             QStringLiteral("\\ncput{") +
                             ValeurCle(courant) + QLatin1Char('}');
    }
    if (!courant.isEmpty()) {
        if (flecheCourant.isEmpty())
            AjouteOption(options, QStringLiteral("intensitylabel=") + ValeurCle(courant));
        if (!inverseCourant)
            AjouteOption(options, QStringLiteral("directconvention=false"));
    }
    if (variable)
        AjouteOption(options, QStringLiteral("variable"));

    if (Modele != dNot) {
        const double k = piece.echelle;
        if (k < 1) {
            AjouteOption(options, QStringLiteral("unit=") + Nombre(k));
            // \circledipole's radius was set in the unit before: set again, it takes the new one.
            if (macro == QLatin1String("\\circledipole"))
                AjouteOption(options, QStringLiteral("radius=0.5"));
        }
        // The texts keep their distances from the axis, which pst-circ gives in its unit.
        const double u = std::min(k, 1.0);
        if (piece.nom.decalage < 0 || (k < 1 && piece.nom.decalage > 0))
            AjouteOption(options, QStringLiteral("labeloffset=") + Nombre(piece.nom.decalage / u));
        if (k < 1 && !tension.isEmpty())
            AjouteOption(options, QStringLiteral("tensionoffset=") + Nombre(1 / u) + QStringLiteral(",tensionlabeloffset=") +
                                      Nombre(piece.tension.decalage / u));
        if (k < 1 && !courant.isEmpty() && flecheCourant.isEmpty())
            AjouteOption(options, QStringLiteral("intensitylabeloffset=") + Nombre(piece.courant.decalage / u));
    }
    QString ligne = macro;
    if (!options.isEmpty())
        ligne += options + QLatin1Char(']');
    const QString etiquette = TextePst(TexteMath(Fnom), piece.nom);
    if (Modele == dNot) {
        ligne += QStringLiteral("(0,-1)"); // drawn from its input, see PorteNotPst
    } else {
        QStringList fils;
        for (int i = 1; i <= 2; ++i) {
            if (!decentre || SurSonNoeud(*this, i)) {
                ligne += QLatin1Char('(') + getNoeud(i)->Fnom + QLatin1Char(')');
                continue;
            }
            const QString borne = NomBornePst(*this, i);
            LignesLatex << QStringLiteral("\\pnode") + PointLatex(getBorne(i)) + QLatin1Char('{') + borne + QLatin1Char('}');
            fils << QStringLiteral("\\wire(") + borne + QStringLiteral(")(") + getNoeud(i)->Fnom + QLatin1Char(')');
            ligne += QLatin1Char('(') + borne + QLatin1Char(')');
        }
        if (!fils.isEmpty()) {
            ligne += QLatin1Char('{') + etiquette + QLatin1Char('}');
            LignesLatex << ligne << fils << flecheCourant;
            return;
        }
    }
    ligne += QLatin1Char('{') + etiquette + QLatin1Char('}');
    if (Modele == dNot) {
        PorteNotPst(*this, ligne);
        return;
    }
    LignesLatex << ligne << flecheCourant;
}

// ---- CircuiTikZ ----

QString TDipole::DessineCircuitikz()
{
    if (Modele != dNot)
        return QString();
    setNomObjet(QStringLiteral("N"));
    // Turned with the element about its position, where its output pin lies.
    return QStringLiteral("\\draw ") + PointLatex(FPointF) + QStringLiteral(" node[") +
           OptionsTournees(QStringLiteral("not port"), AngleTikz(*this)) + QStringLiteral("] (") + FnomObjet +
           QStringLiteral(") {}  ;");
}

namespace {
void AjouteLigne(const QString &ligne)
{
    if (!LigneSupplementaire.isEmpty())
        LigneSupplementaire += QLatin1Char(' ');
    LigneSupplementaire += ligne;
}

QString NomTikz(const TDipole &d)
{
    if (d.Modele == dFilter)
        return NomFiltre[d.filtre];
    const TModeleDipole *r = ModeleDipole(d.Modele);
    return r ? QString::fromLatin1(r->nomTikz) : QString();
}
} // namespace

bool TDipole::CourantApartAGauche() const
{
    // The arrow lies on the axis beyond the terminal the current comes in by, where the wire from
    // that terminal does not run: the wire turns to one side of the axis, and its label takes the
    // other (the left of the way when the wire runs on along the axis). The screen's v grows to
    // the right of the way.
    const indexBornes i = CourantVersBorne2() ? 1 : 2;
    return DansRepereDe(*this, PointNoeud(*this, i)).y >= DansRepereDe(*this, getBorne(i)).y;
}

// A current arrow on a path of its own, where the screen has it (the symbol's path cannot
// hold it): "\path P to [<key><label><end>] Q ;" after the element's pieces.
void TDipole::FlecheCourantApart(const QString &avant, const QString &gauche, const QString &droite,
                                 const QString &fin) const
{
    const float s = CourantVersBorne2() ? -1 : 1;
    // The path runs back toward the terminal: its left is the way's when it runs toward terminal 2.
    const QString cle = avant + (CourantApartAGauche() == (s < 0) ? gauche : droite);
    AjouteLigne(QStringLiteral("\\path ") + PointLatex(PointRel(50 * s, 0)) + QStringLiteral(" to [") + cle +
                ValeurCle(courant) + fin + QStringLiteral("] ") + PointLatex(PointRel(40 * s, 0)) + QStringLiteral(" ;"));
}

bool TDipole::DebutPiece(int &j)
{
    FaTracer = false;
    // Both terminals get their nodes even when no piece follows.
    DonneNoeudBorne(1);
    DonneNoeudBorne(2);
    if (!SortieLatexConnue())
        return false;
    j = (j == 2) ? 2 : 1;
    return true;
}

QString TDipole::TexteCircuitikz(int j)
{
    // A free terminal gets its node only here; a wire or a junction gave the others theirs.
    const bool libre[2] = {FIndexNoeud[1] == 0, FIndexNoeud[2] == 0};
    if (!DebutPiece(j))
        return QString();
    TNoeud *Nj = getNoeud(j);
    TNoeud *Nk = getNoeud(3 - j);
    QString piece;
    if (Modele == dNot) {
        // The wire of the terminal entered goes to the gate's anchor on that side, so that
        // a path entered at the output does not cross itself.
        const QString in = QStringLiteral(".in)"), out = QStringLiteral(".out)");
        const QString bj = BorneEnBiais(*this, j), bk = BorneEnBiais(*this, 3 - j);
        piece = Nj->TexteCircuitikz() + (bj.isEmpty() ? QString() : QStringLiteral("-- ") + bj + QLatin1Char(' ')) +
                QStringLiteral("-- (") + FnomObjet + (j == 1 ? in : out) + QStringLiteral(" (") + FnomObjet +
                (j == 1 ? out : in) + QStringLiteral(" -- ") + (bk.isEmpty() ? QString() : bk + QStringLiteral(" -- "));
        AjouteTexteNoeudTikz(Nk, piece);
        return piece;
    }
    QString nom = NomTikz(*this);
    if (Modele == dMotor && !Fnom.isEmpty()) {
        setNomObjet(QStringLiteral("M"));
        // Beside the motor, across from its voltage, when it has one.
        AjouteLigne(tension.isEmpty() ? QStringLiteral("\\draw (") + FnomObjet + QStringLiteral(") node[]{") +
                                            TexteMath(Fnom) + QStringLiteral("} ;")
                                      : TexteAuLargeTikz(*this, 20, TexteMath(Fnom)));
        nom += QStringLiteral(",n=") + FnomObjet;
    }
    if (variable && ModeleDipoleEst(Modele, mdPrendVariable))
        nom.prepend(QLatin1Char('v'));
    // The path runs from terminal j: a polarised symbol entered at terminal 2 is turned
    // round. CircuiTikZ draws the battery's long plate at the end of the path.
    const bool entre1 = j == 1;
    // The meters' letter turns with the path: but for a path drawn left to right, the round
    // meter with an arrow, which keeps its text upright, stands in for them.
    if ((Modele == dAm || Modele == dVm) && !(entre1 ? angleNormal() == 0 : angleNormal() == 4))
        nom = Modele == dAm ? QStringLiteral("rmeterwa,t=\\textbf{A}") : QStringLiteral("rmeterwa,t=\\textbf{V}");
    if (Polarise(Modele) && entre1 == (Modele == dBat)) {
        nom += QStringLiteral(",invert");
        // "invert" mirrors the symbol end to end only: the light arrows would change sides.
        if (ModeleDipoleEst(Modele, mdLumiere))
            nom += QStringLiteral(",mirror");
    }

    // Off centre, the ends of the symbol are the terminals, not the junctions: these are drawn
    // on their own.
    const bool decentre = Decentre(*this);
    // A body longer than the room between the piece's ends would hold the wires that meet there.
    const TModeleDipole *modele = ModeleDipole(Modele);
    const double k = EchellePiece(*this, modele ? modele->demiCorpsTikz : 0, decentre, libre, 0);
    if (k < 1)
        nom += QStringLiteral(",/tikz/circuitikz/bipoles/length=") + Nombre(LongueurBipoleTikz * k) +
               QStringLiteral("cm");
    QString debut, fin;
    // A labelled junction at an end is marked by the path's pole there.
    for (QString *marque : {&debut, &fin}) {
        TNoeud *n = marque == &debut ? Nj : Nk;
        for (TObjet *o : decentre ? std::vector<TObjet *>() : JonctionsSur(n)) {
            auto *E = dynamic_cast<TCarrefour *>(o);
            if (!E || E->Fnom.isEmpty())
                continue;
            *marque = MarqueExtremite(n);
            E->FaTracer = false;
            E->marqueSurChemin = true;
        }
    }
    QString marques;
    if (!debut.isEmpty())
        marques = QLatin1Char(',') + debut + QLatin1Char('-');
    if (!fin.isEmpty()) {
        if (marques.isEmpty())
            marques = QStringLiteral(",-");
        marques += fin;
    }

    bool etiquette = !Fnom.isEmpty();
    if (Generateur(Modele))
        etiquette = etiquette && tension.isEmpty();
    if (Modele == dMotor)
        etiquette = false;
    // The name goes on the other side of the symbol from the voltage's arrow and text, which lie
    // left of the way from terminal 1 to terminal 2. Askew, CircuiTikZ would turn it along the
    // symbol, over the wires that turn at its ends: it stands upright beside it.
    const int impose = etiquette ? CoteNomImpose(*this) : 0;
    if (etiquette && angleNormal() % 2 == 1)
        AjouteLigne(TexteAuLargeTikz(*this, impose != 0 ? -20.f * impose : tension.isEmpty() ? -20 : 20, TexteMath(Fnom)));
    else if (impose != 0)
        nom += ((impose > 0) == entre1 ? QStringLiteral(",l^=") : QStringLiteral(",l_=")) + ValeurCle(Fnom);
    else if (etiquette)
        nom += (tension.isEmpty() ? QStringLiteral(",l=") : entre1 ? QStringLiteral(",l_=") : QStringLiteral(",l^=")) +
               ValeurCle(Fnom);
    // Arrow heads where pst-circ and the screen have them, whatever the path's direction:
    // "v=" points to the end of the path for sources and to its start otherwise, "i=" to the end.
    if (!tension.isEmpty()) {
        const bool finVoulue = TensionVersBorne2() == entre1;
        QString cle = finVoulue == Generateur(Modele) ? QStringLiteral(",v=")
                      : finVoulue                     ? QStringLiteral(",v>=")
                                                      : QStringLiteral(",v<=");
        // The screen and pst-circ put it left of the way from terminal 1 to terminal 2: left
        // of the path entered at terminal 1, right of it otherwise.
        if (TensionAGauche(Modele) != entre1)
            cle.insert(2, entre1 ? QLatin1Char('^') : QLatin1Char('_'));
        if (Modele == dMotor) {
            // CircuiTikZ's motor draws no voltage: the arrow is drawn beside it, where the other
            // dipoles have theirs, its text beyond it.
            const float s = TensionVersBorne2() ? 1 : -1;
            AjouteLigne(QStringLiteral("\\draw[-latex] ") + PointLatex(PointRel(-20 * s, -28)) + QStringLiteral(" -- node[auto") +
                        (s > 0 ? QString() : QStringLiteral(",swap")) + QStringLiteral("]{") + TexteMath(tension) +
                        QStringLiteral("} ") + PointLatex(PointRel(20 * s, -28)) + QStringLiteral(" ;"));
        } else {
            nom += cle + ValeurCle(tension);
        }
    }
    if (!courant.isEmpty() && (Modele == dMotor || decentre)) {
        // CircuiTikZ's motor takes no "i=", and between its own terminals a symbol has no lead
        // to hold it: the arrow alone is laid where the screen has it.
        FlecheCourantApart(QStringLiteral("short,"), QStringLiteral("i^="), QStringLiteral("i_="));
    } else if (!courant.isEmpty()) {
        // The arrow lies where the current comes in, pointing at the symbol, its label on
        // pst-circ's side, left of the way: ">" before "^" puts it before the symbol, "<" after
        // "^" behind it. Beside an upright or askew symbol that side holds the voltage's arrow,
        // which runs along the leads: the label then stands with the name.
        const bool finVoulue = CourantVersBorne2() == entre1;
        const bool gauche = entre1 == (tension.isEmpty() || angleNormal() % 4 == 0);
        const QString cote = gauche ? QStringLiteral("^") : QStringLiteral("_");
        nom += (finVoulue ? QStringLiteral(",i>") + cote : QStringLiteral(",i") + cote + QLatin1Char('<')) +
               QLatin1Char('=') + ValeurCle(courant);
        // Level, the label lies under the ends of the voltage's arrow: the arrow moves out.
        if (!tension.isEmpty() && angleNormal() % 4 == 0)
            nom += QStringLiteral(",voltage shift=2");
    }

    piece = Nj->TexteCircuitikz() + QStringLiteral("to [") + nom + marques + QStringLiteral("] ");
    if (decentre)
        piece = Nj->TexteCircuitikz() + VersBorne(*this, j) + QStringLiteral("to [") + nom + QStringLiteral("] ") +
                DepuisBorne(*this, 3 - j);
    AjouteTexteNoeudTikz(Nk, piece);
    return piece;
}

// ---- TikZ circuits.ee.IEC ----

QString TDipole::TexteIEC(int j)
{
    if (!DebutPiece(j))
        return QString();
    const bool entre1 = j == 1;
    // A polarised symbol entered at terminal 2 is mirrored along the path.
    const bool retourne = !entre1 && Polarise(Modele);
    TNoeud *Nk = getNoeud(3 - j);
    QString piece;
    if (Modele == dNot) {
        // The gate runs between its own terminals, where the screen has it; a wire joins each
        // to a node that lies elsewhere.
        piece = getNoeud(j)->TexteIEC() + VersBorne(*this, j) + QStringLiteral("to [") +
                PorteNotIEC(Fnom.isEmpty() ? QString() : TexteMath(Fnom), j == 2) + QStringLiteral("] ") +
                DepuisBorne(*this, 3 - j);
        AjouteTexteNoeudIEC(Nk, piece);
        return piece;
    }
    // The library lacks some symbols: they are declared or composed in place, so that
    // the picture needs nothing beyond circuits.ee.IEC.
    const TModeleDipole &r = ModelesDipole[Modele];
    QString avant, nom = QString::fromLatin1(r.nomIEC), apres;
    QStringList options;
    if (*r.optionIEC)
        options << QString::fromLatin1(r.optionIEC);
    switch (Modele) {
    case dQuartz:
        // A crystal: a narrow box between the two plates.
        apres = QStringLiteral(",resistor={circuit symbol size=width .4 height 1.4}");
        break;
    case dVaricap:
        // A diode with a capacitor plate beside its bar.
        apres = retourne ? QStringLiteral(",capacitor={circuit symbol size=width .25 height 1.25,xshift=-4pt}")
                         : QStringLiteral(",capacitor={circuit symbol size=width .25 height 1.25,xshift=4pt}");
        break;
    case dFilter: {
        // A box with the filter's kind written in it, upright as the screen's text whatever way
        // the path runs (a sloped text turns with it).
        const QString f = NomFiltre[filtre];
        avant = QStringLiteral("circuit declare symbol=") + f + QStringLiteral(",set ") + f +
                QStringLiteral(" graphic={circuit symbol open,circuit symbol size=width 4 height 2,"
                               "shape=rectangle ee,transform shape},");
        nom = f;
        options << QStringLiteral("info=center:{\\tiny ") + f + QLatin1Char('}');
        break;
    }
    default: break;
    }
    // A model without an IEC symbol is a plain line; its label stays, beside it on the screen's side.
    const bool ligneSeule = nom.isEmpty() && avant.isEmpty();
    const int impose = CoteNomImpose(*this);
    QString etiquette;
    if (ligneSeule) {
        // "auto" sets it left of the path, "swap" right of it.
        if (!Fnom.isEmpty())
            etiquette = QStringLiteral("node[midway,auto") +
                        ((impose != 0 ? (impose > 0) != entre1 : entre1) ? QStringLiteral(",swap") : QString()) +
                        QStringLiteral("]{") + TexteMath(Fnom) + QStringLiteral("} ");
    }
    // A mirror keeps a symbol that is symmetric about the path; the photodiode's arrows and the
    // thyristor's gate stand on one side of it, so these are turned round instead.
    if (retourne && !nom.isEmpty())
        options << (ModeleDipoleEst(Modele, mdTourneIEC) ? QStringLiteral("rotate=180") : QStringLiteral("xscale=-1"));
    // The voltage arrow and its text stay on the screen's side of the symbol (left of the way from
    // terminal 1 to terminal 2), the label of a symbol that may bear one on the other, whether it
    // does or not: "info" and "direction info" lie left of the path, primed right of it. The light
    // arrows stand on the symbol's "info" side: the label takes the other. A symbol turned round
    // takes its labels' sides with it.
    const bool fleche = !tension.isEmpty() && FlecheTensionIEC(Modele);
    const QString gauche = QStringLiteral("info="), droite = QStringLiteral("info'=");
    const bool tourne = retourne && !nom.isEmpty() && ModeleDipoleEst(Modele, mdTourneIEC);
    const bool prime = impose != 0 ? ((impose > 0) == entre1) == tourne
                                   : ModeleDipoleEst(Modele, mdLumiere) || (FlecheTensionIEC(Modele) && entre1);
    const bool nomAGauche = ligneSeule ? (impose != 0 ? (impose > 0) == entre1 : !entre1)
                                       : prime == tourne; // left of the path, on the page
    if (!Fnom.isEmpty() && Modele != dMotor && etiquette.isEmpty())
        options << (prime ? droite : gauche) + ValeurCle(Fnom);
    // "direction info" points to the end of the path, "current direction" too.
    if (fleche) {
        // The text is given to the arrow, which sets it beyond itself rather than over it.
        const QString cote = entre1 ? QStringLiteral("direction info") : QStringLiteral("direction info'");
        options << cote + QStringLiteral("={") + (TensionVersBorne2() == entre1 ? QString() : QStringLiteral("<-,")) +
                       (entre1 ? gauche : droite) + ValeurCle(tension) + QLatin1Char('}');
    }
    // An AC source is not made variable: the flag is the one that turns a source into it.
    if (variable && !nom.isEmpty() && Modele != dGTac)
        options << QStringLiteral("adjustable");
    nom = avant + nom;
    if (!options.isEmpty())
        nom += QStringLiteral("={") + options.join(QLatin1Char(',')) + QLatin1Char('}');
    nom += apres;
    // The library leaves the current arrow's head out of the picture's box: beside a symbol it
    // lies within the symbol's breadth, but on a plain line its corners must be added.
    const QString tete =
        ligneSeule ? QStringLiteral(",append after command={(\\tikzlastnode.south west)(\\tikzlastnode.north east)}}")
                   : QStringLiteral("}");
    // Between its own terminals the symbol fills the path: its current arrow is laid apart,
    // where the screen has it.
    const bool decentre = Decentre(*this);
    if (!courant.isEmpty() && decentre) {
        FlecheCourantApart(QStringLiteral("current direction={"), QStringLiteral("info="), QStringLiteral("info'="), tete);
    } else if (!courant.isEmpty()) {
        // Where the current comes in, as on the screen. Along a level symbol, where a long name
        // reaches over the leads, its label takes the other side from the name ("info" lies left
        // of the arrow's way, the primed arrow's way is against the path).
        const bool avance = CourantVersBorne2() == entre1;
        QString cle = QStringLiteral("info=");
        if (angleNormal() % 4 == 0 && !Fnom.isEmpty())
            cle = avance == nomAGauche ? QStringLiteral("info'=") : QStringLiteral("info=");
        nom = (avance ? QStringLiteral("current direction={near start,") : QStringLiteral("current direction'={near end,")) +
              cle + ValeurCle(courant) + tete + QLatin1Char(',') + nom;
    }
    piece = getNoeud(j)->TexteIEC() + QStringLiteral("to [") + nom + QStringLiteral("] ") + etiquette;
    if (decentre)
        piece = getNoeud(j)->TexteIEC() + VersBorne(*this, j) + QStringLiteral("to [") + nom + QStringLiteral("] ") +
                etiquette + DepuisBorne(*this, 3 - j);
    AjouteTexteNoeudIEC(Nk, piece);
    return piece;
}
