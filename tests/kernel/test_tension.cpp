// Voltage arrows: defaults, node copying, angle, drawing, LaTeX lines, file section.
#include "canvas_enregistreur.h"
#include "carrefour.h"
#include "dependants.h"
#include "ecrivains.h"
#include "fabrique.h"
#include "lien.h"
#include "lien_bouts.h"
#include "tension.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using Tension = NoyauTest;

static void EcritIni(const QString &texte)
{
    QFile f(FichierIni);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texte.toUtf8());
}

// An arrow between two stand-in ends whose terminals already hold nodes at pa and pb.
static TTension *Fleche(TPointF pa, TPointF pb, const QString &na = QStringLiteral("A"),
                        const QString &nb = QStringLiteral("B"))
{
    auto *a = new TBout(pa, {{pa, oNone}});
    auto *b = new TBout(pb, {{pb, oNone}});
    ListeObjets->Add(a);
    ListeObjets->Add(b);
    auto *t = new TTension;
    t->Debut = a, t->BorneDebut = 1, t->Fin = b, t->BorneFin = 1;
    ListeObjets->Add(t);
    a->FIndexNoeud[1] = AjouteNoeud(pa, na);
    b->FIndexNoeud[1] = AjouteNoeud(pb, nb);
    t->ChercheNoeuds();
    return t;
}

TEST_F(Tension, ValeursParDefaut)
{
    // No settings file: label "V", offset 0, `straight` untouched.
    straight = false;
    {
        TTension t;
        EXPECT_EQ(t.Fnom, QStringLiteral("V"));
        EXPECT_EQ(t.LabelOffset, 0);
        EXPECT_FALSE(straight);
        EXPECT_TRUE(t.Flottant());
        EXPECT_EQ(t.genreObjet(), Une_tension);
        EXPECT_EQ(t.Nbornes, 0);
        EXPECT_EQ(t.NomClasse(), QStringLiteral("TTension"));
        EXPECT_EQ(t.getCodeBorne(1), QStringLiteral("U"));
    }
    // A settings file without [Tension]: offset 4, straight on.
    EcritIni(QStringLiteral("[Fichier]\nMoteur=1\n"));
    {
        TTension t;
        EXPECT_EQ(t.LabelOffset, 4);
        EXPECT_TRUE(straight);
    }
    EcritIni(QStringLiteral("[Tension]\nlabelOffset=2\nStraight=0\n"));
    {
        TTension t;
        EXPECT_EQ(t.LabelOffset, 2);
        EXPECT_FALSE(straight);
        // Every construction re-applies the saved value, the undo copy included.
        straight = true;
        std::unique_ptr<TObjet> copie(CreeSemblable(t));
        EXPECT_TRUE(dynamic_cast<TTension *>(copie.get()));
        EXPECT_FALSE(straight);
    }
}

TEST_F(Tension, EcritDefaultGardeLesAutresSections)
{
    EcritIni(QStringLiteral("[Fichier]\nMoteur=0\n[Tension]\nlabelOffset=9\n"));
    TTension t;
    t.LabelOffset = -3;
    straight = false;
    t.EcritDefault();
    TMemIniFile f(FichierIni);
    EXPECT_EQ(f.ReadString(QStringLiteral("Fichier"), QStringLiteral("Moteur"), {}), QStringLiteral("0"));
    EXPECT_EQ(f.ReadString(QStringLiteral("Tension"), QStringLiteral("labelOffset"), {}), QStringLiteral("-3"));
    EXPECT_EQ(f.ReadString(QStringLiteral("Tension"), QStringLiteral("Straight"), {}), QStringLiteral("0"));
    straight = true;
    TTension u;
    EXPECT_EQ(u.LabelOffset, -3);
    EXPECT_FALSE(straight);
}

TEST_F(Tension, EcritDefaultSignaleUnEchec)
{
    FichierIni = dossier->filePath(QStringLiteral("absent/voltadraw.ini"));
    TTension t;
    EXPECT_THROW(t.EcritDefault(), std::runtime_error);
    // A settings "file" that cannot be read is not overwritten.
    FichierIni = dossier->filePath(QStringLiteral("dossier"));
    ASSERT_TRUE(QDir().mkpath(FichierIni));
    EXPECT_THROW(t.EcritDefault(), std::runtime_error);
    EXPECT_TRUE(QFileInfo(FichierIni).isDir());
}

