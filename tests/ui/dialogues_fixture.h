#pragma once
// Shared set-up of the option-dialog tests: a main window over a fresh kernel, and a modal
// hook that shows the dialog, lets the test act on it, and closes it as the user would.
#include "dialogue_options.h"
#include "voltau_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <functional>

class BaseTestDialogues : public BaseTestVoltau {
protected:
    std::unique_ptr<TvoltaMainForm> fenetre;
    // What the user does in the dialog once it is up; nothing leaves it by its close box.
    std::function<void(QDialog &)> action;
    int ouvertures = 0;
    QDialog *dernier = nullptr;

    void prepareDialogues(const QLocale &locale = QLocale::c())
    {
        prepare(locale);
        action = nullptr;
        ouvertures = 0;
        dernier = nullptr;
        ExecuteModal = [this](QDialog &d) {
            ++ouvertures;
            dernier = &d;
            d.show();
            // Offscreen windows are activated on show; the activation handler runs then.
            if (!QTest::qWaitForWindowActive(&d))
                qWarning("dialog not activated");
            if (action)
                action(d);
            if (d.isVisible())
                d.reject(); // the close box
            return d.result();
        };
        fenetre = std::make_unique<TvoltaMainForm>();
        // The window opens in French unless a test says otherwise.
        langue = fr;
        codeLangue = QStringLiteral("fr");
    }
    void termineDialogues()
    {
        fenetre.reset();
        ExecuteModal = ExecuteModalParDefaut;
        termine();
    }

    // Puts an element into the diagram and selects it.
    template <class T>
    T *ajoute(T *o)
    {
        ListeObjets->Add(o);
        fenetre->Geste.Selectionne(o);
        return o;
    }

    void langueAnglaise()
    {
        langue = en;
        codeLangue = QStringLiteral("en");
    }
};

// The text a control shows, whatever its kind.
inline QString TexteMontre(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return QStringLiteral("<?>");
}

inline QStringList Items(const QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// Checks every caption of a dialog: rows "control|French|English".
inline void VerifieLegendes(QDialog &d, const QStringList &lignes, bool anglais)
{
    for (const QString &ligne : lignes) {
        const QStringList p = ligne.split(QLatin1Char('|'));
        auto *w = d.findChild<QWidget *>(p[0]);
        QVERIFY2(w, qPrintable(p[0]));
        QCOMPARE(TexteMontre(w), anglais ? p[2] : p[1]);
    }
}
