#pragma once
// The tripole options dialog; it also sets the output dialect.
#include "dialogue_options.h"

#include <QPointer>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TTripole;

class TTripoleDlg : public TDialogueOptions {
public:
    explicit TTripoleDlg(QWidget *parent = nullptr);

    // Runs the activation.
    void FormShow() override;
    void FormActivate() override;
    void OKBtnClick();
    // The model or the transistor kind selected: which controls show, the inversion caption.
    void modeleLBClick();

    TTripole *objetCourant = nullptr; // not owned

    QCheckBox *InversionCB = nullptr;
    QCheckBox *alimentationCB = nullptr;
    QCheckBox *zigzagCB = nullptr;
    QCheckBox *frenchCB = nullptr;
    QCheckBox *DiodeCB = nullptr;
    QLabel *NomEdit_LBL = nullptr;
    QLineEdit *NomEdit = nullptr;
    QGroupBox *HautBasRG = nullptr;
    QRadioButton *enhautrb = nullptr;
    QRadioButton *enbasRB = nullptr;
    QGroupBox *MoteurRG = nullptr;
    QRadioButton *PSTricksBtn = nullptr;
    QRadioButton *tIKZBtn = nullptr;
    QRadioButton *IECBtn = nullptr;
    QListWidget *modeleLB = nullptr;
    QListWidget *TransistorLB = nullptr;
    QGroupBox *InterGB = nullptr;
    QRadioButton *DroiteR = nullptr;
    QRadioButton *GaucheR = nullptr;
    QRadioButton *CentreR = nullptr;
    QCheckBox *defautCB = nullptr;
    QFrame *Bevel = nullptr;
    QPushButton *OKbtn = nullptr;
    QPushButton *escBtn = nullptr;

protected:
    void OKHandler() override { OKBtnClick(); }

private:
    // The caption of InversionCB for model m and transistor kind t.
    void LegendeInversion(int m, int t);
};

inline QPointer<TTripoleDlg> TripoleDlg;
