#pragma once
// The dipole options dialog.
#include "dialogue_options.h"

#include <QPointer>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TDipole;

class TDipoleDlg : public TDialogueOptions {
public:
    explicit TDipoleDlg(QWidget *parent = nullptr);

    void FormShow() override;
    void FormActivate() override;
    // Writes the controls into objetCourant; throws ErreurSaisie, writing nothing, when the
    // angle is not a number.
    void OKBtnClick();
    // The user chose a model.
    void GenreLBClick();
    void Button1Click();
    void setLabel1();

    TDipole *objetCourant = nullptr; // not owned

    QListWidget *GenreLB = nullptr;
    QLabel *NomEdit_LBL = nullptr;
    QLineEdit *NomEdit = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *TensionEdit_LBL = nullptr;
    QCheckBox *InverseTensionCB = nullptr;
    QLineEdit *TensionEdit = nullptr;
    QLabel *CourantEdit_LBL = nullptr;
    QCheckBox *InverseCourantCB = nullptr;
    QLineEdit *CourantEdit = nullptr;
    QLabel *AngleEdit_LBL = nullptr;
    QLineEdit *AngleEdit = nullptr;
    QCheckBox *VariableCB = nullptr;
    QCheckBox *zigzagCB = nullptr;
    QListWidget *FiltreRG = nullptr;
    QCheckBox *defautCB = nullptr;
    QFrame *Bevel = nullptr;
    QPushButton *OKbtn = nullptr;
    QPushButton *escBtn = nullptr;

protected:
    void OKHandler() override { OKBtnClick(); }

private:
    // Fills the controls from objetCourant; the model list's reaction stays quiet meanwhile.
    void Remplit();
    // Visibility of the controls that depend on the selected model.
    void MontreSelonModele(int m);
};

// Created on first use, then kept with its controls' state.
inline QPointer<TDipoleDlg> DipoleDlg;
