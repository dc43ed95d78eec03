// Painting the drawing area: what is drawn, in which order and state, and the menu state
// that each paint leaves.
#include "canvas_enregistreur.h"
#include "voltau_fixture.h"

#include <QAction>
#include <QImage>
#include <QMenu>

namespace {

// Pads to eight upper-case hex digits, so opaque grey 0xFF808080 reads "FF808080" and stays
// comparable as text in the expected lists.
QString Hex(TAlphaColor c) { return QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0')).toUpper(); }

// One call as "op values | stroke style colour | fill on/off colour | opacity".
QString Decrit(const TCanvasEnregistreur::Appel &a)
{
    // Numbers go through QString::number, so 466.f prints as "466" and 0.3 as "0.3". A solid grey
    // unfilled line at x = 40 on a 466-high area reads "Ligne 40 0 40 466 | plein FF808080 | vide
    // FFFFFFFF | 0.3".
    QString s = a.op;
    for (float v : a.valeurs)
        s += QLatin1Char(' ') + QString::number(v);
    s += QStringLiteral(" | %1 %2 | %3 %4 | %5")
             .arg(a.style == TStyleTrait::Plein ? QStringLiteral("plein") : QStringLiteral("tirets"))
             .arg(Hex(a.trait))
             .arg(a.remplissageActif ? QStringLiteral("rempli") : QStringLiteral("vide"))
             .arg(Hex(a.remplissage))
             .arg(a.opacite);
    return s;
}

// Builds the expected grid in the order the drawing must emit it: solid verticals, solid
// horizontals, dashed verticals, dashed horizontals. Solid lines are 40 apart from 0 and dashed
// ones are offset by 20. Because the loops use <= against the float size, a line falling exactly
// on W or H is included, as in the 880 x 440 row.
QStringList Grille(float W, float H)
{
    QStringList l;
    for (int x = 0; x <= W; x += 40)
        l << QStringLiteral("Ligne %1 0 %1 %2 | plein FF808080 | vide FFFFFFFF | 0.3").arg(x).arg(H);
    for (int y = 0; y <= H; y += 40)
        l << QStringLiteral("Ligne 0 %1 %2 %1 | plein FF808080 | vide FFFFFFFF | 0.3").arg(y).arg(W);
    for (int x = 20; x <= W; x += 40)
        l << QStringLiteral("Ligne %1 0 %1 %2 | tirets FFD3D3D3 | vide FFFFFFFF | 0.3").arg(x).arg(H);
    for (int y = 20; y <= H; y += 40)
        l << QStringLiteral("Ligne 0 %1 %2 %1 | tirets FFD3D3D3 | vide FFFFFFFF | 0.3").arg(y).arg(W);
    return l;
}

// Turns every recorded call into text in recording order, so a failing QCOMPARE shows the first
// call that differs.
QStringList Appels(const TCanvasEnregistreur &c)
{
    QStringList l;
    for (const auto &a : c.appels)
        l << Decrit(a);
    return l;
}

} // namespace

// init and cleanup run prepare and termine around each test, so every test starts from the
// fixture's fresh global lists.
class TestVoltauDessin : public QObject, public BaseTestVoltau {
    Q_OBJECT

private slots:
    void init() { prepare(); }
    void cleanup() { termine(); }

    // The expected page rectangle is the drawing area clipped to at most 840 x 1160. For example,
    // 1000 x 1300 gives 840 x 1160, and 500 x 300 keeps 500 x 300.
    void fondPageEtGrille_data()
    {
        QTest::addColumn<float>("W");
        QTest::addColumn<float>("H");
        QTest::addColumn<QString>("page");
        QTest::newRow("890 x 466, the designed drawing area") << 890.f << 466.f << "0 0 840 466";
        QTest::newRow("narrower and lower than the page") << 500.f << 300.f << "0 0 500 300";
        QTest::newRow("larger than the page") << 1000.f << 1300.f << "0 0 840 1160";
        QTest::newRow("a grid line on the edge") << 880.f << 440.f << "0 0 840 440";
    }