TEST_F(Tension, AngleArrondiA45Degres)
{
    struct {
        float dx, dy;
        int angle;
    } cas[] = {{100, 0, 4},   {0, -100, 6},  {0, 100, 2},     {-100, 0, 0},  {100, -100, 5},
               {-100, -100, 7}, {-100, 100, 1}, {100, 100, 3}, {100, -40, 4}, {100, -42, 5}, {0, 0, 4}};
    for (auto c : cas) {
        EffaceObjets();
        InitNoeuds();
        TTension *t = Fleche({100, 100}, {100 + c.dx, 100 + c.dy});
        if (c.dx == 0 && c.dy == 0)
            t->Fin = t->Debut; // both ends on one node
        t->ChercheNoeuds();
        EXPECT_EQ(t->Fangle, c.angle) << c.dx << "," << c.dy;
    }
}

TEST_F(Tension, CopieLesNoeudsDesExtremites)
{
    auto *a = ajoute(new TBout({}, {{{0, 0}, oNone}, {{40, 0}, oNone}}));
    auto *t = ajoute(new TTension);
    t->Debut = a, t->BorneDebut = 2, t->Fin = a, t->BorneFin = 1;
    a->FIndexNoeud[1] = AjouteNoeud({0, 0}, QStringLiteral("P"));
    t->ChercheNoeuds();
    EXPECT_EQ(t->FIndexNoeud[1], 0); // terminal 2 has no node yet
    EXPECT_EQ(t->FIndexNoeud[2], a->FIndexNoeud[1]);
    EXPECT_EQ(ListeNoeuds->count(), 2); // the arrow makes no node
    // Missing or impossible ends copy nothing.
    t->BorneDebut = 9;
    t->ChercheNoeuds();
    EXPECT_EQ(t->FIndexNoeud[1], 0);
    TTension seule;
    seule.ChercheNoeuds();
    EXPECT_EQ(seule.FIndexNoeud[1], 0);
    EXPECT_EQ(seule.FIndexNoeud[2], 0);
}

static std::vector<TPointF> Ailes(const TCanvasEnregistreur &c)
{
    std::vector<TPointF> r;
    for (const auto &a : c.De(QStringLiteral("Ligne")))
        r.push_back(TPointF(a.valeurs[2], a.valeurs[3]));
    return r;
}

static void AttendPoint(TPointF p, float x, float y)
{
    EXPECT_NEAR(p.x, x, 1e-3);
    EXPECT_NEAR(p.y, y, 1e-3);
}

TEST_F(Tension, DessinAilesEtEtiquette)
{
    TTension *t = Fleche({100, 100}, {200, 100});
    t->LabelOffset = 4;
    t->Affiche(CouleurNoire);
    auto lignes = canvas.De(QStringLiteral("Ligne"));
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(canvas.Lignes().first(), QStringLiteral("Ligne 100 100 200 100"));
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(lignes[k].valeurs[0], 200);
        EXPECT_EQ(lignes[k].valeurs[1], 100);
    }
    auto ailes = Ailes(canvas);
    AttendPoint(ailes[1], 185, 95);
    AttendPoint(ailes[2], 185, 105);
    EXPECT_EQ(t->Point(), TPointF(150, 100));
    auto textes = canvas.De(QStringLiteral("Texte"));
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].texte, QStringLiteral("V"));
    EXPECT_TRUE(textes[0].grasse);
    const float cx = (textes[0].valeurs[0] + textes[0].valeurs[2]) / 2;
    const float cy = (textes[0].valeurs[1] + textes[0].valeurs[3]) / 2;
    EXPECT_NEAR(cx, 150, 1e-3);
    EXPECT_NEAR(cy, 116, 1e-3);
    // Picked at its middle, the middles of its halves or its label, whichever is nearest.
    EXPECT_FLOAT_EQ(t->Proche(150, 100), 0);
    EXPECT_FLOAT_EQ(t->Proche(125, 100), 0);
    EXPECT_FLOAT_EQ(t->Proche(175, 100), 0);
    EXPECT_FLOAT_EQ(t->Proche(150, 116), 0);
    EXPECT_FLOAT_EQ(t->Proche(150, 90), 10);
    EXPECT_FLOAT_EQ(t->Proche(150, 130), 14);
    EXPECT_FLOAT_EQ(t->Proche(100, 100), 25);

    // Reversed: it now points left, its label goes above.
    t->Rotate();
    t->ChercheNoeuds();
    EXPECT_EQ(t->Fangle, 0);
    canvas.appels.clear();
    t->Affiche(CouleurNoire);
    ailes = Ailes(canvas);
    AttendPoint(ailes[1], 115, 105);
    AttendPoint(ailes[2], 115, 95);
    textes = canvas.De(QStringLiteral("Texte"));
    EXPECT_NEAR((textes[0].valeurs[1] + textes[0].valeurs[3]) / 2, 84, 1e-3);
}

