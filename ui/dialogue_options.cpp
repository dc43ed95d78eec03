/*
 * Holds the machinery the option dialogs share, plus helpers that build and read their controls.
 * TDialogueOptions turns each window activation into FormActivate and each non-spontaneous show
 * into FormShow, both under Protege. It widens itself when the title outgrows the designed width,
 * and closes from OK only when OKHandler returned normally. Signale marks a message box as open,
 * so that the reactivation it causes leaves the controls as typed.
 */
#include "dialogue_options.h"

#include "objet.h"
#include "voltau.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <algorithm>

int LargeurPourTitre(const QString &titre)
{
    // Title bars mostly use the desktop's font in bold, whatever Qt's themes say of them.
    QFont police = QApplication::font();
    police.setBold(true);
    // The text's advance plus the title bar's buttons; for example, a title 114 pixels wide asks
    // for 250.
    return QFontMetrics(police).horizontalAdvance(titre) + PlaceBoutonsBarreTitre;
}

int ExecuteModalParDefaut(QDialog &d) { return d.exec(); }

std::function<int(QDialog &)> ExecuteModal = ExecuteModalParDefaut;

TDialogueOptions::TDialogueOptions(QWidget *parent, const QString &nom, int largeur, int hauteur, TLang lang)
    : QDialog(parent), Lang(std::move(lang)), largeurDessinee_(largeur)
{
    setObjectName(nom);
    setModal(true);
    // The designed size is fixed; only AjusteAuTitre changes it afterwards, and then only the
    // width.
    setFixedSize(largeur, hauteur);
}

bool TDialogueOptions::event(QEvent *e)
{
    // The dialog loses activation when Signale's box opens, so the activation that comes when the
    // box closes is skipped once; every other activation refills the controls.
    if (e->type() == QEvent::WindowDeactivate && enMessage_)
        ignoreActivation_ = true;
    else if (e->type() == QEvent::WindowActivate) {
        if (ignoreActivation_)
            ignoreActivation_ = false;
        else
            Protege([this] { FormActivate(); });
    }
    return QDialog::event(e);
}

void TDialogueOptions::showEvent(QShowEvent *e)
{
    AjusteAuTitre();
    QDialog::showEvent(e);
    // Shows the window system raises by itself, such as a restore, do not run FormShow again.
    if (!e->spontaneous())
        Protege([this] { FormShow(); });
}

void TDialogueOptions::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::WindowTitleChange)
        AjusteAuTitre();
}

void TDialogueOptions::AjusteAuTitre()
{
    // Example: a designed width of 150 and a title needing 250 make the window 250 wide, and each
    // direct child moves 50 to the right of its designed x.
    const int largeur = std::max(largeurDessinee_, LargeurPourTitre(windowTitle()));
    const int decalage = (largeur - largeurDessinee_) / 2;
    static const char *const xDessine = "xDessine";
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        // Controls made since the last change still stand where they were designed.
        if (!w->property(xDessine).isValid())
            w->setProperty(xDessine, w->x());
        w->move(w->property(xDessine).toInt() + decalage, w->y());
    }
    if (largeur != width())
        setFixedSize(largeur, height());
}

void TDialogueOptions::OKClique()
{
    try {
        OKHandler();
    } catch (const std::exception &e) {
        // A bad value was caught before anything was written; any other failure leaves the
        // dialog open as well, so that the user sees what the element now holds.
        Signale(QString::fromUtf8(e.what()));
        return;
    } catch (...) {
        Signale(langue == en ? QStringLiteral("Unknown error") : QStringLiteral("Erreur inconnue"));
        return;
    }
    accept();
}

void TDialogueOptions::BoutonsOKAbandon(QWidget *parent, QPushButton *&ok, const char *nomOK, const QRect &placeOK,
                                        QPushButton *&abandon, const char *nomAbandon, const QRect &placeAbandon)
{
    ok = new QPushButton(parent);
    ok->setObjectName(QString::fromLatin1(nomOK));
    FixeTexte(ok, QStringLiteral("OK"));
    ok->setGeometry(placeOK);
    abandon = new QPushButton(parent);
    abandon->setObjectName(QString::fromLatin1(nomAbandon));
    FixeTexte(abandon, AbandonCaption);
    // Enter in a field then runs OK, the default button, and not cancel.
    abandon->setAutoDefault(false);
    abandon->setGeometry(placeAbandon);
    ok->setDefault(true);
    connect(ok, &QAbstractButton::clicked, this, [this] { OKClique(); });
    connect(abandon, &QAbstractButton::clicked, this, &QDialog::reject);
}

QFrame *TDialogueOptions::PanneauBoutons(const QRect &place)
{
    auto *f = new QFrame(this);
    f->setObjectName(QStringLiteral("Bevel"));
    f->setFrameShape(QFrame::StyledPanel);
    f->setGeometry(place);
    return f;
}

void TDialogueOptions::EcritDefautSignale(TObjet *o)
{
    try {
        o->EcritDefault();
    } catch (const std::exception &e) {
        const QString raison = QString::fromUtf8(e.what());
        Signale(langue == en ? QStringLiteral("The default values were not saved: %1").arg(raison)
                             : QStringLiteral("Les valeurs par défaut n'ont pas été enregistrées : %1").arg(raison));
    }
}

