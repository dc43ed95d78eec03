#pragma once
// The help window: a short user guide in the current language.
#include "traduction.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

class TAideDlg : public QDialog {
public:
    explicit TAideDlg(QWidget *parent = nullptr);

    // Each time the window comes up: the guide again, in the language of the moment.
    void FormActivate();

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;
    TLang Lang;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void setLignes(const QStringList &lignes);
};

// Made on first use and kept; cleared if its parent window goes first.
extern QPointer<TAideDlg> AideDlg;
