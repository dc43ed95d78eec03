/*
 * Tests TQuadripole, the four-terminal element, under the three dialects selected by moteur. It
 * covers terminal placement and naming, the screen symbol, the PSTricks, CircuiTikZ and IEC
 * output, section read and write, settings-file defaults, copying, and the full pictures the
 * writers build. Sizes are fixed by InitNoeuds, so most tests set moteur and reset before placing
 * elements. CircuiTikZ output comes in two stages: DessineCircuitikz gives the node line, and
 * TexteCircuitikz gives each path piece. Meanwhile primaireAtracer and secondaireAtracer track
 * which pieces remain.
 */
#include "cles.h"
#include "ecrivains.h"
#include "fabrique.h"
#include "inifile.h"
#include "noyau_fixture.h"
#include "quadripole.h"

#include <QFile>
#include <memory>

using Quadripole = NoyauTest;

namespace {

// A quadripole at (200, 200), rotation 0, in the diagram.
TQuadripole *Place(gQuadripole m, const QString &nom = QString(), TPointF p = TPointF(200, 200))
{
    // Starts from CreateSimple's values and adds the element to ListeObjets, where node search and
    // the picture writers find it.
    auto *q = TQuadripole::CreateSimple();
    q->Modele = m;
    q->Fnom = nom;
    q->FPointF = p;
    ListeObjets->Add(q);
    return q;
}

} // namespace

TEST_F(Quadripole, TerminalsFollowDialectAndModel)
{
    struct Cas {
        Tmoteur moteur;
        gQuadripole modele;
        float dx, dy;
    } cas[] = {
        {mTikz, qTransfo, 40, 40},   {mTikz, qGyrator, 40, 40},      {mTikz, qOptoC, 40, 20},
        {mTikz, qOptoBis, 40, 20},   {mTikz, qGenerique, 40, 20},    {mTikz, qDoubleDipole, 40, 20},
        {mPst, qTransfo, 60, 60},    {mPst, qGyrator, 60, 60},       {mPst, qOptoC, 60, 60},
        {mPst, qOptoBis, 60, 60},    {mPst, qGenerique, 60, 40},     {mPst, qDoubleDipole, 60, 60},
        {mIEC, qTransfo, 60, 60},    {mIEC, qGyrator, 60, 60},       {mIEC, qOptoC, 60, 60},
        {mIEC, qOptoBis, 60, 60},    {mIEC, qGenerique, 60, 60},     {mIEC, qDoubleDipole, 60, 60},
    };
    // One element serves every row; its model is changed after each reset.
    TQuadripole *q = Place(qTransfo);
    for (const Cas &c : cas) {
        moteur = c.moteur;
        InitNoeuds();
        q->Modele = c.modele;
        const std::string ctx = "moteur " + std::to_string(c.moteur) + " model " + std::to_string(c.modele);
        // Inputs 1 and 2 lie on the left, above and below, and outputs 3 and 4 on the right. In
        // CircuiTikZ the couplers, the generic model and the double dipole are half as tall as the
        // transformer and gyrator. In PSTricks only the generic model is shorter, and IEC uses 60
        // throughout. Numbers outside 1..4 give PointNul.
        EXPECT_EQ(q->Borne(1), TPointF(200 - c.dx, 200 - c.dy)) << ctx;
        EXPECT_EQ(q->Borne(2), TPointF(200 - c.dx, 200 + c.dy)) << ctx;
        EXPECT_EQ(q->Borne(3), TPointF(200 + c.dx, 200 - c.dy)) << ctx;
        EXPECT_EQ(q->Borne(4), TPointF(200 + c.dx, 200 + c.dy)) << ctx;
        EXPECT_EQ(q->Borne(0), PointNul) << ctx;
        EXPECT_EQ(q->Borne(5), PointNul) << ctx;
    }
}

