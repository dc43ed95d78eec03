/*
 * Tests for TDipole: labels and terminal positions for each model, terminals turning with the
 * angle, wire orientation, node names built from the label, defaults read from and written to the
 * settings file `FichierIni`, sections read and written through `TMemIniFile`, and undo. The
 * constructor reads its defaults from the `[Dipole]` section of that file, so tests that need
 * particular defaults write it with `EcritIni` before building a dipole. Tests that assert the
 * file is absent depend on the fixture starting each test without one.
 */
#include "cles.h"
#include "dipole.h"
#include "fabrique.h"
#include "inifile.h"
#include "noyau_fixture.h"

#include <QFile>
#include <cmath>
#include <memory>

using Dipole = NoyauTest;

namespace {
void EcritIni(const QString &texte)
{
    // Opening with WriteOnly replaces whatever an earlier call in the same test wrote. A failed
    // `ASSERT_TRUE` here only returns from this helper, not from the calling test.
    QFile f(FichierIni);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte.toUtf8());
}

// Every option is set away from its default, and `M` names a model other than the one the tests
// build, so each test can tell which keys a constructor or `Assign` actually reads.
const QString sectionPleine = QStringLiteral("[Dipole]\nM=5\nF=1\nV=1\nTension=U\nCourant=I\nzigzag=1\n"
                                             "CourantI=1\nTensionI=1\n");
} // namespace

TEST_F(Dipole, EveryModelLabelAndTerminals)
{
    // Each row gives a model, its label and the distances from its position to terminals 1 and 2.
    // For example, `dNot` at (100,100) puts terminal 1 at (30,100) and terminal 2 at (110,100).
    struct {
        gDipole m;
        const char *nom;
        float d1, d2;
    } cas[] = {{dR, "R", 20, 20},         {dC, "C", 20, 20},        {dL, "L", 20, 20},
               {dGT, "E", 20, 20},        {dGC, "I", 20, 20},       {dAm, "A", 20, 20},
               {dVm, "V", 20, 20},        {dQuartz, "Q", 20, 20},   {dSwitch, "K", 20, 20},
               {dBat, "E", 20, 20},       {dDiode, "D", 10, 10},    {dZener, "Z", 10, 10},
               {dGTO, "K", 10, 10},       {dLed, "LED", 10, 10},    {dinterC, "K", 10, 10},
               {dPhotoDiode, "D", 10, 10}, {dVaricap, "D", 10, 10}, {dLampe, "", 20, 20},
               {dFilter, "", 20, 20},     {dVCO, "VCO", 20, 20},    {dAmpli, "", 20, 20},
               {dMotor, "Mcc", 20, 20},   {dNot, "Not", 70, 10},    {dGTac, "E", 20, 20}};
    // Keeps the table the same length as the model list, so adding a model makes this test fail
    // until a row is added.
    ASSERT_EQ(std::size(cas), size_t(NbModelesDipole));
    for (auto c : cas) {
        TDipole d(c.m);
        d.FPointF = TPointF(100, 100);
        EXPECT_EQ(d.Modele, c.m);
        EXPECT_EQ(d.Fnom, QString::fromLatin1(c.nom)) << c.m;
        EXPECT_EQ(d.Fnom, PrefixeDipole[c.m]);
        EXPECT_EQ(d.Nbornes, 2);
        EXPECT_EQ(d.genreObjet(), Un_dipole);
        EXPECT_EQ(d.NomClasse(), QStringLiteral("TDipole"));
        EXPECT_EQ(d.getBorne(1), TPointF(100 - c.d1, 100)) << c.m;
        EXPECT_EQ(d.getBorne(2), TPointF(100 + c.d2, 100)) << c.m;
        // Any terminal number other than 1 or 2 gives `PointNul`.
        EXPECT_EQ(d.getBorne(3), PointNul);
    }
}

