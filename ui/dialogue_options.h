#pragma once
// What the element option dialogs share: the modal show through a replaceable hook,
// activation that refills the controls and takes the window's translation table, an OK
// button that closes only when its handler went through, and the default check box.
#include "traduction.h"

#include <QDialog>
#include <QRect>
#include <QSpinBox>
#include <QString>
#include <functional>
#include <stdexcept>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TObjet;

// What a window manager's title bar takes beside the title: the window menu's icon, three
// buttons and the gaps between them.
constexpr int PlaceBoutonsBarreTitre = 136;
// The width a window needs for its title bar to show `titre` whole.
int LargeurPourTitre(const QString &titre);

// Shows a dialog modally and returns its result; tests replace it to answer without blocking.
extern std::function<int(QDialog &)> ExecuteModal;
// The hook's own behaviour: QDialog::exec.
int ExecuteModalParDefaut(QDialog &d);

// A value typed in a dialog that cannot be taken: the OK handler throws it before it has
// written anything, the dialog shows the message and stays open.
class ErreurSaisie : public std::runtime_error {
public:
    explicit ErreurSaisie(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// A number as typed: the digits of any script (Persian, Arabic-Indic…) as Latin digits,
// the Arabic decimal separator as ".", a minus sign as "-", direction marks and the Arabic
// thousands separator left out.
QString ChiffresLatins(const QString &texte);

// An integer field that takes Latin digits as well as those of its locale.
class TChampEntier : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString &texte, int &pos) const override;
    int valueFromText(const QString &texte) const override;
};

// The caption of the default check box and of the cancel button, as designed.
inline const QString DefautCaption = QStringLiteral("valeur actuelle par défaut");
inline const QString AbandonCaption = QStringLiteral("Abandon");

class TDialogueOptions : public QDialog {
public:
    // A window of the given inner size, with the given translation tables.
    TDialogueOptions(QWidget *parent, const QString &nom, int largeur, int hauteur, TLang lang);

    // Runs the OK handler; closes with OK when it returns normally. A bad value keeps the
    // dialog open with its message; any other failure too (the handler's message is shown).
    void OKClique();

    TLang Lang;

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    // A title too long for the designed width widens the window, its controls centred.
    void changeEvent(QEvent *e) override;

    // The handlers each dialog gives.
    virtual void FormShow() {}
    virtual void FormActivate() = 0;
    virtual void OKHandler() = 0;

    // The OK and cancel buttons every option dialog ends with, made in that order on `parent`
    // with the names and places the dialog gives: OK is the default button and runs OKClique,
    // cancel is never default and closes the dialog.
    void BoutonsOKAbandon(QWidget *parent, QPushButton *&ok, const char *nomOK, const QRect &placeOK,
                          QPushButton *&abandon, const char *nomAbandon, const QRect &placeAbandon);
    // The framed panel, named Bevel, that the two buttons stand on.
    QFrame *PanneauBoutons(const QRect &place);

    // Stores the element's options as defaults. A settings file that cannot be read or
    // written is reported; the edit itself stands.
    void EcritDefautSignale(TObjet *o);

    // A message over this dialog, through the platform hook. The activation that follows
    // when the box closes does not refill the controls: they keep what the user typed.
    void Signale(const QString &texte);

private:
    bool enMessage_ = false;
    bool ignoreActivation_ = false;
    int largeurDessinee_;
    void AjusteAuTitre();
};

// A control of an option dialog (check box, radio button, group box), named, its caption
// shown through the active translation table, at its place.
template <class W>
W *Controle(QWidget *parent, const char *nom, const QString &legende, const QRect &place)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(nom));
    FixeTexte(w, legende);
    w->setGeometry(place);
    return w;
}
// A caption whose top left corner is `coin`, as wide as its text.
QLabel *Etiquette(QWidget *parent, const char *nom, const QString &texte, const QPoint &coin);
// A one-line field of the dialogs' usual size whose top left corner is `coin`.
QLineEdit *ChampTexte(QWidget *parent, const char *nom, const QPoint &coin);

// The three destination buttons PSTricks, Tikz and IEC side by side in `groupe`; none is
// checked yet.
void CreeBoutonsMoteur(QGroupBox *groupe, const QString &legendeIEC, QRadioButton *&pst, QRadioButton *&tikz,
                       QRadioButton *&iec);
// Checks the button of the current LaTeX dialect (`moteur`).
void MontreMoteur(QRadioButton *pst, QRadioButton *tikz, QRadioButton *iec);
// The dialect becomes the one whose button is checked; none checked leaves it.
void LitMoteur(const QRadioButton *pst, const QRadioButton *tikz, const QRadioButton *iec);

// Selects row i of a list, or nothing when i is not one of its rows (a value from a file).
void ChoisitLigne(QListWidget *l, int i);
// The selected row of a list, -1 when none is (a list that takes the focus gets a current
// row without the user choosing it, so the current row is not enough).
int LigneChoisie(const QListWidget *l);
// Sets the items of a list, shown through the active translation table; the selection stays.
void FixeItems(QListWidget *l, const QStringList &textes);
// Rows of 15 pixels, the height of the lists as designed.
void LignesBasses(QListWidget *l);