void TDialogueOptions::Signale(const QString &texte)
{
    // Cleared on every way out, a throwing message hook included, so a stale flag cannot swallow a
    // later activation.
    enMessage_ = true;
    try {
        Plateforme.Message(this, texte);
    } catch (...) {
        enMessage_ = false;
        throw;
    }
    enMessage_ = false;
}

void ChoisitLigne(QListWidget *l, int i)
{
    if (i >= 0 && i < l->count()) {
        l->setCurrentRow(i);
    } else {
        // Resetting the current row alone may leave items selected, so the selection is cleared
        // too.
        l->setCurrentRow(-1);
        l->clearSelection();
    }
}

int LigneChoisie(const QListWidget *l)
{
    const QList<QListWidgetItem *> choix = l->selectedItems();
    return choix.isEmpty() ? -1 : l->row(choix.first());
}

void FixeItems(QListWidget *l, const QStringList &textes)
{
    FixeTextes(l, textes, [l](const QStringList &t) {
        // The list grows to the number of texts but never shrinks; rows past them keep their text.
        while (l->count() < t.size())
            l->addItem(QString());
        for (int i = 0; i < t.size(); ++i)
            l->item(i)->setText(t[i]);
    });
}

QString ChiffresLatins(const QString &texte)
{
    QString r;
    r.reserve(texte.size());
    for (const QChar c : texte) {
        // The digitValue check skips characters counted as digits that have no value. For example,
        // Arabic-Indic one and two, then the Arabic decimal separator and five, give 12.5;
        // direction marks and the Arabic thousands separator are dropped.
        if (c.isDigit() && c.digitValue() >= 0)
            r += QChar(u'0' + c.digitValue());
        else if (c == QChar(0x066B))
            r += QLatin1Char('.');
        else if (c == QChar(0x2212))
            r += QLatin1Char('-');
        else if (c != QChar(0x066C) && c != QChar(0x200E) && c != QChar(0x200F) && c != QChar(0x061C))
            r += c;
    }
    return r;
}

QValidator::State TChampEntier::validate(QString &texte, int &) const
{
    const QString t = ChiffresLatins(texte).trimmed();
    // An empty field or a lone sign stays Intermediate, so the user can go on typing.
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+"))
        return QValidator::Intermediate;
    bool ok = false;
    const int v = QLocale::c().toInt(t, &ok);
    // Text that is no integer, such as letters or an overflowing number, is refused keystroke by
    // keystroke.
    if (!ok)
        return QValidator::Invalid;
    // An out-of-range value, such as 12 with a maximum of 10, stays Intermediate so that it can
    // still be corrected.
    return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

int TChampEntier::valueFromText(const QString &texte) const
{
    // Parsed in the C locale after the digits are made Latin; text that fails to parse gives 0.
    return QLocale::c().toInt(ChiffresLatins(texte).trimmed());
}

QLabel *Etiquette(QWidget *parent, const char *nom, const QString &texte, const QPoint &coin)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->move(coin);
    // As wide as the text of the language shown, whichever was active when it was made.
    FixeTextes(l, {texte}, [l](const QStringList &t) {
        l->setText(t.value(0));
        l->adjustSize();
    });
    return l;
}

QLineEdit *ChampTexte(QWidget *parent, const char *nom, const QPoint &coin)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nom));
    e->setGeometry(QRect(coin, QSize(121, 23)));
    return e;
}

void CreeBoutonsMoteur(QGroupBox *groupe, const QString &legendeIEC, QRadioButton *&pst, QRadioButton *&tikz,
                       QRadioButton *&iec)
{
    // Placed at x 4, 84 and 164 in one row; as siblings in the group box, they exclude each other.
    pst = Controle<QRadioButton>(groupe, "PSTricksBtn", QStringLiteral("PSTricks"), {4, 20, 80, 19});
    tikz = Controle<QRadioButton>(groupe, "tIKZBtn", QStringLiteral("Tikz"), {84, 20, 80, 19});
    iec = Controle<QRadioButton>(groupe, "IECBtn", legendeIEC, {164, 20, 72, 19});
}

void MontreMoteur(QRadioButton *pst, QRadioButton *tikz, QRadioButton *iec)
{
    // Each button is set from the global dialect, so when moteur is one of the three, its button
    // is checked and the others are cleared.
    tikz->setChecked(moteur == mTikz);
    iec->setChecked(moteur == mIEC);
    pst->setChecked(moteur == mPst);
}

void LitMoteur(const QRadioButton *pst, const QRadioButton *tikz, const QRadioButton *iec)
{
    if (tikz->isChecked())
        moteur = mTikz;
    else if (pst->isChecked())
        moteur = mPst;
    else if (iec->isChecked())
        moteur = mIEC;
}

void LignesBasses(QListWidget *l)
{
    // Uniform sizes let the view size every row from one row; the hint's width of 0 leaves the
    // width to the view.
    l->setUniformItemSizes(true);
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setSizeHint(QSize(0, 15));
}
