// Every element, at every angle the editor offers most, wired to junctions and written in
// each dialect, must draw on the page what the screen shows: terminals in place, wires
// meeting them, symbols and arrows pointing the same way. Known differences are listed in
// defauts_connus.txt; the list may only shrink.
#include "fidelite.h"

#include "carrefour.h"
#include "dipole.h"
#include "latex_fixture.h"
#include "lien.h"
#include "monopole.h"
#include "quadripole.h"
#include "saut_en_echec.h"
#include "relie.h"
#include "tension.h"
#include "tripole.h"
#include "voltau.h"

#include <QApplication>
#include <array>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace {

enum class Famille { Dipole, Tripole, Quadripole, Fleche, Tension, Monopole };

const char *const NomsDipoles[NbModelesDipole] = {
    "R",     "C",      "L",          "GT",      "GC",    "Am",    "Vm",    "Quartz",
    "Switch", "Bat",   "Diode",      "Zener",   "GTO",   "Led",   "interC", "PhotoDiode",
    "Varicap", "Lampe", "Filter",    "VCO",     "Ampli", "Motor", "Not",   "GTac"};
const char *const NomsTripoles[NbModelesTripole] = {"AO",         "npn", "pnp", "potar", "Switch", "Mixer",
                                                     "Circulator", "AND", "OR",  "NAND",  "NOR",    "XOR"};
// Tripoles drawn mirrored ("Invers", or the output on top), after the others: each must be
// its unmirrored picture mirrored across its axis.
struct TripoleMiroir {
    const char *nom;
    gTripole modele;
};
const TripoleMiroir TripolesMiroirs[] = {
    {"AO-inv", AO}, {"npn-inv", tnpn}, {"pnp-inv", tpnp}, {"Mixer-top", tMixer}, {"Circulator-top", tCirculator}};
const char *const NomsQuadripoles[NbModelesQuadripole] = {"Transfo", "Gyrator", "OptoC",
                                                           "OptoBis", "Generique", "DoubleDipole"};
// Arrows are checked on a symmetric resistor and on the sources, whose arrows the dialects draw,
// in every order; the voltage arrow of every other model that shows one, with its wires turning
// corners (drawn between its own terminals, whatever room they leave). The variable voltage
// source is pst-circ's \vac, which keeps the receptor default, unlike \Ucc.
struct ModeleFleche {
    const char *nom;
    gDipole modele;
    bool tension;
    bool variable = false;
    bool coudeSeul = false;
};
const ModeleFleche Fleches[] = {
    {"R-v", dR, true},         {"R-i", dR, false},      {"GT-v", dGT, true},      {"GC-i", dGC, false},
    {"Bat-v", dBat, true},     {"Motor-i", dMotor, false}, {"GTac-v", dGTac, true}, {"GTvar-v", dGT, true, true},
    {"C-v", dC, true, false, true},   {"L-v", dL, true, false, true}, {"GC-v", dGC, true, false, true},
    {"Quartz-v", dQuartz, true, false, true}};

// Voltage arrows drawn with the arrow tool across a capacitor: between two junctions wired to
// it, between junctions put on its terminals (a click on a terminal dot makes one), and from a
// junction to a terminal left without a wire.
const char *const NomsTensions[] = {"junctions", "terminals", "unwired"};

// Grounds of the four styles, antennas of the four kinds.
const char *const NomsMonopoles[] = {"earth",   "line",      "triangle",     "chassis",
                                     "antenna", "receiving", "transmitting", "linestub"};

const int Angles[] = {0, 1, 2, 3, 4, 5, 6, 7};

QString NomFamille(Famille f)
{
    switch (f) {
    case Famille::Dipole: return QStringLiteral("dipole");
    case Famille::Tripole: return QStringLiteral("tripole");
    case Famille::Quadripole: return QStringLiteral("quadripole");
    case Famille::Fleche: return QStringLiteral("arrow");
    case Famille::Tension: return QStringLiteral("voltage");
    case Famille::Monopole: return QStringLiteral("monopole");
    }
    return QString();
}

int NbModeles(Famille f)
{
    switch (f) {
    case Famille::Dipole: return NbModelesDipole;
    case Famille::Tripole: return NbModelesTripole + static_cast<int>(std::size(TripolesMiroirs));
    case Famille::Quadripole: return NbModelesQuadripole;
    case Famille::Fleche: return static_cast<int>(std::size(Fleches));
    case Famille::Tension: return static_cast<int>(std::size(NomsTensions));
    case Famille::Monopole: return static_cast<int>(std::size(NomsMonopoles));
    }
    return 0;
}

QString NomModele(Famille f, int m)
{
    switch (f) {
    case Famille::Dipole: return QString::fromLatin1(NomsDipoles[m]);
    case Famille::Tripole:
        return QString::fromLatin1(m < NbModelesTripole ? NomsTripoles[m] : TripolesMiroirs[m - NbModelesTripole].nom);
    case Famille::Quadripole: return QString::fromLatin1(NomsQuadripoles[m]);
    case Famille::Fleche: return QString::fromLatin1(Fleches[m].nom);
    case Famille::Tension: return QString::fromLatin1(NomsTensions[m]);
    case Famille::Monopole: return QString::fromLatin1(NomsMonopoles[m]);
    }
    return QString();
}

