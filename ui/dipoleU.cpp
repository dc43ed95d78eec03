/*
 * Builds the bipole options dialog and carries a TDipole's fields both ways. The model list on the
 * left is indexed by model number; the middle holds the name, voltage, current, angle and the
 * boxes that depend on the model; the right panel holds OK and cancel. Remplit, called from both
 * FormShow and FormActivate, copies the element in. GenreLBClick reacts to a new model choice by
 * showing that model's controls and a default name. OKBtnClick checks the angle, then writes every
 * field back and may store the defaults. Nothing is read or written while objetCourant is null.
 */
#include "dipoleU.h"

#include "dialogues_form.h"
#include "dipole.h"
#include "dipole_modeles.h"
#include "fabrique.h"
#include "inifile.h"
#include "messages.h"
#include "voltau.h"
#include "voltaker.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>
#include <limits>

namespace {

QString ExempleLabel(int m)
{
    const TModeleDipole *r = ModeleDipole(m);
    // Empty when m names no model, such as -1 for no selected row.
    return r ? QString::fromLatin1(r->exemple) : QString();
}

bool AvecVariable(int m) { return ModeleDipoleEst(m, mdPrendVariable); }

QStringList NomsModeles()
{
    QStringList l;
    // Row i names model i, so a list row and a model number stand for each other.
    for (int i = 0; i < NbModelesDipole; ++i)
        l << NomDipole(i);
    return l;
}

// The orientation typed in degrees, in steps of 45 truncated toward zero.
int32_t LitAngle(const QString &texte)
{
    // Example: 100 gives 100/45 = 2.22, kept as 2 steps; -100 gives -2; text that is no number
    // throws before anything is written.
    double degres = 0;
    const bool nombre = LitFlottant(ChiffresLatins(texte), degres);
    // Kept well inside the integer range, so that turning the element can never overflow.
    const double pas = nombre ? std::trunc(degres / 45) : 0;
    constexpr double limite = std::numeric_limits<int32_t>::max() - 8;
    if (!nombre || std::fabs(pas) > limite)
        throw ErreurSaisie(langue == en
                               ? QStringLiteral("The angle \"%1\" is not a valid number of degrees.").arg(texte)
                               : QStringLiteral("L'angle « %1 » n'est pas un nombre de degrés valide.").arg(texte));
    return static_cast<int32_t>(pas);
}

} // namespace

// The example label (the longest, C_1=\SI{3}{\micro\farad}, shows whole) between the fields and
// the button panel, which stands at the right side.
constexpr int LargeurExemple = 180;
constexpr int LargeurPanneau = 109;
// 176 + 180 + 109 = 465 pixels wide.
constexpr int LargeurDipoleDlg = 176 + LargeurExemple + LargeurPanneau;

