// Every element, at every angle the editor offers most, wired to junctions and written in
// each dialect, must draw on the page what the screen shows: terminals in place, wires
// meeting them, symbols and arrows pointing the same way. Known differences are listed in
// defauts_connus.txt; the list may only shrink.
#include "fidelite.h"

#include "carrefour.h"
#include "dipole.h"
#include "latex_fixture.h"
#include "lien.h"
#include "quadripole.h"
#include "relie.h"
#include "tripole.h"
#include "voltau.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <set>

namespace {

enum class Famille { Dipole, Tripole, Quadripole, Fleche };

const char *const NomsDipoles[NbModelesDipole] = {
    "R",     "C",      "L",          "GT",      "GC",    "Am",    "Vm",    "Quartz",
    "Switch", "Bat",   "Diode",      "Zener",   "GTO",   "Led",   "interC", "PhotoDiode",
    "Varicap", "Lampe", "Filter",    "VCO",     "Ampli", "Motor", "Not",   "GTac"};
const char *const NomsTripoles[NbModelesTripole] = {"AO",         "npn", "pnp", "potar", "Switch", "Mixer",
                                                     "Circulator", "AND", "OR",  "NAND",  "NOR",    "XOR"};
const char *const NomsQuadripoles[NbModelesQuadripole] = {"Transfo", "Gyrator", "OptoC",
                                                           "OptoBis", "Generique", "DoubleDipole"};
// Arrows are checked on a symmetric resistor and on the sources, whose arrows the dialects draw.
struct ModeleFleche {
    const char *nom;
    gDipole modele;
    bool tension;
};
const ModeleFleche Fleches[] = {{"R-v", dR, true},   {"R-i", dR, false},  {"GT-v", dGT, true},
                                {"GC-i", dGC, false}, {"Bat-v", dBat, true}};

const int Angles[] = {0, 1, 2, 4, 6};

QString NomFamille(Famille f)
{
    switch (f) {
    case Famille::Dipole: return QStringLiteral("dipole");
    case Famille::Tripole: return QStringLiteral("tripole");
    case Famille::Quadripole: return QStringLiteral("quadripole");
    case Famille::Fleche: return QStringLiteral("arrow");
    }
    return QString();
}

int NbModeles(Famille f)
{
    switch (f) {
    case Famille::Dipole: return NbModelesDipole;
    case Famille::Tripole: return NbModelesTripole;
    case Famille::Quadripole: return NbModelesQuadripole;
    case Famille::Fleche: return static_cast<int>(std::size(Fleches));
    }
    return 0;
}

QString NomModele(Famille f, int m)
{
    switch (f) {
    case Famille::Dipole: return QString::fromLatin1(NomsDipoles[m]);
    case Famille::Tripole: return QString::fromLatin1(NomsTripoles[m]);
    case Famille::Quadripole: return QString::fromLatin1(NomsQuadripoles[m]);
    case Famille::Fleche: return QString::fromLatin1(Fleches[m].nom);
    }
    return QString();
}

struct Cas {
    DialecteLatex dialecte;
    Famille famille;
    int modele;
    int angle;
    bool elementAvant; // the element listed before its wires
    QString id() const
    {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(NomDialecte(dialecte), NomFamille(famille), NomModele(famille, modele))
            .arg(angle)
            .arg(elementAvant ? QStringLiteral("before") : QStringLiteral("after"));
    }
};

std::vector<Cas> ListeCas(Famille f, DialecteLatex d)
{
    std::vector<Cas> r;
    for (int m = 0; m < NbModeles(f); ++m)
        for (int a : Angles)
            for (bool avant : {true, false})
                r.push_back({d, f, m, a, avant});
    return r;
}

// Tripoles and quadripoles are written by pst-circ and CircuiTikZ only.
std::vector<DialecteLatex> Dialectes(Famille f)
{
    if (f == Famille::Tripole || f == Famille::Quadripole)
        return {DialecteLatex::Pst, DialecteLatex::Tikz};
    return {DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC};
}

Tmoteur Moteur(DialecteLatex d)
{
    switch (d) {
    case DialecteLatex::Pst: return mPst;
    case DialecteLatex::Tikz: return mTikz;
    case DialecteLatex::IEC: return mIEC;
    }
    return mTikz;
}

const TPointF Centre(400, 400);

TObjet *NouvelElement(const Cas &c, bool fleches)
{
    TObjet *o = nullptr;
    switch (c.famille) {
    case Famille::Dipole: o = new TDipole(static_cast<gDipole>(c.modele)); break;
    case Famille::Tripole: o = new TTripole(static_cast<gTripole>(c.modele)); break;
    case Famille::Quadripole: o = new TQuadripole(static_cast<gQuadripole>(c.modele)); break;
    case Famille::Fleche: {
        auto *d = new TDipole(Fleches[c.modele].modele);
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
        if (std::fabs(du) >= std::fabs(dv))
            ou = du >= 0 ? 1 : -1;
        else
            ov = dv >= 0 ? 1 : -1;
        auto *j = new TCarrefour();
        j->FPointF = TPointF(p.x + 40 * (ou * ux + ov * vx), p.y + 40 * (ou * uy + ov * vy));
        jonctions.push_back(j);
    }
    ListeObjets->Extract(ListeObjets->IndexOf(e));
    // Junctions and wires come last terminal first when the element is listed after them,
    // so that the path is led into a dipole at its terminal 2.
    for (int k = 1; k <= e->Nbornes; ++k)
        ListeObjets->Add(jonctions[c.elementAvant ? k - 1 : e->Nbornes - k]);
    if (c.elementAvant)
        ListeObjets->Add(e);
    // Wires run from the junction to the terminal.
    for (int k = 1; k <= e->Nbornes; ++k) {
        const int i = c.elementAvant ? k : e->Nbornes + 1 - k;
        Relie<Tlien>(jonctions[i - 1], 1, e, i);
    }
    if (!c.elementAvant)
        ListeObjets->Add(e);

    Releve r;
    r.id = c.id();
    r.centre = Centre;
    ReleveEcran(r, {e});
    EcritImage(r, c.dialecte);
    return r;
}

// The arrow cases: the screen's arrow, read like the page's, by difference with the same
// element drawn without it.
void AjouteFleche(Releve &r, const Cas &c)
{
    const Releve sans = Construit(c, false);
    const ElementEcran &e = r.elements[0];
    const ElementEcran &s = sans.elements[0];
    double su = 0, n = 0, umin = 1e9, umax = -1e9;
    for (int y = 0; y < e.image.height(); ++y)
        for (int x = 0; x < e.image.width(); ++x) {
            if (e.image.pixelColor(x, y).value() >= 128 || s.image.pixelColor(x, y).value() < 128)
                continue;
            const TPointF p(x + r.centre.x - DemiCadre, y + r.centre.y - DemiCadre);
            // The frame of the element, as the page side reads it.
            const double a = (((e.angle % 8) + 8) % 8) * M_PI / 4;
            const double u = (p.x - e.position.x) * std::cos(a) - (p.y - e.position.y) * std::sin(a);
            su += u, n += 1;
            umin = std::min(umin, u), umax = std::max(umax, u);
        }
    Releve::Fleche f;
    f.genre = Fleches[c.modele].tension ? QStringLiteral("voltage") : QStringLiteral("current");
    f.sens = n > 0 ? static_cast<float>(su / n - (umin + umax) / 2) : 0;
    r.fleches.push_back(f);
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
    std::vector<int> pageSans;
    for (const Cas &c : cas) {
        releves.push_back(Construit(c));
        pageSans.push_back(-1);
    }
    for (size_t k = 0; k < cas.size(); ++k)
        images << (releves[k].image.isEmpty() ? QStringLiteral("\\mbox{}") : releves[k].image);
    if (famille == Famille::Fleche) {
        for (size_t k = 0; k < cas.size(); ++k) {
            AjouteFleche(releves[k], cas[k]);
            const Releve sans = Construit(cas[k], false);
            pageSans[k] = images.size();
            images << (sans.image.isEmpty() ? QStringLiteral("\\mbox{}") : sans.image);
        }
    }
    moteur = Moteur(dialecte);
    const QString preambule = PreambuleDiagramme(dialecte);
    QString erreur;
    const std::vector<QImage> pages = RendPages(dialecte, preambule, images, erreur);
    ASSERT_EQ(static_cast<int>(pages.size()), images.size()) << erreur.toStdString();

    int attendues = 0;
    QStringList listeSortie;
    for (size_t k = 0; k < cas.size(); ++k) {
        const Releve &r = releves[k];
        QStringList fautes;
        if (!r.erreur.isEmpty())
            fautes << r.erreur;
        else
            fautes = Compare(r, pages[k], pageSans[k] >= 0 ? &pages[pageSans[k]] : nullptr);
        const bool connu = connus.contains(r.id);
        if (!fautes.isEmpty())
            listeSortie << r.id;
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
    for (Famille f : {Famille::Dipole, Famille::Tripole, Famille::Quadripole, Famille::Fleche})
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

// Every line of the list names a case the check makes.
TEST(FideliteListe, EveryListedCaseExists)
{
    std::set<QString> tous;
    for (Famille f : {Famille::Dipole, Famille::Tripole, Famille::Quadripole, Famille::Fleche})
        for (DialecteLatex d : Dialectes(f))
            for (const Cas &c : ListeCas(f, d))
                tous.insert(c.id());
    const QStringList connus = LitListe(CheminListe);
    for (const QString &id : connus) {
        if (!id.startsWith(QLatin1String("example ")))
            EXPECT_TRUE(tous.count(id)) << "no such case: " << id.toStdString();
    }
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
    return RUN_ALL_TESTS();
}
