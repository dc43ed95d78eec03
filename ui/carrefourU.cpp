/*
 * Builds the junction options dialog and moves a TCarrefour's name, label direction and connected
 * flag between the element and the controls. The constructor lays out the fields and the eight
 * position buttons. FormActivate, run on each activation, copies the element into them, and
 * OKBtnClick copies them back. Both do nothing while objetCourant is null.
 */
#include "carrefourU.h"

#include "carrefour.h"
#include "dialogues_form.h"
#include "voltaker.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TCarrefourDlg::TCarrefourDlg(QWidget *parent)
    : TDialogueOptions(parent, QStringLiteral("CarrefourDlg"), 150, 296, LangCarrefour())
{
    setWindowTitle(QStringLiteral("Options"));

    NomGB = Controle<QGroupBox>(this, "NomGB", QStringLiteral("Noeud"), {0, 0, 150, 81});
    NomEdit_LBL = Etiquette(NomGB, "NomEdit_LBL", QStringLiteral("Nom"), {16, 27});
    NomEdit = ChampTexte(NomGB, "NomEdit", {8, 45});

    PositionGB = Controle<QGroupBox>(this, "PositionGB", QStringLiteral("Position"), {0, 81, 150, 100});
    // A compass around an empty centre; the tag is the direction the label goes.
    const struct {
        QRadioButton *TCarrefourDlg::*champ;
        const char *nom;
        int x, y, tag;
    } boutons[8] = {
        {&TCarrefourDlg::RadioButton1, "RadioButton1", 8, 24, 3},
        {&TCarrefourDlg::RadioButton2, "RadioButton2", 58, 72, 6},
        {&TCarrefourDlg::RadioButton3, "RadioButton3", 108, 48, 0},
        {&TCarrefourDlg::RadioButton7, "RadioButton7", 58, 24, 2},
        {&TCarrefourDlg::RadioButton6, "RadioButton6", 8, 72, 5},
        {&TCarrefourDlg::RadioButton4, "RadioButton4", 8, 48, 4},
        {&TCarrefourDlg::RadioButton8, "RadioButton8", 109, 24, 1},
        {&TCarrefourDlg::RadioButton9, "RadioButton9", 109, 72, 7},
    };
    // Each button keeps its direction in the Tag property and takes its slot in positions_ in
    // table order; RadioButton3, at the right middle (108, 48), stands for 0, and RadioButton7,
    // above the empty centre, for 2.
    for (int i = 0; i < 8; ++i) {
        auto *b = new QRadioButton(PositionGB);
        b->setObjectName(QString::fromLatin1(boutons[i].nom));
        b->setProperty("Tag", boutons[i].tag);
        b->setGeometry(boutons[i].x, boutons[i].y, 20, 19);
        this->*boutons[i].champ = b;
        positions_[i] = b;
    }

    ConnectCB = Controle<QCheckBox>(this, "ConnectCB", QStringLiteral("Borne connectée"), {8, 211, 136, 29});
    BoutonsOKAbandon(this, OKBtn, "OKBtn", {8, 248, 40, 22}, Button3, "Button3", {64, 248, 70, 22});
}

// A button without the property reads as 0.
int TCarrefourDlg::Tag(const QRadioButton *b) { return b->property("Tag").toInt(); }

void TCarrefourDlg::FormActivate()
{
    // The title follows the global language, then the translation table is switched to the current
    // language code.
    setWindowTitle(langue == en ? QStringLiteral("Node options") : QStringLiteral("Options noeud"));
    Lang.Active(codeLangue);
    if (!objetCourant)
        return;
    NomEdit->setText(objetCourant->Fnom);
    // A direction that none stands for leaves the last one ticked.
    for (QRadioButton *b : positions_)
        if (Tag(b) == objetCourant->Fangle)
            b->setChecked(true);
    ConnectCB->setChecked(objetCourant->Fconnected);
}

void TCarrefourDlg::OKBtnClick()
{
    if (!objetCourant)
        return;
    objetCourant->Fnom = NomEdit->text();
    objetCourant->Fconnected = ConnectCB->isChecked();
    // Radio buttons in one group box exclude each other, so the first checked one is the only one;
    // with none checked, Fangle keeps its value.
    for (const QRadioButton *b : positions_)
        if (b->isChecked()) {
            objetCourant->Fangle = Tag(b);
            break;
        }
}