TEST_F(Dipole, TerminalsTurnWithTheDipole)
{
    TDipole d(dDiode);
    d.FPointF = TPointF(100, 100);
    // Each step of `Fangle` is an eighth of a turn. At 2 the diode stands upright, with terminal 1
    // at the larger y.
    d.Fangle = 2;
    EXPECT_EQ(d.getBorne(1), TPointF(100, 110)); // below
    EXPECT_EQ(d.getBorne(2), TPointF(100, 90));  // above

    TDipole r(dR);
    r.FPointF = TPointF(100, 100);
    // 20·√2/2 ≈ 14.142 is the half-length 20 projected on each axis at 45°. At angle 1, terminal 2
    // therefore lands near (114.142, 85.858).
    const float c = static_cast<float>(20 * std::sqrt(2.0) / 2);
    r.Fangle = 1;
    EXPECT_NEAR(r.getBorne(2).x, 100 + c, 1e-4);
    EXPECT_NEAR(r.getBorne(2).y, 100 - c, 1e-4);
    EXPECT_NEAR(r.getBorne(1).x, 100 - c, 1e-4);
    EXPECT_NEAR(r.getBorne(1).y, 100 + c, 1e-4);
    EXPECT_NE(r.getBorne(2).x, std::round(r.getBorne(2).x)); // not snapped to the grid
    r.Fangle = 6;
    // Angle 6, three quarters of a turn, puts terminal 2 20 below the position.
    EXPECT_EQ(r.getBorne(2), TPointF(100, 120));

    TDipole n(dNot);
    n.FPointF = TPointF(200, 100);
    // A half turn swaps the NOT gate's unequal leads: the 70-long lead now ends on the right at
    // 270, and the 10-long one on the left at 190.
    n.Fangle = 4;
    EXPECT_EQ(n.getBorne(1), TPointF(270, 100));
    EXPECT_EQ(n.getBorne(2), TPointF(190, 100));
}

TEST_F(Dipole, WireDirectionAtTerminals)
{
    TDipole d(dR);
    // Only the upright angles 2 and 6 give `oVert`. The diagonal angles 1, 3, 5 and 7 read as
    // `oHoriz`.
    const Torientation attendu[8] = {oHoriz, oHoriz, oVert, oHoriz, oHoriz, oHoriz, oVert, oHoriz};
    for (int a = 0; a < 8; ++a) {
        d.Fangle = a;
        EXPECT_EQ(d.getOrientation(1), attendu[a]) << a;
        EXPECT_EQ(d.getOrientation(2), attendu[a]) << a;
    }
    // An angle read from a file beyond 7 turns the terminals like its remainder.
    d.Fangle = 10;
    // Angle 10 wraps to 2, and -2 also lands on an upright angle, so both give `oVert`.
    EXPECT_EQ(d.getOrientation(1), oVert);
    d.Fangle = -2;
    EXPECT_EQ(d.getOrientation(1), oVert);
    // Once terminal 2 has a node index, its orientation is `oNone` at every angle, while terminal
    // 1 keeps the table's value.
    d.FIndexNoeud[2] = 3;
    for (int a = 0; a < 8; ++a) {
        d.Fangle = a;
        EXPECT_EQ(d.getOrientation(2), oNone);
        EXPECT_EQ(d.getOrientation(1), attendu[a]);
    }
}

