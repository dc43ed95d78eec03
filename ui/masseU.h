/*
 * Declares the ground options dialog: its controls, the element it edits, and how OK reaches the
 * write-back.
 */
#pragma once
// The ground options dialog.
#include "dialogue_options.h"

#include <QPointer>

class QCheckBox;
class QFrame;
class QListWidget;
class QPushButton;
class TMonopole;

class TMasseDlg : public TDialogueOptions {
public:
    explicit TMasseDlg(QWidget *parent = nullptr);

    void FormShow() override;
    void FormActivate() override;
    void BitBtn1Click();

    TMonopole *objetCourant = nullptr; // not owned

    QListWidget *ModeleRG = nullptr;
    QCheckBox *DefautCB = nullptr;
    QCheckBox *ConnectCB = nullptr;
    QFrame *Bevel = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    // Routes the base dialog's OK handling to the write-back of the controls into objetCourant.
    void OKHandler() override { BitBtn1Click(); }
};

// A guarded pointer: it reads as null once the dialog has been destroyed, so it can be tested
// before reuse.
inline QPointer<TMasseDlg> MasseDlg;
