/*
 * Builds the tripole options dialog, which shows only the controls that fit the chosen model, and
 * moves a TTripole's options between the element and those controls. FormActivate sets the
 * language and refills the model names. It then fills every control from objetCourant with the
 * list signals blocked, and runs modeleLBClick once to set what is visible and the inversion
 * caption. Selecting a model or a transistor kind runs modeleLBClick again. OKBtnClick writes the
 * controls back, reads the output dialect, and makes the element the default when the box is
 * ticked.
 */
#include "tripoleU.h"

#include "dialogues_form.h"
#include "fabrique.h"
#include "messages.h"
#include "tripole.h"
#include "voltau.h"
#include "voltaker.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

QStringList NomsModeles()
{
    QStringList l;
    // FormActivate selects the row numbered Modele, and OKBtnClick stores the selected row as the
    // model, so row i must be model i.
    for (int i = 0; i < NbModelesTripole; ++i)
        l << NomTripole(i);
    return l;
}

bool EstTransistor(int m) { return m == tnpn || m == tpnp; }

// A list that shows all its rows: no scroll bars, rows of 15 pixels.
void SansDefilement(QListWidget *l)
{
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LignesBasses(l);
}

} // namespace

TTripoleDlg::TTripoleDlg(QWidget *parent)
    : TDialogueOptions(parent, QStringLiteral("TripoleDlg"), 318, 457, LangTripole())
{
    setWindowTitle(QStringLiteral("Options tripole"));

    InversionCB = Controle<QCheckBox>(this, "InversionCB", InvertStr, {8, 8, 185, 17});
    alimentationCB = Controle<QCheckBox>(this, "alimentationCB", QStringLiteral("Alimentation"), {8, 28, 145, 17});
    zigzagCB = Controle<QCheckBox>(this, "zigzagCB", QStringLiteral("zigzag style"), {8, 48, 120, 19});
    frenchCB = Controle<QCheckBox>(this, "frenchCB", QStringLiteral("french"), {8, 68, 120, 19});
    DiodeCB = Controle<QCheckBox>(this, "DiodeCB", QStringLiteral("Diode anti parallèle"), {8, 88, 145, 19});

    NomEdit_LBL = Etiquette(this, "NomEdit_LBL", QStringLiteral("Nom"), {8, 116});
    NomEdit = ChampTexte(this, "NomEdit", {56, 116});

    HautBasRG = Controle<QGroupBox>(this, "HautBasRG", QStringLiteral("Entrée"), {8, 144, 160, 40});
    enhautrb = Controle<QRadioButton>(HautBasRG, "enhautrb", QStringLiteral("en haut"), {8, 18, 73, 19});
    enbasRB = Controle<QRadioButton>(HautBasRG, "enbasRB", QStringLiteral("en bas"), {88, 18, 65, 19});
    // Preset input side; FormActivate always replaces it with the element's value.
    enbasRB->setChecked(true);

    MoteurRG = Controle<QGroupBox>(this, "MoteurRG", QStringLiteral("Destination"), {8, 188, 240, 46});
    CreeBoutonsMoteur(MoteurRG, QStringLiteral("IEC"), PSTricksBtn, tIKZBtn, IECBtn);
    IECBtn->setChecked(true);

    modeleLB = new QListWidget(this);
    modeleLB->setObjectName(QStringLiteral("modeleLB"));
    modeleLB->setGeometry(8, 232, 113, 185);
    FixeItems(modeleLB, NomsModeles());
    SansDefilement(modeleLB);

    TransistorLB = new QListWidget(this);
    TransistorLB->setObjectName(QStringLiteral("TransistorLB"));
    TransistorLB->setGeometry(145, 232, 89, 100);
    // In the order of the transistor kinds.
    FixeItems(TransistorLB, {QStringLiteral("bipolaire"), QStringLiteral("FET"), QStringLiteral("MOS"),
                             QStringLiteral("IGBT"), QStringLiteral("Photo")});
    SansDefilement(TransistorLB);

    InterGB = Controle<QGroupBox>(this, "InterGB", QStringLiteral("Position de l'inter."), {145, 345, 120, 70});
    DroiteR = Controle<QRadioButton>(InterGB, "DroiteR", QStringLiteral("Droite"), {8, 16, 100, 19});
    GaucheR = Controle<QRadioButton>(InterGB, "GaucheR", QStringLiteral("Gauche"), {8, 33, 100, 19});
    CentreR = Controle<QRadioButton>(InterGB, "CentreR", QStringLiteral("Centre"), {8, 50, 100, 19});

    defautCB = Controle<QCheckBox>(this, "defautCB", DefautCaption, {8, 428, 281, 17});

    Bevel = PanneauBoutons({200, 0, 134, 145});
    BoutonsOKAbandon(Bevel, OKbtn, "OKbtn", {24, 24, 80, 22}, escBtn, "escBtn", {24, 104, 80, 22});

    // Both signals are needed, because clicking the row already selected changes no selection, yet
    // itemClicked still refreshes the controls.
    for (QListWidget *l : {modeleLB, TransistorLB}) {
        connect(l, &QListWidget::itemSelectionChanged, this, [this] { Protege([this] { modeleLBClick(); }); });
        connect(l, &QListWidget::itemClicked, this, [this] { Protege([this] { modeleLBClick(); }); });
    }
}

