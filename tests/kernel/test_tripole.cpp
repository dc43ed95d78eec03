// Tripoles: terminals, codes, hit test, copies, file sections and defaults.
#include "fabrique.h"
#include "inifile.h"
#include "noyau_fixture.h"
#include "tripole.h"

#include <QFile>
#include <memory>

using Tripole = NoyauTest;

static std::unique_ptr<TTripole> Nouveau(gTripole m, TPointF p = TPointF(0, 0), int angle = 0)
{
    std::unique_ptr<TTripole> t(TTripole::CreateSimple());
    t->Modele = m;
    t->FPointF = p;
    t->Fangle = angle;
    return t;
}

// Each row gives the three terminal offsets from the position for one model, output side and
// dialect; a model's offsets can differ by dialect, as the gate rows show.
TEST_F(Tripole, TerminalOffsetsByModelAndDialect)
{
    struct Cas {
        gTripole m;
        bool haut;
        Tmoteur dialecte;
        TPointF b1, b2, b3;
    } cas[] = {
        {AO, false, mTikz, {-40, -20}, {-40, 20}, {40, 0}},
        {tnpn, false, mTikz, {-40, 0}, {40, 40}, {40, -40}},
        {tpnp, false, mPst, {-40, 0}, {40, 40}, {40, -40}},
        {tpotar, false, mTikz, {-20, 0}, {20, 0}, {0, 30}},
        {tSwitch, false, mTikz, {-20, 0}, {20, 0}, {0, 40}},
        {tMixer, false, mTikz, {-20, 0}, {20, 0}, {0, 20}},
        {tMixer, true, mTikz, {-20, 0}, {20, 0}, {0, -20}},
        {tCirculator, true, mPst, {-20, 0}, {20, 0}, {0, -20}},
        {tAND, false, mTikz, {0, -10}, {0, -30}, {80, -20}},
        {tXOR, false, mPst, {0, -20}, {0, -60}, {60, -40}},
        {tNAND, false, mTikz, {0, -10}, {0, -30}, {90, -20}},
        {tNOR, false, mIEC, {0, -20}, {0, -60}, {70, -40}},
    };
    for (const Cas &c : cas) {
        // The dialect and node tables are set before the tripole is built; the next test shows
        // that getBorne reads the dialect again at each call.
        moteur = c.dialecte;
        InitNoeuds();
        auto t = Nouveau(c.m, TPointF(100, 200));
        t->SortieEnHaut = c.haut;
        const TPointF attendu[3] = {c.b1, c.b2, c.b3};
        // Terminals are numbered from 1; with AO at (100, 200) under CircuiTikZ, terminal 1 is
        // expected at (60, 180).
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(t->getBorne(i), TPointF(100 + attendu[i - 1].x, 200 + attendu[i - 1].y))
                << "model " << c.m << " terminal " << i;
        EXPECT_EQ(t->getBorne(4), TPointF(0, 0));
        EXPECT_EQ(t->getBorne(0), TPointF(0, 0));
    }
}

TEST_F(Tripole, TurnedTerminalsAndDialectChange)
{
    // Angle 2 is a quarter turn: the output offset (40, 0) becomes (0, -40), giving (100, 60).
    auto ao = Nouveau(AO, TPointF(100, 100), 2);
    EXPECT_EQ(ao->getBorne(3), TPointF(100, 60)); // the output above the position

    moteur = mPst;
    InitNoeuds();
    auto nand = Nouveau(tNAND);
    // Under pst-circ the gate's output lies at (70, -40); the same object, once the dialect is
    // CircuiTikZ, reports (90, -20).
    EXPECT_EQ(nand->getBorne(3), TPointF(70, -40));
    moteur = mTikz;
    InitNoeuds();
    EXPECT_EQ(nand->getBorne(3), TPointF(90, -20));
}