TEST_F(Dipole, NodeNamesFromTheLabel)
{
    auto *r = ajoute(new TDipole(dR));
    // A node name is the label followed by "a" for terminal 1 and "b" for terminal 2.
    EXPECT_EQ(r->getCodeBorne(1), QStringLiteral("Ra"));
    EXPECT_EQ(r->getCodeBorne(2), QStringLiteral("Rb"));
    auto *r2 = ajoute(new TDipole(dR));
    // A second resistor with the same label gets the counter inserted as "R0a", and this leaves
    // the dipole counter at 1.
    EXPECT_EQ(r2->getCodeBorne(1), QStringLiteral("R0a"));
    EXPECT_EQ(Compteurs[Un_dipole], 1);
    auto *l = ajoute(new TDipole(dLampe)); // no label: base name "N"
    EXPECT_EQ(l->getCodeBorne(2), QStringLiteral("Nb"));

    // Characters that pst-circ cannot take in a node name are left out.
    struct {
        const char *etiquette, *code;
    } cas[] = {{"R_1", "R_1a"}, {"R=1k", "R=1ka"}, {"R_{1}", "R_1a"}, {"\\Omega", "Omegaa"}, {"a,b(c)", "abca"},
               {"{}", "Na"},    {"x'+y*z:^-.", "x'+y*z^-a"}}; // the fixture writes CircuiTikZ: no "." nor ":"
    // Braces, backslashes, commas and parentheses are dropped, and "{}" leaves nothing, so the
    // base name "N" is used instead.
    for (auto c : cas) {
        auto *d = ajoute(new TDipole(dC));
        d->Fnom = QString::fromUtf8(c.etiquette);
        EXPECT_EQ(d->getCodeBorne(1), QLatin1String(c.code)) << c.etiquette;
        // Each dipole is taken out of `ListeObjets` before it is deleted, so the list never holds
        // a deleted object.
        ListeObjets->Remove(d);
        delete d;
    }
}

TEST_F(Dipole, NoSettingsFileLeavesEveryOptionAtZero)
{
    // Every option below comes from the constructor alone: all flags false, both strings empty and
    // the filter `pBas`.
    ASSERT_FALSE(QFile::exists(FichierIni));
    TDipole d(dC);
    EXPECT_FALSE(d.variable);
    EXPECT_FALSE(d.zigzag);
    EXPECT_FALSE(d.inverseTension);
    EXPECT_FALSE(d.inverseCourant);
    EXPECT_TRUE(d.tension.isEmpty());
    EXPECT_TRUE(d.courant.isEmpty());
    EXPECT_EQ(d.filtre, pBas);
}

TEST_F(Dipole, CreateReadsTheDefaultsButNeverTheModel)
{
    EcritIni(sectionPleine);
    TDipole d(dC);
    // The constructor takes `F=1` as `pBande` and every flag from the file, but it keeps the model
    // it was given and that model's label.
    EXPECT_EQ(d.Modele, dC); // "M"=5 does not count
    EXPECT_EQ(d.Fnom, QStringLiteral("C"));
    EXPECT_EQ(d.filtre, pBande);
    EXPECT_TRUE(d.variable);
    EXPECT_EQ(d.tension, QStringLiteral("U"));
    EXPECT_EQ(d.courant, QStringLiteral("I"));
    EXPECT_TRUE(d.zigzag);
    EXPECT_TRUE(d.inverseCourant);
    EXPECT_TRUE(d.inverseTension);

    // `CreateSimple` ignores the settings file even though it is present, and gives a plain
    // resistor with every option cleared.
    std::unique_ptr<TDipole> s(TDipole::CreateSimple());
    EXPECT_EQ(s->Modele, dR);
    EXPECT_EQ(s->Fnom, QStringLiteral("R"));
    EXPECT_EQ(s->Nbornes, 2);
    EXPECT_EQ(s->genreObjet(), Un_dipole);
    EXPECT_FALSE(s->variable || s->zigzag || s->inverseCourant || s->inverseTension);
    EXPECT_TRUE(s->tension.isEmpty() && s->courant.isEmpty());
    EXPECT_EQ(s->filtre, pBas);
}

TEST_F(Dipole, FilterKindOutsideItsTableReadsAsLowPass)
{
    // Filter kinds past the table (4, 255), negative ones and non-numeric ones all fall back to
    // `pBas`.
    for (const char *f : {"4", "-1", "255", "x"}) {
        EcritIni(QStringLiteral("[Dipole]\nF=%1\n").arg(QLatin1String(f)));
        TDipole d(dFilter);
        EXPECT_EQ(d.filtre, pBas) << f;
    }
    EcritIni(QStringLiteral("[Dipole]\nF=3\n"));
    // The highest kind, 3, still reads as `cBande`.
    EXPECT_EQ(TDipole(dFilter).filtre, cBande);
}

