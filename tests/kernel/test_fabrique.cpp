/*
 * Checks the element factory against each kind of diagram element: the letter opening a section
 * name picks a kind, a section name yields an element of the matching class, and FabriqueElement
 * builds one either with defaults or bare. Further tests cover the typed form's class check,
 * reading the saved position out of a section name, which model numbers a kind accepts, and which
 * kinds read option defaults from the settings file. All run in the NoyauTest fixture, whose
 * dossier holds the files written.
 */
#include "noyau_fixture.h"

#include "carrefour.h"
#include "cles.h"
#include "dipole.h"
#include "fabrique.h"
#include "frame.h"
#include "inifile.h"
#include "lien.h"
#include "quadripole.h"
#include "tension.h"
#include "tripole.h"

#include <iterator>
#include <stdexcept>

using Fabrique = NoyauTest;

// One row per kind pairs it with a sample section name and the class name it must produce. The
// loop then checks section reading, both fill modes, and a write-then-read round trip for each
// row.
TEST_F(Fabrique, EveryKindComesBackFromItsSectionLetter)
{
    const struct {
        TgenreObjet genre;
        const char *section, *classe;
    } cas[] = {
        {Un_monopole, "M1", "TMonopole"},   {Un_dipole, "D12", "TDipole"},   {Un_tripole, "T3", "TTripole"},
        {Un_quadripole, "Q4", "TQuadripole"}, {Un_lien, "L5", "Tlien"},      {Un_Carrefour, "N6", "TCarrefour"},
        {Une_tension, "V7", "TTension"},    {Un_texte, "A8", "TTexte"},      {Un_frame, "F9", "TFrame"},
    };
    // Ties the table to the number of kinds, so a kind added without a row stops compilation
    // instead of going untested.
    static_assert(std::size(cas) == NbGenres);
    for (const auto &c : cas) {
        const QString section = QString::fromLatin1(c.section);
        EXPECT_EQ(GenreDeSection(section), c.genre) << c.section;
        const std::unique_ptr<TObjet> lu = ElementDeSection(section);
        ASSERT_NE(lu, nullptr) << c.section;
        EXPECT_EQ(lu->genreObjet(), c.genre) << c.section;
        EXPECT_EQ(lu->NomClasse(), c.classe) << c.section;
        for (const Remplissage r : {Remplissage::Defauts, Remplissage::Nu}) {
            const std::unique_ptr<TObjet> o = FabriqueElement(c.genre, r);
            EXPECT_EQ(o->NomClasse(), c.classe) << c.section;
            // Saved under a section that reads back as the same kind.
            TMemIniFile F(dossier->filePath(QStringLiteral("schema.pst")));
            // Written at position 1 into a fresh in-memory file, so exactly one section must
            // appear. Reading that section's name back must give the same class.
            o->EcritFichier(F, 1);
            const QStringList sections = F.ReadSections();
            ASSERT_EQ(sections.size(), 1) << c.section;
            EXPECT_EQ(ElementDeSection(sections[0])->NomClasse(), c.classe) << c.section;
        }
    }
}

TEST_F(Fabrique, TheTypedFormChecksTheClass)
{
    EXPECT_EQ(FabriqueElement<TCarrefour>(Un_Carrefour)->genreObjet(), Un_Carrefour);
    EXPECT_EQ(FabriqueElement<Tlien>(Un_lien)->genreObjet(), Un_lien);
    EXPECT_EQ(FabriqueElement<TTension>(Une_tension)->genreObjet(), Une_tension);
    EXPECT_EQ(FabriqueElement<TFrame>(Un_frame)->genreObjet(), Un_frame);
    // Une_tension builds a TTension, so asking for it as a Tlien must throw std::logic_error.
    EXPECT_THROW(FabriqueElement<Tlien>(Une_tension), std::logic_error);
}

TEST_F(Fabrique, SectionsNamingNoKindMakeNothing)
{
    // A lower-case letter, a letter outside the table, a character whose low byte is 'D',
    // the table's terminating zero.
    for (const QString &s : {QString(), QStringLiteral("d1"), QStringLiteral("X1"), QStringLiteral("\u0144"),
                             QString(QChar(0))}) {
        // For every one of these names both lookups must agree: the optional kind is empty and the
        // element is null.
        EXPECT_FALSE(GenreDeSection(s).has_value()) << s.toStdString();
        EXPECT_EQ(ElementDeSection(s), nullptr) << s.toStdString();
    }
}