TEST_F(Tripole, TerminalCodes)
{
    struct Cas {
        gTripole m;
        const char *c1, *c2, *c3;
    } cas[] = {{AO, "XE", "XEi", "XS"},       {tnpn, "XB", "XC", "XE"},   {tpnp, "XB", "XC", "XE"},
               {tpotar, "XEa", "XEb", "XS"},   {tSwitch, "XEa", "XEb", "XS"}, {tMixer, "X1", "X2", "XQ"},
               {tCirculator, "X1", "X2", "XQ"}, {tOR, "X1", "X2", "XQ"},    {tNOR, "X1", "X2", "XQ"}};
    for (const Cas &c : cas) {
        auto t = Nouveau(c.m);
        // With name X each code is the name followed by the model's terminal suffix, such as E, Ei
        // and S for the op-amp.
        t->Fnom = "X";
        EXPECT_EQ(t->getCodeBorne(1), c.c1);
        EXPECT_EQ(t->getCodeBorne(2), c.c2);
        EXPECT_EQ(t->getCodeBorne(3), c.c3);
        EXPECT_EQ(t->getCodeBorne(4), "N"); // no stem
    }
    // With no name the stem is N, so the output code is NS.
    auto anonyme = Nouveau(AO);
    EXPECT_EQ(anonyme->getCodeBorne(3), "NS");

    // Node names keep what pst-circ takes, and start with a letter.
    struct {
        const char *nom, *code;
    } noms[] = {{"R_{1}", "R_1S"}, {"\\Omega", "OmegaS"}, {"2", "N2S"}, {"a,b(c)", "abcS"}, {"{}", "NS"},
                {"x'+y*z:^-.=", "x'+y*z^-=S"}}; // CircuiTikZ names: no "." nor ":"
    // The name is cleaned before the suffix is added: braces, backslashes, commas, parentheses,
    // colons and dots go, a leading digit gets N in front, and a name left empty falls back to N,
    // so "R_{1}" gives R_1S.
    for (auto n : noms) {
        auto t = Nouveau(AO);
        t->Fnom = QString::fromUtf8(n.nom);
        EXPECT_EQ(t->getCodeBorne(3), QString::fromUtf8(n.code)) << n.nom;
    }
}

TEST_F(Tripole, WireLeavingDirection)
{
    // For these three models the inputs leave sideways and the third terminal vertically; a
    // quarter turn (2) or three quarters (6) swaps them.
    for (gTripole m : {tpotar, tMixer, tCirculator}) {
        auto t = Nouveau(m);
        EXPECT_EQ(t->getOrientation(1), oHoriz);
        EXPECT_EQ(t->getOrientation(3), oVert);
        t->Fangle = 2;
        EXPECT_EQ(t->getOrientation(1), oVert);
        EXPECT_EQ(t->getOrientation(3), oHoriz);
        t->Fangle = 6;
        EXPECT_EQ(t->getOrientation(3), oHoriz);
    }
    auto sw = Nouveau(tSwitch);
    EXPECT_EQ(sw->getOrientation(3), oHoriz); // not exchanged although it lies below
    sw->Fangle = 1;
    EXPECT_EQ(sw->getOrientation(2), oHoriz);
    // Once terminal 3 has a node of its own, getOrientation reports oNone for it.
    sw->FIndexNoeud[3] = AjouteNoeud(sw->getBorne(3), "n");
    EXPECT_EQ(sw->getOrientation(3), oNone);
}

TEST_F(Tripole, HitTestReferencePoint)
{
    auto ao = Nouveau(AO, TPointF(100, 100));
    // Proche measures from the op-amp's position: offsets 3 and 4 give a distance of 5.
    EXPECT_FLOAT_EQ(ao->Proche(103, 104), 5);
    auto sw = Nouveau(tSwitch, TPointF(100, 100));
    // The switch's reference point lies 10 px above its position, so (100, 90) is an exact hit.
    EXPECT_FLOAT_EQ(sw->Proche(100, 90), 0);
    sw->Fangle = 2; // (0,-10) turns to (-10,0)
    EXPECT_FLOAT_EQ(sw->Proche(90, 100), 0);
    // A gate turned by half a turn is hit at the centre of its drawn box.
    auto porte = Nouveau(tAND, TPointF(100, 100), 4);
    // Angle 4 is a half turn, so the box centre lies half the width back and half the height down
    // from the position.
    EXPECT_FLOAT_EQ(porte->Proche(100 - LargeurPorte / 2, 100 + HauteurPorte / 2), 0);
}

TEST_F(Tripole, LogicGatesAndDrawingFlags)
{
    // Relies on the enumeration running from AO to tXOR, with every gate from tAND onwards.
    for (int m = AO; m <= tXOR; ++m)
        EXPECT_EQ(Nouveau(gTripole(m))->EstPorteLogique(), m >= tAND) << m;
    auto t = Nouveau(AO);
    EXPECT_FALSE(t->Atracer());
    t->BorneATracer[4] = true; // not consulted
    EXPECT_FALSE(t->Atracer());
    // Any one of terminals 1 to 3 marked for drawing makes Atracer true.
    t->BorneATracer[2] = true;
    EXPECT_TRUE(t->Atracer());
    EXPECT_EQ(t->NomClasse(), "TTripole");
    EXPECT_EQ(t->genreObjet(), Un_tripole);
    EXPECT_EQ(t->Nbornes, 3);
}

