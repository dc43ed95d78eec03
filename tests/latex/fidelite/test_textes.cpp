// Every text reads on the page as a reader of the paper reads it: no glyph of one text over a
// glyph of another, no wire, arrow or symbol across a text, every text written printed, free
// texts centred on their point as on the screen. Each text is drawn in a colour of its own, so
// that the page tells its ink from the lines' and from the other texts'; pdftotext gives the
// words, whose ink is their glyphs.
#include "fidelite.h"

#include "latex_fixture.h"
#include "quadripole.h"
#include "relie.h"
#include "voltau.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {

// Texts as long as users type them: a dipole's name with its value, a component's (a transistor,
// an op-amp, a gate, a transformer) without.
const QString Nom = QStringLiteral("R_{12}=4{,}7\\,k\\Omega");
const QString NomComposant = QStringLiteral("T_{12}");
const QString Tension = QStringLiteral("u_{12}");
const QString Courant = QStringLiteral("i_{12}");

// The cases of a page stand in a grid of 8 cm cells, three a side, one an angle.
constexpr float Cellule = 320;
const TPointF Centre(600, 600);
TPointF CentreCellule(int k) { return TPointF(Centre.x + Cellule * (k % 3 - 1), Centre.y + Cellule * (k / 3 - 1)); }

enum class Ordre { Avant, Apres, Coude };
const char *const NomsOrdres[] = {"before", "after", "bent"};

// A dipole at `centre`, named, with its voltage and current, each terminal wired to a junction
// 1 cm out along its axis: listed before its wires (the path enters it at terminal 1), after
// them (at terminal 2), or with each junction 5 mm aside, so that every wire turns a corner
// (the second one 5 mm further out: the dipole is drawn between its own terminals).
TDipole *PoseDipole(gDipole modele, int angle, Ordre ordre, TPointF centre)
{
    auto *d = new TDipole(modele);
    d->FPointF = centre;
    d->Fangle = angle;
    // A NOT gate is named as gates are; the screen shows neither a voltage nor a current on it, nor
    // does any picture.
    d->Fnom = modele == dNot ? NomComposant : Nom;
    if (modele != dNot) {
        d->tension = Tension;
        d->courant = Courant;
    }
    TCarrefour *j[2];
    for (int i = 0; i < 2; ++i) {
        const float sens = i == 0 ? -1 : 1;
        const float dehors = ordre == Ordre::Coude && i == 1 ? 60 : 40;
        const float bout = i == 0 ? d->Distance1() : d->Distance2();
        const TPointF p = d->PointRel(sens * (bout + dehors), ordre == Ordre::Coude ? 20 * sens : 0);
        j[i] = new TCarrefour;
        j[i]->FPointF = p;
    }
    const bool avant = ordre != Ordre::Apres;
    ListeObjets->Add(j[avant ? 0 : 1]);
    ListeObjets->Add(j[avant ? 1 : 0]);
    if (avant)
        ListeObjets->Add(d);
    for (int k = 0; k < 2; ++k) {
        const int i = avant ? k : 1 - k;
        Relie<Tlien>(j[i], 1, d, i + 1);
    }
    if (!avant)
        ListeObjets->Add(d);
    return d;
}

// A tripole or a quadripole at `centre`, named, each terminal wired to a junction 1 cm out from
// its middle.
void PoseElement(TObjet *e, int angle, TPointF centre)
{
    e->FPointF = centre;
    e->Fangle = angle;
    e->Fnom = NomComposant;
    ListeObjets->Add(e);
    RelieAuxJonctions(e, centre);
}

// One page: the current diagram, its texts coloured.
struct PageTextes {
    Releve releve;
    std::vector<TexteColore> textes;
};

PageTextes Ecrit(DialecteLatex d, const QString &id, const std::vector<TObjet *> &elements, TPointF centre, float demi)
{
    moteur = Moteur(d);
    InitNoeuds();
    PageTextes p;
    p.releve.id = id;
    p.releve.centre = centre;
    p.releve.demi = demi;
    p.textes = ColoreTextes(d, elements);
    ReleveEcran(p.releve, elements);
    EcritImage(p.releve, d);
    return p;
}