// The position a section was saved at, by which wires and arrows name their ends.
TEST_F(Fabrique, PositionFromTheSectionName)
{
    // Only plain ASCII digits after the letter count, and leading zeros are allowed (V007 gives
    // 7). A sign, a trailing or inner character, a value too large for int and a non-ASCII digit
    // all give no position.
    const std::pair<const char *, std::optional<int>> cas[] = {
        {"D0", 0},          {"L12", 12},        {"V007", 7},          {"D", std::nullopt},
        {"D+1", std::nullopt}, {"D-1", std::nullopt}, {"D1x", std::nullopt}, {"D 1", std::nullopt},
        {"D99999999999", std::nullopt}, {"D١", std::nullopt}};
    for (const auto &[section, position] : cas)
        EXPECT_EQ(PositionDeSection(QString::fromUtf8(section)), position) << section;
}

TEST_F(Fabrique, ToolsAskOnlyForModelsTheKindHas)
{
    const struct {
        TgenreObjet genre;
        int modele;
        bool valide;
    } cas[] = {
        {Un_dipole, -1, false},           {Un_dipole, NbModelesDipole, false},
        {Un_dipole, NbModelesDipole - 1, true},
        {Un_tripole, -1, false},          {Un_tripole, NbModelesTripole, false},
        {Un_tripole, NbModelesTripole - 1, true},
        {Un_quadripole, -1, false},       {Un_quadripole, NbModelesQuadripole, false},
        {Un_quadripole, NbModelesQuadripole - 1, true},
        {Un_monopole, 99, true},          {Un_Carrefour, -5, true}, // no models: any number
    };
    // Valid models run from 0 to the kind's count minus one. Un_monopole and Un_Carrefour, which
    // have no models, accept any number.
    for (const auto &c : cas) {
        // Used only to label failures: the kind's letter followed by the model number.
        const std::string nom = std::string(1, LettreGenre[c.genre]) + std::to_string(c.modele);
        EXPECT_EQ(ModeleValide(c.genre, c.modele), c.valide) << nom;
        if (!c.valide) {
            // Filling defaults with a model outside the range throws std::invalid_argument. A bare
            // element takes the same number without throwing.
            EXPECT_THROW(FabriqueElement(c.genre, Remplissage::Defauts, c.modele), std::invalid_argument) << nom;
            // What a file says next sets the model of a bare element.
            EXPECT_NO_THROW(FabriqueElement(c.genre, Remplissage::Nu, c.modele)) << nom;
            continue;
        }
        const std::unique_ptr<TObjet> o = FabriqueElement(c.genre, Remplissage::Defauts, c.modele);
        // Only these three classes carry a Modele field. Each dynamic_cast that succeeds checks
        // that the requested model was stored, and other kinds skip all three checks.
        if (const auto *d = dynamic_cast<TDipole *>(o.get())) {
            EXPECT_EQ(d->Modele, c.modele) << nom;
        }
        if (const auto *t = dynamic_cast<TTripole *>(o.get())) {
            EXPECT_EQ(t->Modele, c.modele) << nom;
        }
        if (const auto *q = dynamic_cast<TQuadripole *>(o.get())) {
            EXPECT_EQ(q->Modele, c.modele) << nom;
        }
    }
}

TEST_F(Fabrique, OnlyToolsTakeTheSettingsDefaults)
{
    // Each option key is set true in the settings file and flushed to disk. That way, only a build
    // that reads the settings can come out with the option on.
    TMemIniFile f(FichierIni);
    f.WriteBool(sectionDipole, QStringLiteral("V"), true);
    f.WriteBool(sectionTripole, stAlim, true);
    f.WriteBool(sectionQuadripole, stNoyau, true);
    ASSERT_TRUE(f.UpdateFile());
    const struct {
        TgenreObjet genre;
        // Captureless lambdas convert to this plain function pointer. Each one reads one kind's
        // option through a checked reference cast.
        bool (*option)(const TObjet &);
    } cas[] = {
        {Un_dipole, [](const TObjet &o) { return dynamic_cast<const TDipole &>(o).variable; }},
        {Un_tripole, [](const TObjet &o) { return dynamic_cast<const TTripole &>(o).alimentation; }},
        {Un_quadripole, [](const TObjet &o) { return dynamic_cast<const TQuadripole &>(o).noyau; }},
    };
    for (const auto &c : cas) {
        // Defauts must pick up the true written above, and Nu must leave the option false.
        EXPECT_TRUE(c.option(*FabriqueElement(c.genre, Remplissage::Defauts))) << LettreGenre[c.genre];
        EXPECT_FALSE(c.option(*FabriqueElement(c.genre, Remplissage::Nu))) << LettreGenre[c.genre];
    }
}
