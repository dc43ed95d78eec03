// Placing waiting elements and drawing wires, voltage arrows and frames with the mouse;
// the marker and rubber bands; the junctions made on empty space; the undo records.
#include "edition_fixture.h"

class TestPlacement : public QObject, public BaseTestEdition {
    Q_OBJECT

    // A wire started on terminal `borne` of `o`, pressed where the marker shows it.
    void commenceFil(TObjet *o, int borne)
    {
        const TPointF p = o->getBorne(borne);
        bouge(QPointF(p.x + 1, p.y));
        QCOMPARE(f->objetCourant(), o);
        presse(QPointF(p.x, p.y));
        relache(QPointF(p.x, p.y));
        QCOMPARE(f->etat(), eLienFin);
    }

private slots:
    void init() { ouvre(); }
    void cleanup() { ferme(); }

    // ---- One press places a waiting element.

    void poseObjet_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QPointF>("attendu");
        QTest::newRow("component on the 20-pixel grid") << int(Un_dipole) << int(Qt::LeftButton) << QPointF(40, 40);
        QTest::newRow("junction on the 10-pixel grid") << int(Un_Carrefour) << int(Qt::LeftButton) << QPointF(50, 30);
        QTest::newRow("any button places") << int(Un_dipole) << int(Qt::RightButton) << QPointF(40, 40);
    }

    void poseObjet()
    {
        QFETCH(int, genre);
        QFETCH(int, bouton);
        QFETCH(QPointF, attendu);
        TObjet *o = genre == Un_dipole ? static_cast<TObjet *>(new TDipole(dR)) : new TCarrefour();
        f->Geste.Attend(std::unique_ptr<TObjet>(o));
        FixeTexte(f->AideLabel, TexteAide(eAjoute));
        presse(QPointF(47, 31), Qt::MouseButton(bouton));
        QCOMPARE(o->Point(), TPointF(attendu.x(), attendu.y()));
        QCOMPARE(liste(), QList<TObjet *>{o});
        QCOMPARE(PileUndo->count(), 1);
        QCOMPARE(PileUndo->Liste.back()->Fundo, uAdd);
        QCOMPARE(f->etat(), eNone);
        QVERIFY(f->objetCourant() == nullptr);
        QCOMPARE(aide(), QString());
        QVERIFY(f->fichierModifie);
        relache(QPointF(47, 31), Qt::MouseButton(bouton));
        QCOMPARE(f->etat(), eNone);
        // A right press places, and its release then edits what lies under it: the new element.
        QCOMPARE(dialogues.size(), bouton == Qt::RightButton ? 1 : 0);
        // Undoing the addition takes it out and frees it.
        defait();
        QVERIFY(liste().isEmpty());
    }

    void avecLesBoutons()
    {
        f->Outils.ResistanceBtn->click();
        clic(QPointF(203, 97));
        f->Outils.NoeudBtn->click();
        clic(QPointF(303, 98));
        QCOMPARE(ListeObjets->count(), 2);
        TObjet *r = ListeObjets->Items(0);
        TObjet *j = ListeObjets->Items(1);
        QCOMPARE(r->Point(), TPointF(200, 100));
        QCOMPARE(j->Point(), TPointF(300, 100));

        f->Outils.LienBtn->click();
        commenceFil(r, 2);
        bouge(QPointF(301, 100));
        clic(QPointF(300, 100));
        QCOMPARE(ListeObjets->count(), 3);
        QCOMPARE(f->etat(), eLienDebut);
        peint();

        // A tool chosen in the middle of an arrow drops it, and its band.
        f->Outils.TensionBtn->click();
        bouge(QPointF(301, 101));
        clic(QPointF(300, 100));
        QCOMPARE(f->etat(), eTensionFin);
        QVERIFY(f->Line->isVisible());
        f->Outils.CadreBtn->click();
        QCOMPARE(f->etat(), eFrameDebut);
        QVERIFY(f->tensionCourante() == nullptr);
        QVERIFY(!f->Line->isVisible());
        touche(Qt::Key_Escape);
        QCOMPARE(ListeObjets->count(), 3);
        QCOMPARE(PileUndo->count(), 3);
    }

    // ---- Wires.

    void filEntreDeuxBornes()
    {
        TDipole *r1 = resistance(100, 100);
        TDipole *r2 = resistance(300, 100);
        f->Geste.Entre(eLienDebut);
        bouge(QPointF(121, 101));
        // The marker on the terminal found, centred on it.
        QCOMPARE(f->objetCourant(), r1);
        QCOMPARE(f->borneCourante(), 2);
        QVERIFY(f->Circle->isVisible());
        QCOMPARE(calque(f->Circle)->Boite(), QRectF(117, 97, 7, 7));
        QCOMPARE(f->PaintBox->cursor().shape(), Qt::PointingHandCursor);

        // The press lands on the marker, which passes it on.
        presse(QPointF(120, 100));
        QCOMPARE(f->etat(), eLienFin);
        auto *l = static_cast<Tlien *>(f->lienCourant());
        QVERIFY(l);
        QCOMPARE(l->Debut, r1);
        QCOMPARE(l->BorneDebut, 2);
        QCOMPARE(aide(), QStringLiteral("Cliquer sur un point rouge ou un espace vide (fin)"));
        QVERIFY(ListeObjets->IndexOf(l) < 0);
        relache(QPointF(120, 100));

        bouge(QPointF(278, 103));
        QCOMPARE(f->objetCourant(), r2);
        QCOMPARE(f->borneCourante(), 1);
        presse(QPointF(280, 100));
        QCOMPARE(l->Fin, r2);
        QCOMPARE(l->BorneFin, 1);
        QCOMPARE(liste(), (QList<TObjet *>{r1, r2, l}));
        QCOMPARE(PileUndo->count(), 1);
        QVERIFY(f->fichierModifie);
        // The tool stays for the next wire.
        QCOMPARE(f->etat(), eLienDebut);
        QVERIFY(f->lienCourant() == nullptr);
        QVERIFY(!f->Circle->isVisible());
        QCOMPARE(aide(), QStringLiteral("Cliquer sur un point rouge ou un espace vide (début)"));
        relache(QPointF(280, 100));
        peint();
    }

    void filSurSaPropreBorne()
    {
        TDipole *r = resistance(100, 100);
        f->Geste.Entre(eLienDebut);
        commenceFil(r, 1);
        presse(QPointF(80, 100));
        relache(QPointF(80, 100));
        QCOMPARE(ListeObjets->count(), 2);
        auto *l = dynamic_cast<Tlien *>(ListeObjets->Items(1));
        QVERIFY(l);
        QCOMPARE(l->Debut, r);
        QCOMPARE(l->Fin, r);
        QCOMPARE(l->BorneDebut, 1);
        QCOMPARE(l->BorneFin, 1);
    }

    void boutonDuLien()
    {
        QPushButton *lien = f->Outils.LienBtn;
        TDipole *r = resistance(100, 100);
        f->Geste.Entre(eLienDebut);
        commenceFil(r, 2);
        lien->setChecked(false);
        bouge(QPointF(200, 200));
        clic(QPointF(200, 200));
        // After each wire the tool stays, its button pressed.
        QCOMPARE(f->etat(), eLienDebut);
        QVERIFY(lien->isChecked());
        // Nothing under the first press: the tool ends and the button is released.
        clic(QPointF(300, 200));
        QCOMPARE(f->etat(), eNone);
        QVERIFY(!lien->isChecked());
    }

    void premierePresseDansLeVide()
    {
        resistance(100, 100);
        f->Geste.Entre(eLienDebut);
        bouge(QPointF(400, 300));
        clic(QPointF(400, 300));
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(ListeObjets->count(), 1);
        QCOMPARE(PileUndo->count(), 0);
        QVERIFY(f->lienCourant() == nullptr);
    }

    void secondePresseDansLeVide()
    {
        TDipole *r = resistance(140, 100);
        f->Geste.Entre(eLienDebut);
        commenceFil(r, 1);
        bouge(QPointF(47, 31));
        QVERIFY(f->objetCourant() == nullptr);
        clic(QPointF(47, 31));
        // A junction at the press point, on the 10-pixel grid, then the wire to it.
        QCOMPARE(ListeObjets->count(), 3);
        auto *j = dynamic_cast<TCarrefour *>(ListeObjets->Items(1));
        auto *l = dynamic_cast<Tlien *>(ListeObjets->Items(2));
        QVERIFY(j && l);
        QCOMPARE(j->Point(), TPointF(50, 30));
        QCOMPARE(l->Fin, j);
        QCOMPARE(l->BorneFin, 1);
        QCOMPARE(f->etat(), eLienDebut);
        QCOMPARE(PileUndo->count(), 2);
        defait();
        QCOMPARE(liste(), (QList<TObjet *>{r, j}));
        defait();
        QCOMPARE(liste(), QList<TObjet *>{r});
    }

    void bornesEgalementProches()
    {
        TDipole *r1 = resistance(100, 100); // terminal 2 at (120, 100)
        resistance(160, 100);               // terminal 1 at (140, 100)
        f->Geste.Entre(eLienDebut);
        bouge(QPointF(130, 100));
        QCOMPARE(f->objetCourant(), r1);
        QCOMPARE(f->borneCourante(), 2);
    }

    void borneA20PixelsNonTrouvee()
    {
        resistance(100, 100);
        f->Geste.Entre(eLienDebut);
        bouge(QPointF(130, 100));
        QVERIFY(f->objetCourant());
        bouge(QPointF(140, 100));
        QVERIFY(f->objetCourant() == nullptr);
        QCOMPARE(f->borneCourante(), 0);
        QVERIFY(!f->Circle->isVisible());
        QCOMPARE(f->PaintBox->cursor().shape(), Qt::ArrowCursor);
    }

    // ---- Voltage arrows.

    void flecheEntreDeuxNoeuds()
    {
        TCarrefour *a = noeud(100, 100);
        TCarrefour *b = noeud(200, 200);
        peint();
        f->Geste.Entre(eTensionDebut);
        bouge(QPointF(102, 101));
        QCOMPARE(f->objetCourant(), a);
        QCOMPARE(calque(f->Circle)->Boite(), QRectF(97, 97, 7, 7));
        presse(QPointF(100, 100));
        QCOMPARE(f->etat(), eTensionFin);
        auto *v = static_cast<TTension *>(f->tensionCourante());
        QVERIFY(v);
        QCOMPARE(v->Debut, a);
        QCOMPARE(v->BorneDebut, 1);
        QVERIFY(f->Line->isVisible());
        QCOMPARE(calque(f->Line)->Boite(), QRectF(100, 100, 20, 20));
        QCOMPARE(aide(), QStringLiteral("Cliquer sur un point rouge ou un espace vide (flèche)"));
        // The press went through the marker, so its release does not hide the band.
        relache(QPointF(100, 100));
        QVERIFY(f->Line->isVisible());

        bouge(QPointF(198, 199));
        QCOMPARE(f->objetCourant(), b);
        QCOMPARE(calque(f->Line)->Boite(), QRectF(100, 100, 98, 99));
        presse(QPointF(200, 200));
        QCOMPARE(liste(), (QList<TObjet *>{a, b, v}));
        QCOMPARE(v->Fin, b);
        QCOMPARE(v->BorneFin, 1);
        QCOMPARE(PileUndo->count(), 1);
        // A one-shot tool.
        QCOMPARE(f->etat(), eNone);
        QVERIFY(f->tensionCourante() == nullptr);
        QVERIFY(!f->Line->isVisible());
        QVERIFY(f->fichierModifie);
        // Its nodes are taken at once.
        QCOMPARE(v->getNoeud(1)->FPointF, TPointF(100, 100));
        QCOMPARE(v->getNoeud(2)->FPointF, TPointF(200, 200));
        relache(QPointF(200, 200));
    }

    // The marker and the bands never stay at rest, and what is pressed on them is released
    // on the drawing area: a drag started there ends at its release, and is undone.
    void calquesAuRepos()
    {
        TCarrefour *a = noeud(100, 100);
        TCarrefour *b = noeud(300, 100);
        peint();
        f->Outils.TensionBtn->click();
        bouge(QPointF(102, 100));
        QVERIFY(f->Circle->isVisible());
        presse(QPointF(100, 100));
        QCOMPARE(f->etat(), eTensionFin);
        // The release reached the drawing area: the marker went, the band stays.
        relache(QPointF(100, 100));
        QVERIFY(!f->Circle->isVisible());
        QVERIFY(f->Line->isVisible());
        bouge(QPointF(298, 100));
        QVERIFY(f->Circle->isVisible());
        presse(QPointF(300, 100));
        relache(QPointF(300, 100));
        QCOMPARE(ListeObjets->count(), 3);
        QCOMPARE(f->etat(), eNone);
        QVERIFY(!f->Circle->isVisible() && !f->Line->isVisible() && !f->Rectangle->isVisible());

        // Where the marker was: a drag of 200 pixels that ends at the release.
        presse(QPointF(300, 100));
        QCOMPARE(f->objetCourant(), b);
        QCOMPARE(f->etat(), eDeplace);
        bouge(QPointF(300, 300));
        relache(QPointF(300, 300));
        QCOMPARE(f->etat(), eNone);
        bouge(QPointF(400, 400));
        QCOMPARE(b->Point(), TPointF(300, 300));
        QCOMPARE(PileUndo->count(), 2);
        f->UndoItemClick();
        QCOMPARE(b->Point(), TPointF(300, 100));

        // Leaving the link tool, by F2 or its button, takes the marker away.
        touche(Qt::Key_F2);
        bouge(QPointF(101, 100));
        QVERIFY(f->Circle->isVisible());
        touche(Qt::Key_F2);
        QVERIFY(!f->Circle->isVisible());
        f->Outils.LienBtn->click();
        bouge(QPointF(100, 101));
        QVERIFY(f->Circle->isVisible());
        f->Outils.LienBtn->click();
        QCOMPARE(f->etat(), eNone);
        QVERIFY(!f->Circle->isVisible());
        QCOMPARE(a->Point(), TPointF(100, 100));
    }

    // A frame finished on a marked node leaves no marker either.
    void cadreFiniSurUnNoeud()
    {
        noeud(200, 200);
        peint();
        f->Outils.CadreBtn->click();
        clic(QPointF(100, 100));
        bouge(QPointF(201, 200));
        QVERIFY(f->Circle->isVisible());
        clic(QPointF(200, 200));
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(ListeObjets->count(), 2);
        QVERIFY(!f->Circle->isVisible() && !f->Rectangle->isVisible());
    }

    void echapCacheLElastique()
    {
        noeud(100, 100);
        peint();
        f->Geste.Entre(eTensionDebut);
        bouge(QPointF(101, 100));
        clic(QPointF(100, 100));
        QVERIFY(f->Line->isVisible());
        touche(Qt::Key_Escape);
        // The band of an arrow given up does not stay on screen.
        QVERIFY(!f->Line->isVisible());
        QVERIFY(!f->Circle->isVisible());
        QVERIFY(f->tensionCourante() == nullptr);
        QCOMPARE(f->etat(), eNone);
    }

    void flecheDansLeVide()
    {
        f->Geste.Entre(eTensionDebut);
        bouge(QPointF(47, 31));
        clic(QPointF(47, 31));
        QCOMPARE(f->etat(), eTensionFin);
        QCOMPARE(ListeObjets->count(), 1);
        auto *j1 = dynamic_cast<TCarrefour *>(ListeObjets->Items(0));
        QVERIFY(j1);
        QCOMPARE(j1->Point(), TPointF(50, 30));
        QCOMPARE(PileUndo->count(), 1);
        QCOMPARE(static_cast<TTension *>(f->tensionCourante())->Debut, j1);
        // The band starts at the new junction, which has no node before the next paint.
        QCOMPARE(calque(f->Line)->Boite(), QRectF(50, 30, 20, 20));

        bouge(QPointF(302, 198));
        clic(QPointF(302, 198));
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(ListeObjets->count(), 3);
        auto *j2 = dynamic_cast<TCarrefour *>(ListeObjets->Items(1));
        auto *v = dynamic_cast<TTension *>(ListeObjets->Items(2));
        QVERIFY(j2 && v);
        QCOMPARE(j2->Point(), TPointF(300, 200));
        QCOMPARE(v->Debut, j1);
        QCOMPARE(v->Fin, j2);
        QCOMPARE(PileUndo->count(), 3);
        peint();
    }

    void elastiqueDeLaFleche()
    {
        // The band's corner moves to the mouse when the mouse crosses it.
        f->Geste.Entre(eTensionFin);
        calque(f->Line)->FixeBoite(QRectF(100, 100, 20, 20));
        const struct {
            QPointF souris;
            QRectF boite;
        } pas[] = {
            {{150, 130}, {100, 100, 50, 30}},
            {{80, 90}, {80, 90, 20, 10}},
            {{120, 95}, {80, 90, 40, 5}},
        };
        for (const auto &p : pas) {
            bouge(p.souris);
            QCOMPARE(calque(f->Line)->Boite(), p.boite);
        }
        QVERIFY(f->Line->geometry().contains(QRect(80, 90, 40, 5)));
        f->Geste.Entre(eNone);
    }

    // ---- Frames.

    void cadre_data()
    {
        QTest::addColumn<QPointF>("premier");
        QTest::addColumn<QPointF>("second");
        QTest::newRow("corners kept as pressed") << QPointF(13, 27) << QPointF(101, 95);
        QTest::newRow("second corner above and left") << QPointF(101, 95) << QPointF(13, 27);
    }

    void cadre()
    {
        QFETCH(QPointF, premier);
        QFETCH(QPointF, second);
        f->Geste.Entre(eFrameDebut);
        clic(premier);
        QCOMPARE(f->etat(), eFrameFin);
        auto *c = static_cast<TFrame *>(f->frameCourant());
        QVERIFY(c);
        QCOMPARE(c->Debut, TPointF(premier.x(), premier.y()));
        QCOMPARE(aide(), QStringLiteral("Cliquer sur un point rouge ou un espace vide "));
        bouge(second);
        clic(second);
        QCOMPARE(f->etat(), eNone);
        QCOMPARE(liste(), QList<TObjet *>{c});
        QCOMPARE(c->Debut, TPointF(premier.x(), premier.y()));
        QCOMPARE(c->Fin, TPointF(second.x(), second.y()));
        QCOMPARE(PileUndo->count(), 1);
        QVERIFY(f->frameCourant() == nullptr);
        QVERIFY(f->fichierModifie);
    }

    void elastiqueDuCadre()
    {
        f->Geste.Entre(eFrameDebut);
        presse(QPointF(100, 100));
        QVERIFY(f->Rectangle->isVisible());
        QCOMPARE(calque(f->Rectangle)->Boite(), QRectF(100, 100, 20, 20));
        // Up and to the left: negative sizes, shown over the box they span.
        bouge(QPointF(60, 70));
        QCOMPARE(calque(f->Rectangle)->Boite(), QRectF(100, 100, -40, -30));
        QVERIFY(f->Rectangle->geometry().contains(QRect(60, 70, 40, 30)));
        relache(QPointF(60, 70));
        // The band stays while the frame is pending, wherever the press landed.
        QVERIFY(f->Rectangle->isVisible());
        QCOMPARE(f->etat(), eFrameFin);
        touche(Qt::Key_Escape);
        QVERIFY(!f->Rectangle->isVisible());
    }

    void cadreIgnoreLesNoeuds()
    {
        TCarrefour *a = noeud(100, 100);
        peint();
        f->Geste.Entre(eFrameDebut);
        bouge(QPointF(104, 103));
        // The marker shows the node, but the corner is the point pressed.
        QCOMPARE(f->objetCourant(), a);
        QVERIFY(f->Circle->isVisible());
        clic(QPointF(104, 103));
        QCOMPARE(static_cast<TFrame *>(f->frameCourant())->Debut, TPointF(104, 103));
        touche(Qt::Key_Escape);
    }
};

VOLTAU_TEST_MAIN(TestPlacement)
#include "test_placement.moc"
