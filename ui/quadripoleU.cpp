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
    GenreLB->setUniformItemSizes(true);
    // In the order of the quadripole models, one caption each.
    static const char *const legendes[] = {"Transformateur", "Gyrateur",  "OptoCoupleur",
                                           "Opto coupleur bis", "Générique", "Double dipôle"};
    static_assert(std::size(legendes) == NbModelesQuadripole);
    items_.clear();
    for (const char *l : legendes)
        items_ << QString::fromUtf8(l);
    FixeItems(GenreLB, items_);
    for (int i = 0; i < GenreLB->count(); ++i)
        GenreLB->item(i)->setSizeHint(QSize(0, 15));

    NomEdit_LBL = new QLabel(this);
    NomEdit_LBL->setObjectName(QStringLiteral("NomEdit_LBL"));
    FixeTexte(NomEdit_LBL, QStringLiteral("Nom"));
    NomEdit_LBL->move(128, 11);
    NomEdit_LBL->adjustSize();
    NomEdit = new QLineEdit(this);
    NomEdit->setObjectName(QStringLiteral("NomEdit"));
    NomEdit->setGeometry(128, 25, 121, 23);

    MoteurRG = new QGroupBox(this);
    MoteurRG->setObjectName(QStringLiteral("MoteurRG"));
    FixeTexte(MoteurRG, QStringLiteral("Destination"));
    MoteurRG->setGeometry(8, 120, 240, 46);
    auto radio = [&](const char *nom, const QString &texte, int x, int l) {
        auto *r = new QRadioButton(MoteurRG);
        r->setObjectName(QString::fromLatin1(nom));
        FixeTexte(r, texte);
        r->setGeometry(x, 20, l, 19);
        return r;
    };
    PSTricksBtn = radio("PSTricksBtn", QStringLiteral("PSTricks"), 4, 80);
    tIKZBtn = radio("tIKZBtn", QStringLiteral("Tikz"), 84, 80);
    // One choice among the three targets, as in the tripole dialog; OK takes it.
    IECBtn = radio("IECBtn", QStringLiteral("IEC`"), 164, 72);
    PSTricksBtn->setChecked(true);

    defautCB = new QCheckBox(this);
    defautCB->setObjectName(QStringLiteral("defautCB"));
    FixeTexte(defautCB, DefautCaption);
    defautCB->setGeometry(12, 177, 241, 17);

    Bevel = PanneauBoutons({366 - 105, 0, 105, 202});
    BoutonsOKAbandon(Bevel, OKBtn, "OKBtn", {16, 24, 80, 22}, escBtn, "escBtn", {16, 80, 80, 22});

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
    tIKZBtn->setChecked(moteur == mTikz);
    IECBtn->setChecked(moteur == mIEC);
    PSTricksBtn->setChecked(moteur == mPst);
    MoteurRGExit();
}

void TQuadripoleDlg::BitBtn1Click()
{
    if (!objetCourant)
        return;
    objetCourant->Fnom = NomEdit->text();
    const int m = LigneChoisie(GenreLB);
    if (ModeleValide(Un_quadripole, m))
        objetCourant->Modele = static_cast<gQuadripole>(m);
    if (tIKZBtn->isChecked())
        moteur = mTikz;
    else if (PSTricksBtn->isChecked())
        moteur = mPst;
    else if (IECBtn->isChecked())
        moteur = mIEC;
    if (defautCB->isChecked())
        EcritDefautSignale(objetCourant);
}
