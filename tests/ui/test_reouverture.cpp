// What is saved reopens as it was: diagrams made through the window's own gestures (placing,
// wiring, dragging, panning, rotating, deleting, undoing, copying), saved and opened again,
// give the same screen, and a second save gives the same bytes.
#include "canvas_enregistreur.h"
#include "edition_fixture.h"

#include "carrefour.h"
#include "dipoleU.h"
#include "tensionU.h"

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <optional>
#include <random>

class TestReouverture : public QObject, public BaseTestEdition {
    Q_OBJECT

    std::mt19937 alea;
    int textes = 0;

    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); }
    bool une(int surCombien) { return entre(1, surCombien) == 1; }
    float largeur() const { return static_cast<float>(f->PaintBox->width()); }
    float hauteur() const { return static_cast<float>(f->PaintBox->height()); }
    QPointF auHasard() { return QPointF(entre(30, int(largeur()) - 30), entre(30, int(hauteur()) - 30)); }
    static QPointF q(TPointF p) { return QPointF(p.x, p.y); }
    bool dedans(QPointF p) const { return p.x() > 5 && p.y() > 5 && p.x() < largeur() - 5 && p.y() < hauteur() - 5; }

    // Nothing under the mouse there: no element, no terminal, no node within 20 pixels.
    static bool vide(QPointF p)
    {
        const float x = float(p.x()), y = float(p.y());
        for (TObjet *o : *ListeObjets) {
            float d = 20;
            if (o->Proche(x, y) < 20 || o->BorneProche(x, y, d) || o->NoeudProche(x, y, d))
                return false;
        }
        return true;
    }
    std::optional<QPointF> videAuHasard()
    {
        for (int essai = 0; essai < 40; ++essai) {
            const QPointF p = auHasard();
            if (vide(p))
                return p;
        }
        return std::nullopt;
    }
    TObjet *elementAuHasard(bool avecBornes = false)
    {
        QList<TObjet *> l;
        for (TObjet *o : *ListeObjets)
            if (!avecBornes || o->Nbornes > 0)
                l << o;
        return l.isEmpty() ? nullptr : l[entre(0, int(l.size()) - 1)];
    }
    // Where the element is picked: its position, a frame by a corner.
    static QPointF prise(TObjet *o)
    {
        if (auto *c = dynamic_cast<TFrame *>(o))
            return q(c->Debut);
        return q(o->Point());
    }
    // The mouse over a terminal or a node, then a click on it; or on empty space.
    void clicSurBorne(bool noeud)
    {
        TObjet *o = elementAuHasard(true);
        if (!o || une(4)) {
            if (const auto p = videAuHasard()) {
                bouge(*p);
                clic(*p);
            }
            return;
        }
        const int borne = entre(1, o->Nbornes);
        const QPointF p = q(noeud ? o->getNoeud(borne)->FPointF : o->getBorne(borne));
        if (!dedans(p))
            return;
        bouge(p + QPointF(1, 0));
        clic(p);
    }

    // A resistor wired to two junctions made on empty space in line with its terminals:
    // painted, it is centred between them, off the 20-pixel grid when they are 10 off it.
    void dipoleEntreJonctions()
    {
        f->Outils.ResistanceBtn->click();
        clic(auHasard());
        peint();
        auto *r = ListeObjets->count() ? ListeObjets->Items(ListeObjets->count() - 1) : nullptr;
        if (!r || r->genreObjet() != Un_dipole)
            return;
        f->Outils.LienBtn->click();
        for (int borne = 1; borne <= 2; ++borne) {
            const TPointF b = r->getBorne(borne);
            const float sens = b.x < r->Point().x ? -1.f : 1.f;
            const QPointF j(b.x + sens * float(entre(3, 9) * 10 + entre(0, 9)), b.y);
            if (!dedans(j) || !vide(j))
                break;
            bouge(q(b) + QPointF(1, 0));
            clic(q(b));
            bouge(j);
            clic(j);
        }
        touche(Qt::Key_Escape);
    }

    // The options a dialog opened on the diagram is given before OK: a voltage arrow's
    // label offset, a dipole made a filter of some kind. Other dialogs are cancelled.
    int regleOptions(QDialog &d)
    {
        d.show();
        if (!QTest::qWaitForWindowActive(&d))
            qWarning("dialog not activated");
        if (auto *t = dynamic_cast<TTensionDlg *>(&d)) {
            t->labelOffsetSE->setValue(entre(-6, 6));
            t->OKBtn->click();
        } else if (auto *g = dynamic_cast<TDipoleDlg *>(&d)) {
            g->GenreLB->setCurrentRow(dFilter);
            g->FiltreRG->setCurrentRow(entre(0, NbFiltres - 1));
            g->OKbtn->click();
        } else {
            d.reject();
        }
        return d.result();
    }

    void action()
    {
        QPushButton *const outils[] = {f->Outils.ResistanceBtn, f->Outils.ToolButton2, f->Outils.ToolButton5,
                                       f->Outils.NotBtn,        f->Outils.AndBtn,      f->Outils.ToolButton9,
                                       f->Outils.MasseBtn,      f->Outils.QuadripoleBtn, f->Outils.NoeudBtn,
                                       f->Outils.NoeudBtn,      f->Outils.TexteBtn};
        switch (entre(0, 14)) {
        case 0:
        case 1: // a component, a ground, a junction or a text
            outils[entre(0, int(std::size(outils)) - 1)]->click();
            clic(auHasard());
            break;
        case 2:
        case 3: // a wire, ending on a terminal or on empty space (a junction)
            f->Outils.LienBtn->click();
            clicSurBorne(false);
            clicSurBorne(false);
            touche(Qt::Key_Escape);
            break;
        case 4: // a voltage arrow
            f->Outils.TensionBtn->click();
            clicSurBorne(true);
            clicSurBorne(true);
            touche(Qt::Key_Escape);
            break;
        case 5:
            dipoleEntreJonctions();
            break;
        case 6:
        case 7: // a drag, in a few steps
            if (TObjet *o = elementAuHasard()) {
                QPointF p = prise(o);
                presse(p);
                for (int i = entre(1, 3); i > 0; --i)
                    bouge(p = auHasard());
                relache(p);
            }
            break;
        case 8: // a pan
            if (auto p = videAuHasard()) {
                presse(*p);
                for (int i = entre(1, 3); i > 0; --i) {
                    const QPointF s = *p + QPointF(entre(-70, 70), entre(-50, 50));
                    if (dedans(s))
                        bouge(*p = s);
                }
                relache(*p);
            }
            break;
        case 9: // a rotation
            if (TObjet *o = elementAuHasard())
                clic(prise(o), Qt::LeftButton, Qt::ControlModifier);
            break;
        case 10: // a deletion
            if (TObjet *o = elementAuHasard()) {
                clic(prise(o));
                touche(Qt::Key_Delete);
            }
            break;
        case 11:
        case 12:
            f->UndoItem->trigger();
            break;
        case 13: // copy and paste
            if (TObjet *o = elementAuHasard()) {
                clic(prise(o));
                peint();
                f->CopyItem->trigger();
                f->PasteItem->trigger();
            }
            break;
        case 14: // options
            if (TObjet *o = elementAuHasard())
                clic(prise(o), Qt::RightButton);
            break;
        }
        if (une(25)) { // now and then a frame
            f->Outils.CadreBtn->click();
            clic(auHasard());
            clic(auHasard());
        }
        peint();
    }

    // The screen as it stands, nothing selected.
    QStringList ecran()
    {
        touche(Qt::Key_Escape);
        if (f->objetCourant())
            if (const auto p = videAuHasard())
                clic(*p);
        TCanvasEnregistreur c;
        f->DessineSchema(c, largeur(), hauteur());
        return c.Lignes();
    }
    QByteArray enregistre(const QString &nom)
    {
        rep.fichierChoisi = dossier->filePath(nom);
        if (!f->SaveAsItemClick())
            return QByteArray();
        QFile fichier(rep.fichierChoisi);
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    void rouvre(const QString &nom)
    {
        const QString chemin = dossier->filePath(nom);
        Plateforme.FichierAOuvrir = [chemin](QWidget *, const TDialogueFichier &) { return chemin; };
        f->OpenClick();
        peint();
    }
    // Saved, opened again: the same screen, and saved again, the same bytes.
    void verifieReouverture(const QString &quoi)
    {
        const QStringList avant = ecran();
        const QByteArray premier = enregistre(QStringLiteral("a.pst"));
        QVERIFY2(!premier.isEmpty(), qPrintable(quoi));
        rouvre(QStringLiteral("a.pst"));
        QVERIFY2(rep.messages.isEmpty(), qPrintable(quoi + QStringLiteral(": ") + rep.messages.join(' ')));
        const QStringList apres = ecran();
        for (int i = 0; i < std::max(avant.size(), apres.size()); ++i)
            if (avant.value(i) != apres.value(i))
                QFAIL(qPrintable(QStringLiteral("%1: the screen differs at call %2:\n  saved:    %3\n  reopened: %4")
                                     .arg(quoi)
                                     .arg(i)
                                     .arg(avant.value(i), apres.value(i))));
        QVERIFY2(enregistre(QStringLiteral("b.pst")) == premier, qPrintable(quoi));
    }

private slots:
    void init()
    {
        ouvre();
        // New voltage arrows get the usual offset, 4.
        ecritIni("[Fichier]\nLangue=fr\n");
        ExecuteModal = [this](QDialog &d) { return regleOptions(d); };
        rep.messages.clear();
        textes = 0;
        Plateforme.Saisie = [this](QWidget *, const QString &, const QString &, QString &valeur) {
            valeur = QStringLiteral("t%1").arg(++textes);
            return true;
        };
    }
    void cleanup() { ferme(); }

    void jonctionSurUnDixieme()
    {
        f->Outils.NoeudBtn->click();
        clic(QPointF(201, 133));
        QCOMPARE(ListeObjets->Items(0)->Point(), TPointF(200, 130));
        f->Outils.NoeudBtn->click();
        clic(QPointF(300, 100));
        verifieReouverture(QStringLiteral("a junction at y = 130"));
        QCOMPARE(ListeObjets->Items(0)->Point(), TPointF(200, 130));
    }

    void decalageDeDixPixels()
    {
        // Panned by 10: 190 and 90, which the 20-pixel grid would take apart (200 and 80).
        f->Outils.ResistanceBtn->click();
        clic(QPointF(180, 100));
        f->Outils.ResistanceBtn->click();
        clic(QPointF(80, 200));
        f->Outils.LienBtn->click();
        for (const TPointF b : {ListeObjets->Items(0)->getBorne(1), ListeObjets->Items(1)->getBorne(2)}) {
            bouge(q(b) + QPointF(1, 0));
            clic(q(b));
        }
        touche(Qt::Key_Escape);
        QCOMPARE(ListeObjets->count(), 3);
        presse(QPointF(400, 250));
        relache(QPointF(411, 250));
        QCOMPARE(ListeObjets->Items(0)->Point(), TPointF(190, 100));
        QCOMPARE(ListeObjets->Items(1)->Point(), TPointF(90, 200));
        verifieReouverture(QStringLiteral("a pan of 10 pixels"));
        QCOMPARE(ListeObjets->Items(0)->Point(), TPointF(190, 100));
        QCOMPARE(ListeObjets->Items(1)->Point(), TPointF(90, 200));
    }

    void sessionsAuHasard()
    {
        // The sessions must reach what the 20-pixel grid cannot hold, or they test nothing.
        bool horsGrille20 = false, horsGrille10 = false;
        for (unsigned graine = 1; graine <= 40; ++graine) {
            alea.seed(graine);
            for (int i = 0; i < 30; ++i)
                action();
            verifieReouverture(QStringLiteral("seed %1").arg(graine));
            if (QTest::currentTestFailed())
                return;
            for (TObjet *o : *ListeObjets) {
                if (o->Flottant())
                    continue;
                const TPointF p = o->Point();
                horsGrille20 |= std::fmod(p.x, 20.f) != 0 || std::fmod(p.y, 20.f) != 0;
                horsGrille10 |= std::fmod(p.x, 10.f) != 0 || std::fmod(p.y, 10.f) != 0;
            }
            f->NewClick();
            rep.messages.clear();
            rep.questions.clear();
        }
        QVERIFY(horsGrille20);
        QVERIFY(horsGrille10);
    }
};

VOLTAU_TEST_MAIN(TestReouverture)
#include "test_reouverture.moc"
