/*
 * Builds a fixed-size help dialog: a text area across the full width above an OK button that
 * accepts. Each time the dialog is shown, it activates its language table and then refills the
 * text area from aideEn or aideFr, whichever matches the current language. A language change
 * therefore appears the next time the dialog opens.
 */
#include "aideU.h"

#include "aideU_form.h"
#include "voltaker.h"

#include <QPlainTextEdit>
#include <QPushButton>

QPointer<TAideDlg> AideDlg;

TAideDlg::TAideDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AideDlg"));
    setWindowTitle(QStringLiteral("Aide Voltadraw"));
    setFixedSize(FormeAide::Largeur, FormeAide::Hauteur);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, FormeAide::Largeur, FormeAide::HauteurMemo);
    // Long lines of the guide wrap rather than scroll sideways.
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    FixeTexte(Button1, QStringLiteral("OK"));
    Button1->setGeometry(FormeAide::BoutonGauche, FormeAide::BoutonHaut, FormeAide::BoutonLargeur,
                         FormeAide::BoutonHauteur);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    Lang = LangAide();
}

void TAideDlg::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TAideDlg::FormActivate()
{
    // No table of this window: the active one stays.
    Lang.Active(codeLangue);
    // Both language arrays are copied into one list, so a single setLignes fills the area either
    // way.
    QStringList lignes;
    if (langue == en)
        for (const QString &l : aideEn)
            lignes << l;
    else
        for (const QString &l : aideFr)
            lignes << l;
    setLignes(lignes);
}

void TAideDlg::setLignes(const QStringList &lignes)
{
    // Cleared first because every showing appends the whole guide again; without this the text
    // would pile up.
    Memo1->clear();
    for (const QString &l : lignes)
        Memo1->appendPlainText(l);
}
