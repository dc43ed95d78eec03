#include "dialogue_options.h"

#include "objet.h"
#include "voltau.h"

#include <QAbstractButton>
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

int ExecuteModalParDefaut(QDialog &d) { return d.exec(); }

std::function<int(QDialog &)> ExecuteModal = ExecuteModalParDefaut;

TDialogueOptions::TDialogueOptions(QWidget *parent, const QString &nom, int largeur, int hauteur, TLang lang)
    : QDialog(parent), Lang(std::move(lang))
{
    setObjectName(nom);
    setModal(true);
    setFixedSize(largeur, hauteur);
}

bool TDialogueOptions::event(QEvent *e)
{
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
    QDialog::showEvent(e);
    if (!e->spontaneous())
        Protege([this] { FormShow(); });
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
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+"))
        return QValidator::Intermediate;
    bool ok = false;
    const int v = QLocale::c().toInt(t, &ok);
    if (!ok)
        return QValidator::Invalid;
    return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

int TChampEntier::valueFromText(const QString &texte) const
{
    return QLocale::c().toInt(ChiffresLatins(texte).trimmed());
}

QLabel *Etiquette(QWidget *parent, const char *nom, const QString &texte, const QPoint &coin)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    FixeTexte(l, texte);
    l->move(coin);
    l->adjustSize();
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
    pst = Controle<QRadioButton>(groupe, "PSTricksBtn", QStringLiteral("PSTricks"), {4, 20, 80, 19});
    tikz = Controle<QRadioButton>(groupe, "tIKZBtn", QStringLiteral("Tikz"), {84, 20, 80, 19});
    iec = Controle<QRadioButton>(groupe, "IECBtn", legendeIEC, {164, 20, 72, 19});
}

void MontreMoteur(QRadioButton *pst, QRadioButton *tikz, QRadioButton *iec)
{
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
    l->setUniformItemSizes(true);
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setSizeHint(QSize(0, 15));
}
