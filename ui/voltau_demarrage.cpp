// The main window's life cycle: its parts, start-up, the settings file and closing.
#include "voltau.h"

#include "cles.h"
#include "inifile.h"
#include "noeuds.h"
#include "objet.h"
#include "messages.h"
#include "voltau_form.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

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

QString TEtiquetteEtat::TexteAffiche() const
{
    const QFontMetrics fm = fontMetrics();
    const int largeur = contentsRect().width();
    const QString t = text();
    if (fm.horizontalAdvance(t) <= largeur)
        return t;
    const QString points = QStringLiteral("…");
    QString debut;
    for (qsizetype i = t.indexOf(QLatin1Char(' ')); i > 0; i = t.indexOf(QLatin1Char(' '), i + 1)) {
        const QString mots = t.left(i).trimmed();
        if (fm.horizontalAdvance(mots + points) > largeur)
            break;
        debut = mots;
    }
    // A first word too long for the bar is cut where it must be.
    return debut.isEmpty() ? fm.elidedText(t, Qt::ElideRight, largeur) : debut + points;
}

QSize TEtiquetteEtat::minimumSizeHint() const { return QSize(0, QLabel::minimumSizeHint().height()); }

void TEtiquetteEtat::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), TexteAffiche(),
                          foregroundRole());
}

TvoltaMainForm::TvoltaMainForm(QWidget *parent) : QMainWindow(parent)
{
    // The tool icons are drawn from elements made with their defaults: one reading for all.
    const TReglagesPartages reglages;
    setObjectName(QStringLiteral("voltaMainForm"));
    CreeComposants();
    CreeMenus();
    // The inner size as designed; the menu bar comes on top of it here.
    resize(FormeVoltau::Largeur, FormeVoltau::Hauteur + menuBar()->sizeHint().height());
    move(FormeVoltau::Gauche, FormeVoltau::Haut);
    FormCreate();
}

TvoltaMainForm::~TvoltaMainForm() { FormDestroy(); }

QRect TvoltaMainForm::PlaceDansEcran(const QRect &cadre, const QRect &disponible)
{
    if (disponible.isEmpty())
        return cadre;
    QRect r(cadre.topLeft(), cadre.size().boundedTo(disponible.size()));
    // Moved in by as little as needs be: the title bar and the bottom stay reachable.
    r.moveLeft(std::clamp(r.left(), disponible.left(), disponible.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), disponible.top(), disponible.bottom() + 1 - r.height()));
    return r;
}

void TvoltaMainForm::AjusteAEcran(const QRect &disponible)
{
    // The frame around the inner area: known once shown, guessed before.
    QMargins bord(frameGeometry().left() - geometry().left(), frameGeometry().top() - geometry().top(),
                  frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    if (bord.isNull())
        bord = QMargins(4, 30, 4, 4);
    const QRect cadre(pos(), size().grownBy(bord));
    const QRect place = PlaceDansEcran(cadre, disponible);
    if (place == cadre)
        return;
    resize(place.size().shrunkBy(bord));
    move(place.topLeft());
}

void TvoltaMainForm::CreeComposants()
{
    setWindowTitle(FormeVoltau::Texte("voltaMainForm"));

    auto *centre = new QWidget(this);
    auto *pile = new QVBoxLayout(centre);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    // The four tool-bar rows, top to bottom; their buttons are laid out by position.
    Outils.CreeBarres(centre, pile);
    PaintBox = new TPaintBox(this, centre);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    CreeCalques();
    pile->addWidget(PaintBox, 1);
    setCentralWidget(centre);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(FormeVoltau::HauteurBarreEtat);
    StatusBar->setSizeGripEnabled(false);
    AideLabel = new TEtiquetteEtat(StatusBar);
    AideLabel->setObjectName(QStringLiteral("AideLabel"));
    FixeTexte(AideLabel, FormeVoltau::Texte("AideLabel"));
    StatusBar->addWidget(AideLabel, 1);
    setStatusBar(StatusBar);
    Outils.CreeBoutons(*this);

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
    Outils.BoutonCourant = Outils.ResistanceBtn;
    codeLangue = LangueSysteme();
    LitIni();
    Lang.Active(codeLangue);
    langue = codeLangue == QLatin1String("en") ? en : fr;
    ChargeTraductionsQt(langue == en ? QStringLiteral("en") : QStringLiteral("fr"));
    TraduitMenus();
    // Without a Documents folder, the home folder, not wherever the program was started.
    const QString dossier = QFileInfo(RepDocuments).isDir() ? RepDocuments : QDir::homePath();
    OpenDialog.DossierInitial = dossier;
    SaveDialog.DossierInitial = dossier;
    LitExemples();
}

void TvoltaMainForm::LitIni()
{
    MruList.clear();
    const auto reglages = LitReglages();
    if (!reglages) {
        MajMRU();
        return;
    }
    const TMemIniFile &f = *reglages;
    // Only the low byte counts; a value that names no dialect gives the default one.
    const int32_t m = f.ReadInteger(sectionFichier, stMoteur, mTikz) & 0xFF;
    moteur = m >= mPst && m <= mIEC ? static_cast<Tmoteur>(m) : mTikz;
    straight = f.ReadBool(sectionTension, stStraight, true);
    Document.LitMRU(f);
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
    f.WriteInteger(sectionFichier, stMoteur, static_cast<int32_t>(moteur));
    f.WriteBool(sectionTension, stStraight, straight);
    Document.EcritMRU(f);
    f.WriteString(sectionFichier, identLangue, codeLangue);
    QString raison;
    if (!f.UpdateFile(&raison))
        Plateforme.Message(this, EchecEcritureReglages(raison));
}

void TvoltaMainForm::LibereEnAttente()
{
    Geste.OublieSelection();
    Geste.Repos();
    ObjetCopie.reset();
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