TEST_F(Tension, LongueurNulle)
{
    TTension *t = Fleche({100, 100}, {300, 300});
    t->Fin = t->Debut;
    t->ChercheNoeuds();
    EXPECT_EQ(t->Fangle, 4);
    t->Affiche(CouleurNoire);
    auto ailes = Ailes(canvas);
    AttendPoint(ailes[1], 115, 105);
    AttendPoint(ailes[2], 115, 95);
    // Declared by its coordinates, then by its own name, and drawn onto itself with the screen's
    // head, pointing left.
    EXPECT_EQ(t->DessineCircuitikz(), QStringLiteral("\\coordinate (A) at  (2.5,-2.5) ;\\coordinate (A) at  (A) ;"
                                                     "\\draw (A) -- (A) node[currarrow,rotate=180,anchor=tip]{} "
                                                     "node at (2.5,-2.5) {$V$} ;"));
}

TEST_F(Tension, RotateEchangeLesExtremites)
{
    TBout a({}, {{{0, 0}, oNone}}), b({}, {{{0, 0}, oNone}, {{1, 1}, oNone}});
    TTension t;
    t.Debut = &a, t.BorneDebut = 1, t.Fin = &b, t.BorneFin = 2;
    t.Fangle = 3;
    t.Rotate();
    EXPECT_EQ(t.Debut, &b);
    EXPECT_EQ(t.BorneDebut, 2);
    EXPECT_EQ(t.Fin, &a);
    EXPECT_EQ(t.BorneFin, 1);
    EXPECT_EQ(t.Fangle, 3);

    TTension c;
    c.Assign(t);
    EXPECT_EQ(c.Debut, &b);
    EXPECT_EQ(c.BorneFin, 1);
    EXPECT_EQ(c.Fangle, 3);
}

TEST_F(Tension, LignePstCirc)
{
    TTension *t = Fleche({40, -80}, {160, -80}, QStringLiteral("R1a"), QStringLiteral("N0"));
    struct {
        int offset;
        QString nom, ligne;
    } cas[] = {
        {4, "V", "\\tension[labeloffset=-0.8](R1a)(N0){$V$}"},
        {0, "", "\\tension[labeloffset=0.0](R1a)(N0){}"},
        {-5, "U=5V", "\\tension[labeloffset=1.0](R1a)(N0){$U{=}5V$}"},
    };
    for (auto &c : cas) {
        LignesLatex.clear();
        t->LabelOffset = c.offset;
        t->Fnom = c.nom;
        t->EcritLatex();
        EXPECT_EQ(LignesLatex, QStringList{c.ligne});
    }
    // An end without node stands at its terminal, in both dialects: the node there (here the
    // one that already exists) is taken, and written again for pst-circ.
    t->Fin->FIndexNoeud[1] = 0;
    LignesLatex.clear();
    t->EcritLatex();
    EXPECT_EQ(LignesLatex, (QStringList{"\\pnode (4,2) {N0}", "\\tension[labeloffset=1.0](R1a)(N0){$U{=}5V$}"}));
    t->FaTracer = true;
    t->Fin->FIndexNoeud[1] = 0;
    // Its label left of its way for a negative offset, as on the screen.
    EXPECT_EQ(t->DessineCircuitikz(), QStringLiteral("\\coordinate (R1a) at  (1,2) ;\\coordinate (N0) at  (4,2) ;"
                                                     "\\draw (R1a) -- (N0) node[currarrow,sloped,allow upside down,"
                                                     "pos=1,anchor=tip]{} node at (2.5,2.5) {$U{=}5V$} ;"));
    EXPECT_FALSE(t->Atracer());
    EXPECT_FALSE((*ListeNoeuds)[0]->declare);
}

