#pragma once
// The quadripole options dialog; it also sets the output dialect.
#include "dialogue_options.h"

#include <QPointer>
#include <QStringList>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TQuadripole;

class TQuadripoleDlg : public TDialogueOptions {
public:
    explicit TQuadripoleDlg(QWidget *parent = nullptr);

    // Runs the activation.
    void FormShow() override;
    void FormActivate() override;
    // OK.
    void BitBtn1Click();
    // The two coupler items read as the chosen dialect names them.
    void MoteurRGExit();

    TQuadripole *objetCourant = nullptr; // not owned

    QListWidget *GenreLB = nullptr;
    QLabel *NomEdit_LBL = nullptr;
    QLineEdit *NomEdit = nullptr;
    QGroupBox *MoteurRG = nullptr;
    QRadioButton *PSTricksBtn = nullptr;
    QRadioButton *tIKZBtn = nullptr;
    QRadioButton *IECBtn = nullptr;
    QCheckBox *defautCB = nullptr;
    QFrame *Bevel = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *escBtn = nullptr;

protected:
    void OKHandler() override { BitBtn1Click(); }

private:
    // The items' texts before translation: TransfoItem, GyrateurItem, OptoCoupleurItem,
    // GeneriqueItem, ListBoxItem1, ListBoxItem2.
    QStringList items_;
};

inline QPointer<TQuadripoleDlg> QuadripoleDlg;
