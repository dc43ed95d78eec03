// Marks and room on the page. Junctions, in every list order and every dialect, read against the
// lines the screen draws at each: a ring on every open one; a dot on a connected one where three
// lines or more meet, wires passing over it counted both ways and wires lying on one another
// once, and on every labelled one; nothing at a bend of two wires, at a line's end or at the end
// of a voltage arrow. A picture pasted in a document: its box holds all its ink, so that the text
// around it stays clear.
#include "fidelite.h"

#include "ecrivains.h"
#include "latex_fixture.h"
#include "quadripole.h"
#include "relie.h"
#include "voltau.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// ---- junctions ----

// A junction at the centre with a resistor on each arm, 1 cm out, its far end wired to a
// junction of its own.
using Marque = JonctionEcran::Marque;
struct CasJonction {
    const char *nom;
    std::vector<TPointF> bras; // outward, on the screen
    bool connecte;
    bool fleche;    // a voltage arrow from the centre to the far junction of the first arm
    Marque attendue; // at the centre, unlabelled (labelled and connected, a dot)
    unsigned decales = 0; // the arms whose resistor stands aside in every order (bit i: arm i)
};
const CasJonction CasJonctions[] = {
    {"T", {{-1, 0}, {1, 0}, {0, 1}}, true, false, Marque::Point},
    {"cross", {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}, true, false, Marque::Point},
    {"bend", {{-1, 0}, {0, 1}}, true, false, Marque::Rien},
    {"end", {{1, 0}}, true, false, Marque::Rien},
    // The arrow's ends, the centre and the far junction of its arm, are line ends.
    {"arrow", {{1, 0}}, true, true, Marque::Rien},
    {"open", {{1, 0}}, false, false, Marque::Anneau},
    {"open-T", {{-1, 0}, {1, 0}, {0, 1}}, false, false, Marque::Anneau},
    {"open-arrow", {{1, 0}}, false, true, Marque::Anneau},
    // A resistor on the junction's node and a wire that turns a corner on the way to another:
    // the wire's path may come after the resistor's.
    {"open-mixed", {{-1, 0}, {0, 1}}, false, false, Marque::Anneau, 2},
};

// Junctions listed before the resistors, after them, everything in reverse (wires last, as
// they must), and before them with each resistor 5 mm aside so that every wire turns a corner.
enum class Ordre { Avant, Apres, Renverse, Coude };
const Ordre Ordres[] = {Ordre::Avant, Ordre::Apres, Ordre::Renverse, Ordre::Coude};
const char *const NomsOrdres[] = {"before", "after", "reversed", "bent"};

const TPointF Centre(400, 400);

struct Schema {
    Releve releve;
    std::vector<JonctionEcran> jonctions;
    Marque attendue = Marque::Rien; // what the case is made to show at its centre
};

Schema ConstruitJonction(DialecteLatex d, const CasJonction &c, bool etiquette, Ordre ordre)
{
    EffaceObjets();
    moteur = Moteur(d);
    InitNoeuds();
    auto *centre = new TCarrefour;
    centre->FPointF = Centre;
    centre->Fconnected = c.connecte;
    if (etiquette) {
        centre->Fnom = QStringLiteral("A");
        centre->Fangle = 1; // upper right, where no arm goes
    }
    std::vector<TObjet *> jonctions{centre}, composants;
    std::vector<std::tuple<TObjet *, int, TObjet *, int>> fils;
    for (size_t i = 0; i < c.bras.size(); ++i) {
        const TPointF &u = c.bras[i];
        const float cote = ordre == Ordre::Coude || (c.decales >> i & 1) ? 20 : 0;
        auto *r = new TDipole(dR);
        r->Fnom.clear();
        r->Fangle = u.x != 0 ? 0 : 2;
        const float demi = std::hypot(r->getBorne(2).x - r->getBorne(1).x, r->getBorne(2).y - r->getBorne(1).y) / 2;
        r->FPointF = TPointF(Centre.x + u.x * (40 + demi) - u.y * cote, Centre.y + u.y * (40 + demi) + u.x * cote);
        auto distance = [&](int i) { return std::hypot(r->getBorne(i).x - Centre.x, r->getBorne(i).y - Centre.y); };
        const int pres = distance(1) < distance(2) ? 1 : 2;
        auto *loin = new TCarrefour;
        const TPointF b = r->getBorne(3 - pres);
        loin->FPointF = TPointF(b.x + 40 * u.x, b.y + 40 * u.y);
        jonctions.push_back(loin);
        composants.push_back(r);
        fils.emplace_back(centre, 1, r, pres);
        fils.emplace_back(loin, 1, r, 3 - pres);
    }
    std::vector<TObjet *> liste;
    if (ordre == Ordre::Apres || ordre == Ordre::Renverse) {
        liste = composants;
        liste.insert(liste.end(), jonctions.begin(), jonctions.end());
    } else {
        liste = jonctions;
        liste.insert(liste.end(), composants.begin(), composants.end());
    }
    if (ordre == Ordre::Renverse) {
        std::reverse(liste.begin(), liste.end());
        std::reverse(fils.begin(), fils.end());
    }
    for (TObjet *o : liste)
        ListeObjets->Add(o);
    for (auto [a, ba, b, bb] : fils)
        Relie<Tlien>(a, ba, b, bb);
    if (c.fleche)
        Relie<TTension>(centre, 1, jonctions[1], 1)->Fnom = QStringLiteral("{}");

    Schema s;
    Releve &r = s.releve;
    r.id = QStringLiteral("%1 junction %2%3 %4")
               .arg(NomDialecte(d), QLatin1String(c.nom), etiquette ? QStringLiteral("-label") : QString(),
                    QLatin1String(NomsOrdres[static_cast<int>(ordre)]));
    r.centre = Centre;
    r.horsSymbole = false; // the junction's label lies away from every wire
    ReleveEcran(r, composants);
    EcritImage(r, d);
    s.jonctions = JonctionsEcran();
    s.attendue = etiquette && c.connecte ? Marque::Point : c.attendue;
    return s;
}