class TextesLus : public LatexTest, public ::testing::WithParamInterface<DialecteLatex> {
protected:
    void ajoute(PageTextes p)
    {
        cote = std::max(cote, std::ceil(2 * p.releve.demi / 40 + 1));
        pages.push_back(std::move(p));
    }
    // Renders the pages added and reads their texts.
    void verifie()
    {
        const DialecteLatex d = GetParam();
        moteur = Moteur(d);
        QStringList images;
        size_t textes = 0;
        for (const PageTextes &p : pages) {
            images << (p.releve.image.isEmpty() ? QStringLiteral("\\mbox{}") : p.releve.image);
            textes = std::max(textes, p.textes.size());
        }
        Pages rendu;
        ASSERT_TRUE(RendPages(d, PreambuleDiagramme(d) + QLatin1Char('\n') + PreambuleCouleurs(int(textes)), images, rendu,
                              cote, true))
            << rendu.erreur.toStdString();
        QString erreur;
        const std::vector<std::vector<Mot>> mots = LitMots(rendu, &erreur);
        ASSERT_EQ(mots.size(), pages.size()) << erreur.toStdString();
        for (size_t k = 0; k < pages.size(); ++k) {
            const Releve &r = pages[k].releve;
            const QImage page = rendu.page(static_cast<int>(k));
            if (qEnvironmentVariableIsSet("VOLTA_FIDELITE_IMAGES"))
                page.save(qEnvironmentVariable("VOLTA_FIDELITE_IMAGES") + QLatin1Char('/') +
                          QString(r.id).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral("_textes.png"));
            const QStringList fautes =
                r.erreur.isEmpty() ? CompareTextes(r, page, mots[k], pages[k].textes) : QStringList{r.erreur};
            if (qEnvironmentVariableIsSet("VOLTA_FIDELITE_ECHECS"))
                for (const QString &f : fautes)
                    std::printf("ECHEC %s | %s\n", qPrintable(r.id), qPrintable(f));
            // A diagram's known fault, listed beside the fidelity check's, is expected until mended.
            const bool connu = connus.contains(r.id);
            if (fautes.isEmpty() && connu) {
                ADD_FAILURE() << r.id.toStdString() << ": reads now; remove it from the list " << VOLTA_FIDELITE_LISTE;
            } else if (!connu) {
                EXPECT_TRUE(fautes.isEmpty()) << r.id.toStdString() << ":\n  "
                                              << fautes.join(QStringLiteral("\n  ")).toStdString() << "\npicture:\n"
                                              << r.image.toStdString();
            }
        }
        pages.clear();
    }
    const QStringList connus = LitListe(QStringLiteral(VOLTA_FIDELITE_LISTE));
    std::vector<PageTextes> pages;
    float cote = 11;
};

// Every dipole model at every eighth of a turn, in each path order, with a name, a voltage and a
// current; every tripole (mirrored too) and quadripole with a name, at every eighth of a turn,
// in the dialects that write them; a free text centred in a frame.
TEST_P(TextesLus, ElementsTextsRead)
{
    const DialecteLatex d = GetParam();
    for (int m = 0; m < NbModelesDipole; ++m)
        for (Ordre o : {Ordre::Avant, Ordre::Apres, Ordre::Coude}) {
            EffaceObjets();
            std::vector<TObjet *> dipoles;
            for (int a = 0; a < 8; ++a)
                dipoles.push_back(PoseDipole(static_cast<gDipole>(m), a, o, CentreCellule(a)));
            ajoute(Ecrit(d, QStringLiteral("%1 dipole %2 %3").arg(NomDialecte(d)).arg(m).arg(NomsOrdres[int(o)]),
                         dipoles, Centre, 1.5f * Cellule));
        }
    if (d != DialecteLatex::IEC) {
        for (int m = 0; m < NbModelesTripole; ++m)
            for (bool miroir : {false, true}) {
                // "Invers", or the output on top.
                const bool sortie = m == tMixer || m == tCirculator;
                if (miroir && !sortie && m != AO && m != tnpn && m != tpnp)
                    continue;
                EffaceObjets();
                std::vector<TObjet *> tripoles;
                for (int a = 0; a < 8; ++a) {
                    auto *t = new TTripole(static_cast<gTripole>(m));
                    (sortie ? t->SortieEnHaut : t->inversion) = miroir;
                    PoseElement(t, a, CentreCellule(a));
                    tripoles.push_back(t);
                }
                ajoute(Ecrit(d, QStringLiteral("%1 tripole %2%3").arg(NomDialecte(d)).arg(m).arg(miroir ? " mirrored" : ""),
                             tripoles, Centre, 1.5f * Cellule));
            }
        for (int m = 0; m < NbModelesQuadripole; ++m) {
            EffaceObjets();
            std::vector<TObjet *> quadripoles;
            for (int a = 0; a < 8; ++a) {
                auto *q = new TQuadripole(static_cast<gQuadripole>(m));
                PoseElement(q, a, CentreCellule(a));
                quadripoles.push_back(q);
            }
            ajoute(Ecrit(d, QStringLiteral("%1 quadripole %2").arg(NomDialecte(d)).arg(m), quadripoles, Centre,
                         1.5f * Cellule));
        }
        EffaceObjets();
        Texte(QStringLiteral("Gain = -R_2/R_1"), Centre.x, Centre.y);
        Cadre(TPointF(Centre.x - 80, Centre.y - 30), TPointF(Centre.x + 80, Centre.y + 30));
        ajoute(Ecrit(d, QStringLiteral("%1 text in a frame").arg(NomDialecte(d)), {}, Centre, 160));
    }
    verifie();
}

