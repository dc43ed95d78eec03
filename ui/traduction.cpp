/*
 * Keeps one process-wide active translation table and a registry of controls. Each control is
 * stored with its source texts and a function that shows translated texts on it. Registering a
 * control shows it at once, and activating or dropping a table shows every registered control
 * again. A control leaves the registry when it is destroyed, and any text the active table lacks
 * is shown unchanged.
 */
#include "traduction.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <optional>

namespace {

struct Inscription {
    QStringList sources;
    std::function<void(const QStringList &)> montre;
};

std::optional<TTableTraduction> &active()
{
    static std::optional<TTableTraduction> t;
    return t;
}

QHash<const QObject *, Inscription> &registre()
{
    static QHash<const QObject *, Inscription> r;
    return r;
}

QStringList traduits(const QStringList &sources)
{
    QStringList l;
    l.reserve(sources.size());
    for (const QString &s : sources)
        l << Traduit(s);
    return l;
}

// Menus and buttons read "&" as a mnemonic mark; these texts never carry one.
QString SansMnemonique(QString s) { return s.replace(QLatin1Char('&'), QLatin1String("&&")); }

void montreTout()
{
    // A control's update may not register or drop anything, but copy the keys anyway.
    const QList<const QObject *> cles = registre().keys();
    for (const QObject *o : cles) {
        auto it = registre().constFind(o);
        if (it != registre().constEnd())
            it->montre(traduits(it->sources));
    }
}

} // namespace

bool TTableTraduction::Cherche(const QString &texte, QString &valeur) const
{
    for (const QString &ligne : Lignes) {
        // Only the first "=" splits the entry, so a value may itself contain "=". For example, the
        // entry "a=b=c" gives "b=c" for the text "a".
        const int egal = ligne.indexOf(QLatin1Char('='));
        if (egal < 0)
            continue;
        if (QStringView(ligne).left(egal) == texte) {
            valeur = ligne.mid(egal + 1);
            return true;
        }
    }
    return false;
}

bool TLang::Active(const QString &code) const
{
    for (const TTableTraduction &t : Tables)
        if (t.Nom.compare(code, Qt::CaseInsensitive) == 0) {
            // Stores a copy, so later changes to Tables do not reach the active table.
            active() = t;
            montreTout();
            return true;
        }
    return false;
}

const TTableTraduction *TableActive() { return active() ? &*active() : nullptr; }

void OublieTableActive()
{
    active().reset();
    montreTout();
}

QString Traduit(const QString &texte)
{
    // Empty texts are never looked up, so an entry with an empty name never applies.
    if (texte.isEmpty() || !active())
        return texte;
    QString v;
    return active()->Cherche(texte, v) ? v : texte;
}

void FixeTextes(QObject *o, const QStringList &textes, std::function<void(const QStringList &)> montre)
{
    if (!o)
        return;
    auto &r = registre();
    // Connected only on the first registration. A later registration just replaces the texts and
    // the function, so one control never gets two removal handlers.
    if (!r.contains(o))
        QObject::connect(o, &QObject::destroyed, [o] { registre().remove(o); });
    r.insert(o, Inscription{textes, montre});
    montre(traduits(textes));
}

QString TexteSource(const QObject *o)
{
    auto it = registre().constFind(o);
    // Only the first source text is returned, even for a control registered with several.
    return it == registre().constEnd() || it->sources.isEmpty() ? QString() : it->sources.first();
}

void FixeTexte(QAction *a, const QString &texte)
{
    FixeTextes(a, {texte}, [a](const QStringList &t) { a->setText(SansMnemonique(t.value(0))); });
}

void FixeTexte(QMenu *m, const QString &texte)
{
    FixeTextes(m, {texte}, [m](const QStringList &t) { m->setTitle(SansMnemonique(t.value(0))); });
}

void FixeTexte(QAbstractButton *b, const QString &texte)
{
    FixeTextes(b, {texte}, [b](const QStringList &t) { b->setText(SansMnemonique(t.value(0))); });
}

void FixeTexte(QLabel *l, const QString &texte)
{
    FixeTextes(l, {texte}, [l](const QStringList &t) { l->setText(t.value(0)); });
}

void FixeTexte(QGroupBox *g, const QString &texte)
{
    FixeTextes(g, {texte}, [g](const QStringList &t) { g->setTitle(SansMnemonique(t.value(0))); });
}