class Jonctions : public LatexTest, public ::testing::WithParamInterface<DialecteLatex> {};

// Compiles the cases' pictures and reads each page: its junctions' marks, and with `tout`
// everything else the screen shows.
void LitPages(DialecteLatex d, const std::vector<Schema> &schemas, bool tout)
{
    QStringList images;
    float cote = 11;
    for (const Schema &s : schemas) {
        images << (s.releve.image.isEmpty() ? QStringLiteral("\\mbox{}") : s.releve.image);
        cote = std::max(cote, 2 * s.releve.demi / 40 + 1);
    }
    moteur = Moteur(d);
    Pages pages;
    ASSERT_TRUE(RendPages(d, PreambuleDiagramme(d), images, pages, std::ceil(cote))) << pages.erreur.toStdString();
    for (size_t k = 0; k < schemas.size(); ++k) {
        const Releve &r = schemas[k].releve;
        const QImage page = pages.page(static_cast<int>(k));
        QStringList fautes;
        if (!r.erreur.isEmpty())
            fautes << r.erreur;
        else
            fautes << (tout ? Compare(r, page, nullptr) : QStringList()) << CompareJonctions(r, schemas[k].jonctions, page);
        EXPECT_TRUE(fautes.isEmpty()) << r.id.toStdString() << ":\n  " << fautes.join(QStringLiteral("\n  ")).toStdString()
                                      << "\npicture:\n"
                                      << r.image.toStdString();
    }
}

TEST_P(Jonctions, MarksReadOnThePage)
{
    const DialecteLatex d = GetParam();
    std::vector<Schema> schemas;
    for (const CasJonction &c : CasJonctions)
        for (bool etiquette : {false, true})
            for (Ordre o : Ordres)
                schemas.push_back(ConstruitJonction(d, c, etiquette, o));
    // The screen is read as the case is made: its centre asks for the mark it was built for.
    for (const Schema &s : schemas) {
        const auto centre = std::find_if(s.jonctions.begin(), s.jonctions.end(),
                                         [](const JonctionEcran &j) { return MemePosition(j.P, Centre); });
        ASSERT_NE(centre, s.jonctions.end());
        EXPECT_EQ(centre->attendue, s.attendue) << s.releve.id.toStdString() << ": " << centre->branches
                                                << " lines on the screen";
    }
    LitPages(d, schemas, true);
}

// The shipped examples and the check's own diagrams, opened through the editor's loader.
TEST_P(Jonctions, ExamplesMarksReadOnThePage)
{
    const DialecteLatex d = GetParam();
    std::vector<Schema> schemas;
    for (const QString &dossier : {QStringLiteral(VOLTA_EXEMPLES), QStringLiteral(VOLTA_FIDELITE_SCHEMAS)}) {
        const QDir dir(dossier);
        for (const QString &nom : dir.entryList({QStringLiteral("*.pst")}, QDir::Files, QDir::Name)) {
            TvoltaMainForm f;
            ASSERT_TRUE(f.OuvreFichier(dir.filePath(nom))) << nom.toStdString();
            Schema s;
            s.releve = ReleveDiagramme(d, QStringLiteral("%1 example %2").arg(NomDialecte(d), nom));
            s.jonctions = JonctionsEcran();
            schemas.push_back(std::move(s));
        }
    }
    LitPages(d, schemas, false);
}