TEST_F(Dipole, AssignCopiesOptionsOnlyFromADipole)
{
    EcritIni(sectionPleine);
    TDipole source(dFilter);
    source.filtre = pHaut;
    source.tension = QStringLiteral("U2");
    source.FPointF = TPointF(40, 60);
    source.Fnom = QStringLiteral("F1");
    std::unique_ptr<TDipole> d(TDipole::CreateSimple());
    // `source` got its `courant` "I" and all four flags from `sectionPleine`, while `d` came from
    // `CreateSimple`. Seeing those values in `d` shows that `Assign` copies them from a dipole.
    d->Assign(source);
    EXPECT_EQ(d->Modele, dFilter);
    EXPECT_EQ(d->filtre, pHaut);
    EXPECT_EQ(d->tension, QStringLiteral("U2"));
    EXPECT_EQ(d->courant, QStringLiteral("I"));
    EXPECT_TRUE(d->variable && d->zigzag && d->inverseCourant && d->inverseTension);
    EXPECT_EQ(d->Point(), TPointF(40, 60));
    EXPECT_EQ(d->Fnom, QStringLiteral("F1"));

    TObjetTest autre(2, Un_tripole);
    autre.FPointF = TPointF(80, 80);
    autre.Fnom = QStringLiteral("X");
    // From an object that is not a `TDipole`, `Assign` copies only the position and the label, and
    // leaves the dipole's own fields as they were.
    d->Assign(autre);
    EXPECT_EQ(d->Modele, dFilter); // own fields kept
    EXPECT_EQ(d->filtre, pHaut);
    EXPECT_EQ(d->tension, QStringLiteral("U2"));
    EXPECT_EQ(d->Point(), TPointF(80, 80)); // base fields copied
    EXPECT_EQ(d->Fnom, QStringLiteral("X"));
}

TEST_F(Dipole, SectionKeysInOrder)
{
    TMemIniFile f(dossier->filePath(QStringLiteral("a.pst")));
    TDipole d(dL);
    d.FPointF = TPointF(120, -40);
    d.Fangle = 3;
    d.variable = true;
    d.tension = QStringLiteral("U=1");
    d.courant = QStringLiteral("I");
    d.inverseTension = true;
    d.filtre = pBande;
    // The section is named "D" followed by the number passed in.
    d.EcritFichier(f, 2);
    EXPECT_EQ(f.ReadSections(), QStringList{QStringLiteral("D2")});
    // No "F" key is written here although `filtre` is `pBande`, because for an inductor the filter
    // kind is not stored. Position and angle come first, then the label and the model.
    EXPECT_EQ(f.ReadSection(QStringLiteral("D2")),
              (QStringList{"X", "Y", "A", "nom", "M", "V", "Tension", "Courant", "zigzag", "CourantI", "TensionI"}));
    // The coordinates are written as whole numbers, and the section ends with a blank line.
    EXPECT_EQ(f.Texte(), QStringLiteral("[D2]\nX=120\nY=-40\nA=3\nnom=L\nM=2\nV=1\nTension=U=1\nCourant=I\nzigzag=0\n"
                                        "CourantI=0\nTensionI=1\n\n"));
}

TEST_F(Dipole, FileRoundTripKeepsEveryOption)
{
    TMemIniFile f(dossier->filePath(QStringLiteral("a.pst")));
    TDipole d(dFilter);
    d.FPointF = TPointF(60, 80);
    d.Fangle = 6;
    d.Fnom = QStringLiteral("F=1");
    d.filtre = pBande;
    d.variable = true;
    d.zigzag = true;
    d.tension = QStringLiteral("U");
    d.courant = QStringLiteral("I");
    d.inverseCourant = true;
    d.EcritFichier(f, 0);

    // The reader starts from `CreateSimple`, so every value checked below must come from the
    // section.
    std::unique_ptr<TDipole> l(TDipole::CreateSimple());
    l->LitFichier(f, QStringLiteral("D0"));
    EXPECT_EQ(l->Modele, dFilter);
    EXPECT_EQ(l->Point(), TPointF(60, 80));
    EXPECT_EQ(l->Fangle, 6);
    EXPECT_EQ(l->Fnom, QStringLiteral("F=1"));
    EXPECT_TRUE(l->variable && l->zigzag && l->inverseCourant);
    EXPECT_FALSE(l->inverseTension);
    EXPECT_EQ(l->tension, QStringLiteral("U"));
    EXPECT_EQ(l->courant, QStringLiteral("I"));
    EXPECT_EQ(l->filtre, pBande);
}