// The shipped examples as they are, then the check's own diagrams (layouts the examples lack).
TEST_P(TextesLus, ExamplesTextsRead)
{
    const DialecteLatex d = GetParam();
    // Opened as after the editor's first run, which leaves its settings file: a voltage arrow whose
    // label offset the diagram does not store takes the usual one, as in the guide's pictures.
    QFile reglages(FichierIni);
    ASSERT_TRUE(reglages.open(QIODevice::WriteOnly) && reglages.write("[Fichier]\nLangue=fr\n") > 0);
    reglages.close();
    for (const QString &chemin : {QStringLiteral(VOLTA_EXEMPLES), QStringLiteral(VOLTA_FIDELITE_SCHEMAS)}) {
        const QDir dir(chemin);
        for (const QString &nom : dir.entryList({QStringLiteral("*.pst")}, QDir::Files, QDir::Name)) {
            TvoltaMainForm f;
            ASSERT_TRUE(f.OuvreFichier(dir.filePath(nom))) << nom.toStdString();
            // Framed as the fidelity check frames it: its components are the elements.
            const Releve cadre = ReleveDiagramme(d, QString());
            std::vector<TObjet *> composants;
            for (TObjet *o : *ListeObjets)
                if (o->genreObjet() == Un_dipole ||
                    ((o->genreObjet() == Un_tripole || o->genreObjet() == Un_quadripole) && d != DialecteLatex::IEC))
                    composants.push_back(o);
            ajoute(Ecrit(d, QStringLiteral("%1 text %2 0 file").arg(NomDialecte(d), QFileInfo(nom).completeBaseName()),
                         composants, cadre.centre, cadre.demi));
        }
    }
    verifie();
}

// A label typed with the ohm sign or the micro sign, as character maps and some keyboards give
// them, prints the very glyph of the Greek letter: the pages are the same, pixel for pixel.
TEST_P(TextesLus, SignsPrintAsTheGreekLetters)
{
    const DialecteLatex d = GetParam();
    const std::pair<const char *, const char *> paires[] = {{"4,7 k\u2126", "4,7 k\u03A9"}, {"2 \u00B5H", "2 \u03BCH"}};
    QStringList images;
    for (auto [signe, lettre] : paires)
        for (const char *nom : {signe, lettre}) {
            EffaceObjets();
            Dipole(dR, Centre.x, Centre.y, 0, QString::fromUtf8(nom));
            moteur = Moteur(d);
            InitNoeuds();
            Releve r;
            r.centre = Centre;
            r.demi = 80;
            EcritImage(r, d);
            images << r.image;
        }
    moteur = Moteur(d);
    Pages pages;
    ASSERT_TRUE(RendPages(d, PreambuleDiagramme(d), images, pages, 5)) << pages.erreur.toStdString();
    for (int k = 0; k < 2; ++k)
        EXPECT_TRUE(pages.page(2 * k) == pages.page(2 * k + 1))
            << NomDialecte(d).toStdString() << ": " << paires[k].first << " and " << paires[k].second << "\n"
            << images[2 * k].toStdString() << "\n" << images[2 * k + 1].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tous, TextesLus, ::testing::Values(DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC),
                         [](const ::testing::TestParamInfo<DialecteLatex> &i) { return NomDialecte(i.param).toStdString(); });

} // namespace