const char *const NomsOrdres[] = {"before", "after", "bent", "bent-1", "bent-2"};

struct Cas {
    DialecteLatex dialecte;
    Famille famille;
    int modele;
    int angle;
    // The element listed before its wires, after them, or before them with each junction
    // 5 mm aside, so that every wire turns a corner (a dipole's at unequal distances); a dipole
    // also with terminal 1's wire only turning, or terminal 2's, the other going straight out
    // along its axis.
    enum Ordre { Avant, Apres, Coude, Coude1, Coude2 } ordre;
    bool elementAvant() const { return ordre != Apres; }
    QString id() const
    {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(NomDialecte(dialecte), NomFamille(famille), NomModele(famille, modele))
            .arg(angle)
            .arg(NomsOrdres[ordre]);
    }
};

std::vector<Cas> ListeCas(Famille f, DialecteLatex d)
{
    std::vector<Cas> r;
    for (int m = 0; m < NbModeles(f); ++m)
        for (int a : Angles)
            for (Cas::Ordre o : {Cas::Avant, Cas::Apres, Cas::Coude, Cas::Coude1, Cas::Coude2})
                if ((f != Famille::Tension || o != Cas::Coude) &&
                    (f != Famille::Fleche || !Fleches[m].coudeSeul || o == Cas::Coude) &&
                    (f == Famille::Dipole || (o != Cas::Coude1 && o != Cas::Coude2)))
                    r.push_back({d, f, m, a, o});
    return r;
}

// Tripoles and quadripoles are written by pst-circ and CircuiTikZ only.
std::vector<DialecteLatex> Dialectes(Famille f)
{
    if (f == Famille::Tripole || f == Famille::Quadripole)
        return {DialecteLatex::Pst, DialecteLatex::Tikz};
    return {DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC};
}

const TPointF Centre(400, 400);

TObjet *NouvelElement(const Cas &c, bool fleches)
{
    TObjet *o = nullptr;
    switch (c.famille) {
    case Famille::Dipole: o = new TDipole(static_cast<gDipole>(c.modele)); break;
    case Famille::Tripole: {
        if (c.modele < NbModelesTripole) {
            o = new TTripole(static_cast<gTripole>(c.modele));
            break;
        }
        auto *t = new TTripole(TripolesMiroirs[c.modele - NbModelesTripole].modele);
        if (t->Modele == tMixer || t->Modele == tCirculator)
            t->SortieEnHaut = true;
        else
            t->inversion = true;
        o = t;
        break;
    }
    case Famille::Quadripole: o = new TQuadripole(static_cast<gQuadripole>(c.modele)); break;
    case Famille::Tension: o = new TDipole(dC); break;
    case Famille::Monopole: {
        auto *m = new TMonopole();
        m->Modele = c.modele < 4 ? mMasse : mAntenne;
        m->ModeleM = static_cast<gMasse>(c.modele % 4);
        m->ModeleA = static_cast<gAntenne>(c.modele % 4);
        o = m;
        break;
    }
    case Famille::Fleche: {
        auto *d = new TDipole(Fleches[c.modele].modele);
        d->variable = Fleches[c.modele].variable;
        // An empty-looking label: the arrow alone is compared.
        if (fleches)
            (Fleches[c.modele].tension ? d->tension : d->courant) = QStringLiteral("{}");
        o = d;
        break;
    }
    }
    o->Fnom.clear(); // labels are placed differently by each dialect
    o->FPointF = Centre;
    o->Fangle = c.angle;
    return o;
}