// Diagrams whose junctions the wires' ends alone do not tell: a route passing over a junction,
// routes lying on one another, labelled junctions at a bend and at line ends with no component
// there, the ends of a voltage arrow. Each junction's mark on the screen is given, so that the
// screen's reading is checked too.
struct Attendu {
    TPointF P;
    Marque marque;
};
struct CasTrace {
    const char *nom;
    void (*pose)();
    std::vector<Attendu> attendus;
};
const CasTrace CasTraces[] = {
    // A wire from one junction to another over a third, from which two wires leave up and down.
    {"over",
     [] {
         TCarrefour *a = Noeud(300, 400), *b = Noeud(500, 400), *c = Noeud(400, 400);
         Fil(a, 1, b, 1);
         Fil(c, 1, Noeud(400, 320), 1);
         Fil(c, 1, Noeud(400, 480), 1);
     },
     {{{400, 400}, Marque::Point}, {{300, 400}, Marque::Rien}, {{500, 400}, Marque::Rien}, {{400, 320}, Marque::Rien}}},
    // The same with one wire down, over the piece after a wire's corner: a T.
    {"over-corner",
     [] {
         Fil(Noeud(300, 320), 1, Noeud(500, 400), 1); // turns at (300, 400)
         Fil(Noeud(400, 400), 1, Noeud(400, 480), 1);
     },
     {{{400, 400}, Marque::Point}, {{300, 320}, Marque::Rien}, {{500, 400}, Marque::Rien}}},
    // Two wires from one junction the same way, the longer one over the other's end, where a
    // third leaves down: one line on the left, three at the middle junction.
    {"overlap",
     [] {
         TCarrefour *c = Noeud(320, 400), *m = Noeud(400, 400);
         Fil(c, 1, Noeud(240, 400), 1);
         Fil(c, 1, m, 1);
         Fil(c, 1, Noeud(480, 400), 1);
         Fil(m, 1, Noeud(400, 480), 1);
     },
     {{{320, 400}, Marque::Rien}, {{400, 400}, Marque::Point}, {{480, 400}, Marque::Rien}}},
    // Labelled at a bend and at two line ends, no component there to carry a pole.
    {"labelled",
     [] {
         TCarrefour *k = Noeud(400, 400, QStringLiteral("A")), *a = Noeud(300, 400, QStringLiteral("B")),
                    *b = Noeud(400, 500, QStringLiteral("C"));
         k->Fangle = 1, a->Fangle = 4, b->Fangle = 6;
         Fil(k, 1, a, 1);
         Fil(k, 1, b, 1);
     },
     {{{400, 400}, Marque::Point}, {{300, 400}, Marque::Point}, {{400, 500}, Marque::Point}}},
    // A voltage arrow across a resistor, from a line's end to a labelled bend.
    {"arrow",
     [] {
         TCarrefour *a = Noeud(300, 400), *b = Noeud(500, 400, QStringLiteral("B"));
         b->Fangle = 1;
         TDipole *r = Dipole(dR, 400, 400);
         r->Fnom.clear();
         Fil(a, 1, r, 1);
         Fil(r, 2, b, 1);
         Fil(b, 1, Noeud(500, 480), 1);
         Fleche(a, 1, b, 1, QStringLiteral("U"));
     },
     {{{300, 400}, Marque::Rien}, {{500, 400}, Marque::Point}, {{500, 480}, Marque::Rien}}},
};

// The elements but wires and arrows in reverse, then the wires and arrows in reverse.
void Renverse()
{
    std::vector<TObjet *> poses, flottants;
    for (TObjet *o : *ListeObjets)
        (o->Flottant() ? flottants : poses).push_back(o);
    ListeObjets->Clear();
    for (auto *v : {&poses, &flottants})
        for (auto it = v->rbegin(); it != v->rend(); ++it)
            ListeObjets->Add(*it);
}