TEST_F(Quadripole, DialectReadLiveSizesOnlyAtNodeReset)
{
    TQuadripole *q = Place(qOptoC);
    moteur = mTikz;
    InitNoeuds();
    moteur = mPst; // sizes stay those of CircuiTikZ until the next reset
    EXPECT_EQ(q->Borne(4), TPointF(240, 240));
    // Under PSTricks with the halves of 40 fixed by the CircuiTikZ reset, the coupler reports
    // (240,240), not CircuiTikZ's (240,220). The generic model gives the same point.
    q->Modele = qGenerique;
    EXPECT_EQ(q->Borne(4), TPointF(240, 240));
    InitNoeuds();
    moteur = mTikz;
    q->Modele = qOptoC;
    // PSTricks halves of 60 under CircuiTikZ's coupler rule give dx 60 and dy 30, half of 60, so
    // terminal 1 sits at (140,170).
    EXPECT_EQ(q->Borne(1), TPointF(140, 170));
}

TEST_F(Quadripole, RotationAndOrientation)
{
    moteur = mTikz;
    InitNoeuds();
    TQuadripole *q = Place(qTransfo);
    q->Fangle = 2;
    EXPECT_EQ(q->Borne(1), TPointF(160, 240)); // (-40,-40) turned a quarter turn
    EXPECT_EQ(q->Borne(3), TPointF(160, 160));
    struct {
        int angle;
        Torientation o;
    } cas[] = {{0, oHoriz}, {1, oHoriz}, {2, oVert}, {3, oHoriz}, {4, oHoriz},
               {5, oHoriz}, {6, oVert},  {7, oHoriz}, {10, oVert}, {-2, oVert}};
    for (auto c : cas) {
        q->Fangle = c.angle;
        EXPECT_EQ(q->Orientation(1), c.o) << c.angle;
    }
    q->Fangle = 2;
    q->FIndexNoeud[3] = AjouteNoeud(q->Borne(3), QStringLiteral("x"));
    // A terminal connected to a node reports oNone, while its nodeless neighbour keeps vertical.
    EXPECT_EQ(q->Orientation(3), oNone);
    EXPECT_EQ(q->Orientation(4), oVert);
}

TEST_F(Quadripole, TerminalNames)
{
    TQuadripole *q = Place(qTransfo, QStringLiteral("T 1"));
    // A code is the name with blanks removed plus Ea or Eb for the inputs and Sa or Sb for the
    // outputs. Terminal 5 gets the suffix N, and an unnamed element uses N as its base.
    EXPECT_EQ(q->CodeBorne(1), "T1Ea");
    EXPECT_EQ(q->CodeBorne(2), "T1Eb");
    EXPECT_EQ(q->CodeBorne(3), "T1Sa");
    EXPECT_EQ(q->CodeBorne(4), "T1Sb");
    EXPECT_EQ(q->CodeBorne(5), "T1N");
    TQuadripole *r = Place(qTransfo);
    EXPECT_EQ(r->CodeBorne(1), "NEa");
    EXPECT_EQ(q->NomClasse(), "TQuadripole");
}

