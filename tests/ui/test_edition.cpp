// The editing states of the main window: selecting, hovering, rotating, dragging, panning,
// deleting, cancelling and the edit requests, driven by mouse and key events.
#include "edition_fixture.h"

#include "dependants.h"

// Each slot drives the window f with mouse and key events through the fixture's helpers, then
// checks the editing state, the selection, the help text, the cursor, the positions, the undo
// stack and the modified flag.
class TestEdition : public QObject, public BaseTestEdition {
    Q_OBJECT

private slots:
    // Every slot gets a fresh window, which is closed again afterwards.
    void init() { ouvre(); }
    void cleanup() { ferme(); }

    // ---- Hit tests.

    void selection_data()
    {
        // The hit radius is 20 pixels and strict: 19 away picks the node, while exactly 20 away
        // picks nothing. In the first row the click at 118 is 18 from the node at 100 and 12 from
        // the one at 130, so index 1 wins. On a tie, the node listed first is picked.
        QTest::addColumn<QList<QPointF>>("noeuds");
        QTest::addColumn<QPointF>("clic");
        QTest::addColumn<int>("attendu");
        QTest::newRow("the nearer of two") << QList<QPointF>{{100, 100}, {130, 100}} << QPointF(118, 100) << 1;
        QTest::newRow("equally near: the first listed")
            << QList<QPointF>{{120, 100}, {100, 100}} << QPointF(110, 100) << 0;
        QTest::newRow("just within 20 pixels") << QList<QPointF>{{100, 100}} << QPointF(119, 100) << 0;
        QTest::newRow("exactly 20 pixels away is not under the mouse")
            << QList<QPointF>{{100, 100}} << QPointF(120, 100) << -1;
    }

    void selection()
    {
        QFETCH(QList<QPointF>, noeuds);
        QFETCH(QPointF, clic);
        QFETCH(int, attendu);
        QList<TObjet *> elements;
        for (const QPointF &p : noeuds)
            elements << noeud(p.x(), p.y());

        // A press that hits an element enters eDeplace (moving the element). A press that misses
        // enters eDecale (panning the drawing). Each shows its own help text and cursor.
        presse(clic);
        if (attendu >= 0) {
            QCOMPARE(f->objetCourant(), elements[attendu]);
            QCOMPARE(f->etat(), eDeplace);
            QCOMPARE(aide(), QStringLiteral("Déplacer l'objet"));
            QCOMPARE(f->PaintBox->cursor().shape(), Qt::PointingHandCursor);
        } else {
            QVERIFY(f->objetCourant() == nullptr);
            QCOMPARE(f->etat(), eDecale);
            QCOMPARE(aide(), QStringLiteral("Déplacer le dessin"));
            QCOMPARE(f->PaintBox->cursor().shape(), Qt::SizeAllCursor);
        }
        // Dragging and panning keep the edit menu shut.
        QVERIFY(!f->EditionItem->menuAction()->isEnabled());

        // The release returns to eNone; the element hit stays selected, and a miss leaves nothing
        // selected.
        relache(clic);
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(f->objetCourant(), attendu >= 0 ? elements[attendu] : nullptr);
        QCOMPARE(aide(), QString());
        // A click that moves nothing is no change.
        QCOMPARE(PileUndo->count(), 0);
        QVERIFY(!f->fichierModifie);
        // Pressing and releasing at the same point moves nothing.
        for (int i = 0; i < elements.size(); ++i)
            QCOMPARE(elements[i]->Point(), TPointF(noeuds[i].x(), noeuds[i].y()));
    }

    void survol_data()
    {
        QTest::addColumn<int>("langueTest");
        QTest::addColumn<QString>("texte");
        QTest::newRow("fr") << int(fr)
                            << "TDipole : clic droit pour modifier ; Suppr pour supprimer ; clic+Ctrl pour pivoter";
        QTest::newRow("en") << int(en) << "TDipole : right-click to change ; Del. to delete ; Ctrl+click to rotate";
    }