    void fondPageEtGrille()
    {
        QFETCH(float, W);
        QFETCH(float, H);
        QFETCH(QString, page);
        TvoltaMainForm f;
        TCanvasEnregistreur c;
        f.DessineSchema(c, W, H);
        QStringList attendu;
        // The whole area is filled light grey first and the white page second, so the grid drawn
        // afterwards lies over both of them.
        attendu << QStringLiteral("RemplitRectangle 0 0 %1 %2 | plein FF000000 | rempli FFD3D3D3 | 1").arg(W).arg(H);
        attendu << QStringLiteral("RemplitRectangle %1 | plein FF000000 | rempli FFFFFFFF | 1").arg(page);
        attendu << Grille(W, H);
        QCOMPARE(Appels(c), attendu);
        // Left for the elements: black, no fill, still dashed.
        QCOMPARE(c.CouleurTrait, CouleurNoire);
        QCOMPARE(c.CouleurRemplissage, CouleurNoire);
        QVERIFY(!c.Remplissage);
        QVERIFY(c.StyleTrait == TStyleTrait::Tirets);
        QCOMPARE(c.EpaisseurTrait, 1.f);
    }

    // Keeps only the vertical lines, those whose two x values are equal, and splits them by style.
    // Solid lines run 0..880 in steps of 40, which is 880/40 + 1 = 23. Dashed lines run 20..860,
    // which is (860-20)/40 + 1 = 22.
    void grilleDe890Sur466()
    {
        TvoltaMainForm f;
        TCanvasEnregistreur c;
        f.DessineSchema(c, 890, 466);
        QList<float> verticales, tirets;
        for (const auto &a : c.De(QStringLiteral("Ligne")))
            if (a.valeurs[0] == a.valeurs[2])
                (a.style == TStyleTrait::Plein ? verticales : tirets) << a.valeurs[0];
        QCOMPARE(verticales.size(), 23);
        QCOMPARE(verticales.last(), 880.f);
        QCOMPARE(tirets.size(), 22);
        QCOMPARE(tirets.first(), 20.f);
        QCOMPARE(tirets.last(), 860.f);
    }

    void noeudsPuisElements()
    {
        TvoltaMainForm f;
        // List order mixes the kinds; the node search goes by passes, drawing by list order.
        auto *fil = new TObjetEssai(QStringLiteral("fil"), Un_lien);
        auto *fleche = new TObjetEssai(QStringLiteral("fleche"), Une_tension);
        auto *r = new TObjetEssai(QStringLiteral("R"), Un_dipole);
        auto *n = new TObjetEssai(QStringLiteral("N"), Un_Carrefour, 1);
        auto *fil2 = new TObjetEssai(QStringLiteral("fil2"), Un_lien);
        auto *c2 = new TObjetEssai(QStringLiteral("C"), Un_dipole);
        for (TObjet *o : {static_cast<TObjet *>(fil), static_cast<TObjet *>(fleche), static_cast<TObjet *>(r),
                          static_cast<TObjet *>(n), static_cast<TObjet *>(fil2), static_cast<TObjet *>(c2)})
            ListeObjets->Add(o);
        r->FIndexNoeud[1] = 42; // stale: reset before the search
        f.Geste.Selectionne(r);
        TCanvasEnregistreur c;
        f.DessineSchema(c, 200, 200);
        // The "C:" entries are grouped by kind: the two dipoles and the node come first, then the
        // arrow, then the two wires. The "A:" entries follow insertion order in black. The
        // selected R is drawn once more at the very end, in red.
        QCOMPARE(Journal, QStringList({"C:R", "C:N", "C:C", "C:fleche", "C:fil", "C:fil2", "A:fil:FF000000",
                                       "A:fleche:FF000000", "A:R:FF000000", "A:N:FF000000", "A:fil2:FF000000",
                                       "A:C:FF000000", "A:R:FFFF0000"}));
        // After the paint, the stale 42 is back to 0, the node list holds two entries with the
        // first named "O", and the carrefour's index is 1.
        QCOMPARE(r->FIndexNoeud[1], 0);
        QCOMPARE(ListeNoeuds->count(), 2);
        QCOMPARE(ListeNoeuds->Items(0)->Fnom, QStringLiteral("O"));
        QCOMPARE(n->FIndexNoeud[1], 1);
    }