// The case on the screen and in the dialect: the element, a junction 1 cm out from each
// terminal (straight out along the symbol's nearest axis), a wire from each terminal to it.
Releve Construit(const Cas &c, bool fleches = true)
{
    EffaceObjets();
    moteur = Moteur(c.dialecte);
    InitNoeuds(); // sets the gate and quadripole sizes of the dialect
    TObjet *e = NouvelElement(c, fleches);
    ListeObjets->Add(e);
    // The terminals' outward ways in the element's own frame.
    std::vector<TPointF> bornes;
    float uc = 0, vc = 0;
    for (int i = 1; i <= e->Nbornes; ++i) {
        const TPointF p = e->getBorne(i);
        bornes.push_back(p);
        uc += p.x / e->Nbornes, vc += p.y / e->Nbornes;
    }
    // Outward: from the terminals' mean, snapped to the element's own axes.
    const TPointF o0 = e->PointRel(0, 0);
    std::vector<TCarrefour *> jonctions;
    for (int i = 1; i <= e->Nbornes; ++i) {
        const TPointF p = bornes[i - 1];
        // The terminal and the mean in the element's frame, through PointRel's inverse at these angles.
        const TPointF ax = e->PointRel(1, 0), ay = e->PointRel(0, 1);
        const float ux = ax.x - o0.x, uy = ax.y - o0.y, vx = ay.x - o0.x, vy = ay.y - o0.y;
        const float du = (p.x - uc) * ux + (p.y - vc) * uy;
        const float dv = (p.x - uc) * vx + (p.y - vc) * vy;
        float ou = 0, ov = 0;
        if (e->Nbornes == 1)
            ov = -1; // a ground or an antenna hangs from its terminal: the wire comes from above
        else if (std::fabs(du) >= std::fabs(dv))
            ou = du >= 0 ? 1 : -1;
        else
            ov = dv >= 0 ? 1 : -1;
        // Aside: a quarter turn of the outward way, in the element's frame. A dipole's second
        // junction lies 5 mm further out: its wires' nodes then lie unevenly about it, at every
        // angle, and the writers draw it between its own terminals.
        float cu = c.ordre == Cas::Coude ? -ov : 0, cv = c.ordre == Cas::Coude ? ou : 0;
        float dehors = c.ordre == Cas::Coude && e->Nbornes == 2 && i == 2 ? 60 : 40, cote = 20;
        // One terminal's wire leaves askew: its junction straight beside it, 1 cm across the axis,
        // or askew, aside as above (the wires' routes then leave the terminal at 45 degrees).
        if ((c.ordre == Cas::Coude1 && i == 1) || (c.ordre == Cas::Coude2 && i == 2))
            std::tie(cu, cv, dehors, cote) =
                c.angle % 2 == 0 ? std::make_tuple(-ov, ou, 0.f, 40.f) : std::make_tuple(-ov, ou, dehors, cote);
        auto *j = new TCarrefour();
        j->FPointF = TPointF(p.x + dehors * (ou * ux + ov * vx) + cote * (cu * ux + cv * vx),
                             p.y + dehors * (ou * uy + ov * vy) + cote * (cu * uy + cv * vy));
        jonctions.push_back(j);
    }
    ListeObjets->Extract(ListeObjets->IndexOf(e));
    // Junctions and wires come last terminal first when the element is listed after them,
    // so that the path is led into a dipole at its terminal 2.
    for (int k = 1; k <= e->Nbornes; ++k)
        ListeObjets->Add(jonctions[c.elementAvant() ? k - 1 : e->Nbornes - k]);
    if (c.elementAvant())
        ListeObjets->Add(e);
    // Wires run from the junction to the terminal.
    for (int k = 1; k <= e->Nbornes; ++k) {
        const int i = c.elementAvant() ? k : e->Nbornes + 1 - k;
        Relie<Tlien>(jonctions[i - 1], 1, e, i);
    }
    if (!c.elementAvant())
        ListeObjets->Add(e);

    Releve r;
    r.id = c.id();
    r.centre = Centre;
    ReleveEcran(r, {e});
    EcritImage(r, c.dialecte);
    // A wire straight across a terminal lies over a diode's bar or base on the screen: the
    // symbol's way is read in the other orders.
    if (c.ordre == Cas::Coude1 || c.ordre == Cas::Coude2)
        r.elements[0].sens = ElementEcran::Sens::Aucun;
    return r;
}

// A voltage arrow case (the arrow listed before the wires or after everything).
Releve ConstruitTension(const Cas &c, bool fleche = true)
{
    EffaceObjets();
    moteur = Moteur(c.dialecte);
    InitNoeuds();
    TObjet *e = NouvelElement(c, false);
    const TPointF T1 = e->getBorne(1), T2 = e->getBorne(2);
    const float L = std::hypot(T2.x - T1.x, T2.y - T1.y);
    const TPointF a((T2.x - T1.x) / L, (T2.y - T1.y) / L);
    auto jonction = [](TPointF p) {
        auto *j = new TCarrefour();
        j->FPointF = p;
        ListeObjets->Add(j);
        return j;
    };
    const TPointF K1(T1.x - 40 * a.x, T1.y - 40 * a.y), K2(T2.x + 40 * a.x, T2.y + 40 * a.y);
    std::vector<std::tuple<TObjet *, int, TObjet *, int>> fils;
    TObjet *debut = nullptr, *fin = nullptr;
    int borneFin = 1;
    switch (c.modele) {
    case 0: {
        TCarrefour *j1 = jonction(K1), *j2 = jonction(K2);
        fils = {{j1, 1, e, 1}, {j2, 1, e, 2}};
        debut = j1, fin = j2;
        break;
    }
    case 1: {
        // Wired to the capacitor's terminals; the junctions come from clicks on its terminal dots.
        TCarrefour *k1 = jonction(K1), *k2 = jonction(K2), *j1 = jonction(T1), *j2 = jonction(T2);
        fils = {{k1, 1, e, 1}, {k2, 1, e, 2}};
        debut = j1, fin = j2;
        break;
    }
    default: {
        TCarrefour *j1 = jonction(K1);
        fils = {{j1, 1, e, 1}};
        debut = j1, fin = e, borneFin = 2;
        break;
    }
    }
    TTension *t = nullptr;
    auto ajouteFleche = [&] {
        if (!fleche)
            return;
        t = new TTension();
        t->Fnom.clear(); // no label: the arrow alone is compared, and is drawn all the same
        t->Debut = debut, t->BorneDebut = 1, t->Fin = fin, t->BorneFin = borneFin;
        ListeObjets->Add(t);
    };
    ListeObjets->Add(e);
    if (c.ordre == Cas::Avant)
        ajouteFleche();
    for (auto [d, bd, f, bf] : fils)
        Relie<Tlien>(d, bd, f, bf);
    if (c.ordre != Cas::Avant)
        ajouteFleche();

    Releve r;
    r.id = c.id();
    r.centre = Centre;
    r.horsSymbole = false;
    std::vector<TObjet *> releves = {e};
    if (t)
        releves.push_back(t);
    ReleveEcran(r, releves);
    EcritImage(r, c.dialecte);
    if (t) {
        // The screen's arrow: its way from what the whole diagram has with it and not without
        // it (as the page is read), its place from its own drawing.
        const Releve sans = ConstruitTension(c, false);
        auto encre = [&](const QImage &img, TPointF origine, TPointF p) {
            const int x = static_cast<int>(std::lround(p.x - origine.x)), y = static_cast<int>(std::lround(p.y - origine.y));
            return x >= 0 && y >= 0 && x < img.width() && y < img.height() && img.constScanLine(y)[x] < 128;
        };
        const TPointF origine(r.centre.x - r.demi, r.centre.y - r.demi);
        Releve::Fleche fl;
        fl.genre = QStringLiteral("voltage");
        fl.place = true;
        bool rien = false;
        fl.sens = SensFleche(
            r.elements[0], r.centre, r.demi, 1,
            [&](TPointF p) { return encre(r.ecran, origine, p) && !encre(sans.ecran, origine, p); }, &rien);
        EtendueFleche et;
        const float propre = SensFleche(
            r.elements[0], r.centre, r.demi, 1,
            [&](TPointF p) { return encre(r.elements[1].image, r.elements[1].origine, p); }, &rien, &et);
        // The head's widest part may lie on the symbol's own ink (a plate): the arrow's own
        // drawing tells then.
        if (std::fabs(fl.sens) < 0.25f)
            fl.sens = propre;
        fl.umin = et.umin, fl.umax = et.umax, fl.v = et.v;
        r.fleches.push_back(fl);
        r.elements.pop_back();
    }
    return r;
}

