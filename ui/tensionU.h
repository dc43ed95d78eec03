/*
 * Declares the voltage-arrow options dialog. Filling and OK both skip the element while
 * objetCourant is null, so it must be set before the dialog is shown. OK reaches OKBtnClick
 * through OKHandler. TensionDlg becomes null once the dialog is destroyed.
 */
#pragma once
// The voltage-arrow options dialog; it also sets the program-wide straight-voltages option.
#include "dialogue_options.h"

#include <QPointer>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TTension;

class TTensionDlg : public TDialogueOptions {
public:
    explicit TTensionDlg(QWidget *parent = nullptr);

    void FormShow() override;
    void FormActivate() override;
    void OKBtnClick();

    TTension *objetCourant = nullptr; // not owned

    QLabel *NomEdit_LBL = nullptr;
    QLineEdit *NomEdit = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QSpinBox *labelOffsetSE = nullptr;
    QCheckBox *StraightCB = nullptr;
    QCheckBox *DefautCB = nullptr;
    QFrame *Bevel = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *escBtn = nullptr;

protected:
    void OKHandler() override { OKBtnClick(); }
};

inline QPointer<TTensionDlg> TensionDlg;