    void elementEnAttenteEnRouge()
    {
        TvoltaMainForm f;
        ListeObjets->Add(new TObjetEssai(QStringLiteral("R")));
        // A new element waiting to be placed is not in the diagram: no node search.
        auto *attente = new TObjetEssai(QStringLiteral("W"));
        f.Geste.Attend(std::unique_ptr<TObjet>(attente));
        TCanvasEnregistreur c;
        f.DessineSchema(c, 100, 100);
        // W has no "C:" entry and is drawn in red only after every listed element.
        QCOMPARE(Journal, QStringList({"C:R", "A:R:FF000000", "A:W:FFFF0000"}));
        // The window frees it when it goes.
    }

    void canvasPendantLeDessinSeulement()
    {
        TvoltaMainForm f;
        auto *o = new TObjetEssai(QStringLiteral("R"));
        ListeObjets->Add(o);
        TCanvasEnregistreur c;
        f.DessineSchema(c, 100, 100);
        // The element saw the recording canvas while it was drawn, and the global is cleared once
        // the paint ends.
        QVERIFY(o->canvasVu == &c);
        QVERIFY(CanvasDessin == nullptr);
        o->lanceDansAffiche = true;
        // When an element's drawing throws, the exception leaves DessineSchema, yet CanvasDessin
        // is still reset to null.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.DessineSchema(c, 100, 100));
        QVERIFY(CanvasDessin == nullptr);
    }

    // The first five columns set up the window, the rest are the expected enabled states. As the
    // rows show, Save, Save As and Print need at least two elements, even while a tool is active.
    // Undo, Paste, Copy and the Edition menu need the eNone state, and Edition is on whenever one
    // of its three items is.
    void etatDesMenus_data()
    {
        QTest::addColumn<int>("elements");
        QTest::addColumn<int>("etatFenetre");
        QTest::addColumn<bool>("undo");
        QTest::addColumn<bool>("copie");
        QTest::addColumn<bool>("courant");
        QTest::addColumn<bool>("fichier");
        QTest::addColumn<bool>("defaire");
        QTest::addColumn<bool>("coller");
        QTest::addColumn<bool>("copier");
        QTest::addColumn<bool>("edition");

        QTest::newRow("empty") << 0 << int(eNone) << false << false << false << false << false << false << false
                               << false;
        QTest::newRow("one element is not enough to save")
            << 1 << int(eNone) << false << false << false << false << false << false << false << false;
        QTest::newRow("two elements") << 2 << int(eNone) << false << false << false << true << false << false
                                      << false << false;
        QTest::newRow("undo record") << 2 << int(eNone) << true << false << false << true << true << false
                                     << false << true;
        QTest::newRow("copy buffer") << 0 << int(eNone) << false << true << false << false << false << true
                                     << false << true;
        QTest::newRow("selection") << 1 << int(eNone) << false << false << true << false << false << false
                                   << true << true;
        QTest::newRow("a tool is active") << 3 << int(eLienDebut) << true << true << true << true << false
                                          << false << false << false;
        QTest::newRow("dragging") << 2 << int(eDeplace) << true << false << true << true << false << false
                                  << false << false;
    }