TEST_F(Quadripole, ScreenSymbol)
{
    struct Cas {
        Tmoteur moteur;
        gQuadripole modele;
        float l, t, r, b;
        QString label;
    } cas[] = {
        {mPst, qTransfo, 140, 140, 260, 260, "Transfo"},
        {mPst, qGenerique, 140, 150, 260, 250, ""},
        {mIEC, qDoubleDipole, 140, 140, 260, 260, ""},
        {mPst, qOptoBis, 140, 140, 260, 260, QString::fromUtf8("Génér")},
        {mPst, qOptoC, 140, 140, 260, 260, "Opto-C"},
        {mTikz, qOptoBis, 160, 160, 240, 240, "coupler2"}, // the box is not halved
        {mTikz, qGenerique, 160, 150, 240, 250, "fourport"},
        {mTikz, qDoubleDipole, 160, 160, 240, 240, "double bipole"},
        {mTikz, qGyrator, 160, 160, 240, 240, "gyrator"},
    };
    TQuadripole *q = Place(qTransfo);
    for (const Cas &c : cas) {
        moteur = c.moteur;
        InitNoeuds();
        q->Modele = c.modele;
        canvas.appels.clear();
        q->Affiche(CouleurRouge);
        const auto rect = canvas.De(QStringLiteral("Rectangle"));
        ASSERT_EQ(rect.size(), 1u);
        // The rectangle spans the terminals around (200,200). Under PSTricks the generic model is
        // 100 tall (150..250) instead of 120. Each model draws one rectangle in the given colour
        // and one label, and no dots while no terminal has a node.
        EXPECT_EQ(rect[0].valeurs, (std::vector<float>{c.l, c.t, c.r, c.b})) << c.label.toStdString();
        EXPECT_EQ(rect[0].trait, CouleurRouge);
        const auto texte = canvas.De(QStringLiteral("Texte"));
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(texte[0].texte, c.label);
        EXPECT_TRUE(canvas.De(QStringLiteral("RemplitEllipse")).empty());
    }
    // A terminal with a node gets its dot.
    q->FIndexNoeud[2] = AjouteNoeud(q->Borne(2), QStringLiteral("x"));
    canvas.appels.clear();
    q->Affiche(CouleurNoire);
    EXPECT_EQ(canvas.De(QStringLiteral("RemplitEllipse")).size(), 1u);
}

