#pragma once
// Shared set-up of the editing tests: a shown main window driven through the window
// system, so that presses land on whatever lies under the mouse (the drawing area or an
// overlay), and small builders of diagrams of real elements.
#include "dialogue_options.h"
#include "voltau_fixture.h"

#include "carrefour.h"
#include "dipole.h"
#include "frame.h"
#include "lien.h"
#include "relie.h"
#include "tension.h"
#include "messages.h"
#include "undo.h"
#include "voltau_edition.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <memory>

class BaseTestEdition : public BaseTestVoltau {
protected:
    std::unique_ptr<TvoltaMainForm> f;
    // The option dialogs asked for, by name; each is cancelled at once.
    QStringList dialogues;

    void ouvre()
    {
        // The window takes French from the system.
        prepare(QLocale(QLocale::French, QLocale::France));
        dialogues.clear();
        ExecuteModal = [this](QDialog &d) {
            dialogues << d.objectName();
            return int(QDialog::Rejected);
        };
        f = std::make_unique<TvoltaMainForm>();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // Each window opens where the last one was: start the mouse from a corner, since a
        // move to where the mouse already is reaches nobody.
        bouge(QPointF(1, 1));
    }
    void ferme()
    {
        f.reset();
        ExecuteModal = ExecuteModalParDefaut;
        termine();
    }

    // Drawing-area points in the window's coordinates.
    QPoint fen(QPointF p) const { return f->PaintBox->mapTo(f.get(), p.toPoint()); }
    void presse(QPointF p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        QTest::mousePress(f->windowHandle(), b, m, fen(p));
    }
    void relache(QPointF p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        QTest::mouseRelease(f->windowHandle(), b, m, fen(p));
    }
    void clic(QPointF p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        presse(p, b, m);
        relache(p, b, m);
    }
    void bouge(QPointF p) { QTest::mouseMove(f->windowHandle(), fen(p)); }
    // A release that no press on the drawing area preceded (the press went elsewhere).
    void relacheSeule(QPointF p, Qt::MouseButton b)
    {
        f->PaintBoxMouseUp(b, {}, static_cast<float>(p.x()), static_cast<float>(p.y()));
    }
    void touche(Qt::Key k) { QTest::keyClick(f->windowHandle(), k); }
    // A paint gives the elements their nodes, which wires and arrows are hit by.
    void peint() { f->PaintBox->repaint(); }
    QString aide() const { return f->AideLabel->text(); }
    TCalque *calque(QWidget *w) const { return static_cast<TCalque *>(w); }

    void defait()
    {
        std::unique_ptr<Tsauvegarde> s(PileUndo->pop());
        QVERIFY(s);
        s->Restaure();
    }

    template <class T>
    T *ajoute(T *o)
    {
        ListeObjets->Add(o);
        return o;
    }
    TCarrefour *noeud(float x, float y)
    {
        auto *n = new TCarrefour();
        n->FPointF = TPointF(x, y);
        return ajoute(n);
    }
    // A resistor: terminals 20 pixels left (1) and right (2) of its position.
    TDipole *resistance(float x, float y)
    {
        auto *r = new TDipole(dR);
        r->FPointF = TPointF(x, y);
        return ajoute(r);
    }
    Tlien *fil(TObjet *a, int ba, TObjet *b, int bb) { return Relie<Tlien>(a, ba, b, bb); }
    TTension *fleche(TObjet *a, int ba, TObjet *b, int bb) { return Relie<TTension>(a, ba, b, bb); }

    QList<TObjet *> liste() const
    {
        QList<TObjet *> l;
        for (TObjet *o : *ListeObjets)
            l << o;
        return l;
    }
};
