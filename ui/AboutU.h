#pragma once
// The about box: the program, its version, the LaTeX packages it writes for, credits.
#include "traduction.h"

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // Each time the box comes up: its table for the current language becomes active.
    void FormActivate();

    QFrame *Panel1 = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Paquets = nullptr;
    QLabel *Credits[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton *OKButton = nullptr;
    TLang Lang;

protected:
    void showEvent(QShowEvent *e) override;
};

// Made on first use and kept; cleared if its parent window goes first.
extern QPointer<TAboutBox> AboutBox;
