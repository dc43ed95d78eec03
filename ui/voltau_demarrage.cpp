// The main window's life cycle: its parts, start-up, the settings file and closing.
#include "voltau.h"

#include "cles.h"
#include "inifile.h"
#include "noeuds.h"
#include "objet.h"
#include "textes.h"
#include "voltau_form.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

static QString EchecEcritureReglages(const QString &raison)
{
    return (langue == en ? QStringLiteral("The settings file %1 could not be written: %2")
                         : QStringLiteral("Le fichier de réglages %1 n'a pas pu être écrit : %2"))
        .arg(FichierIni, raison);
}

static QString EchecLectureReglages()
{
    return (langue == en ? QStringLiteral("The settings file %1 could not be read; it is left as it is.")
                         : QStringLiteral("Le fichier de réglages %1 n'a pas pu être lu ; il reste tel quel."))
        .arg(FichierIni);
}

TvoltaMainForm::TvoltaMainForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("voltaMainForm"));
    CreeComposants();
    CreeMenus();
    // The inner size as designed; the menu bar comes on top of it here.
    resize(FormeVoltau::Largeur, FormeVoltau::Hauteur + menuBar()->sizeHint().height());
    move(FormeVoltau::Gauche, FormeVoltau::Haut);
    FormCreate();
}

TvoltaMainForm::~TvoltaMainForm() { FormDestroy(); }

void TvoltaMainForm::CreeComposants()
{
    setWindowTitle(FormeVoltau::Texte("voltaMainForm"));

    auto *centre = new QWidget(this);
    auto *pile = new QVBoxLayout(centre);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    // The four tool-bar rows, top to bottom; their buttons are laid out by position.
    const char *noms[] = {"DipoleToolBar", "LogicToolBar", "TripoleToolBar", "LienToolBar"};
    QWidget **barres[] = {&DipoleToolBar, &LogicToolBar, &TripoleToolBar, &LienToolBar};
    for (int i = 0; i < 4; ++i) {
        QWidget *b = new QWidget(centre);
        b->setObjectName(QString::fromLatin1(noms[i]));
        b->setFixedHeight(FormeVoltau::HauteurBarreOutils);
        pile->addWidget(b);
        *barres[i] = b;
    }
    PaintBox = new TPaintBox(this, centre);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    CreeCalques();
    pile->addWidget(PaintBox, 1);
    setCentralWidget(centre);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(FormeVoltau::HauteurBarreEtat);
    StatusBar->setSizeGripEnabled(false);
    AideLabel = new QLabel(StatusBar);
    AideLabel->setObjectName(QStringLiteral("AideLabel"));
    FixeTexte(AideLabel, FormeVoltau::Texte("AideLabel"));
    StatusBar->addWidget(AideLabel, 1);
    setStatusBar(StatusBar);
    CreeOutils();

    Lang = LangVoltau();
}

void TvoltaMainForm::FormCreate()
{
    MRUitem[0] = MRU0;
    MRUitem[1] = MRU1;
    MRUitem[2] = MRU2;
    MRUitem[3] = MRU3;
    fichierModifie = false;
    // The drawing area hands its canvas to the kernel at every paint, and only then.
    CanvasDessin = nullptr;
    FixeTexte(AideLabel, QString());
    lienCourant = nullptr;
    tensionCourante = nullptr;
    frameCourant = nullptr;
    BoutonCourant = ResistanceBtn;
    codeLangue = LangueSysteme();
    LitIni();
    Lang.Active(codeLangue);
    langue = codeLangue == QLatin1String("en") ? en : fr;
    TraduitMenus();
    OpenDialog.DossierInitial = RepDocuments;
    SaveDialog.DossierInitial = RepDocuments;
    LitExemples();
}

void TvoltaMainForm::LitIni()
{
    MruList.clear();
    if (!QFileInfo::exists(FichierIni)) {
        MajMRU();
        return;
    }
    TMemIniFile f(FichierIni);
    // Only the low byte counts; a value that names no dialect gives the default one.
    const int32_t m = f.ReadInteger(sectionFichier, QStringLiteral("Moteur"), mTikz) & 0xFF;
    moteur = m >= mPst && m <= mIEC ? static_cast<Tmoteur>(m) : mTikz;
    straight = f.ReadBool(sectionTension, QStringLiteral("Straight"), true);
    for (int i = 0; i <= 3; ++i) {
        try {
            const QString s = f.ReadString(sectionFichier, identMRU + QString::number(i), QString());
            if (!s.isEmpty())
                MruList.append(s);
        } catch (...) {
            // An entry that cannot be read is skipped.
        }
    }
    codeLangue = f.ReadString(sectionFichier, identLangue, codeLangue);
    MajMRU();
}

void TvoltaMainForm::FormCloseQuery(bool &CanClose)
{
    if (!fichierModifie) {
        CanClose = true;
        return;
    }
    switch (Plateforme.Question(this, Texte(SauverFichierStr))) {
    case TReponse::Annuler:
        CanClose = false;
        break;
    case TReponse::Oui:
        // Always through the save dialog. A cancelled or failed save keeps the window
        // open, so that the diagram is not lost.
        CanClose = SaveAsItemClick();
        break;
    default:
        CanClose = true;
        break;
    }
}

void TvoltaMainForm::FormClose()
{
    TMemIniFile f(FichierIni);
    if (!f.PeutEtreReecrit()) {
        // Writing now would drop every section that other writers keep there.
        Plateforme.Message(this, EchecLectureReglages());
        return;
    }
    f.WriteInteger(sectionFichier, QStringLiteral("Moteur"), static_cast<int32_t>(moteur));
    f.WriteBool(sectionTension, QStringLiteral("Straight"), straight);
    for (int i = 0; i < MruList.count(); ++i)
        f.WriteString(sectionFichier, identMRU + QString::number(i), MruList[i]);
    // Keys left from a longer list would come back at the next start.
    for (int i = static_cast<int>(MruList.count()); i <= 3; ++i)
        f.DeleteKey(sectionFichier, identMRU + QString::number(i));
    f.WriteString(sectionFichier, identLangue, codeLangue);
    QString raison;
    if (!f.UpdateFile(&raison))
        Plateforme.Message(this, EchecEcritureReglages(raison));
}

void TvoltaMainForm::LibereEnAttente()
{
    // An element made by a tool is the window's until it enters the diagram.
    auto libere = [](TObjet *&o) {
        if (o && ListeObjets && ListeObjets->IndexOf(o) < 0)
            delete o;
        o = nullptr;
    };
    if (etat == eAjoute) {
        libere(objetCourant);
    } else if (etat == eLienFin) {
        libere(lienCourant);
    } else if (etat == eTensionFin) {
        libere(tensionCourante);
    } else if (etat == eFrameFin) {
        libere(frameCourant);
    }
    objetCourant = nullptr;
    oldObjet = nullptr;
    lienCourant = nullptr;
    tensionCourante = nullptr;
    frameCourant = nullptr;
    delete ObjetCopie;
    ObjetCopie = nullptr;
    etat = eNone;
}

void TvoltaMainForm::FormDestroy()
{
    LibereEnAttente();
    MruList.clear();
    ExemplesList.clear();
}

void TvoltaMainForm::Quitter1Click() { close(); }

void TvoltaMainForm::closeEvent(QCloseEvent *e)
{
    // Kept open unless the query lets it go; a failure inside keeps it open too.
    e->ignore();
    Protege([&] {
        bool CanClose = true;
        FormCloseQuery(CanClose);
        if (!CanClose)
            return;
        FormClose();
        e->accept();
    });
}
