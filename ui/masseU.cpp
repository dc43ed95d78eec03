/*
 * Builds the ground options dialog and moves a ground element's style and connecting-dot flag
 * between the element and the controls. FormActivate sets the title for the language, activates
 * the tables and refills through FormShow. BitBtn1Click, run on OK, writes the controls back and,
 * if asked, saves the element as the default.
 */
#include "masseU.h"

#include "dialogues_form.h"
#include "monopole.h"
#include "voltaker.h"

#include <QCheckBox>
#include <QListWidget>

TMasseDlg::TMasseDlg(QWidget *parent)
    : TDialogueOptions(parent, QStringLiteral("MasseDlg"), 245, 172, LangMasse())
{
    setWindowTitle(QStringLiteral("Options masse"));

    ModeleRG = new QListWidget(this);
    ModeleRG->setObjectName(QStringLiteral("ModeleRG"));
    ModeleRG->setGeometry(8, 16, 113, 82);
    // TerreItem, TraitsItem, TriangleItem, Chassis: in the order of the ground styles.
    FixeItems(ModeleRG, {QStringLiteral("Terre"), QStringLiteral("Trait (réf.)"), QStringLiteral("Triangle (signal)"),
                         QStringLiteral("Chassis")});
    // The row shown before any element has been loaded into the dialog.
    ChoisitLigne(ModeleRG, mTriangle);

    DefautCB = Controle<QCheckBox>(this, "DefautCB", DefautCaption, {8, 122, 218, 17});
    ConnectCB = Controle<QCheckBox>(this, "ConnectCB", QStringLiteral("connecting dot"), {8, 144, 120, 19});

    Bevel = PanneauBoutons({128, 0, 112, 116});
    BoutonsOKAbandon(Bevel, Button1, "Button1", {16, 16, 80, 22}, Button2, "Button2", {16, 64, 80, 22});
}

void TMasseDlg::FormShow()
{
    // With no element, the controls keep whatever they held from the last use.
    if (!objetCourant)
        return;
    ChoisitLigne(ModeleRG, objetCourant->ModeleM);
    ConnectCB->setChecked(objetCourant->connectingDot);
}

void TMasseDlg::FormActivate()
{
    setWindowTitle(langue == en ? QStringLiteral("Ground options") : QStringLiteral("Options masse"));
    Lang.Active(codeLangue);
    FormShow();
}

void TMasseDlg::BitBtn1Click()
{
    if (!objetCourant)
        return;
    // No style selected (one read from a file that none stands for): the element keeps its own.
    const int m = LigneChoisie(ModeleRG);
    // The row index is taken as the style value, since the rows follow the style order; for
    // example, row 3, Chassis, becomes style 3.
    if (m >= 0 && m < NbStylesMasse)
        objetCourant->ModeleM = static_cast<gMasse>(m);
    objetCourant->connectingDot = ConnectCB->isChecked();
    // This call comes after the fields are written, so it is given the element with the values
    // just chosen.
    if (DefautCB->isChecked())
        EcritDefautSignale(objetCourant);
}