TEST_P(Jonctions, LinesAsDrawnReadOnThePage)
{
    const DialecteLatex d = GetParam();
    std::vector<Schema> schemas;
    for (const CasTrace &c : CasTraces)
        for (bool renverse : {false, true}) {
            EffaceObjets();
            c.pose();
            if (renverse)
                Renverse();
            Schema s;
            s.releve = ReleveDiagramme(d, QStringLiteral("%1 lines %2%3").arg(NomDialecte(d), QLatin1String(c.nom),
                                                                              renverse ? QStringLiteral(" reversed") : QString()));
            s.jonctions = JonctionsEcran();
            for (const Attendu &a : c.attendus) {
                const auto j = std::find_if(s.jonctions.begin(), s.jonctions.end(),
                                            [&](const JonctionEcran &j) { return MemePosition(j.P, a.P); });
                ASSERT_NE(j, s.jonctions.end()) << s.releve.id.toStdString();
                EXPECT_EQ(j->attendue, a.marque) << s.releve.id.toStdString() << " at " << a.P.x << "," << a.P.y << ": "
                                                 << j->branches << " lines on the screen";
            }
            schemas.push_back(std::move(s));
        }
    LitPages(d, schemas, true);
}

INSTANTIATE_TEST_SUITE_P(Tous, Jonctions, ::testing::Values(DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC),
                         [](const ::testing::TestParamInfo<DialecteLatex> &i) { return NomDialecte(i.param).toStdString(); });

// ---- the room a picture takes ----

// Every model, labelled and with its arrows, alone, each terminal wired to a junction 1 cm out;
// then the shipped examples.
void ElementSeul(TObjet *e, int angle)
{
    EffaceObjets();
    InitNoeuds();
    e->FPointF = Centre;
    e->Fangle = angle;
    if (auto *d = dynamic_cast<TDipole *>(e)) {
        d->Fnom = QStringLiteral("R_{12}");
        d->tension = QStringLiteral("U_{12}");
        d->courant = QStringLiteral("I_{12}");
    } else {
        e->Fnom = QStringLiteral("K_{1}");
    }
    ListeObjets->Add(e);
    RelieAuxJonctions(e, Centre);
}

class Boite : public LatexTest, public ::testing::WithParamInterface<DialecteLatex> {
protected:
    // The current diagram, pasted.
    void ajoute(const QString &id)
    {
        const DialecteLatex d = GetParam();
        QString image;
        try {
            moteur = Moteur(d);
            image = ImageDiagramme(d);
        } catch (const std::exception &e) {
            ADD_FAILURE() << id.toStdString() << ": the writer failed: " << e.what();
            return;
        }
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (TObjet *o : *ListeObjets)
            if (o->genreObjet() != Un_lien && o->genreObjet() != Un_frame)
                x0 = std::min(x0, o->FPointF.x), x1 = std::max(x1, o->FPointF.x), y0 = std::min(y0, o->FPointF.y),
                y1 = std::max(y1, o->FPointF.y);
        taille = std::max({taille, (x1 - x0) / 40, (y1 - y0) / 40});
        ids << id;
        images << DansSaBoite(image);
    }
    // Renders what was added, then starts again.
    void verifie()
    {
        const DialecteLatex d = GetParam();
        moteur = Moteur(d);
        Pages pages;
        ASSERT_TRUE(RendPages(d, PreambuleDiagramme(d), images, pages, std::ceil(taille) + 12)) << pages.erreur.toStdString();
        for (int k = 0; k < ids.size(); ++k) {
            // The pst-circ box is the writer's own: no more than 1 mm of it left blank on a side.
            const QStringList fautes = CompareBoite(pages.page(k), d == DialecteLatex::Pst ? 1.f : -1.f);
            EXPECT_TRUE(fautes.isEmpty()) << qPrintable(NomDialecte(d)) << " " << ids[k].toStdString() << ": "
                                          << fautes.join(QStringLiteral("; ")).toStdString() << "\npicture:\n"
                                          << images[k].toStdString();
        }
        ids.clear();
        images.clear();
        taille = 0;
    }
    QStringList ids, images;
    float taille = 0; // the largest diagram, in cm
};