TEST_F(Quadripole, PstLineMakesItsOwnNodes)
{
    moteur = mPst;
    InitNoeuds();
    OrigineLatex = TPointF(120, 280);
    TQuadripole *q = Place(qTransfo, QStringLiteral("T1"));
    // With PSTricks sizes terminal 1 is at (140,140). Forty pixels make a unit and y grows upward
    // from OrigineLatex (120,280): x = (140-120)/40 = 0.5 and y = (280-140)/40 = 3.5. Each
    // nodeless terminal gets a \pnode named by its code, and the counter advances four times.
    q->EcritLatex();
    EXPECT_EQ(LignesLatex, (QStringList{"\\pnode (0.5,3.5) {T1Ea}", "\\pnode (0.5,0.5) {T1Eb}",
                                        "\\pnode (3.5,3.5) {T1Sa}", "\\pnode (3.5,0.5) {T1Sb}",
                                        "\\transformer(T1Ea)(T1Eb)(T1Sa)(T1Sb){$T1$}"}));
    EXPECT_EQ(Compteurs[Un_dipole], 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(q->Noeud(i)->Fnom, q->CodeBorne(i));
}

TEST_F(Quadripole, PstLineUsesNodesAlreadyGiven)
{
    moteur = mPst;
    InitNoeuds();
    OrigineLatex = TPointF(120, 280);
    TQuadripole *q = Place(qGenerique, QStringLiteral("Z=50"));
    q->FIndexNoeud[2] = AjouteNoeud(q->Borne(2), QStringLiteral("W3"));
    // Terminal 2 already has node W3, so no \pnode is written for it and the macro uses W3. The
    // generic model's shorter box puts terminal 1 at y = (280-160)/40 = 3. In the label the equals
    // sign is braced inside math.
    q->EcritLatex();
    EXPECT_EQ(LignesLatex, (QStringList{"\\pnode (0.5,3) {Z=50Ea}", "\\pnode (3.5,3) {Z=50Sa}",
                                        "\\pnode (3.5,1) {Z=50Sb}",
                                        "\\quadripole(Z=50Ea)(W3)(Z=50Sa)(Z=50Sb){$Z{=}50$}"}));
}

TEST_F(Quadripole, PstMacroOfEveryModel)
{
    moteur = mPst;
    const char *macros[NbModelesQuadripole] = {"\\transformer", "\\quadripole", "\\optoCoupler",
                                               "\\optoCoupler", "\\quadripole", "\\quadripole"};
    TQuadripole *q = Place(qTransfo, QStringLiteral("Q"));
    // The six models in index order are transformer, gyrator, two couplers, generic and double
    // dipole. Gyrator, generic and double dipole print as \quadripole, and both couplers as
    // \optoCoupler.
    for (int m = 0; m < NbModelesQuadripole; ++m) {
        InitNoeuds();
        LignesLatex.clear();
        q->Modele = static_cast<gQuadripole>(m);
        q->EcritLatex();
        ASSERT_EQ(LignesLatex.size(), 5);
        const QString ligne = QString::fromLatin1(macros[m]) + "(QEa)(QEb)(QSa)(QSb){$Q$}";
        // \quadripole's pins lie one unit from its middle: a taller unit for the models 1.5 cm high.
        if (m == qGyrator || m == qDoubleDipole)
            EXPECT_EQ(LignesLatex.last(), "{\\psset{yunit=1.5}" + ligne + "}");
        else
            EXPECT_EQ(LignesLatex.last(), ligne);
    }
}

TEST_F(Quadripole, TikzLineAndPiecesOfEveryModel)
{
    struct Cas {
        gQuadripole modele;
        bool noyau;
        QString ligne;
        QString piece1, piece3;
    } cas[] = {
        {qTransfo, true, "\\draw (1,1) node[transformer core,yscale=0.952] (T) {} (T.base) node{$X$} ;",
         " (0,2) -| (T.A1) (T.A2) |- (0,0) ", " (2,2) -| (T.B1) (T.B2) |- (2,0) "},
        {qTransfo, false, "\\draw (1,1) node[transformer,yscale=0.952] (T) {} (T.base) node{$X$} ;",
         " (0,2) -| (T.A1) (T.A2) |- (0,0) ", " (2,2) -| (T.B1) (T.B2) |- (2,0) "},
        {qGyrator, true, "\\draw (1,1) node[gyrator,yscale=0.952] (G) {} (G.base) node{$X$} ;",
         " (0,2) -| (G.A1) (G.A2) |- (0,0) ", " (2,2) -| (G.B1) (G.B2) |- (2,0) "},
        {qOptoC, true, "\\draw (1,1) node[coupler,yscale=1.1] (C) {} (C.north) "
         "node[anchor=south,yscale=1.1]{$X$} ;",
         " (0,1.5) -| (C.4) (C.1) |- (0,0.5) ", " (2,1.5) -| (C.3) (C.2) |- (2,0.5) "},
        {qOptoBis, false, "\\draw (1,1) node[coupler,yscale=1.1] (C) {} (C.north) "
         "node[anchor=south,yscale=1.1]{$X$} ;",
         " (0,1.5) -| (C.4) (C.1) |- (0,0.5) ", " (2,1.5) -| (C.3) (C.2) |- (2,0.5) "},
        {qGenerique, false, "\\draw (1,1) node[fourport,yscale=1.1] (C) {} (C.north) "
         "node[anchor=south,yscale=1.1]{$X$} ;",
         " (0,1.5) -| (C.4) (C.1) |- (0,0.5) ", " (2,1.5) -| (C.3) (C.2) |- (2,0.5) "},
        {qDoubleDipole, false, "\\draw (1,1) node[double bipole,yscale=1.1] (C) {} (C.north) "
         "node[anchor=south,yscale=1.1]{$X$} ;",
         " (0,1.5) -| (C.A1) (C.A2) |- (0,0.5) ", " (2,1.5) -| (C.B1) (C.B2) |- (2,0.5) "},
    };
    moteur = mTikz;
    // With CircuiTikZ sizes, this origin maps the centre (200,200) to (1,1) and the transformer's
    // terminals to x 0 or 2 and y 2 or 0. The couplers' half-height terminals land at y 1.5 and
    // 0.5.
    OrigineLatex = TPointF(160, 240);
    TQuadripole *q = Place(qTransfo, QStringLiteral("X"));
    for (const Cas &c : cas) {
        InitNoeuds();
        q->Modele = c.modele;
        // In these rows noyau picks the core variant only for the transformer; for the gyrator it
        // changes nothing.
        q->noyau = c.noyau;
        EXPECT_FALSE(q->Atracer());
        // Gives the node line, sets both piece flags and advances the counter by four.
        EXPECT_EQ(q->DessineCircuitikz(), c.ligne);
        EXPECT_TRUE(q->primaireAtracer && q->secondaireAtracer);
        EXPECT_EQ(Compteurs[Un_dipole], 4);
        // The writer asks 1, 2, 3: the second request gives nothing, the fourth is never made.
        EXPECT_EQ(q->TexteCircuitikz(1), c.piece1) << c.ligne.toStdString();
        // Piece 2 is empty and leaves the secondary pending. Piece 3 writes it and clears the last
        // flag.
        EXPECT_EQ(q->TexteCircuitikz(2), "");
        EXPECT_TRUE(q->Atracer());
        EXPECT_EQ(q->TexteCircuitikz(3), c.piece3);
        EXPECT_FALSE(q->Atracer());
        EXPECT_EQ(q->TexteCircuitikz(4), "");
    }
}

TEST_F(Quadripole, TikzPictureHasNoNodeLines)
{
    moteur = mTikz;
    InitNoeuds();
    OrigineLatex = TPointF(160, 240);
    Place(qTransfo, QStringLiteral("T1"));
    // The picture holds the node line, then each piece wrapped in a \draw command, and no separate
    // node declarations.
    EXPECT_EQ(CheminsCircuitikz(), (QStringList{"\\draw (1,1) node[transformer,yscale=0.952] (T) {} (T.base) node{$T1$} ;",
                                         "\\draw  (0,2) -| (T.A1) (T.A2) |- (0,0)  ;",
                                         "\\draw  (2,2) -| (T.B1) (T.B2) |- (2,0)  ;"}));
}

TEST_F(Quadripole, TwoCouplersGetDistinctObjectNames)
{
    moteur = mTikz;
    InitNoeuds();
    OrigineLatex = TPointF(160, 240);
    TQuadripole *a = Place(qOptoC, QStringLiteral("A"));
    TQuadripole *b = Place(qGenerique, QStringLiteral("B"), TPointF(400, 200));
    // Both elements are named from the default C: A keeps C, and B clashes and takes C0. The list
    // holds the two node lines and then two pieces per element, so l[2] is A's primary and l[5] is
    // B's secondary.
    const QStringList l = CheminsCircuitikz();
    ASSERT_EQ(l.size(), 6);
    EXPECT_NE(a->FnomObjet, b->FnomObjet);
    EXPECT_EQ(a->FnomObjet, "C");
    EXPECT_EQ(b->FnomObjet, "C0");
    EXPECT_TRUE(l[2].contains(QStringLiteral("(C.4)")));
    EXPECT_TRUE(l[5].contains(QStringLiteral("(") + b->FnomObjet + QStringLiteral(".3)")));
}

TEST_F(Quadripole, PathContinuesThroughSharedNode)
{
    // Two transformers whose facing terminals share nodes: the path of the first's
    // secondary goes on through the second's primary.
    moteur = mTikz;
    InitNoeuds();
    OrigineLatex = TPointF(160, 240);
    TQuadripole *a = Place(qTransfo, QStringLiteral("A"));
    TQuadripole *b = Place(qTransfo, QStringLiteral("B"), TPointF(280, 200));
    // A's terminal 3 at (240,160) is also B's terminal 1, so they share a node. A's secondary runs
    // on through B's primary in reverse order, A2 then A1, and B's primary gets no piece of its
    // own. The result is five lines instead of six.
    const QStringList l = CheminsCircuitikz();
    EXPECT_EQ(a->Noeud(3), b->Noeud(1));
    EXPECT_EQ(l, (QStringList{"\\draw (1,1) node[transformer,yscale=0.952] (T) {} (T.base) node{$A$} ;",
                              "\\draw (3,1) node[transformer,yscale=0.952] (T0) {} (T0.base) node{$B$} ;",
                              "\\draw  (0,2) -| (T.A1) (T.A2) |- (0,0)  ;",
                              "\\draw  (2,2) -| (T.B1) (T.B2) |- (2,0) -| (T0.A2) (T0.A1) |- (2,2)  ;",
                              "\\draw  (4,2) -| (T0.B1) (T0.B2) |- (4,0)  ;"}));
}

TEST_F(Quadripole, IecRequestsEndAndWriteNothing)
{
    moteur = mTikz;
    InitNoeuds();
    TQuadripole *q = Place(qGyrator);
    q->DessineCircuitikz(); // a CircuiTikZ picture that stopped before its pieces
    ASSERT_TRUE(q->Atracer());
    moteur = mIEC;
    InitNoeuds();
    q->ChercheNoeuds();
    EXPECT_EQ(q->DessineIEC(), "");
    int demandes = 0;
    // The bound of 10 stops the loop if requests never end; every request returns an empty piece.
    for (int j = 1; q->Atracer() && j < 10; ++j, ++demandes)
        EXPECT_EQ(q->TexteIEC(j), "");
    EXPECT_EQ(demandes, 4); // one per terminal, each without a node here
    EXPECT_FALSE(q->Atracer());
}

TEST_F(Quadripole, FileRoundTrip)
{
    TMemIniFile F(dossier->filePath(QStringLiteral("d.pst")));
    std::unique_ptr<TQuadripole> q(new TQuadripole(qOptoBis));
    q->FPointF = TPointF(120, 60);
    q->Fangle = 2;
    q->Fnom = QStringLiteral("K1");
    q->ideal = false;
    q->noyau = true;
    q->EcritFichier(F, 7);
    // The shared keys come first, followed by the model as its index (qOptoBis is 3) and the two
    // options, written as 1 when set.
    EXPECT_EQ(F.ReadSection(QStringLiteral("Q7")),
              (QStringList{"X", "Y", "A", "nom", "M", "Ideal", "Noyau"}));
    EXPECT_EQ(F.ReadString(QStringLiteral("Q7"), QStringLiteral("M"), QString()), "3");
    EXPECT_EQ(F.ReadString(QStringLiteral("Q7"), QStringLiteral("Noyau"), QString()), "1");
    std::unique_ptr<TQuadripole> r(TQuadripole::CreateSimple());
    // A fresh element gets back every written field. The kind and the four terminals come from the
    // class.
    r->LitFichier(F, QStringLiteral("Q7"));
    EXPECT_EQ(r->Modele, qOptoBis);
    EXPECT_EQ(r->Point(), TPointF(120, 60));
    EXPECT_EQ(r->Fangle, 2);
    EXPECT_EQ(r->Fnom, "K1");
    EXPECT_FALSE(r->ideal);
    EXPECT_TRUE(r->noyau);
    EXPECT_EQ(r->genreObjet(), Un_quadripole);
    EXPECT_EQ(r->Nbornes, 4);
}

TEST_F(Quadripole, ModelFromFileStaysInTables)
{
    struct {
        const char *valeur;
        gQuadripole attendu;
    } cas[] = {{"6", qTransfo}, {"-1", qTransfo}, {"99999", qTransfo}, {"abc", qTransfo},
               {"", qTransfo},  {"$5", qDoubleDipole}, {"4", qGenerique}};
    // Values outside 0..5, and non-numeric or empty values, fall back to qTransfo. $5 reads as 5,
    // the double dipole.
    for (auto c : cas) {
        TMemIniFile F(QString(), QByteArray("[Q0]\nX=0\nY=0\nA=0\nnom=Q\nM=") + c.valeur + "\n");
        std::unique_ptr<TQuadripole> q(TQuadripole::CreateSimple());
        q->LitFichier(F, QStringLiteral("Q0"));
        EXPECT_EQ(q->Modele, c.attendu) << c.valeur;
        // Every table lookup stays inside its table.
        moteur = mTikz;
        InitNoeuds();
        // The element is listed only while drawing and is removed before the unique_ptr deletes
        // it, so the list holds no freed element.
        ListeObjets->Add(q.get());
        EXPECT_FALSE(q->DessineCircuitikz().isEmpty());
        q->Affiche(CouleurNoire);
        ListeObjets->Remove(q.get());
    }
    // A model out of range set by other means still reads as a valid table index.
    std::unique_ptr<TQuadripole> q(TQuadripole::CreateSimple());
    // IndexModele maps an out-of-range model to qTransfo, so the screen label is the
    // transformer's.
    q->Modele = static_cast<gQuadripole>(42);
    EXPECT_EQ(q->IndexModele(), qTransfo);
    EXPECT_EQ(q->LabelEcran(), "Transfo");
}

TEST_F(Quadripole, MissingKeysKeepSimpleValues)
{
    TMemIniFile F(QString(), QByteArray("[Q0]\nX=40\n"));
    std::unique_ptr<TQuadripole> q(TQuadripole::CreateSimple());
    q->LitFichier(F, QStringLiteral("Q0"));
    // With only X present, the model and both options keep CreateSimple's values and no piece is
    // pending.
    EXPECT_EQ(q->Modele, qTransfo);
    EXPECT_FALSE(q->ideal);
    EXPECT_FALSE(q->noyau);
    EXPECT_FALSE(q->primaireAtracer || q->secondaireAtracer);
}

TEST_F(Quadripole, DefaultsFromSettingsFile)
{
    ASSERT_FALSE(QFile::exists(FichierIni));
    {
        // With no settings file yet, the model argument is kept and both options are false.
        TQuadripole q(qGyrator);
        EXPECT_EQ(q.Modele, qGyrator);
        EXPECT_FALSE(q.ideal);
        EXPECT_FALSE(q.noyau);
        EXPECT_EQ(q.Nbornes, 4);
        EXPECT_EQ(q.genreObjet(), Un_quadripole);
    }
    {
        TMemIniFile F(FichierIni);
        F.WriteString(QStringLiteral("Fichier"), QStringLiteral("Langue"), QStringLiteral("en"));
        ASSERT_TRUE(F.UpdateFile());
    }
    {
        TQuadripole q(qTransfo); // a settings file without the section: both true
        EXPECT_TRUE(q.ideal);
        EXPECT_TRUE(q.noyau);
        q.Modele = qOptoBis;
        q.noyau = false;
        // Writes the model and both options into the quadripole section and keeps the file's other
        // sections, as the Langue check below shows.
        q.EcritDefault();
    }
    TMemIniFile F(FichierIni);
    EXPECT_EQ(F.ReadString(sectionQuadripole, QStringLiteral("M"), QString()), "3");
    EXPECT_EQ(F.ReadString(sectionQuadripole, stIdeal, QString()), "1");
    EXPECT_EQ(F.ReadString(sectionQuadripole, stNoyau, QString()), "0");
    EXPECT_EQ(F.ReadString(QStringLiteral("Fichier"), QStringLiteral("Langue"), QString()), "en");
    TQuadripole q(qGenerique); // "M" is not read back
    EXPECT_EQ(q.Modele, qGenerique);
    // Both options come back from the settings file as written.
    EXPECT_TRUE(q.ideal);
    EXPECT_FALSE(q.noyau);
}

TEST_F(Quadripole, EcritDefaultReportsAFailedWrite)
{
    FichierIni = dossier->filePath(QStringLiteral("absent/voltadraw.ini"));
    TQuadripole q(qTransfo);
    // The settings file's directory does not exist, so the write fails and EcritDefault throws.
    EXPECT_THROW(q.EcritDefault(), std::runtime_error);
}

TEST_F(Quadripole, CopyAndSnapshot)
{
    {
        TMemIniFile F(FichierIni);
        // Both options are stored false so the snapshot can be told apart from the source, whose
        // options are true.
        F.WriteBool(sectionQuadripole, stNoyau, false);
        F.WriteBool(sectionQuadripole, stIdeal, false);
        ASSERT_TRUE(F.UpdateFile());
    }
    TQuadripole *q = Place(qDoubleDipole, QStringLiteral("D"));
    q->ideal = true;
    q->noyau = true;
    q->primaireAtracer = true;
    q->Fangle = 6;
    std::unique_ptr<TQuadripole> c(TQuadripole::CreateSimple());
    // Assign copies the model, the options, the pending-piece flags and the inherited fields.
    c->Assign(*q);
    EXPECT_EQ(c->Modele, qDoubleDipole);
    EXPECT_TRUE(c->ideal && c->noyau && c->primaireAtracer);
    EXPECT_FALSE(c->secondaireAtracer);
    EXPECT_EQ(c->Fangle, 6);
    EXPECT_EQ(c->Fnom, "D");
    // The undo snapshot is made by the tool's constructor: the model of the source,
    // the options of the settings file (until Assign copies them).
    std::unique_ptr<TObjet> s(CreeSemblable(*q));
    auto *sq = dynamic_cast<TQuadripole *>(s.get());
    ASSERT_NE(sq, nullptr);
    EXPECT_EQ(sq->Modele, qDoubleDipole);
    EXPECT_FALSE(sq->noyau);
    EXPECT_FALSE(sq->ideal);
}

// The lines the writers hand to the clipboard.
using QuadripoleImages = NoyauTest;

TEST_F(QuadripoleImages, LoneQuadripoleInPstThenCircuitikz)
{
    moteur = mPst;
    InitNoeuds(); // the paint before the export
    Place(qTransfo, QStringLiteral("T1"));
    const QStringList pst = ImagePst();
    // The lines before this marker are the picture's header. The rest must be the element's nodes
    // and macro, then the closing lines.
    const int debut = pst.indexOf(QStringLiteral("%\\psset{intensitywidth=3\\pslinewidth}"));
    ASSERT_GE(debut, 0);
    EXPECT_EQ(pst.mid(debut + 1), (QStringList{"\\pnode (0.5,3.5) {T1Ea}", "\\pnode (0.5,0.5) {T1Eb}",
                                               "\\pnode (3.5,3.5) {T1Sa}", "\\pnode (3.5,0.5) {T1Sb}",
                                               "\\transformer(T1Ea)(T1Eb)(T1Sa)(T1Sb){$T1$}", "\\end{pspicture}",
                                               "%\\normalsize"}));
    // The origin comes from the pst-circ sizes of the last reset; the terminals from the CircuiTikZ ones.
    const QStringList tikz = ImageCircuitikz();
    // This puts the centre at (2,2) and the terminals one unit to either side.
    EXPECT_EQ(tikz, (QStringList{"\\begin{tikzpicture}",
                                 "\\draw (2,2) node[transformer,yscale=0.952] (T) {} (T.base) node{$T1$} ;",
                                 "\\draw  (1,3) -| (T.A1) (T.A2) |- (1,1)  ;",
                                 "\\draw  (3,3) -| (T.B1) (T.B2) |- (3,1)  ;", "\\end{tikzpicture}"}));
    // The picture consumed both pieces, so none stays pending.
    EXPECT_FALSE((*ListeObjets)[0]->Atracer());
}

TEST_F(QuadripoleImages, IecPictureEndsAndHoldsNothing)
{
    TQuadripole *q = Place(qOptoC, QStringLiteral("K"));
    // Flags left set, as after a CircuiTikZ picture that stopped half-way.
    q->primaireAtracer = true;
    q->secondaireAtracer = true;
    // ImageIEC switches moteur to IEC and clears the pending flags. Since the quadripole writes
    // nothing there, only the environment's opening and closing lines remain.
    EXPECT_EQ(ImageIEC(), (QStringList{"\\begin{tikzpicture}[circuit ee IEC]", "\\end{tikzpicture}"}));
    EXPECT_FALSE(q->Atracer());
    EXPECT_EQ(moteur, mIEC);
}