// The arrow cases: the screen's arrow, read like the page's, by difference with the same
// element drawn without it.
void AjouteFleche(Releve &r, const Cas &c)
{
    const Releve sans = Construit(c, false);
    const ElementEcran &e = r.elements[0];
    const QImage &avec = e.image, &vide = sans.elements[0].image;
    auto encre = [&](const QImage &img, TPointF p) {
        const int x = static_cast<int>(std::lround(p.x - e.origine.x));
        const int y = static_cast<int>(std::lround(p.y - e.origine.y));
        return x >= 0 && y >= 0 && x < img.width() && y < img.height() && img.constScanLine(y)[x] < 128;
    };
    Releve::Fleche f;
    f.genre = Fleches[c.modele].tension ? QStringLiteral("voltage") : QStringLiteral("current");
    bool rien = false;
    EtendueFleche et;
    f.sens = SensFleche(
        e, r.centre, r.demi, 1, [&](TPointF p) { return encre(avec, p) && !encre(vide, p); }, &rien, &et);
    f.cote = Fleches[c.modele].tension;
    f.bout = !Fleches[c.modele].tension;
    f.v = et.v;
    f.umin = et.umin, f.umax = et.umax;
    r.fleches.push_back(f);
    r.horsSymbole = false; // each dialect puts the arrow at its own distance from the symbol
    r.elements[0].sens = ElementEcran::Sens::Aucun; // the symbol's own way is checked without arrows
}

// A picture with its lines drawn white but its voltage arrows drawn with the arrow tool
// (pst-circ's \tension keeps its own colour, black; the TikZ arrows are told to keep black here).
QString TraitsBlancs(const QString &image)
{
    if (image.isEmpty())
        return QStringLiteral("\\mbox{}");
    QString s = image;
    const bool tikz = s.contains(QStringLiteral("\\begin{tikzpicture}"));
    const int debut = s.indexOf(tikz ? QStringLiteral("\\begin{tikzpicture}") : QStringLiteral("\\begin{pspicture}"));
    const int fin = debut < 0 ? -1 : s.indexOf(QLatin1Char('\n'), debut);
    if (fin >= 0)
        s.insert(fin + 1, tikz ? QStringLiteral("\\tikzset{every path/.append style={white}}\n")
                               : QStringLiteral("\\psset{linecolor=white}\n"));
    if (tikz) {
        s.replace(QStringLiteral("\\draw [-latex]"), QStringLiteral("\\draw [-latex,black]"));
        // CircuiTikZ's arrow is the line ended by its voltage head, written before the wires: it
        // moves to the end, over them.
        static const QRegularExpression fleche(
            QStringLiteral("\\\\draw (\\([^()]*\\) -- \\([^()]*\\) node\\[currarrow[^\\n]*;)"));
        QString fleches;
        for (auto it = fleche.globalMatch(s); it.hasNext();)
            fleches += QStringLiteral("\\draw[black] ") + it.next().captured(1) + QLatin1Char('\n');
        s.remove(fleche);
        s.insert(s.indexOf(QStringLiteral("\\end{tikzpicture}")), fleches);
    }
    return s;
}

