#pragma once
// Translation tables: each window carries its own, one per language code, and the one
// activated last serves every window. A plain lookup of whole texts, case included.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QObject;

// One table: entries "name=value" in order; the name is the text before the first "=".
class TTableTraduction {
public:
    TTableTraduction() = default;
    TTableTraduction(const QString &nom, const QStringList &lignes) : Nom(nom), Lignes(lignes) {}

    // The first entry whose name equals the whole text gives its value (possibly empty).
    bool Cherche(const QString &texte, QString &valeur) const;

    QString Nom;
    QStringList Lignes;
};

// A window's translation component: its tables, by language code.
class TLang {
public:
    // Makes the table named `code` (letter case ignored) the active one and shows every
    // registered text again through it; false, and nothing changes, when there is none.
    bool Active(const QString &code) const;

    std::vector<TTableTraduction> Tables;
};

// The active table, nullptr before the first activation.
const TTableTraduction *TableActive();
// Drops the active table (tests start from a clean application).
void OublieTableActive();
// A text as shown through the active table.
QString Traduit(const QString &texte);

// Controls whose shown text goes through the active table. Each keeps its source text
// (as designed, or as last set in code) and is shown again when a table is activated.
void FixeTexte(QAction *a, const QString &texte);
void FixeTexte(QMenu *m, const QString &texte);
void FixeTexte(QAbstractButton *b, const QString &texte);
void FixeTexte(QLabel *l, const QString &texte);
void FixeTexte(QGroupBox *g, const QString &texte);
// Any other control (list items…): `montre` receives the translated texts in order.
void FixeTextes(QObject *o, const QStringList &textes, std::function<void(const QStringList &)> montre);
// The source text of a registered control (its first one), empty when none.
QString TexteSource(const QObject *o);