// A filter's kind is stored when it is not a low-pass, which is what a section without it
// (a file made before it was stored) or with a kind out of range reads as.
TEST_F(Dipole, FilterKindInTheFile)
{
    for (gFiltre k : {pBas, pBande, pHaut, cBande}) {
        TMemIniFile f{QString(), QByteArray()};
        TDipole d(dFilter);
        d.filtre = k;
        d.EcritFichier(f, 0);
        // The "F" key is present only for kinds other than `pBas`.
        EXPECT_EQ(f.ValueExists(QStringLiteral("D0"), QStringLiteral("F")), k != pBas) << int(k);
        std::unique_ptr<TDipole> l(TDipole::CreateSimple());
        // The reader is preset to `pHaut`, so a missing key must actively reset it to `pBas`
        // rather than leave the earlier value in place.
        l->filtre = pHaut;
        l->LitFichier(f, QStringLiteral("D0"));
        EXPECT_EQ(l->filtre, k);
    }
    // Sections with no "F" key, or with a kind out of range or not numeric, all read as `pBas`.
    for (const char *section : {"[D0]\nM=18\n", "[D0]\nM=18\nF=4\n", "[D0]\nM=18\nF=-1\n", "[D0]\nM=18\nF=x\n"}) {
        TMemIniFile f{QString(), QByteArray(section)};
        std::unique_ptr<TDipole> l(TDipole::CreateSimple());
        l->filtre = pHaut;
        l->LitFichier(f, QStringLiteral("D0"));
        EXPECT_EQ(l->filtre, pBas) << section;
    }
}

TEST_F(Dipole, HeaderOnlySectionGivesAPlainResistor)
{
    // The section has only the position, angle and label. The model falls back to `dR`, and every
    // flag set beforehand is cleared.
    TMemIniFile f(QString(), QByteArray("[D0]\nX=30\nY=-50\nA=2\nnom=Z\n"));
    std::unique_ptr<TDipole> d(TDipole::CreateSimple());
    d->Modele = dC;
    d->inverseCourant = d->inverseTension = true;
    d->LitFichier(f, QStringLiteral("D0"));
    EXPECT_EQ(d->Modele, dR);
    EXPECT_FALSE(d->inverseCourant || d->inverseTension || d->variable || d->zigzag);
    EXPECT_EQ(d->Point(), TPointF(30, -50));
    EXPECT_EQ(d->Fnom, QStringLiteral("Z"));
}

TEST_F(Dipole, ModelOutsideTheTableStaysUnknown)
{
    struct {
        const char *m;
        int attendu;
    } cas[] = {{"23", 23}, {"24", 24}, {"200", 200}, {"255", 255}, {"256", 255}, {"-1", 255}, {"$10", 16}};
    for (auto c : cas) {
        TMemIniFile f(QString(), QStringLiteral("[D0]\nM=%1\n").arg(QLatin1String(c.m)).toUtf8());
        std::unique_ptr<TDipole> d(TDipole::CreateSimple());
        d->LitFichier(f, QStringLiteral("D0"));
        EXPECT_EQ(int(d->Modele), c.attendu) << c.m;
        // `ModeleConnu` is true only below `NbModelesDipole`.
        EXPECT_EQ(ModeleConnu(d->Modele), c.attendu < NbModelesDipole);
    }
    // Outside the table there is no label prefix, and the terminals use the default distance 20.
    EXPECT_EQ(PrefixeDe(40), QString());
    TDipole inconnu(static_cast<gDipole>(99));
    EXPECT_TRUE(inconnu.Fnom.isEmpty());
    EXPECT_EQ(inconnu.getBorne(2), TPointF(20, 0));
}