// A pst-circ picture with its dipoles' voltage arrows drawn white.
QString FlecheTensionBlanche(const QString &image)
{
    QString s = image;
    const int debut = s.indexOf(QStringLiteral("\\begin{pspicture}"));
    const int fin = debut < 0 ? -1 : s.indexOf(QLatin1Char('\n'), debut);
    if (fin >= 0)
        s.insert(fin + 1, QStringLiteral("\\psset{tensioncolor=white}\n"));
    return s;
}

const QString CheminListe = QStringLiteral(VOLTA_FIDELITE_LISTE);

class Fidelite : public LatexTest, public ::testing::WithParamInterface<std::tuple<Famille, DialecteLatex>> {};

TEST_P(Fidelite, PageDrawsWhatTheScreenShows)
{
    const auto [famille, dialecte] = GetParam();
    const QStringList connus = LitListe(CheminListe);
    ASSERT_TRUE(QFileInfo::exists(CheminListe)) << CheminListe.toStdString();

    std::vector<Cas> cas = ListeCas(famille, dialecte);
    std::vector<Releve> releves;
    QStringList images;
    std::vector<int> pageSans, pageFleche;
    for (const Cas &c : cas) {
        releves.push_back(famille == Famille::Tension ? ConstruitTension(c) : Construit(c));
        pageSans.push_back(-1);
        pageFleche.push_back(-1);
    }
    for (size_t k = 0; k < cas.size(); ++k)
        images << (releves[k].image.isEmpty() ? QStringLiteral("\\mbox{}") : releves[k].image);
    if (famille == Famille::Tension) {
        // The arrows run straight from node to node: along a wire or a lead they lie on its ink,
        // where no difference sees them. They are read on pages that draw every other line white.
        for (size_t k = 0; k < cas.size(); ++k) {
            pageFleche[k] = images.size();
            images << TraitsBlancs(releves[k].image);
            pageSans[k] = images.size();
            images << TraitsBlancs(ConstruitTension(cas[k], false).image);
        }
    }
    if (famille == Famille::Fleche) {
        for (size_t k = 0; k < cas.size(); ++k) {
            AjouteFleche(releves[k], cas[k]);
            pageSans[k] = images.size();
            // pst-circ scales a body to leave its voltage arrow a lead: that arrow is read
            // against the same picture with the arrow drawn white.
            if (dialecte == DialecteLatex::Pst && Fleches[cas[k].modele].tension && !releves[k].image.isEmpty()) {
                images << FlecheTensionBlanche(releves[k].image);
                continue;
            }
            const Releve sans = Construit(cas[k], false);
            images << (sans.image.isEmpty() ? QStringLiteral("\\mbox{}") : sans.image);
        }
    }
    moteur = Moteur(dialecte);
    const QString preambule = PreambuleDiagramme(dialecte);
    Pages pages;
    ASSERT_TRUE(RendPages(dialecte, preambule, images, pages)) << pages.erreur.toStdString();

    // Each case's place in the list, to find the cases a case is compared with.
    std::map<std::tuple<int, int, int>, size_t> place;
    for (size_t k = 0; k < cas.size(); ++k)
        place[{cas[k].modele, cas[k].angle, cas[k].ordre}] = k;
    auto pageDe = [&](int modele, int angle, int ordre, const Releve **r) {
        const auto i = place.find({modele, angle, ordre});
        if (i == place.end() || !releves[i->second].erreur.isEmpty())
            return QImage();
        *r = &releves[i->second];
        return pages.page(static_cast<int>(i->second));
    };

    int attendues = 0;
    QStringList listeSortie;
    for (size_t k = 0; k < cas.size(); ++k) {
        const Releve &r = releves[k];
        QStringList fautes;
        if (!r.erreur.isEmpty()) {
            fautes << r.erreur;
        } else {
            const QImage sans = pageSans[k] >= 0 ? pages.page(pageSans[k]) : QImage();
            // Tripoles and quadripoles are placed as nodes: each turned one is compared with
            // its unturned page too.
            const bool noeud =
                famille == Famille::Tripole || famille == Famille::Quadripole || famille == Famille::Monopole;
            const Releve *r0 = nullptr;
            const QImage ref = noeud && cas[k].angle != 0 ? pageDe(cas[k].modele, 0, cas[k].ordre, &r0) : QImage();
            const bool fleche = pageFleche[k] >= 0;
            fautes = Compare(r, pages.page(static_cast<int>(k)), sans.isNull() || fleche ? nullptr : &sans,
                             ref.isNull() ? nullptr : r0, ref.isNull() ? nullptr : &ref);
            if (fleche)
                fautes << CompareFleches(r, pages.page(pageFleche[k]), sans);
            // A mirrored tripole is its unmirrored page mirrored, at the same angle.
            if (famille == Famille::Tripole && cas[k].modele >= NbModelesTripole) {
                const Releve *rm = nullptr;
                const QImage direct = pageDe(TripolesMiroirs[cas[k].modele - NbModelesTripole].modele, cas[k].angle,
                                             cas[k].ordre, &rm);
                if (!direct.isNull())
                    fautes << CompareSymbole(r, pages.page(static_cast<int>(k)), *rm, direct, true);
            }
            // A dipole's wires along its axis, against its page between the junctions 1 cm out.
            if ((famille == Famille::Dipole || famille == Famille::Fleche) && cas[k].ordre != Cas::Avant) {
                const Releve *ra = nullptr;
                const QImage entre = pageDe(cas[k].modele, cas[k].angle, Cas::Avant, &ra);
                if (!entre.isNull())
                    fautes << FilsSurLeCorps(r, pages.page(static_cast<int>(k)), *ra, entre);
            }
        }
        const bool connu = connus.contains(r.id);
        if (!fautes.isEmpty())
            listeSortie << r.id + QStringLiteral(" | ") + fautes.join(QStringLiteral(" | "));
        if (!fautes.isEmpty() && connu) {
            ++attendues;
            continue;
        }
        if (fautes.isEmpty() && connu) {
            ADD_FAILURE() << r.id.toStdString() << ": draws what the screen shows now; remove it from the list "
                          << CheminListe.toStdString();
            continue;
        }
        if (!fautes.isEmpty())
            ADD_FAILURE() << r.id.toStdString() << ":\n  " << fautes.join(QStringLiteral("\n  ")).toStdString()
                          << "\npicture:\n"
                          << r.image.toStdString();
    }
    std::printf("%d known faults of this family and dialect still fail, as listed\n", attendues);
    if (qEnvironmentVariableIsSet("VOLTA_FIDELITE_ECHECS"))
        for (const QString &id : listeSortie)
            std::printf("ECHEC %s\n", qPrintable(id));
}