void TTripoleDlg::LegendeInversion(int m, int t)
{
    // Any other model keeps the previous caption, and modeleLBClick then hides InversionCB. For
    // example, model tnpn with kind tMos gives DrainBasStr, while the same model with a bipolar
    // kind gives EmetteurHautStr.
    const bool fetOuMos = t == tFet || t == tMos;
    if (m == AO)
        FixeTexte(InversionCB, InvertStr);
    else if (m == tnpn)
        FixeTexte(InversionCB, Texte(fetOuMos ? DrainBasStr : EmetteurHautStr));
    else if (m == tpnp)
        FixeTexte(InversionCB, Texte(fetOuMos ? DrainHautStr : EmetteurBasStr));
}

void TTripoleDlg::modeleLBClick()
{
    const int m = LigneChoisie(modeleLB);
    // Inversion shows for AO and transistors. Supply and french show for AO, the kind list and
    // diode for transistors, and zigzag for tpotar. The input side shows for tMixer and
    // tCirculator, and the switch position for tSwitch.
    InversionCB->setVisible(m == AO || EstTransistor(m));
    alimentationCB->setVisible(m == AO);
    frenchCB->setVisible(m == AO);
    TransistorLB->setVisible(EstTransistor(m));
    DiodeCB->setVisible(EstTransistor(m));
    zigzagCB->setVisible(m == tpotar);
    HautBasRG->setVisible(m == tMixer || m == tCirculator);
    InterGB->setVisible(m == tSwitch);
    // Read even while the kind list is hidden, because LegendeInversion ignores it for every model
    // other than tnpn and tpnp.
    LegendeInversion(m, LigneChoisie(TransistorLB));
}

void TTripoleDlg::FormShow() { FormActivate(); }

void TTripoleDlg::FormActivate()
{
    setWindowTitle(langue == en ? QStringLiteral("Tripole options") : QStringLiteral("Options tripole"));
    Lang.Active(codeLangue);
    // Refilled on each activation, after the table is activated, so the names are read again once
    // the language is set.
    FixeItems(modeleLB, NomsModeles());
    if (!objetCourant)
        return;
    const TTripole &t = *objetCourant;
    const int m = t.Modele;
    {
        // Blocks both lists' signals while their rows are selected, so modeleLBClick does not run
        // on a half-filled dialog; it runs once after the block ends.
        const QSignalBlocker b1(modeleLB), b2(TransistorLB);
        InversionCB->setChecked(t.inversion);
        DiodeCB->setChecked(t.withDiode);
        alimentationCB->setChecked(t.alimentation);
        // The pair always shows one choice.
        (t.SortieEnHaut ? enhautrb : enbasRB)->setChecked(true);
        ChoisitLigne(TransistorLB, t.ModeleTransistor);
        // frenchCB and zigzagCB are filled only for the models that show them; otherwise
        // they keep what they showed last.
        if (m == AO)
            frenchCB->setChecked(t.french);
        else if (m == tpotar)
            zigzagCB->setChecked(t.zigzag);
        // A value other than these three checks no button, so the switch group keeps its last
        // state.
        if (t.DroiteGauche == aDroite)
            DroiteR->setChecked(true);
        else if (t.DroiteGauche == aGauche)
            GaucheR->setChecked(true);
        else if (t.DroiteGauche == aCentre)
            CentreR->setChecked(true);
        NomEdit->setText(t.Fnom);
        ChoisitLigne(modeleLB, m);
    }
    modeleLBClick();
    MontreMoteur(PSTricksBtn, tIKZBtn, IECBtn);
}

void TTripoleDlg::OKBtnClick()
{
    if (!objetCourant)
        return;
    TTripole &t = *objetCourant;
    t.inversion = InversionCB->isChecked();
    // SortieEnHaut is true only when enhautrb is checked; enbasRB is not read.
    t.SortieEnHaut = enhautrb->isChecked();
    LitMoteur(PSTricksBtn, tIKZBtn, IECBtn);
    t.Fnom = NomEdit->text();
    t.alimentation = alimentationCB->isChecked();
    // Written whether or not the box is shown, for every model.
    t.zigzag = zigzagCB->isChecked();
    t.french = frenchCB->isChecked();
    // No row selected (a value read from a file that none stands for): the element keeps its own.
    const int k = LigneChoisie(TransistorLB);
    if (k >= 0 && k < NbTransistors)
        t.ModeleTransistor = static_cast<gTransistor>(k);
    const int m = LigneChoisie(modeleLB);
    if (ModeleValide(Un_tripole, m))
        t.Modele = static_cast<gTripole>(m);
    t.withDiode = DiodeCB->isChecked();
    // If no position button has been checked, the element keeps its DroiteGauche.
    if (CentreR->isChecked())
        t.DroiteGauche = aCentre;
    else if (DroiteR->isChecked())
        t.DroiteGauche = aDroite;
    else if (GaucheR->isChecked())
        t.DroiteGauche = aGauche;
    if (defautCB->isChecked())
        EcritDefautSignale(&t);
}
