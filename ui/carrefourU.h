#pragma once
// The junction options dialog: label, label direction, filled or open dot. Its edits are not
// recorded for undo.
#include "dialogue_options.h"

#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TCarrefour;

class TCarrefourDlg : public TDialogueOptions {
public:
    explicit TCarrefourDlg(QWidget *parent = nullptr);

    void FormActivate() override;
    void OKBtnClick();

    // The direction a position button stands for, in steps of 45 degrees.
    static int Tag(const QRadioButton *b);
    // The eight position buttons in the order the dialog walks them.
    QRadioButton *const *Positions() const { return positions_; }

    TCarrefour *objetCourant = nullptr; // not owned

    QGroupBox *NomGB = nullptr;
    QLabel *NomEdit_LBL = nullptr;
    QLineEdit *NomEdit = nullptr;
    QGroupBox *PositionGB = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    QRadioButton *RadioButton6 = nullptr;
    QRadioButton *RadioButton7 = nullptr;
    QRadioButton *RadioButton8 = nullptr;
    QRadioButton *RadioButton9 = nullptr;
    QCheckBox *ConnectCB = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *Button3 = nullptr;

protected:
    void OKHandler() override { OKBtnClick(); }

private:
    QRadioButton *positions_[8] = {};
};

inline QPointer<TCarrefourDlg> CarrefourDlg;