TEST_F(Dipole, DefaultsWrittenAndReadBack)
{
    // The file already holds another section and an old key in `[Dipole]`, both of which
    // `EcritDefault` must keep.
    EcritIni(QStringLiteral("[Autre]\nk=v\n[Dipole]\nvieux=1\n"));
    TDipole d(dGT);
    d.filtre = cBande;
    d.variable = true;
    d.tension = QStringLiteral("E=5V");
    d.courant = QStringLiteral("i");
    d.inverseTension = true;
    d.EcritDefault();

    TMemIniFile f(FichierIni);
    EXPECT_EQ(f.ReadString(QStringLiteral("Autre"), QStringLiteral("k"), QString()), QStringLiteral("v"));
    EXPECT_EQ(f.ReadSection(sectionDipole),
              (QStringList{"vieux", "M", "F", "V", "Tension", "Courant", "zigzag", "CourantI", "TensionI"}));
    EXPECT_EQ(f.ReadInteger(sectionDipole, QStringLiteral("M"), -1), int(dGT));
    EXPECT_EQ(f.ReadInteger(sectionDipole, QStringLiteral("F"), -1), int(cBande));

    // A new dipole built after `EcritDefault` takes every stored option but keeps its own model.
    TDipole n(dR);
    EXPECT_EQ(n.Modele, dR);
    EXPECT_EQ(n.filtre, cBande);
    EXPECT_TRUE(n.variable);
    EXPECT_EQ(n.tension, QStringLiteral("E=5V"));
    EXPECT_EQ(n.courant, QStringLiteral("i"));
    EXPECT_TRUE(n.inverseTension);
    EXPECT_FALSE(n.inverseCourant || n.zigzag);
}

TEST_F(Dipole, DefaultsWithoutASettingsFileCreateIt)
{
    ASSERT_FALSE(QFile::exists(FichierIni));
    TDipole d(dC);
    d.zigzag = true;
    d.EcritDefault();
    // `EcritDefault` creates the settings file when it is missing, and the next constructor reads
    // it.
    EXPECT_TRUE(QFile::exists(FichierIni));
    EXPECT_TRUE(TDipole(dR).zigzag);
}

TEST_F(Dipole, DefaultsThatCannotBeStoredAreReported)
{
    // The folder does not exist, so the file cannot be written, and `EcritDefault` reports this by
    // throwing.
    FichierIni = dossier->filePath(QStringLiteral("absent/voltadraw.ini"));
    TDipole d(dC);
    EXPECT_THROW(d.EcritDefault(), std::runtime_error);
}

TEST_F(Dipole, UndoMakerKeepsTheModel)
{
    EcritIni(QStringLiteral("[Dipole]\nV=1\n"));
    TDipole d(dZener);
    // `CreeSemblable` builds a new dipole of the same model through the constructor, so the
    // settings file's defaults apply to it.
    std::unique_ptr<TObjet> o(CreeSemblable(d));
    auto *s = dynamic_cast<TDipole *>(o.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Modele, dZener);
    EXPECT_TRUE(s->variable); // made with the defaults, as a tool would
}

TEST_F(Dipole, UndoOfAnEditRestoresTheOptions)
{
    auto *d = ajoute(new TDipole(dFilter));
    d->filtre = pHaut;
    d->tension = QStringLiteral("U");
    // The `uModif` snapshot is taken before the edits, and `Restaure` puts back the model, the
    // filter kind and the voltage label.
    auto *s = new Tsauvegarde(d, uModif);
    d->filtre = pBas;
    d->tension.clear();
    d->Modele = dC;
    s->Restaure();
    delete s;
    EXPECT_EQ(d->Modele, dFilter);
    EXPECT_EQ(d->filtre, pHaut);
    EXPECT_EQ(d->tension, QStringLiteral("U"));
}