TEST_F(Tension, LigneCircuitikz)
{
    TTension *t = Fleche({40, -80}, {160, -80});
    t->FaTracer = true;
    const QString tete = QStringLiteral("node[currarrow,sloped,allow upside down,pos=1,anchor=tip]{}");
    EXPECT_EQ(t->DessineCircuitikz(), QStringLiteral("\\coordinate (A) at  (1,2) ;\\coordinate (B) at  (4,2) ;"
                                                     "\\draw (A) -- (B) ") +
                                          tete + QStringLiteral(" node at (2.5,2) {$V$} ;"));
    EXPECT_FALSE(t->Atracer());
    EXPECT_TRUE(t->getNoeud(1)->declare);
    EXPECT_TRUE(t->getNoeud(2)->declare);
    EXPECT_EQ(t->TexteIEC(1), QStringLiteral("[-latex] (1,2) -- (4,2) node at (2.5,2) {$V$} "));
    EXPECT_FALSE(t->Atracer());

    // A second arrow sharing node B finds it declared; without a label it is the arrow alone; a
    // label holding "=".
    auto *c = ajoute(new TBout({}, {{{40, 0}, oNone}}));
    c->FIndexNoeud[1] = AjouteNoeud({40, 0}, QStringLiteral("C"));
    auto *u = ajoute(new TTension);
    u->Debut = t->Fin, u->BorneDebut = 1, u->Fin = c, u->BorneFin = 1;
    u->ChercheNoeuds();
    u->Fnom.clear();
    EXPECT_EQ(u->DessineCircuitikz(),
              QStringLiteral("\\coordinate (B) at  (B) ;\\coordinate (C) at  (1,0) ;\\draw (B) -- (C) ") + tete +
                  QStringLiteral(" ;"));
    u->Fnom = QStringLiteral("a=b");
    EXPECT_EQ(u->DessineCircuitikz(),
              QStringLiteral("\\coordinate (B) at  (B) ;\\coordinate (C) at  (C) ;\\draw (B) -- (C) ") + tete +
                  QStringLiteral(" node at (2.5,1) {$a{=}b$} ;"));
}

TEST_F(Tension, SectionDuFichier)
{
    auto *a = ajoute(new TBout({}, {{{0, 0}, oNone}, {{40, 0}, oNone}}));
    auto *b = ajoute(new TBout({}, {{{0, 0}, oNone}}));
    auto *t = ajoute(new TTension);
    t->Debut = b, t->BorneDebut = 1, t->Fin = a, t->BorneFin = 2;
    t->Fnom = QStringLiteral("U1");
    t->LabelOffset = 7;
    t->FPointF = TPointF(20, 40);
    t->Fangle = 6;
    TMemIniFile F{QString(), QByteArray()};
    t->EcritFichier(F, 2);
    EXPECT_EQ(F.ReadSections(), QStringList{"V2"});
    EXPECT_EQ(F.ReadSection(QStringLiteral("V2")),
              QStringList({"X", "Y", "A", "nom", "OD", "OF", "D", "F", "labelOffset"}));
    EXPECT_EQ(F.ReadInteger(QStringLiteral("V2"), QStringLiteral("OD"), -1), 1);
    EXPECT_EQ(F.ReadInteger(QStringLiteral("V2"), QStringLiteral("OF"), -1), 0);
    EXPECT_EQ(F.ReadInteger(QStringLiteral("V2"), QStringLiteral("D"), -1), 1);
    EXPECT_EQ(F.ReadInteger(QStringLiteral("V2"), QStringLiteral("F"), -1), 2);

    TTension lu;
    lu.LitFichier(F, QStringLiteral("V2"));
    EXPECT_TRUE(lu.ExtremitesValides());
    EXPECT_EQ(lu.Debut, b);
    EXPECT_EQ(lu.Fin, a);
    EXPECT_EQ(lu.BorneFin, 2);
    EXPECT_EQ(lu.Fnom, QStringLiteral("U1"));
    EXPECT_EQ(lu.Fangle, 6);
    EXPECT_EQ(lu.Point(), TPointF(20, 40));
    EXPECT_EQ(lu.LabelOffset, 7);
}