TEST_F(Tripole, AssignCopiesEveryOption)
{
    // The source sets every option, terminal flags 1 and 4, a name, a position and an angle;
    // Assign carries each of these over to the op-amp.
    auto s = Nouveau(tpnp, TPointF(40, 60), 3);
    s->ModeleTransistor = tigbt;
    s->inversion = s->alimentation = s->ideal = s->zigzag = s->french = true;
    s->SortieEnHaut = s->inputArrow = s->withDiode = true;
    s->DroiteGauche = aCentre;
    s->BorneATracer[1] = s->BorneATracer[4] = true;
    s->Fnom = "T1";
    auto d = Nouveau(AO);
    d->Assign(*s);
    EXPECT_EQ(d->Modele, tpnp);
    EXPECT_EQ(d->ModeleTransistor, tigbt);
    EXPECT_TRUE(d->inversion && d->alimentation && d->ideal && d->zigzag && d->french);
    EXPECT_TRUE(d->SortieEnHaut && d->inputArrow && d->withDiode);
    EXPECT_EQ(d->DroiteGauche, aCentre);
    EXPECT_TRUE(d->BorneATracer[1] && d->BorneATracer[4]);
    // Flag 2 was not set on the source and stays false on the copy.
    EXPECT_FALSE(d->BorneATracer[2]);
    EXPECT_EQ(d->Point(), TPointF(40, 60));
    EXPECT_EQ(d->Fangle, 3);
    EXPECT_EQ(d->Fnom, "T1");
}

TEST_F(Tripole, DefaultsWithoutAndWithSettingsFile)
{
    // Precondition: without the settings file the constructor keeps its built-in defaults, with
    // ideal and french both false.
    ASSERT_FALSE(QFile::exists(FichierIni));
    {
        TTripole t(AO);
        EXPECT_FALSE(t.ideal);
        EXPECT_FALSE(t.french);
        EXPECT_EQ(t.Modele, AO);
    }
    TMemIniFile vide(FichierIni);
    // The file holds only another section, yet once it exists the next tripole gets ideal and
    // french set.
    vide.WriteString("Autre", "x", "1");
    ASSERT_TRUE(vide.UpdateFile());
    {
        TTripole t(tnpn);
        EXPECT_TRUE(t.ideal);
        EXPECT_TRUE(t.french);
        EXPECT_FALSE(t.inversion || t.alimentation || t.zigzag || t.SortieEnHaut);
        EXPECT_EQ(t.ModeleTransistor, tBipolaire);
        EXPECT_EQ(t.DroiteGauche, aDroite);
        EXPECT_EQ(t.Modele, tnpn);
    }
}

TEST_F(Tripole, StoredDefaultsAreReadBackAndKeepOtherSections)
{
    TMemIniFile autre(FichierIni);
    autre.WriteString("Dipole", "Modele", "3");
    ASSERT_TRUE(autre.UpdateFile());

    TTripole t(tpnp);
    t.Modele = tSwitch;
    t.SortieEnHaut = t.inversion = t.alimentation = t.zigzag = true;
    t.ideal = t.french = false;
    t.ModeleTransistor = tMos;
    t.DroiteGauche = aGauche;
    t.withDiode = true;
    // EcritDefault stores the options as defaults for tripoles made later; withDiode is not among
    // its keys, so it does not come back.
    t.EcritDefault();

    TMemIniFile f(FichierIni);
    EXPECT_EQ(f.ReadSection("Tripole"),
              QStringList({"M", "HB", "Invers", "Ideal", "Alim", "zigzag", "french", "transistor", "DG"}));
    // The model and transistor kind are stored as enumeration numbers.
    EXPECT_EQ(f.ReadString("Tripole", "M", ""), "4");
    EXPECT_EQ(f.ReadString("Tripole", "transistor", ""), "2");
    EXPECT_EQ(f.ReadString("Dipole", "Modele", ""), "3");

    TTripole n(tnpn); // the model always comes from the creator
    EXPECT_EQ(n.Modele, tnpn);
    EXPECT_TRUE(n.SortieEnHaut && n.inversion && n.alimentation && n.zigzag);
    EXPECT_FALSE(n.ideal || n.french);
    EXPECT_EQ(n.ModeleTransistor, tMos);
    EXPECT_EQ(n.DroiteGauche, aGauche);
    EXPECT_FALSE(n.withDiode);
}

TEST_F(Tripole, OutOfRangeDefaultsNeverIndexOutsideATable)
{
    TMemIniFile f(FichierIni);
    // 9 and -1 lie outside the transistor and position enumerations; the constructor then falls
    // back to tBipolaire and aDroite instead of using them.
    f.WriteInteger("Tripole", "transistor", 9);
    f.WriteInteger("Tripole", "DG", -1);
    ASSERT_TRUE(f.UpdateFile());
    TTripole t(tpnp);
    EXPECT_EQ(t.ModeleTransistor, tBipolaire);
    EXPECT_EQ(t.DroiteGauche, aDroite);
}