    void etatDesMenus()
    {
        QFETCH(int, elements);
        QFETCH(int, etatFenetre);
        QFETCH(bool, undo);
        QFETCH(bool, copie);
        QFETCH(bool, courant);
        QFETCH(bool, fichier);
        QFETCH(bool, defaire);
        QFETCH(bool, coller);
        QFETCH(bool, copier);
        QFETCH(bool, edition);
        TvoltaMainForm f;
        for (int i = 0; i < elements; ++i)
            ListeObjets->Add(new TObjetEssai(QString::number(i)));
        if (undo)
            PileUndo->push(new Tsauvegarde(nullptr, uAdd));
        if (copie)
            f.ObjetCopie.reset(new TObjetEssai(QStringLiteral("copie")));
        if (courant)
            f.Geste.Selectionne(ListeObjets->Items(0));
        // The state is stored as int in the data table, so it is cast back to Tetat here.
        f.Geste.Entre(Tetat(etatFenetre));
        TCanvasEnregistreur c;
        // PaintBoxPaint is used rather than DessineSchema because only it updates the menus, as
        // impressionSansMenus shows.
        f.PaintBoxPaint(c, 100, 100);
        QCOMPARE(f.SaveMenu->isEnabled(), fichier);
        QCOMPARE(f.SaveAsMenu->isEnabled(), fichier);
        QCOMPARE(f.PrintMenu->isEnabled(), fichier);
        QCOMPARE(f.UndoItem->isEnabled(), defaire);
        QCOMPARE(f.PasteItem->isEnabled(), coller);
        QCOMPARE(f.CopyItem->isEnabled(), copier);
        QCOMPARE(f.EditionItem->menuAction()->isEnabled(), edition);
        // Puts the gesture back to no tool and no selection before the window goes.
        f.Geste.Entre(eNone);
        f.Geste.Selectionne(nullptr);
    }

    void impressionSansMenus()
    {
        // The drawing alone, as printing uses it, leaves the menus as they are.
        TvoltaMainForm f;
        ListeObjets->Add(new TObjetEssai(QStringLiteral("1")));
        ListeObjets->Add(new TObjetEssai(QStringLiteral("2")));
        // With two elements a window paint would enable Save, so Save staying disabled shows that
        // DessineSchema alone does not touch it.
        f.SaveMenu->setEnabled(false);
        TCanvasEnregistreur c;
        f.DessineSchema(c, 100, 100);
        QVERIFY(!f.SaveMenu->isEnabled());
    }

    void dessinALEcran()
    {
        TvoltaMainForm f;
        auto *a = new TObjetEssai(QStringLiteral("A"));
        a->carre = true;
        a->FPointF = TPointF(100, 100);
        auto *b = new TObjetEssai(QStringLiteral("B"));
        b->carre = true;
        b->FPointF = TPointF(200, 100);
        ListeObjets->Add(a);
        ListeObjets->Add(b);
        f.Geste.Selectionne(b);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QImage im = f.PaintBox->grab().toImage();
        // Pixel 870 lies past the 840-wide page, so it shows the grey background. A and B are
        // square markers at (100,100) and (200,100); B is selected, so it shows red.
        QCOMPARE(im.size(), QSize(890, 356));
        QCOMPARE(QColor(im.pixel(870, 30)), QColor(0xD3, 0xD3, 0xD3)); // right of the page
        QCOMPARE(QColor(im.pixel(830, 30)), QColor(Qt::white));         // on the page
        QCOMPARE(QColor(im.pixel(100, 100)), QColor(Qt::black));
        QCOMPARE(QColor(im.pixel(200, 100)), QColor(Qt::red));
        // A grid line, faint on the page.
        const QColor g = im.pixel(40, 30);
        QVERIFY(g.red() < 255 && g.red() > 180);
        QVERIFY(CanvasDessin == nullptr);
        // The paint of the window also sets the menus.
        QVERIFY(f.SaveMenu->isEnabled());
        QVERIFY(f.CopyItem->isEnabled());
        f.Geste.Selectionne(nullptr);
    }
};

VOLTAU_TEST_MAIN(TestVoltauDessin)
#include "test_voltau_dessin.moc"