    void survol()
    {
        QFETCH(int, langueTest);
        QFETCH(QString, texte);
        // The test sets the language before hovering, so the help text comes out in that language.
        langue = TLanguageVolta(langueTest);
        resistance(200, 100);
        // The point (205, 110) lies near the resistor's centre. Hovering shows the class name and
        // hints with a hand cursor, but it does not select the resistor.
        bouge(QPointF(205, 110));
        QCOMPARE(aide(), texte);
        QCOMPARE(f->PaintBox->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(f->objetCourant() == nullptr);
        // Away from it: the arrow again, the text stays.
        bouge(QPointF(400, 300));
        QCOMPARE(f->PaintBox->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(aide(), texte);
    }

    void nomDeClasseDesFleches()
    {
        TCarrefour *a = noeud(100, 100);
        TCarrefour *b = noeud(200, 100);
        // The help text starts with the class name of the arrow hovered near its middle point,
        // (150, 100).
        fleche(a, 1, b, 1);
        peint();
        bouge(QPointF(150, 105));
        QVERIFY(aide().startsWith(QStringLiteral("TTension : ")));
    }

    void flecheATraversUnComposant()
    {
        // Drawn from one terminal of the resistor to the other, whose nodes are those of
        // the junctions wired to them: its middle is the resistor's centre.
        TCarrefour *a = noeud(100, 100);
        TCarrefour *b = noeud(300, 100);
        TDipole *r = resistance(200, 100);
        Tlien *w1 = fil(a, 1, r, 1);
        Tlien *w2 = fil(r, 2, b, 1);
        TTension *v = fleche(r, 1, r, 2);
        peint();
        // The arrow's point is the resistor's centre, so a click there picks the resistor: at a
        // shared point, the resistor wins.
        QCOMPARE(v->Point(), TPointF(200, 100));
        clic(QPointF(200, 100));
        QCOMPARE(f->objetCourant(), r);
        // Halfway between the middle and an end.
        clic(QPointF(251, 101));
        QCOMPARE(f->objetCourant(), v);
        clic(QPointF(200, 100));
        QCOMPARE(f->objetCourant(), r);
        // Its label, moved off the line.
        v->LabelOffset = 4;
        clic(QPointF(200, 117));
        QCOMPARE(f->objetCourant(), v);
        touche(Qt::Key_Delete);
        // Deleting the arrow alone takes only the arrow; the wires and the resistor stay.
        QCOMPARE(liste(), (QList<TObjet *>{a, b, r, w1, w2}));
        defait();
        peint();
        // After undo, a right click near the label opens the arrow's dialog.
        clic(QPointF(201, 116), Qt::RightButton);
        QCOMPARE(dialogues, QStringList{"TensionDlg"});
    }

    void filEnBiais()
    {
        // The second wire finds both ends holding nodes already and runs straight across.
        TDipole *r0 = resistance(140, 120);
        TDipole *r1 = resistance(160, 220);
        // The rotation puts r1's terminal 2 at (160, 200), straight above its centre, while r0's
        // terminal 1 is at (120, 120).
        r1->Fangle = 2;
        Tlien *w0 = fil(r0, 2, r1, 2);
        Tlien *w1 = fil(r0, 1, r1, 2);
        peint();
        // The wire has no bends: it runs straight from (120, 120) to (160, 200).
        QCOMPARE(w1->Nbornes, 0);
        QCOMPARE(r0->getBorne(1), TPointF(120, 120));
        QCOMPARE(r1->getBorne(2), TPointF(160, 200));
        // (142, 158) is about 2.7 pixels off that diagonal, close enough to pick the wire.
        clic(QPointF(142, 158));
        QCOMPARE(f->objetCourant(), w1);
        touche(Qt::Key_Delete);
        QCOMPARE(liste(), (QList<TObjet *>{r0, r1, w0}));
    }

    // ---- Rotation.

    void rotationAvecCtrl()
    {
        // With Ctrl held, the press rotates the element instead of moving it.
        TDipole *r = resistance(200, 100);
        presse(QPointF(200, 100), Qt::LeftButton, Qt::ControlModifier);
        // The element rotates, stays selected and stays in eNone. There is no undo record, but the
        // file counts as modified.
        QCOMPARE(r->Fangle, 2);
        QCOMPARE(f->objetCourant(), r);
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(aide(), QString());
        QCOMPARE(PileUndo->count(), 0);
        QVERIFY(f->fichierModifie);
        // The state is already eNone, so the release does not move anything.
        relache(QPointF(200, 100), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(r->Point(), TPointF(200, 100));
    }

    void rotationDUneFlecheEchangeSesBouts()
    {
        // A Ctrl-click on an arrow swaps its two ends, without an undo record.
        TCarrefour *a = noeud(100, 100);
        TCarrefour *b = noeud(200, 100);
        TTension *v = fleche(a, 1, b, 1);
        peint();
        clic(QPointF(150, 100), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(v->Debut, b);
        QCOMPARE(v->Fin, a);
        QCOMPARE(f->objetCourant(), v);
        QCOMPARE(PileUndo->count(), 0);
    }

    // ---- Dragging.

    void glisser_data()
    {
        // The element moves in 20-pixel steps: 15, 20 and 25 all put it at 120. A record is made
        // only when the release lands more than 20 pixels from the press, yet all three rows mark
        // the file as modified.
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("enregistrements");
        QTest::newRow("released 15 pixels away: no undo record") << 15 << 0;
        QTest::newRow("released exactly 20 pixels away: no undo record") << 20 << 0;
        QTest::newRow("released 25 pixels away: one move record") << 25 << 1;
    }

    void glisser()
    {
        QFETCH(int, distance);
        QFETCH(int, enregistrements);
        TDipole *r = resistance(100, 100);
        presse(QPointF(100, 100));
        bouge(QPointF(100 + distance, 100));
        QCOMPARE(f->etat(), eDeplace);
        QCOMPARE(r->Point(), TPointF(120, 100));
        relache(QPointF(100 + distance, 100));
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(r->Point(), TPointF(120, 100));
        QCOMPARE(f->objetCourant(), r);
        QCOMPARE(aide(), QString());
        QCOMPARE(PileUndo->count(), enregistrements);
        QVERIFY(f->fichierModifie);
        if (enregistrements) {
            defait();
            QCOMPARE(r->Point(), TPointF(100, 100));
        }
    }

    void glisserUnCadreSeDefait()
    {
        // Pressing on the frame's Fin corner drags that corner alone.
        auto *c = ajoute(new TFrame());
        c->Debut = TPointF(100, 100);
        c->Fin = TPointF(200, 160);
        presse(QPointF(200, 160));
        bouge(QPointF(240, 200));
        // The release 3 and 4 pixels further on leaves the corner at (240, 200).
        relache(QPointF(243, 204));
        QCOMPARE(c->Fin, TPointF(240, 200));
        QCOMPARE(PileUndo->count(), 1);
        // One undo restores both corners.
        defait();
        QCOMPARE(c->Debut, TPointF(100, 100));
        QCOMPARE(c->Fin, TPointF(200, 160));
    }

    void echapPendantUnGlisser_data()
    {
        // Escape ends the drag and keeps the move. A record is made on the same rule as a release:
        // for 200 pixels, but not for exactly 20.
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("enregistrements");
        QTest::newRow("200 pixels: one move record") << 200 << 1;
        QTest::newRow("exactly 20 pixels: no record") << 20 << 0;
    }

    void echapPendantUnGlisser()
    {
        QFETCH(int, distance);
        QFETCH(int, enregistrements);
        TDipole *r = resistance(100, 100);
        presse(QPointF(100, 100));
        bouge(QPointF(100 + distance, 100));
        touche(Qt::Key_Escape);
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(r->Point(), TPointF(100 + distance, 100));
        relache(QPointF(100 + distance, 100));
        QCOMPARE(r->Point(), TPointF(100 + distance, 100));
        QVERIFY(f->fichierModifie);
        // The move stays, recorded as a release there would have recorded it.
        QCOMPARE(PileUndo->count(), enregistrements);
        // Undo moves the element back only when a record exists.
        f->UndoItemClick();
        QCOMPARE(r->Point(), enregistrements ? TPointF(100, 100) : TPointF(100 + distance, 100));
    }

    void boutonDroitPendantUnGlisser()
    {
        // A right press ends the drag and keeps the 60-pixel move, with no record made.
        TDipole *r = resistance(100, 100);
        presse(QPointF(100, 100));
        bouge(QPointF(160, 100));
        presse(QPointF(160, 100), Qt::RightButton);
        QCOMPARE(f->etat(), eNone);
        relache(QPointF(160, 100), Qt::RightButton);
        relache(QPointF(160, 100));
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(r->Point(), TPointF(160, 100));
        QCOMPARE(PileUndo->count(), 0);
    }

    // ---- Panning.

    void decaleDessin_data()
    {
        // The shift applied comes out in steps of 10 and can differ from the one asked: 14 gives
        // 10, 5 gives 0, 15 gives 20, and 25 and -25 give 20 and -20. Every element moves by that
        // shift, and the file is marked modified only when it is not zero.
        QTest::addColumn<QPointF>("demande");
        QTest::addColumn<QPointF>("fait");
        QTest::newRow("(-25, 14)") << QPointF(-25, 14) << QPointF(-20, 10);
        QTest::newRow("(15, 0)") << QPointF(15, 0) << QPointF(20, 0);
        QTest::newRow("(25, 0)") << QPointF(25, 0) << QPointF(20, 0);
        QTest::newRow("(5, 0)") << QPointF(5, 0) << QPointF(0, 0);
    }

    void decaleDessin()
    {
        QFETCH(QPointF, demande);
        QFETCH(QPointF, fait);
        TCarrefour *a = noeud(200, 200);
        TDipole *r = resistance(300, 100);
        TPointF d;
        QVERIFY(f->DecaleDessin(demande.x(), demande.y(), &d));
        QCOMPARE(d, TPointF(fait.x(), fait.y()));
        QCOMPARE(a->Point(), TPointF(200 + fait.x(), 200 + fait.y()));
        QCOMPARE(r->Point(), TPointF(300 + fait.x(), 100 + fait.y()));
        QCOMPARE(f->fichierModifie, !fait.isNull());
    }

    void decalageRefuse_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPointF>("demande");
        QTest::addColumn<bool>("accepte");
        QTest::addColumn<QPointF>("apres");
        // A node at x = 30 refuses -16 but accepts -15, which moves it to 10. A refused shift
        // changes neither the positions nor the modified flag.
        QTest::newRow("left: 32 > 30 refused") << QPointF(30, 100) << QPointF(-16, 0) << false << QPointF(30, 100);
        QTest::newRow("left: 30 accepted") << QPointF(30, 100) << QPointF(-15, 0) << true << QPointF(10, 100);
        QTest::newRow("up refused") << QPointF(100, 30) << QPointF(0, -16) << false << QPointF(100, 30);
        // The drawing area is 890 pixels wide.
        QTest::newRow("right refused") << QPointF(850, 100) << QPointF(25, 0) << false << QPointF(850, 100);
        QTest::newRow("right accepted") << QPointF(850, 100) << QPointF(20, 0) << true << QPointF(870, 100);
    }

    void decalageRefuse()
    {
        QFETCH(QPointF, position);
        QFETCH(QPointF, demande);
        QFETCH(bool, accepte);
        QFETCH(QPointF, apres);
        // The right-hand rows depend on this width: from 850, +20 gives 870 and is accepted, while
        // +25 is refused.
        QCOMPARE(f->PaintBox->width(), 890);
        TCarrefour *a = noeud(position.x(), position.y());
        QCOMPARE(f->DecaleDessin(demande.x(), demande.y()), accepte);
        QCOMPARE(a->Point(), TPointF(apres.x(), apres.y()));
        QCOMPARE(f->fichierModifie, accepte);
    }

    void decalageVersLeBas()
    {
        // The node sits 60 pixels above the bottom edge: a shift of 31 is refused, while 30 brings
        // it to H - 30.
        const float H = static_cast<float>(f->PaintBox->height());
        TCarrefour *a = noeud(100, H - 60);
        QVERIFY(!f->DecaleDessin(0, 31));
        QVERIFY(f->DecaleDessin(0, 30));
        QCOMPARE(a->Point(), TPointF(100, H - 30));
    }

    void filsEtFlechesNeBornentPasLeDessin()
    {
        // A wire's and an arrow's own position stays (0, 0); they follow their ends.
        TCarrefour *a = noeud(100, 100);
        TCarrefour *b = noeud(200, 100);
        fil(a, 1, b, 1);
        fleche(a, 1, b, 1);
        // With the nodes at 100, a shift of -40 is accepted and leaves them at 60, so the (0, 0)
        // of the wire and the arrow does not count.
        QVERIFY(f->DecaleDessin(-40, -40));
        QCOMPARE(a->Point(), TPointF(60, 60));
    }

    void unCadreEmpecheDeDecalerAGaucheEtEnHaut()
    {
        // With a frame from 100 to 200, a shift of 20 to the left or upward is refused. A shift of
        // 20 right and down is accepted and moves both corners.
        auto *c = ajoute(new TFrame());
        c->Debut = TPointF(100, 100);
        c->Fin = TPointF(200, 200);
        QVERIFY(!f->DecaleDessin(-20, 0));
        QVERIFY(!f->DecaleDessin(0, -20));
        QVERIFY(f->DecaleDessin(20, 20));
        QCOMPARE(c->Debut, TPointF(120, 120));
        QCOMPARE(c->Fin, TPointF(220, 220));
    }

    void pasDePanoramique_data()
    {
        // Panning starts only past 20 pixels of travel: 20 shifts nothing, while 21 shifts by one
        // 20-pixel step.
        QTest::addColumn<int>("trajet");
        QTest::addColumn<int>("decalage");
        QTest::newRow("exactly 20 pixels: no step yet") << 20 << 0;
        QTest::newRow("21 pixels: one step") << 21 << 20;
    }

    void pasDePanoramique()
    {
        QFETCH(int, trajet);
        QFETCH(int, decalage);
        TCarrefour *a = noeud(200, 200);
        presse(QPointF(400, 200));
        bouge(QPointF(400 + trajet, 200));
        QCOMPARE(a->Point(), TPointF(200 + decalage, 200));
        relache(QPointF(400 + trajet, 200));
    }

    void panoramiqueALaSouris()
    {
        // A press on empty space starts panning. 30 pixels of travel shift the node by 30, and
        // (47, 13) comes out as (50, 10).
        TCarrefour *a = noeud(200, 200);
        presse(QPointF(400, 200));
        QCOMPARE(f->etat(), eDecale);
        bouge(QPointF(430, 200));
        QCOMPARE(a->Point(), TPointF(230, 200));
        bouge(QPointF(447, 213));
        QCOMPARE(a->Point(), TPointF(250, 210));
        relache(QPointF(447, 213));
        // The drawing followed the mouse, to the nearest 10 pixels.
        QCOMPARE(a->Point(), TPointF(250, 210));
        QCOMPARE(f->etat(), eNone);
        QVERIFY(f->objetCourant() == nullptr);
        QCOMPARE(aide(), QString());
        // Panning leaves no undo record but marks the file as modified.
        QCOMPARE(PileUndo->count(), 0);
        QVERIFY(f->fichierModifie);
    }

    void panoramiqueContreUnBord()
    {
        // Held at the left edge, the drawing still follows the mouse downwards.
        TCarrefour *a = noeud(30, 100);
        presse(QPointF(400, 100));
        bouge(QPointF(360, 140));
        relache(QPointF(360, 140));
        // x stays at 30 because the left edge holds it, while y follows the 40 pixels downward.
        QCOMPARE(a->Point(), TPointF(30, 140));
    }

    void panoramiqueDeselectionne()
    {
        // A click on empty space drops the selection and changes nothing.
        TCarrefour *a = noeud(100, 100);
        clic(QPointF(100, 100));
        QCOMPARE(f->objetCourant(), a);
        clic(QPointF(400, 300));
        QVERIFY(f->objetCourant() == nullptr);
        QVERIFY(!f->fichierModifie);
    }

    // ---- Deletion.

    void suppressionAvecFilsEtFleches_data()
    {
        // Both keys delete.
        QTest::addColumn<int>("touche");
        QTest::newRow("Delete") << int(Qt::Key_Delete);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    }

    void suppressionAvecFilsEtFleches()
    {
        QFETCH(int, touche);
        TCarrefour *j1 = noeud(100, 100);
        TDipole *r = resistance(200, 100);
        TCarrefour *j2 = noeud(300, 100);
        Tlien *w1 = fil(j1, 1, r, 1);
        Tlien *w2 = fil(r, 2, j2, 1);
        TTension *v = fleche(r, 1, r, 2);
        TCarrefour *j3 = noeud(100, 200);
        // Hangs on a wire that goes: it goes too.
        Tlien *w3 = fil(w1, 1, j3, 1);
        peint();
        clic(QPointF(200, 100));
        QCOMPARE(f->objetCourant(), r);

        // The fetched int touche hides the member function of the same name, hence the this->
        // qualifier.
        this->touche(Qt::Key(touche));
        // Deleting the resistor takes its two wires, the arrow across it and w3, which hangs on
        // w1. The three junctions stay, and one record covers it all.
        QCOMPARE(liste(), (QList<TObjet *>{j1, j2, j3}));
        QCOMPARE(PileUndo->count(), 1);
        QVERIFY(f->objetCourant() == nullptr);
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(aide(), QString());
        QVERIFY(f->fichierModifie);
        peint();

        // One undo puts all five back, each at its own place.
        defait();
        // Undo restores the original list order, not just the same set of elements.
        QCOMPARE(liste(), (QList<TObjet *>{j1, r, j2, w1, w2, v, j3, w3}));
        for (TObjet *o : *ListeObjets)
            QVERIFY(ExtremitesValides(*o));
        peint();
    }

    void suppressionPuisDefaireParLeMenu()
    {
        TCarrefour *j1 = noeud(100, 100);
        TDipole *r = resistance(200, 100);
        Tlien *w = fil(j1, 1, r, 1);
        peint();
        clic(QPointF(200, 100));
        touche(Qt::Key_Delete);
        QCOMPARE(liste(), QList<TObjet *>{j1});
        // The flag is cleared so that the check below shows the undo itself sets it.
        f->fichierModifie = false;
        f->UndoItemClick();
        QCOMPARE(liste(), (QList<TObjet *>{j1, r, w}));
        QVERIFY(f->fichierModifie);
        peint();
    }

    void nouveauPendantUnGeste()
    {
        noeud(100, 100);
        peint();
        // In the voltage tool, hovering and then clicking the node starts an arrow and shows its
        // band, Line.
        f->Geste.Entre(eTensionDebut);
        bouge(QPointF(101, 100));
        clic(QPointF(100, 100));
        QVERIFY(f->Line->isVisible());
        f->NewClick();
        // The half-drawn arrow is freed with the diagram, and its band goes.
        QVERIFY(f->tensionCourante() == nullptr);
        QVERIFY(!f->Line->isVisible());
        QVERIFY(!f->Circle->isVisible());
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(ListeObjets->count(), 0);
    }

    void suppressionDUnNoeudATroisFils()
    {
        // The three wires go with the junction, the resistors stay, and a single record covers the
        // deletion.
        TDipole *r1 = resistance(100, 200);
        TDipole *r2 = resistance(300, 200);
        TDipole *r3 = resistance(200, 60);
        TCarrefour *j = noeud(200, 200);
        fil(r1, 2, j, 1);
        fil(r2, 1, j, 1);
        fil(r3, 1, j, 1);
        peint();
        clic(QPointF(200, 200));
        QCOMPARE(f->objetCourant(), j);
        touche(Qt::Key_Delete);
        QCOMPARE(liste(), (QList<TObjet *>{r1, r2, r3}));
        QCOMPARE(PileUndo->count(), 1);
    }

    void suppressionSansSelection()
    {
        // With nothing selected, neither key deletes anything, records anything or marks the file.
        noeud(100, 100);
        touche(Qt::Key_Delete);
        touche(Qt::Key_Backspace);
        QCOMPARE(ListeObjets->count(), 1);
        QCOMPARE(PileUndo->count(), 0);
        QVERIFY(!f->fichierModifie);
    }

    void suppressionDeLElementEnAttente()
    {
        noeud(100, 100);
        // Only a waiting element is there to delete: Delete frees it but still pushes a record.
        f->Geste.Attend(std::make_unique<TDipole>(dR));
        touche(Qt::Key_Delete);
        // Freed (the sanitizer build checks it), and a record that restores nothing.
        QVERIFY(f->objetCourant() == nullptr);
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(PileUndo->count(), 1);
        QCOMPARE(ListeObjets->count(), 1);
        peint();
        QVERIFY(f->UndoItem->isEnabled());
        // Undoing that record leaves the list as it was.
        defait();
        QCOMPARE(ListeObjets->count(), 1);
    }

    void suppressionDansLOutilLien()
    {
        TCarrefour *a = noeud(100, 100);
        TCarrefour *b = noeud(200, 100);
        f->Geste.Entre(eLienDebut);
        // The hover comes before the press so the press lands on the node's terminal and starts
        // the wire there.
        bouge(QPointF(100, 100));
        presse(QPointF(100, 100));
        relache(QPointF(100, 100));
        QCOMPARE(f->etat(), eLienFin);
        QVERIFY(f->lienCourant() != nullptr);
        bouge(QPointF(200, 102));
        // While the wire is half-drawn, hovering b makes b the current element, and that element
        // is what Delete removes.
        QCOMPARE(f->objetCourant(), b);
        touche(Qt::Key_Delete);
        // The element under the mouse goes, the half-drawn wire is dropped, the tool ends.
        QCOMPARE(liste(), (QList<TObjet *>{a}));
        QVERIFY(f->lienCourant() == nullptr);
        QVERIFY(f->objetCourant() == nullptr);
        QCOMPARE(f->etat(), eNone);
        defait();
        // Undo brings back b only; the half-drawn wire is not restored.
        QCOMPARE(liste(), (QList<TObjet *>{a, b}));
    }

    // ---- Escape.

    void echap_data()
    {
        // Each row is a state that Escape must leave: a waiting element, three half-drawn shapes,
        // and two tools.
        QTest::addColumn<int>("etatDepart");
        QTest::newRow("waiting element") << int(eAjoute);
        QTest::newRow("half-drawn wire") << int(eLienFin);
        QTest::newRow("half-drawn voltage arrow") << int(eTensionFin);
        QTest::newRow("half-drawn frame") << int(eFrameFin);
        QTest::newRow("link tool") << int(eLienDebut);
        QTest::newRow("voltage tool") << int(eTensionDebut);
    }

    void echap()
    {
        QFETCH(int, etatDepart);
        TCarrefour *a = noeud(100, 100);
        // Waiting uses Attend, half-drawn shapes use Commence with a start on a (the frame has
        // none), and the tool states use Entre.
        switch (Tetat(etatDepart)) {
        case eAjoute:
            f->Geste.Attend(std::make_unique<TDipole>(dC));
            break;
        case eLienFin: {
            auto l = std::make_unique<Tlien>();
            l->Debut = a;
            l->BorneDebut = 1;
            f->Geste.Commence(eLienFin, std::move(l));
            break;
        }
        case eTensionFin: {
            auto t = std::make_unique<TTension>();
            t->Debut = a;
            t->BorneDebut = 1;
            f->Geste.Commence(eTensionFin, std::move(t));
            break;
        }
        case eFrameFin:
            f->Geste.Commence(eFrameFin, std::make_unique<TFrame>());
            break;
        default:
            f->Geste.Entre(Tetat(etatDepart));
            break;
        }
        // The help text is set first, so the check after Escape shows that Escape clears it.
        FixeTexte(f->AideLabel, TexteAide(f->etat()));
        touche(Qt::Key_Escape);
        QCOMPARE(f->etat(), eNone);
        QVERIFY(f->objetCourant() == nullptr);
        QVERIFY(f->lienCourant() == nullptr);
        QVERIFY(f->tensionCourante() == nullptr);
        QVERIFY(f->frameCourant() == nullptr);
        QCOMPARE(aide(), QString());
        QCOMPARE(liste(), (QList<TObjet *>{a}));
        QCOMPARE(PileUndo->count(), 0);
        // Cancelling a waiting element also leaves Copy disabled.
        if (etatDepart == eAjoute)
            QVERIFY(!f->CopyItem->isEnabled());
        peint();
    }

    void echapGardeLaSelection()
    {
        // Escape at rest keeps the selection, and the edit menu stays enabled, unlike during a
        // drag.
        TCarrefour *a = noeud(100, 100);
        clic(QPointF(100, 100));
        touche(Qt::Key_Escape);
        QCOMPARE(f->objetCourant(), a);
        QVERIFY(f->EditionItem->menuAction()->isEnabled());
    }

    void f2BasculeLOutilLien()
    {
        TCarrefour *a = noeud(100, 100);
        // F2 enters the link tool and checks its button; a second F2 leaves it.
        touche(Qt::Key_F2);
        QCOMPARE(f->etat(), eLienDebut);
        QVERIFY(f->Outils.LienBtn->isChecked());
        bouge(QPointF(101, 100));
        clic(QPointF(100, 100));
        QCOMPARE(f->etat(), eLienFin);
        // The half-drawn wire goes with the tool.
        touche(Qt::Key_F2);
        QCOMPARE(f->etat(), eNone);
        QVERIFY(f->lienCourant() == nullptr);
        QVERIFY(!f->Outils.LienBtn->isChecked());
        QCOMPARE(liste(), QList<TObjet *>{a});
    }

    void lesTouchesArriventApresUnOutil()
    {
        // After the resistor button, the keys still reach the window.
        f->Outils.ResistanceBtn->click();
        QCOMPARE(f->etat(), eAjoute);
        touche(Qt::Key_Escape);
        QCOMPARE(f->etat(), eNone);
        QVERIFY(f->objetCourant() == nullptr);
    }

    // ---- Edit requests: right release and double click.

    void relacheDroiteSurUnElement()
    {
        // The dialogues list records the name of each dialog opened. A right click on the node
        // opens its dialog and leaves nothing selected.
        TCarrefour *a = noeud(100, 100);
        clic(QPointF(100, 100), Qt::RightButton);
        QCOMPARE(dialogues, QStringList{"CarrefourDlg"});
        QVERIFY(f->objetCourant() == nullptr);
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(liste(), (QList<TObjet *>{a}));
    }

    void relacheDroiteSurUnFilOuUnCadre()
    {
        TCarrefour *a = noeud(100, 100);
        TCarrefour *b = noeud(200, 100);
        fil(a, 1, b, 1);
        auto *c = ajoute(new TFrame());
        c->Debut = TPointF(300, 200);
        c->Fin = TPointF(400, 300);
        peint();
        // A right click on a wire's middle or on a frame corner opens no dialog.
        clic(QPointF(150, 100), Qt::RightButton);
        clic(QPointF(400, 300), Qt::RightButton);
        QVERIFY(dialogues.isEmpty());
        QVERIFY(f->objetCourant() == nullptr);
        QCOMPARE(PileUndo->count(), 0);
    }

    // A right click, a double click and a middle click edit what they land on, nothing on
    // empty space, whichever element was selected before.
    void editionSousLePointeur_data()
    {
        // The three loops give 27 rows. For sel and c, -1 means nothing or empty space, 0 the
        // junction and 1 the resistor; the name arrays are read with an offset of one.
        QTest::addColumn<int>("geste");
        QTest::addColumn<int>("selection");
        QTest::addColumn<int>("cible");
        const char *gestes[] = {"right click", "double click", "middle click"};
        const char *places[] = {"empty space", "the junction", "the resistor"};
        for (int g = 0; g < 3; ++g)
            for (int sel = -1; sel < 2; ++sel)
                for (int c = -1; c < 2; ++c)
                    QTest::addRow("%s on %s, %s selected", gestes[g], places[c + 1],
                                  sel < 0 ? "nothing" : places[sel + 1])
                        << g << sel << c;
    }

    void editionSousLePointeur()
    {
        QFETCH(int, geste);
        QFETCH(int, selection);
        QFETCH(int, cible);
        const QList<TObjet *> elements{noeud(100, 100), resistance(300, 100)};
        const QList<QPointF> points{{100, 100}, {300, 100}};
        const QStringList noms{"CarrefourDlg", "DipoleDlg"};
        if (selection >= 0) {
            clic(points[selection]);
            QCOMPARE(f->objetCourant(), elements[selection]);
        }
        // (200, 300) is empty space, away from both elements.
        const QPointF p = cible >= 0 ? points[cible] : QPointF(200, 300);
        // The hover comes first, as a real pointer would move before clicking.
        bouge(p);
        switch (geste) {
        case 0: clic(p, Qt::RightButton); break;
        case 1: QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, fen(p)); break;
        default: clic(p, Qt::MiddleButton); break;
        }
        QCOMPARE(dialogues, cible >= 0 ? QStringList{noms[cible]} : QStringList());
        QVERIFY(f->objetCourant() == nullptr);
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(liste(), elements);
        QCOMPARE(elements[0]->Point(), TPointF(100, 100));
        QCOMPARE(elements[1]->Point(), TPointF(300, 100));
        QCOMPARE(PileUndo->count(), 0);
    }

    void clicDroitDansLeVideMontreLaSelectionOtee()
    {
        // The element selected before no longer shows red once a right click on empty
        // space has dropped it, though the release comes after the press's own repaint.
        noeud(100, 100);
        clic(QPointF(100, 100));
        QVERIFY(f->objetCourant() != nullptr);
        // The 50 ms wait lets the press's own repaint go by before counting begins.
        presse(QPointF(300, 300), Qt::RightButton);
        QTest::qWait(50);
        int peintures = 0;
        // Compte counts Paint events on the drawing area. It returns false, so painting goes on as
        // usual.
        struct Compte : QObject {
            int &n;
            explicit Compte(int &c) : n(c) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                n += e->type() == QEvent::Paint;
                return false;
            }
        } compte(peintures);
        f->PaintBox->installEventFilter(&compte);
        relache(QPointF(300, 300), Qt::RightButton);
        QVERIFY(f->objetCourant() == nullptr);
        // At least one repaint has to follow the release; QTRY allows time for it.
        QTRY_VERIFY(peintures > 0);
        // The filter is removed before compte goes out of scope.
        f->PaintBox->removeEventFilter(&compte);
    }

    void relacheDroiteAvecUnFilOuUnCadreSelectionne_data()
    {
        QTest::addColumn<bool>("cadre");
        QTest::newRow("wire") << false;
        QTest::newRow("frame") << true;
    }

    void relacheDroiteAvecUnFilOuUnCadreSelectionne()
    {
        // Their press opens nothing, so each release edits what lies under it.
        QFETCH(bool, cadre);
        TCarrefour *a = noeud(100, 100);
        TCarrefour *b = noeud(200, 100);
        fil(a, 1, b, 1);
        auto *c = ajoute(new TFrame());
        c->Debut = TPointF(300, 200);
        c->Fin = TPointF(400, 300);
        resistance(300, 100);
        peint();
        // The wire or the frame is selected by a left click.
        clic(cadre ? QPointF(400, 300) : QPointF(150, 100));
        QVERIFY(f->objetCourant() != nullptr);
        clic(QPointF(300, 100), Qt::RightButton);
        QCOMPARE(dialogues, QStringList{"DipoleDlg"});
        QVERIFY(f->objetCourant() == nullptr);
        clic(QPointF(300, 100), Qt::RightButton);
        QCOMPARE(dialogues, (QStringList{"DipoleDlg", "DipoleDlg"}));
    }

    void relacheDroiteDansLeVideDeLOutilLien()
    {
        // relacheSeule sends a release with no press. In the link tool over empty space it does
        // nothing: the wire stays, still starting at a.
        TCarrefour *a = noeud(100, 100);
        f->Geste.Entre(eLienDebut);
        bouge(QPointF(100, 100));
        clic(QPointF(100, 100));
        QCOMPARE(f->etat(), eLienFin);
        bouge(QPointF(300, 300));
        relacheSeule(QPointF(300, 300), Qt::RightButton);
        QVERIFY(dialogues.isEmpty());
        QCOMPARE(f->etat(), eLienFin);
        QVERIFY(f->objetCourant() == nullptr);
        QVERIFY(f->lienCourant() != nullptr);
        QCOMPARE(static_cast<Tlien *>(f->lienCourant())->Debut, a);
    }

    void relacheDroiteSurUnElementAbandonneLeFil()
    {
        // A right release on the second node opens its dialog and drops the half-drawn wire.
        noeud(100, 100);
        noeud(200, 100);
        f->Geste.Entre(eLienDebut);
        bouge(QPointF(100, 100));
        clic(QPointF(100, 100));
        QVERIFY(f->lienCourant() != nullptr);
        relacheSeule(QPointF(200, 100), Qt::RightButton);
        QCOMPARE(dialogues, QStringList{"CarrefourDlg"});
        // The half-drawn wire is freed, not left hanging.
        QVERIFY(f->lienCourant() == nullptr);
        QVERIFY(f->objetCourant() == nullptr);
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(ListeObjets->count(), 2);
        QCOMPARE(aide(), QString());
    }

    void relacheDroiteEnAttente_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("attendToujours");
        QTest::newRow("over empty space: the element still waits") << QPointF(300, 300) << true;
        QTest::newRow("over an element: the waiting one is given up") << QPointF(100, 100) << false;
    }

