/*
 * Builds and runs the quadripole options dialog, with a model list, a name field, the output
 * dialect and a save-as-default box. FormActivate copies objetCourant into the controls, and
 * BitBtn1Click copies them back on OK. The model captions are kept in items_. MoteurRGExit
 * rewrites two of those rows whenever the dialect changes, then shows the list again.
 */
#include "quadripoleU.h"

#include "dialogues_form.h"
#include "fabrique.h"
#include "quadripole.h"
#include "messages.h"
#include "voltau.h"
#include "voltaker.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <iterator>

TQuadripoleDlg::TQuadripoleDlg(QWidget *parent)
    : TDialogueOptions(parent, QStringLiteral("QuadripoleDlg"), 366, 202, LangQuadripole())
{
    setWindowTitle(QStringLiteral("Options quadripole"));

    GenreLB = new QListWidget(this);
    GenreLB->setObjectName(QStringLiteral("GenreLB"));
    GenreLB->setGeometry(0, 8, 113, 100);
    // In the order of the quadripole models, one caption each.
    static const char *const legendes[] = {"Transformateur", "Gyrateur",  "OptoCoupleur",
                                           "Opto coupleur bis", "Générique", "Double dipôle"};
    // Stops the build if the caption count and the model count differ, so that row i always stands
    // for model i.
    static_assert(std::size(legendes) == NbModelesQuadripole);
    items_.clear();
    for (const char *l : legendes)
        items_ << QString::fromUtf8(l);
    FixeItems(GenreLB, items_);
    LignesBasses(GenreLB);

    NomEdit_LBL = Etiquette(this, "NomEdit_LBL", QStringLiteral("Nom"), {128, 11});
    NomEdit = ChampTexte(this, "NomEdit", {128, 25});

    MoteurRG = Controle<QGroupBox>(this, "MoteurRG", QStringLiteral("Destination"), {8, 120, 240, 46});
    // One choice among the three targets, as in the tripole dialog; OK takes it.
    CreeBoutonsMoteur(MoteurRG, QStringLiteral("IEC`"), PSTricksBtn, tIKZBtn, IECBtn);
    PSTricksBtn->setChecked(true);

    defautCB = Controle<QCheckBox>(this, "defautCB", DefautCaption, {12, 177, 241, 17});

    Bevel = PanneauBoutons({366 - 105, 0, 105, 202});
    BoutonsOKAbandon(Bevel, OKBtn, "OKBtn", {16, 24, 80, 22}, escBtn, "escBtn", {16, 80, 80, 22});

    // Only two buttons are watched. While the three buttons exclude one another, any change of
    // dialect toggles at least one of them. A switch between these two calls MoteurRGExit twice,
    // to the same end.
    for (QRadioButton *b : {PSTricksBtn, tIKZBtn})
        connect(b, &QRadioButton::toggled, this, [this] { Protege([this] { MoteurRGExit(); }); });
}

void TQuadripoleDlg::MoteurRGExit()
{
    const bool pst = PSTricksBtn->isChecked();
    items_[qOptoC] = pst ? CoupleurStr : optoCoupleurStr;
    items_[qOptoBis] = pst ? GenericStr : CoupleurBisStr;
    FixeItems(GenreLB, items_);
}

void TQuadripoleDlg::FormShow() { FormActivate(); }

void TQuadripoleDlg::FormActivate()
{
    setWindowTitle(langue == en ? QStringLiteral("Quadrupole options") : QStringLiteral("Options quadripole"));
    Lang.Active(codeLangue);
    if (!objetCourant)
        return;
    NomEdit->setText(objetCourant->Fnom);
    ChoisitLigne(GenreLB, objetCourant->Modele);
    defautCB->setChecked(false);
    MontreMoteur(PSTricksBtn, tIKZBtn, IECBtn);
    // Called directly because checking a button that is already checked emits no toggled signal;
    // without this call the coupler rows could keep the previous dialect's names.
    MoteurRGExit();
}

void TQuadripoleDlg::BitBtn1Click()
{
    if (!objetCourant)
        return;
    objetCourant->Fnom = NomEdit->text();
    const int m = LigneChoisie(GenreLB);
    // A row index that ModeleValide rejects leaves the element's model as it was.
    if (ModeleValide(Un_quadripole, m))
        objetCourant->Modele = static_cast<gQuadripole>(m);
    LitMoteur(PSTricksBtn, tIKZBtn, IECBtn);
    if (defautCB->isChecked())
        EcritDefautSignale(objetCourant);
}