TEST_F(Tripole, DiagramSectionRoundTrip)
{
    auto t = Nouveau(AO, TPointF(120, 80), 2);
    t->Fnom = "U1";
    t->ideal = false;
    t->inversion = t->french = t->zigzag = t->SortieEnHaut = true;
    t->alimentation = t->withDiode = t->inputArrow = true;
    t->ModeleTransistor = tPhoto;
    t->DroiteGauche = aCentre;
    TMemIniFile f(dossier->filePath("d.pst"));
    // The section is named T followed by the given index, here T7, and its keys come in this fixed
    // order.
    t->EcritFichier(f, 7);
    EXPECT_EQ(f.ReadSection("T7"), QStringList({"X", "Y", "A", "nom", "M", "Invers", "Ideal", "zigzag", "french", "HB",
                                                "transistor", "DG", "Alim", "Diode"}));

    std::unique_ptr<TTripole> r(TTripole::CreateSimple());
    r->LitFichier(f, "T7");
    EXPECT_EQ(r->Point(), TPointF(120, 80));
    EXPECT_EQ(r->Fangle, 2);
    EXPECT_EQ(r->Fnom, "U1");
    EXPECT_EQ(r->Modele, AO);
    EXPECT_FALSE(r->ideal);
    EXPECT_TRUE(r->inversion && r->french && r->zigzag && r->SortieEnHaut);
    EXPECT_EQ(r->ModeleTransistor, tPhoto);
    EXPECT_EQ(r->DroiteGauche, aCentre);
    EXPECT_TRUE(r->alimentation && r->withDiode);
    EXPECT_FALSE(r->inputArrow); // nothing sets or reads it

    // Unset, the supply and the body diode are left out, as in files made before them.
    t->ideal = true;
    t->Modele = tXOR;
    t->alimentation = t->withDiode = false;
    TMemIniFile g(dossier->filePath("e.pst"));
    t->EcritFichier(g, 7);
    EXPECT_EQ(g.ReadSection("T7"), QStringList({"X", "Y", "A", "nom", "M", "Invers", "Ideal", "zigzag", "french", "HB",
                                                "transistor", "DG"}));
    // Reading into the tripole that still has alimentation and withDiode set clears them, so
    // missing keys are reset rather than left as they were.
    r->LitFichier(g, "T7");
    EXPECT_TRUE(r->ideal);
    EXPECT_EQ(r->Modele, tXOR);
    EXPECT_FALSE(r->alimentation || r->withDiode);
}

TEST_F(Tripole, MissingAndOutOfRangeKeys)
{
    TMemIniFile f(dossier->filePath("d.pst"));
    f.WriteString("T0", "X", "40");
    std::unique_ptr<TTripole> r(TTripole::CreateSimple());
    // These values are set beforehand to show that a section holding only X resets SortieEnHaut,
    // the transistor kind and the position to their defaults, and the model to AO.
    r->SortieEnHaut = true;
    r->ModeleTransistor = tMos;
    r->DroiteGauche = aGauche;
    r->LitFichier(f, "T0");
    EXPECT_EQ(r->Modele, AO);
    EXPECT_FALSE(r->SortieEnHaut);
    EXPECT_EQ(r->ModeleTransistor, tBipolaire);
    EXPECT_EQ(r->DroiteGauche, aDroite);

    struct {
        const char *m, *t, *dg;
    } valeurs[] = {{"12", "5", "3"}, {"-1", "-1", "-1"}, {"255", "$FF", "0x10"}};
    for (auto v : valeurs) {
        f.WriteString("T1", "M", v.m);
        f.WriteString("T1", "transistor", v.t);
        f.WriteString("T1", "DG", v.dg);
        std::unique_ptr<TTripole> s(TTripole::CreateSimple());
        s->Modele = tMixer;
        s->LitFichier(f, "T1");
        EXPECT_EQ(s->Modele, tMixer) << v.m; // kept
        EXPECT_EQ(s->ModeleTransistor, tBipolaire);
        EXPECT_EQ(s->DroiteGauche, aDroite);
    }
}

TEST_F(Tripole, UndoSnapshotIsMadeWithTheSourceModelAndDefaults)
{
    TMemIniFile f(FichierIni);
    // The stored DG value 2 has to appear in the copy as aCentre, which shows that the copy read
    // the settings file.
    f.WriteInteger("Tripole", "DG", 2);
    ASSERT_TRUE(f.UpdateFile());
    auto t = Nouveau(tCirculator);
    // CreeSemblable keeps the source's model but takes the other options from the defaults, so
    // ideal is true because the file exists.
    std::unique_ptr<TObjet> copie(CreeSemblable(*t));
    auto *c = dynamic_cast<TTripole *>(copie.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Modele, tCirculator);
    EXPECT_EQ(c->DroiteGauche, aCentre);
    EXPECT_TRUE(c->ideal);
}