    void relacheDroiteEnAttente()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, attendToujours);
        noeud(100, 100);
        // The raw pointer is kept only for comparisons; Attend receives ownership through the
        // unique_ptr.
        auto *attente = new TDipole(dR);
        f->Geste.Attend(std::unique_ptr<TObjet>(attente));
        relacheSeule(point, Qt::RightButton);
        if (attendToujours) {
            QCOMPARE(f->etat(), eAjoute);
            QCOMPARE(f->objetCourant(), attente);
            // It can still be placed.
            clic(QPointF(400, 200));
            QCOMPARE(ListeObjets->count(), 2);
            QCOMPARE(attente->Point(), TPointF(400, 200));
        } else {
            QCOMPARE(dialogues, QStringList{"CarrefourDlg"});
            QCOMPARE(f->etat(), eNone);
            QVERIFY(f->objetCourant() == nullptr);
            QCOMPARE(ListeObjets->count(), 1);
        }
    }

    void doubleClicSurUnElement()
    {
        // A double click on the node opens its dialog, without moving the node or making a record.
        TCarrefour *a = noeud(100, 100);
        QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, fen(QPointF(100, 100)));
        QCOMPARE(dialogues, QStringList{"CarrefourDlg"});
        QVERIFY(f->objetCourant() == nullptr);
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(a->Point(), TPointF(100, 100));
        QCOMPARE(PileUndo->count(), 0);
    }

    void doubleClicDansLeVide()
    {
        TCarrefour *a = noeud(100, 100);
        QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, fen(QPointF(300, 300)));
        QVERIFY(dialogues.isEmpty());
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(a->Point(), TPointF(100, 100));
    }

    void doubleClicDansLOutilLien()
    {
        TCarrefour *a = noeud(100, 100);
        f->Geste.Entre(eLienDebut);
        bouge(QPointF(100, 100));
        QVERIFY(f->Circle->isVisible());
        // On the marker: the first press starts a wire and the second ends it on the same
        // terminal; the marker passes the double click on, which edits the junction.
        QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, fen(QPointF(100, 100)));
        // The two objects are the node and a wire running from a to a.
        QCOMPARE(ListeObjets->count(), 2);
        auto *l = dynamic_cast<Tlien *>(ListeObjets->Items(1));
        QVERIFY(l);
        QCOMPARE(l->Debut, a);
        QCOMPARE(l->Fin, a);
        QCOMPARE(dialogues, QStringList{"CarrefourDlg"});
        QCOMPARE(f->etat(), eNone);
        QVERIFY(f->lienCourant() == nullptr);
        QVERIFY(!f->Circle->isVisible());
    }

    void doubleClicSurLeMarqueur()
    {
        // The double-click event alone, sent to the marker: its press starts a wire, then
        // the edit of the junction gives the wire up.
        noeud(100, 100);
        f->Geste.Entre(eLienDebut);
        bouge(QPointF(101, 100));
        QVERIFY(f->Circle->isVisible());
        // (3, 3) is inside the marker widget. Only the node remains afterwards, so no wire was
        // kept.
        QTest::mouseDClick(f->Circle, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(dialogues, QStringList{"CarrefourDlg"});
        QCOMPARE(ListeObjets->count(), 1);
        QCOMPARE(f->etat(), eNone);
        QVERIFY(f->lienCourant() == nullptr);
        QVERIFY(!f->Circle->isVisible());
    }

    void doubleClicHorsDuMarqueur()
    {
        // (112, 100) is 12 pixels from the node, inside the 20-pixel radius, so the node is
        // current even though the pointer is off the marker.
        TCarrefour *a = noeud(100, 100);
        f->Geste.Entre(eLienDebut);
        bouge(QPointF(112, 100));
        QCOMPARE(f->objetCourant(), a);
        QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, fen(QPointF(112, 100)));
        // The wire is made by the two presses, then the double click edits the junction.
        QCOMPARE(dialogues, QStringList{"CarrefourDlg"});
        QCOMPARE(ListeObjets->count(), 2);
        QCOMPARE(f->etat(), eNone);
        QVERIFY(f->lienCourant() == nullptr);
        QVERIFY(f->objetCourant() == nullptr);
    }

    void erreurPendantUnGeste()
    {
        // A gesture whose handler fails returns to rest: the waiting element is freed
        // (the sanitizer build checks it) and the error is shown.
        struct Lanceur : TObjetEssai {
            using TObjetEssai::TObjetEssai;
            void SetPosition(float, float) override { throw std::out_of_range("List index out of bounds (3)"); }
        };
        f->Geste.Attend(std::make_unique<Lanceur>(QStringLiteral("x")));
        bouge(QPointF(200, 200));
        presse(QPointF(200, 200));
        QCOMPARE(f->etat(), eNone);
        QVERIFY(f->objetCourant() == nullptr);
        QCOMPARE(ListeObjets->count(), 0);
        relache(QPointF(200, 200));
        // The message arrives after the event has been handled, hence QTRY. It carries the
        // exception's text.
        QTRY_COMPARE(rep.messages.size(), 1);
        QVERIFY(rep.messages[0].contains(QStringLiteral("(3)")));
    }
};

VOLTAU_TEST_MAIN(TestEdition)
#include "test_edition.moc"