TDipoleDlg::TDipoleDlg(QWidget *parent)
    : TDialogueOptions(parent, QStringLiteral("DipoleDlg"), LargeurDipoleDlg, 437, LangDipole())
{
    setWindowTitle(QStringLiteral("Options dipole"));

    auto nomme = [](QWidget *w, const char *nom) { w->setObjectName(QString::fromLatin1(nom)); };
    GenreLB = new QListWidget(this);
    nomme(GenreLB, "GenreLB");
    GenreLB->setGeometry(0, 0, 153, 369);
    FixeItems(GenreLB, NomsModeles());
    LignesBasses(GenreLB);

    NomEdit_LBL = Etiquette(this, "NomEdit_LBL", QStringLiteral("Nom"), {176, 11});
    NomEdit = ChampTexte(this, "NomEdit", {176, 25});
    Label1 = Etiquette(this, "Label1", QString(), {176, 54});
    Label1->setFixedWidth(LargeurExemple);
    Button1 = Controle<QPushButton>(this, "Button1", QStringLiteral("Insérer dans nom"), {176, 75, 113, 25});
    Button1->setAutoDefault(false);
    TensionEdit_LBL = Etiquette(this, "TensionEdit_LBL", QStringLiteral("Tension"), {176, 106});
    InverseTensionCB = Controle<QCheckBox>(this, "InverseTensionCB", QStringLiteral("Inverse"), {242, 100, 77, 19});
    TensionEdit = ChampTexte(this, "TensionEdit", {176, 120});
    CourantEdit_LBL = Etiquette(this, "CourantEdit_LBL", QStringLiteral("Courant"), {176, 150});
    InverseCourantCB = Controle<QCheckBox>(this, "InverseCourantCB", QStringLiteral("Inverse"), {242, 144, 77, 19});
    CourantEdit = ChampTexte(this, "CourantEdit", {176, 164});
    AngleEdit_LBL = Etiquette(this, "AngleEdit_LBL", QStringLiteral("Angle"), {176, 194});
    AngleEdit = ChampTexte(this, "AngleEdit", {176, 208});
    VariableCB = Controle<QCheckBox>(this, "VariableCB", QStringLiteral("Variable"), {176, 244, 97, 17});
    zigzagCB = Controle<QCheckBox>(this, "zigzagCB", QStringLiteral("ZigZag style"), {176, 264, 120, 19});

    FiltreRG = new QListWidget(this);
    nomme(FiltreRG, "FiltreRG");
    FiltreRG->setGeometry(176, 288, 100, 81);
    FixeItems(FiltreRG, {QStringLiteral("passe-bas"), QStringLiteral("passe-bande"), QStringLiteral("passe-haut"),
                         QStringLiteral("coupe-bande")});
    // The low-pass row is selected from the start, before any element fills the dialog.
    ChoisitLigne(FiltreRG, pBas);

    defautCB = Controle<QCheckBox>(this, "defautCB", DefautCaption, {8, 381, 281, 17});

    Bevel = PanneauBoutons({LargeurDipoleDlg - LargeurPanneau, 0, LargeurPanneau, 437});
    BoutonsOKAbandon(Bevel, OKbtn, "OKbtn", {16, 48, 80, 22}, escBtn, "escBtn", {16, 104, 80, 22});

    // A click on the selected model counts as a choice too.
    connect(GenreLB, &QListWidget::itemSelectionChanged, this, [this] { Protege([this] { GenreLBClick(); }); });
    // A click on a new row fires both signals, so GenreLBClick runs twice with the same row, with
    // the same result.
    connect(GenreLB, &QListWidget::itemClicked, this, [this] { Protege([this] { GenreLBClick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Protege([this] { Button1Click(); }); });
}

void TDipoleDlg::setLabel1() { FixeTexte(Label1, ExempleLabel(LigneChoisie(GenreLB))); }

void TDipoleDlg::MontreSelonModele(int m)
{
    FiltreRG->setVisible(m == dFilter);
    zigzagCB->setVisible(m == dR);
    VariableCB->setVisible(AvecVariable(m));
}

void TDipoleDlg::Remplit()
{
    if (!objetCourant)
        return;
    const TDipole &d = *objetCourant;
    // Without the blocker, selecting the element's model would run GenreLBClick and overwrite the
    // name, voltage and current just filled with the model's defaults.
    const QSignalBlocker bloque(GenreLB);
    NomEdit->setText(d.Fnom);
    VariableCB->setChecked(d.variable);
    TensionEdit->setText(d.tension);
    CourantEdit->setText(d.courant);
    // Stored in 45-degree steps and widened to 64 bits, so that a large step count cannot overflow
    // when multiplied; for example, 2 shows as 90.
    AngleEdit->setText(QString::number(static_cast<qint64>(d.Fangle) * 45));
    ChoisitLigne(GenreLB, d.Modele);
    ChoisitLigne(FiltreRG, d.filtre);
    MontreSelonModele(d.Modele);
    // Unchecked at each fill, so defaults are stored only when asked for during this showing.
    defautCB->setChecked(false);
    zigzagCB->setChecked(d.zigzag);
    setLabel1();
}

void TDipoleDlg::FormShow() { Remplit(); }

void TDipoleDlg::FormActivate()
{
    setWindowTitle(langue == en ? QStringLiteral("Bipole options") : QStringLiteral("Options dipole"));
    Lang.Active(codeLangue);
    // The model names are reset in the active language before the fill selects a row.
    FixeItems(GenreLB, NomsModeles());
    Remplit();
    if (!objetCourant)
        return;
    InverseTensionCB->setChecked(objetCourant->inverseTension);
    InverseCourantCB->setChecked(objetCourant->inverseCourant);
    // Shown only for PSTricks output, though OKBtnClick always writes their state back.
    InverseTensionCB->setVisible(moteur == mPst);
    InverseCourantCB->setVisible(moteur == mPst);
}

void TDipoleDlg::GenreLBClick()
{
    const int m = LigneChoisie(GenreLB);
    if (m < 0)
        return; // a selection cleared is no choice
    setLabel1();
    FiltreRG->setVisible(m == dFilter);
    zigzagCB->setVisible(m == dR);
    // The name becomes the model's prefix, replacing whatever was typed.
    NomEdit->setText(PrefixeDe(m));
    VariableCB->setVisible(AvecVariable(m));
    // For Tikz output, the dGT, dBat and dGTac models get an empty name and voltage E; dGT also
    // gets current I.
    if ((m == dGT || m == dBat || m == dGTac) && moteur == mTikz) {
        NomEdit->clear();
        TensionEdit->setText(QStringLiteral("E"));
    }
    if (m == dGT && moteur == mTikz) {
        NomEdit->clear();
        CourantEdit->setText(QStringLiteral("I"));
    }
}

void TDipoleDlg::Button1Click() { NomEdit->setText(TexteSource(Label1)); }

void TDipoleDlg::OKBtnClick()
{
    if (!objetCourant)
        return;
    // Checked first: a bad angle leaves the element as it was.
    const int32_t angle = LitAngle(AngleEdit->text());
    TDipole &d = *objetCourant;
    d.Fnom = NomEdit->text();
    d.variable = VariableCB->isChecked();
    d.tension = TensionEdit->text();
    d.courant = CourantEdit->text();
    d.Fangle = angle;
    // An invalid row, such as -1 when nothing is selected, leaves the model unchanged.
    if (ModeleValide(Un_dipole, LigneChoisie(GenreLB)))
        d.Modele = static_cast<gDipole>(LigneChoisie(GenreLB));
    // Likewise, the filter changes only for a selected row below NbFiltres.
    if (LigneChoisie(FiltreRG) >= 0 && LigneChoisie(FiltreRG) < NbFiltres)
        d.filtre = static_cast<gFiltre>(LigneChoisie(FiltreRG));
    d.zigzag = zigzagCB->isChecked();
    d.inverseTension = InverseTensionCB->isChecked();
    d.inverseCourant = InverseCourantCB->isChecked();
    // Done after every field is written, so the defaults hold the values just taken.
    if (defautCB->isChecked())
        EcritDefautSignale(&d);
}