// The label offset is always stored with the arrow, whatever the settings' default, and reads
// back as stored under any other default.
TEST_F(Tension, DecalageDeLEtiquetteDansLeFichier)
{
    const struct {
        const char *reglages; // nullptr: no settings file
        int decalage;
    } cas[] = {{"[Fichier]\nMoteur=1\n", 4},      {"[Fichier]\nMoteur=1\n", -2},     {"[Fichier]\nMoteur=1\n", 0},
               {"[Tension]\nlabelOffset=4\n", 4}, {"[Tension]\nlabelOffset=2\n", 4}, {"[Tension]\nlabelOffset=2\n", 2},
               {nullptr, 4},                       {nullptr, 0}};
    for (const auto &c : cas) {
        QFile::remove(FichierIni);
        if (c.reglages)
            EcritIni(QString::fromLatin1(c.reglages));
        auto *a = ajoute(new TBout({}, {{{0, 0}, oNone}}));
        auto *t = ajoute(new TTension);
        t->Debut = t->Fin = a, t->BorneDebut = t->BorneFin = 1;
        t->LabelOffset = c.decalage;
        TMemIniFile F{QString(), QByteArray()};
        t->EcritFichier(F, 1);
        EXPECT_EQ(F.ReadInteger(QStringLiteral("V1"), QStringLiteral("labelOffset"), 99), c.decalage)
            << (c.reglages ? c.reglages : "no settings") << " " << c.decalage;
        // Read where the default is another.
        EcritIni(QStringLiteral("[Tension]\nlabelOffset=%1\n").arg(c.decalage == 2 ? 4 : 2));
        TTension lu;
        lu.LitFichier(F, QStringLiteral("V1"));
        EXPECT_EQ(lu.LabelOffset, c.decalage) << (c.reglages ? c.reglages : "no settings");
        EffaceObjets();
    }
    // A file from before the key: the default, as the settings give it.
    EcritIni(QStringLiteral("[Tension]\nlabelOffset=-1\n"));
    TMemIniFile ancien{QString(), QByteArray("[N0]\n[V1]\nOD=0\nOF=0\nD=1\nF=1\n")};
    TTension lu;
    lu.LitFichier(ancien, QStringLiteral("V1"));
    EXPECT_EQ(lu.LabelOffset, -1);
    // Unreadable: the default too.
    TMemIniFile abime{QString(), QByteArray("[V1]\nlabelOffset=loin\n")};
    TTension u;
    u.LitFichier(abime, QStringLiteral("V1"));
    EXPECT_EQ(u.LabelOffset, -1);
}