std::vector<std::tuple<Famille, DialecteLatex>> Parametres()
{
    std::vector<std::tuple<Famille, DialecteLatex>> r;
    for (Famille f : {Famille::Dipole, Famille::Tripole, Famille::Quadripole, Famille::Fleche, Famille::Tension,
                      Famille::Monopole})
        for (DialecteLatex d : Dialectes(f))
            r.emplace_back(f, d);
    return r;
}

INSTANTIATE_TEST_SUITE_P(Tous, Fidelite, ::testing::ValuesIn(Parametres()),
                         [](const ::testing::TestParamInfo<std::tuple<Famille, DialecteLatex>> &i) {
                             QString n = NomFamille(std::get<0>(i.param)) + QLatin1Char('_') +
                                         NomDialecte(std::get<1>(i.param));
                             return n.toStdString();
                         });

// The shipped examples, opened through the editor's own loader: every wire, terminal and
// symbol way of their components as on the screen. Labels, texts and arrows are on both
// pictures but placed by each dialect, so ink away from the components is not looked at.
class FideliteExemples : public LatexTest, public ::testing::WithParamInterface<DialecteLatex> {};

TEST_P(FideliteExemples, ExamplesDrawWhatTheScreenShows)
{
    const DialecteLatex dialecte = GetParam();
    const QStringList connus = LitListe(CheminListe);
    // The shipped examples, then the test's own diagrams (layouts the examples lack).
    QStringList fichiers;
    for (const QString &d : {QStringLiteral(VOLTA_EXEMPLES), QStringLiteral(VOLTA_FIDELITE_SCHEMAS)}) {
        const QDir dossier(d);
        for (const QString &nom : dossier.entryList({QStringLiteral("*.pst")}, QDir::Files, QDir::Name))
            fichiers << dossier.filePath(nom);
    }
    ASSERT_FALSE(fichiers.isEmpty());
    // Each example five times: as it is, then for the voltage arrows and for the current arrows
    // of its components, with their labels hidden and without them. An arrow is the ink the
    // page without it lacks near its symbol on the page with hidden labels: a label's ink
    // would be read as part of the arrow, and its widest part taken for the head.
    std::vector<Releve> releves;
    std::vector<std::array<Releve, 2>> fleches; // the voltage arrows, the current arrows
    QStringList images;
    float cote = 11;
    for (const QString &nom : fichiers) {
        TvoltaMainForm f;
        ASSERT_TRUE(f.OuvreFichier(nom)) << nom.toStdString();
        const QString id =
            QStringLiteral("%1 example %2 0 file").arg(NomDialecte(dialecte), QFileInfo(nom).completeBaseName());
        Releve r = ReleveDiagramme(dialecte, id);
        cote = std::max(cote, 2 * r.demi / 40 + 1);
        images << (r.image.isEmpty() ? QStringLiteral("\\mbox{}") : r.image);
        std::array<Releve, 2> parGenre;
        for (int g = 0; g < 2; ++g) {
            std::vector<std::pair<TDipole *, QString>> otes;
            for (TObjet *o : *ListeObjets)
                if (auto *d = dynamic_cast<TDipole *>(o))
                    otes.emplace_back(d, g == 0 ? d->tension : d->courant);
            auto ecrit = [&](bool cache) {
                for (auto &[d, texte] : otes)
                    (g == 0 ? d->tension : d->courant) =
                        cache && !texte.isEmpty() ? QStringLiteral("\\phantom{") + texte + QLatin1Char('}') : QString();
                const Releve v = ReleveDiagramme(dialecte, id);
                images << (v.image.isEmpty() ? QStringLiteral("\\mbox{}") : v.image);
                return v;
            };
            const QString cachees = ecrit(true).image;
            const Releve sans = ecrit(false);
            // pst-circ scales a body to leave its voltage arrow a lead, CircuiTikZ sets a name
            // across from its voltage: the arrows are read against the same picture with them
            // drawn white, or not drawn (the screen, without them).
            if (g == 0 && dialecte == DialecteLatex::Pst && !cachees.isEmpty())
                images.last() = FlecheTensionBlanche(cachees);
            if (g == 0 && dialecte == DialecteLatex::Tikz && !cachees.isEmpty())
                images.last() = QString(cachees).replace(QStringLiteral("\\begin{tikzpicture}\n"),
                                                         QStringLiteral("\\begin{tikzpicture}\n\\ctikzset{no v symbols}\n"));
            for (auto &[d, texte] : otes)
                (g == 0 ? d->tension : d->courant) = texte;
            parGenre[g] = r;
            parGenre[g].fleches.clear();
            for (size_t k = 0; k < r.elements.size(); ++k) {
                const auto *d = dynamic_cast<const TDipole *>(r.elements[k].objet);
                if (!d || (g == 0 ? d->tension : d->courant).isEmpty())
                    continue;
                Releve::Fleche fl;
                fl.genre = g == 0 ? QStringLiteral("voltage") : QStringLiteral("current");
                fl.element = static_cast<int>(k);
                fl.fenetre = 10 * PixelsParMm;
                const ElementEcran &e = r.elements[k];
                auto encre = [&](const QImage &img, TPointF p) {
                    const int x = static_cast<int>(std::lround(p.x - r.centre.x + r.demi));
                    const int y = static_cast<int>(std::lround(p.y - r.centre.y + r.demi));
                    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && img.constScanLine(y)[x] < 128;
                };
                bool rien = false;
                EtendueFleche et;
                fl.sens = SensFleche(
                    e, r.centre, r.demi, 1,
                    [&](TPointF p) {
                        return PresDuSymbole(e, p, fl.fenetre) && encre(r.ecran, p) && !encre(sans.ecran, p);
                    },
                    &rien, &et);
                fl.ecranSans = rien;
                fl.cote = g == 0;
                fl.bout = g == 1;
                fl.v = et.v;
                fl.umin = et.umin, fl.umax = et.umax;
                parGenre[g].fleches.push_back(fl);
            }
        }
        fleches.push_back(std::move(parGenre));
        releves.push_back(std::move(r));
    }
    moteur = Moteur(dialecte);
    const QString preambule = PreambuleDiagramme(dialecte);
    Pages pages;
    ASSERT_TRUE(RendPages(dialecte, preambule, images, pages, std::ceil(cote))) << pages.erreur.toStdString();
    for (size_t k = 0; k < releves.size(); ++k) {
        const Releve &r = releves[k];
        const QImage page = pages.page(static_cast<int>(5 * k));
        QStringList fautes = r.erreur.isEmpty() ? Compare(r, page, nullptr) : QStringList{r.erreur};
        for (int g = 0; g < 2 && r.erreur.isEmpty(); ++g)
            if (!fleches[k][g].fleches.empty())
                fautes << CompareFleches(fleches[k][g], pages.page(static_cast<int>(5 * k + 1 + 2 * g)),
                                         pages.page(static_cast<int>(5 * k + 2 + 2 * g)));
        if (qEnvironmentVariableIsSet("VOLTA_FIDELITE_ECHECS") && !fautes.isEmpty())
            std::printf("ECHEC %s | %s\n", qPrintable(r.id), qPrintable(fautes.join(QStringLiteral(" | "))));
        const bool connu = connus.contains(r.id);
        if (fautes.isEmpty() && connu)
            ADD_FAILURE() << r.id.toStdString() << ": draws what the screen shows now; remove it from the list "
                          << CheminListe.toStdString();
        else if (!fautes.isEmpty() && !connu)
            ADD_FAILURE() << r.id.toStdString() << ":\n  " << fautes.join(QStringLiteral("\n  ")).toStdString()
                          << "\npicture:\n"
                          << r.image.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tous, FideliteExemples,
                         ::testing::Values(DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC),
                         [](const ::testing::TestParamInfo<DialecteLatex> &i) {
                             return NomDialecte(i.param).toStdString();
                         });

// Labels that every dialect must compile: the picture of each case compiles, or the case fails.
struct CasEtiquette {
    const char *nom;
    gDipole modele;
    const char *etiquette, *tension, *jonction;
    bool flecheSurBornes; // a voltage arrow from terminal 1 to terminal 2 of the component
};
const CasEtiquette Etiquettes[] = {
    {"dot-node", dR, "4.7k", "", "", true},          // a node named N4.7ka: node N4, anchor 7ka
    {"colon-node", dR, "R:1", "", "", true},         // (NR:1a): a polar coordinate
    {"comma", dR, "2,2k", "", "", false},            // l=$2,2k$ ends the key at the comma
    {"comma-voltage", dR, "R_1=4,7k", "U=4,5V", "", false},
    {"colon", dR, "a:b", "", "", false},
    {"brackets", dR, "[R]", "", "", false},          // ] ends the option list
    {"motor", dMotor, "V_1", "", "", false},         // written raw, out of math mode
    {"junction-raw", dR, "R", "", "V_{CC}", false},  // a junction label out of math mode
    {"junction-math", dR, "R", "", "$V_{CC}$", false}, // a junction label in math mode already
};

std::vector<QString> IdsEtiquettes(DialecteLatex d)
{
    std::vector<QString> r;
    for (const CasEtiquette &c : Etiquettes)
        r.push_back(QStringLiteral("%1 label %2 0 before").arg(NomDialecte(d), QLatin1String(c.nom)));
    return r;
}

class FideliteEtiquettes : public LatexTest, public ::testing::WithParamInterface<DialecteLatex> {};

TEST_P(FideliteEtiquettes, LabelsCompile)
{
    const DialecteLatex dialecte = GetParam();
    const QStringList connus = LitListe(CheminListe);
    const std::vector<QString> ids = IdsEtiquettes(dialecte);
    QStringList images;
    for (const CasEtiquette &c : Etiquettes) {
        EffaceObjets();
        moteur = Moteur(dialecte);
        InitNoeuds();
        auto *d = new TDipole(c.modele);
        d->FPointF = Centre;
        d->Fnom = QString::fromUtf8(c.etiquette);
        d->tension = QString::fromUtf8(c.tension);
        ListeObjets->Add(d);
        TCarrefour *j[2];
        for (int i = 0; i < 2; ++i) {
            j[i] = new TCarrefour();
            // Aside, so that each wire turns a corner and the terminals get nodes of their own.
            j[i]->FPointF = TPointF(i == 0 ? 320 : 480, 360);
            j[i]->Fnom = QString::fromUtf8(i == 0 ? c.jonction : "");
            ListeObjets->Add(j[i]);
            Relie<Tlien>(j[i], 1, d, i + 1);
        }
        if (c.flecheSurBornes) {
            auto *t = Relie<TTension>(d, 1, d, 2);
            t->Fnom = QStringLiteral("U");
        }
        QString image;
        try {
            image = ImageDiagramme(dialecte);
        } catch (const std::exception &) {
            image = QStringLiteral("\\errmessage{the writer failed}");
        }
        if (qEnvironmentVariableIsSet("VOLTA_FIDELITE_TRACE"))
            std::printf("%s\n%s\n", c.nom, qPrintable(image));
        images << image;
    }
    moteur = Moteur(dialecte);
    const ResultatLatex r = CompileLatex(dialecte, PreambuleDiagramme(dialecte), images);
    for (size_t k = 0; k < ids.size(); ++k) {
        // The harness names each picture that does not compile alone.
        const bool faute = !r.ok && (images.size() == 1 || r.journal.contains(QStringLiteral("picture %1 of %2 does not compile")
                                                                                 .arg(k + 1)
                                                                                 .arg(images.size())));
        if (qEnvironmentVariableIsSet("VOLTA_FIDELITE_ECHECS") && faute)
            std::printf("ECHEC %s | does not compile\n", qPrintable(ids[k]));
        const bool connu = connus.contains(ids[k]);
        if (!faute && connu)
            ADD_FAILURE() << ids[k].toStdString() << ": compiles now; remove it from the list " << CheminListe.toStdString();
        else if (faute && !connu)
            ADD_FAILURE() << ids[k].toStdString() << " does not compile:\n" << r.journal.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tous, FideliteEtiquettes,
                         ::testing::Values(DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC),
                         [](const ::testing::TestParamInfo<DialecteLatex> &i) {
                             return NomDialecte(i.param).toStdString();
                         });

// Every line of the list names a case the check makes.
TEST(FideliteListe, EveryListedCaseExists)
{
    std::set<QString> tous;
    for (Famille f : {Famille::Dipole, Famille::Tripole, Famille::Quadripole, Famille::Fleche, Famille::Tension,
                      Famille::Monopole})
        for (DialecteLatex d : Dialectes(f))
            for (const Cas &c : ListeCas(f, d))
                tous.insert(c.id());
    for (const QString &chemin : {QStringLiteral(VOLTA_EXEMPLES), QStringLiteral(VOLTA_FIDELITE_SCHEMAS)})
        for (const QString &nom : QDir(chemin).entryList({QStringLiteral("*.pst")}, QDir::Files))
            for (DialecteLatex d : {DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC})
                for (const char *famille : {"example", "text"})
                    tous.insert(QStringLiteral("%1 %2 %3 0 file")
                                    .arg(NomDialecte(d), QLatin1String(famille), QFileInfo(nom).completeBaseName()));
    for (DialecteLatex d : {DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC})
        for (const QString &id : IdsEtiquettes(d))
            tous.insert(id);
    const QStringList connus = LitListe(CheminListe);
    for (const QString &id : connus)
        EXPECT_TRUE(tous.count(id)) << "no such case: " << id.toStdString();
    EXPECT_EQ(connus.size(), static_cast<int>(std::set<QString>(connus.begin(), connus.end()).size()))
        << "a case is listed twice";
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SautsEnEchec();
    // A diagram the editor would remark on is a fault of the check's own files: said, never
    // waited for in a box nobody will close.
    Plateforme.Message = [](QWidget *, const QString &t) { ADD_FAILURE() << "the editor says: " << t.toStdString(); };
    Plateforme.Question = [](QWidget *, const QString &t) {
        ADD_FAILURE() << "the editor asks: " << t.toStdString();
        return TReponse::Annuler;
    };
    return RUN_ALL_TESTS();
}