// Every model in every dialect that writes it (the IEC picture draws the dipoles and the
// grounds, tripoles and quadripoles write nothing there), tripoles mirrored too, at every angle.
TEST_P(Boite, EveryModelHoldsItsInk)
{
    const bool iec = GetParam() == DialecteLatex::IEC;
    for (int m = 0; m < NbModelesDipole; ++m)
        for (int a = 0; a < 8; ++a) {
            ElementSeul(new TDipole(static_cast<gDipole>(m)), a);
            ajoute(QStringLiteral("dipole %1 at %2").arg(m).arg(a));
        }
    for (int m = 0; m < NbModelesTripole && !iec; ++m)
        for (bool miroir : {false, true}) {
            // "Invers", or the output on top.
            const bool sortie = m == tMixer || m == tCirculator;
            if (miroir && !sortie && m != AO && m != tnpn && m != tpnp)
                continue;
            for (int a = 0; a < 8; ++a) {
                auto *t = new TTripole(static_cast<gTripole>(m));
                if (sortie)
                    t->SortieEnHaut = miroir;
                else
                    t->inversion = miroir;
                ElementSeul(t, a);
                ajoute(QStringLiteral("tripole %1%2 at %3").arg(m).arg(miroir ? " mirrored" : "").arg(a));
            }
        }
    for (int m = 0; m < NbModelesQuadripole && !iec; ++m)
        for (int a = 0; a < 8; ++a) {
            ElementSeul(new TQuadripole(static_cast<gQuadripole>(m)), a);
            ajoute(QStringLiteral("quadripole %1 at %2").arg(m).arg(a));
        }
    for (int m = 0; m < 4; ++m)
        for (int a = 0; a < 8; ++a) {
            auto *g = new TMonopole;
            g->ModeleM = static_cast<gMasse>(m);
            ElementSeul(g, a);
            ajoute(QStringLiteral("ground %1 at %2").arg(m).arg(a));
        }
    verifie();
}

// What lies beside the elements' points: voltage arrows with their labels far out on either
// side, at every direction; junction labels all round; a long free text; a frame. Not in the IEC
// picture yet: TikZ leaves the head of its arrows (the arrow tool's "-latex") out of the box.
using BoiteSansIEC = Boite;

TEST_P(BoiteSansIEC, ArrowsLabelsTextsAndFramesHoldTheirInk)
{
    for (int angle = 0; angle < 8; ++angle)
        for (int decalage : {-10, 4, 10}) {
            EffaceObjets();
            const TPointF fin = TObjet::PointRel(Centre, angle, 120, 0);
            auto *a = Noeud(Centre.x, Centre.y), *b = Noeud(std::round(fin.x / 10) * 10, std::round(fin.y / 10) * 10);
            Fil(a, 1, b, 1);
            Fleche(a, 1, b, 1, QStringLiteral("U_{AB}"))->LabelOffset = decalage;
            ajoute(QStringLiteral("arrow at %1, offset %2").arg(angle).arg(decalage));
        }
    // A dipole's labels of one letter, which a rough measure of the text takes for less than they are.
    for (int angle = 0; angle < 8; ++angle) {
        auto *r = new TDipole(dR);
        ElementSeul(r, angle);
        r->Fnom = QStringLiteral("R");
        r->tension = QStringLiteral("u");
        r->courant = QStringLiteral("i");
        ajoute(QStringLiteral("resistor with short labels at %1").arg(angle));
    }
    EffaceObjets();
    for (int angle = 0; angle < 8; ++angle) {
        const TPointF p = TObjet::PointRel(Centre, angle, 80, 0);
        TCarrefour *n = Noeud(std::round(p.x / 10) * 10, std::round(p.y / 10) * 10, QStringLiteral("V_{out%1}").arg(angle));
        n->Fangle = angle;
        n->Fconnected = angle % 2 == 0;
    }
    ajoute(QStringLiteral("junction labels"));
    EffaceObjets();
    Texte(QStringLiteral("Filtre passe-bas du premier ordre"), Centre.x, Centre.y);
    Cadre(TPointF(Centre.x - 100, Centre.y - 60), TPointF(Centre.x + 60, Centre.y + 100));
    ajoute(QStringLiteral("text and frame"));
    verifie();
}

TEST_P(Boite, ExamplesHoldTheirInk)
{
    for (const QString &dossier : {QStringLiteral(VOLTA_EXEMPLES), QStringLiteral(VOLTA_FIDELITE_SCHEMAS)}) {
        const QDir dir(dossier);
        for (const QString &nom : dir.entryList({QStringLiteral("*.pst")}, QDir::Files, QDir::Name)) {
            TvoltaMainForm f;
            ASSERT_TRUE(f.OuvreFichier(dir.filePath(nom))) << nom.toStdString();
            ajoute(QStringLiteral("example ") + nom);
        }
    }
    verifie();
}

INSTANTIATE_TEST_SUITE_P(Tous, BoiteSansIEC, ::testing::Values(DialecteLatex::Pst, DialecteLatex::Tikz),
                         [](const ::testing::TestParamInfo<DialecteLatex> &i) { return NomDialecte(i.param).toStdString(); });
INSTANTIATE_TEST_SUITE_P(Tous, Boite, ::testing::Values(DialecteLatex::Pst, DialecteLatex::Tikz, DialecteLatex::IEC),
                         [](const ::testing::TestParamInfo<DialecteLatex> &i) { return NomDialecte(i.param).toStdString(); });

} // namespace