// The junctions at the arrow's ends are marked by the picture's rule, after every path, the arrow
// itself carrying no pole: a ring on an open one, a dot on a labelled connected one, nothing on a
// connected one where fewer than three lines meet (here none) or where no junction stands. Of two
// junctions on one node, a connected one makes it connected whatever their order: its disc
// covers the other's ring.
TEST_F(Tension, MarquesDesJonctions)
{
    const QString anneau = QStringLiteral("\\draw (N%1) node[ocirc]{} ;");
    const QString point = QStringLiteral("\\draw (N%1) node[circ]{} ;");
    struct {
        std::vector<bool> base, tete; // the junctions on each node, in list order
        QStringList marques;          // %1: the base's node, %2: the head's
        bool teteNommee = false;
    } cas[] = {
        {{false}, {true}, {anneau.arg(0)}},
        {{true}, {false}, {anneau.arg(1)}},
        {{false}, {false}, {anneau.arg(0), anneau.arg(1)}},
        {{true}, {true}, {}},
        {{false, true}, {false}, {anneau.arg(2)}},
        {{true, false}, {false}, {anneau.arg(2)}},
        {{false, false}, {false}, {anneau.arg(0), anneau.arg(2)}},
        {{false}, {true}, {anneau.arg(0), point.arg(1)}, true},
    };
    for (const auto &c : cas) {
        EffaceObjets();
        std::vector<TCarrefour *> bouts[2];
        for (int k = 0; k < 2; ++k)
            for (bool connecte : k == 0 ? c.base : c.tete) {
                auto *j = ajoute(new TCarrefour);
                j->FPointF = k == 0 ? TPointF(40, -80) : TPointF(160, -80);
                j->Fconnected = connecte;
                if (k == 1 && c.teteNommee)
                    j->Fnom = QStringLiteral("B");
                bouts[k].push_back(j);
            }
        auto *t = ajoute(new TTension);
        t->Debut = bouts[0].front(), t->BorneDebut = 1, t->Fin = bouts[1].front(), t->BorneFin = 1;
        InitNoeuds();
        ChercheTousNoeuds();
        EXPECT_FALSE(t->DessineCircuitikz().contains(QStringLiteral("circ]")));
        EXPECT_EQ(MarquesJonctions(), c.marques);
    }
    // An end on a component's terminal, where no junction stands, has no mark.
    EffaceObjets();
    InitNoeuds();
    auto *r = ajoute(new TBout({}, {{{40, -80}, oNone}}));
    r->FIndexNoeud[1] = AjouteNoeud({40, -80}, QStringLiteral("R"));
    auto *j = ajoute(new TCarrefour);
    j->FPointF = TPointF(160, -80);
    j->Fconnected = false;
    j->ChercheNoeuds();
    auto *t = ajoute(new TTension);
    t->Debut = r, t->BorneDebut = 1, t->Fin = j, t->BorneFin = 1;
    t->ChercheNoeuds();
    t->DessineCircuitikz();
    EXPECT_EQ(MarquesJonctions(), QStringList{anneau.arg(0)});
}

// Painting runs the arrows' node search before the wires': the arrow still draws between
// the nodes that a wire listed anywhere gives its component ends.
TEST_F(Tension, NoeudsDonnesApresLaRecherche)
{
    auto *r = ajoute(new TBout({100, 100}, {{{80, 100}, oHoriz}, {{120, 100}, oHoriz}}, QStringLiteral("R")));
    auto *j = ajoute(new TCarrefour);
    j->FPointF = TPointF(200, 100);
    auto *t = ajoute(new TTension);
    t->Debut = r, t->BorneDebut = 2, t->Fin = j, t->BorneFin = 1;
    auto *l = ajoute(new Tlien);
    l->Debut = r, l->BorneDebut = 2, l->Fin = j, l->BorneFin = 1;
    InitNoeuds();
    j->ChercheNoeuds();
    t->ChercheNoeuds();
    EXPECT_EQ(t->FIndexNoeud[1], 0); // no node yet on the component's terminal
    l->ChercheNoeuds();              // row 3: the terminal takes the junction's node
    t->Affiche(CouleurNoire);
    EXPECT_EQ(canvas.Lignes().first(), QStringLiteral("Ligne 200 100 200 100"));
    EXPECT_EQ(t->Fangle, 4);
    // The pictures, which search in list order, find it too.
    LignesLatex.clear();
    t->EcritLatex();
    EXPECT_EQ(LignesLatex, QStringList{"\\tension[labeloffset=0.0](N0)(N0){$V$}"});
    EXPECT_TRUE(t->DessineCircuitikz().contains(QStringLiteral("\\draw (N0) -- (N0) ")));
}
