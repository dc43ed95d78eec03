/*
 * Builds the voltage-arrow options dialog and moves a TTension's text and label offset, plus the
 * program-wide straight-voltages flag, between the element and the controls. FormActivate sets the
 * language, fills the element's fields through FormShow, then reads the global flag. OKBtnClick
 * writes everything back and, when the box is ticked, makes the element the default.
 */
#include "tensionU.h"

#include "dialogues_form.h"
#include "tension.h"
#include "voltaker.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

TTensionDlg::TTensionDlg(QWidget *parent)
    : TDialogueOptions(parent, QStringLiteral("TensionDlg"), 270, 188, LangTension())
{
    setWindowTitle(QStringLiteral("Option tension"));

    NomEdit_LBL = new QLabel(this);
    NomEdit_LBL->setObjectName(QStringLiteral("NomEdit_LBL"));
    FixeTexte(NomEdit_LBL, QStringLiteral("Texte"));
    NomEdit_LBL->setGeometry(8, 10, 33, 15);
    // Taken from the text FixeTexte has just shown, so the label is never narrower than its
    // caption in the language active at creation.
    NomEdit_LBL->setMinimumWidth(NomEdit_LBL->sizeHint().width());
    NomEdit = ChampTexte(this, "NomEdit", {8, 24});

    GroupBox1 = Controle<QGroupBox>(this, "GroupBox1", QStringLiteral("Décalage du texte"), {8, 53, 121, 60});
    labelOffsetSE = new TChampEntier(GroupBox1);
    labelOffsetSE->setObjectName(QStringLiteral("labelOffsetSE"));
    labelOffsetSE->setRange(-6, 6);
    labelOffsetSE->setGeometry(32, 24, 57, 24);

    StraightCB = new QCheckBox(this);
    StraightCB->setObjectName(QStringLiteral("StraightCB"));
    FixeTexte(StraightCB, QStringLiteral("StraightVoltages"));
    StraightCB->move(8, 136);
    StraightCB->adjustSize();
    DefautCB = Controle<QCheckBox>(this, "DefautCB", DefautCaption, {8, 159, 241, 17});

    Bevel = PanneauBoutons({143, 0, 127, 113});
    BoutonsOKAbandon(Bevel, OKBtn, "OKBtn", {24, 24, 80, 22}, escBtn, "escBtn", {24, 80, 80, 22});
}

void TTensionDlg::FormShow()
{
    if (!objetCourant)
        return;
    labelOffsetSE->setValue(objetCourant->LabelOffset); // outside -6 to 6: the nearest bound
    NomEdit->setText(objetCourant->Fnom);
    DefautCB->setChecked(false);
}

void TTensionDlg::FormActivate()
{
    setWindowTitle(langue == en ? QStringLiteral("Voltage options") : QStringLiteral("Options tension"));
    Lang.Active(codeLangue);
    FormShow();
    // straight belongs to the program, not to the element, so it is set even when objetCourant is
    // null.
    StraightCB->setChecked(straight);
}

void TTensionDlg::OKBtnClick()
{
    if (!objetCourant)
        return;
    // The spin box holds its value within -6 to 6, so the stored offset always lies in that range.
    objetCourant->LabelOffset = labelOffsetSE->value();
    objetCourant->Fnom = NomEdit->text();
    straight = StraightCB->isChecked();
    if (DefautCB->isChecked())
        EcritDefautSignale(objetCourant);
}
