// Diagram files: New, Open, Close, Save, Save as, the recent files and the examples.
#include "voltau.h"

#include "objet.h"
#include "messages.h"
#include "voltau_form.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <memory>

namespace {

// Shown when TDocument::Lit reports Illisible; the global langue is read at call time, so the text
// follows the last language command.
QString EchecLecture(const QString &chemin)
{
    return (langue == en ? QStringLiteral("The file %1 could not be read; the diagram is left as it is.")
                         : QStringLiteral("Le fichier %1 n'a pas pu être lu ; le schéma reste tel quel."))
        .arg(chemin);
}

// The first ten "section/key" of a list.
QString ListeCles(const QStringList &cles)
{
    // At most ten keys are kept, and the ellipsis is added only when some were cut: 12 keys give
    // ten keys then "…", exactly 10 give no ellipsis, and an empty list gives an empty string.
    QStringList liste = cles.mid(0, 10);
    if (cles.size() > liste.size())
        liste << QStringLiteral("…");
    return liste.join(QStringLiteral(", "));
}

// %2 is the length limit TDocument::LongueurMaxValeur; used for the keys that the read reports in
// Coupees.
QString ValeursCoupees(const QString &chemin, const QStringList &cles)
{
    return (langue == en ? QStringLiteral("In %1, these values were longer than %2 characters and have been cut: %3")
                         : QStringLiteral("Dans %1, ces valeurs dépassaient %2 caractères et ont été coupées : %3"))
        .arg(chemin, QString::number(TDocument::LongueurMaxValeur), ListeCles(cles));
}

// Used for the keys that Charge reports in Illisibles after an otherwise successful load.
QString ValeursIllisibles(const QString &chemin, const QStringList &cles)
{
    return (langue == en ? QStringLiteral("In %1, these values could not be read; the default values were taken: %2")
                         : QStringLiteral("Dans %1, ces valeurs n'ont pas pu être lues ; les valeurs par défaut ont "
                                          "été prises : %2"))
        .arg(chemin, ListeCles(cles));
}

QString PasUnSchema(const QString &chemin)
{
    return (langue == en ? QStringLiteral("%1 is not a Voltadraw diagram")
                         : QStringLiteral("%1 n'est pas un schéma Voltadraw"))
        .arg(chemin);
}

// The reason is the text that Document.Ecrit fills in when it fails.
QString EchecEcriture(const QString &chemin, const QString &raison)
{
    return (langue == en ? QStringLiteral("The file %1 could not be written: %2")
                         : QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2"))
        .arg(chemin, raison);
}

// Asked only when the ".pst" rule produced a different path that already exists.
QString RemplacerFichier(const QString &chemin)
{
    return (langue == en ? QStringLiteral("The file %1 already exists. Replace it?")
                         : QStringLiteral("Le fichier %1 existe déjà. Le remplacer ?"))
        .arg(chemin);
}

// lastIndexOf gives -1 when there is no '/', so +1 keeps the whole string; "a/b/c.pst" gives
// "c.pst". Only '/' is treated as a separator.
QString SansDossier(const QString &chemin) { return chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1); }

} // namespace

// Connects each file command so that it runs inside Protege. The recent-file and example items
// carry their index in data(), set by CreeMenus, and that index is read each time the item fires.
void TvoltaMainForm::BrancheFichiers()
{
    const auto lie = [this](QAction *a, void (TvoltaMainForm::*gestionnaire)()) {
        // The member-function pointer is captured by value, so each connection calls its own
        // handler.
        connect(a, &QAction::triggered, this, [this, gestionnaire] { Protege([&] { (this->*gestionnaire)(); }); });
    };
    lie(NewMenu, &TvoltaMainForm::NewClick);
    lie(OpenMenu, &TvoltaMainForm::OpenClick);
    lie(CloseMenu, &TvoltaMainForm::CloseMenuClick);
    lie(SaveMenu, &TvoltaMainForm::SaveItemClick);
    // Connected on its own because SaveAsItemClick returns bool and does not fit the void()
    // pointer type that lie takes.
    connect(SaveAsMenu, &QAction::triggered, this, [this] { Protege([this] { SaveAsItemClick(); }); });
    for (QAction *a : {MRU0, MRU1, MRU2, MRU3})
        connect(a, &QAction::triggered, this, [this, a] { Protege([&] { N2Click(a->data().toInt()); }); });
    for (QAction *a : ItemsExemples)
        connect(a, &QAction::triggered, this, [this, a] { Protege([&] { MenuItem14Click(a->data().toInt()); }); });
}

// An empty name gives the bare caption; "/home/x/a.pst" gives the caption followed by " [a.pst]".
void TvoltaMainForm::FixeTitre(const QString &nomFichier)
{
    const QString base = FormeVoltau::Texte("voltaMainForm");
    setWindowTitle(nomFichier.isEmpty() ? base : base + QStringLiteral(" [") + SansDossier(nomFichier) + QLatin1Char(']'));
}

// Returns true when the command may go on. An unmodified diagram passes without a question, Cancel
// stops the command, Yes saves, and any other answer goes on and discards the changes. When
// toujoursDialogue is true, the save dialog is shown even if the diagram already has a name.
bool TvoltaMainForm::DemandeSauvegarde(bool toujoursDialogue)
{
    if (!fichierModifie)
        return true;
    switch (Plateforme.Question(this, Texte(SauverFichierStr))) {
    case TReponse::Annuler:
        return false;
    case TReponse::Oui: {
        const QString chemin = !toujoursDialogue && !NomFichier.isEmpty()
                                   ? NomFichier
                                   : Plateforme.FichierAEnregistrer(this, SaveDialog);
        // A cancelled save dialog lets the command go on; a write that failed stops it,
        // so that the diagram the user wanted to keep is still there.
        return chemin.isEmpty() || EnregistreFichier(chemin);
    }
    default:
        return true;
    }
}

void TvoltaMainForm::EffaceSchema()
{
    // Whatever refers to the elements goes before they are freed: a gesture under way,
    // its pending element, the selection and the copy buffer.
    LibereEnAttente();
    EffaceObjets();
    FixeTitre(QString());
    Document.Vide();
    // The Edition menu is turned off along with the diagram.
    EditionItem->menuAction()->setEnabled(false);
    PaintBox->update();
}

void TvoltaMainForm::NewClick()
{
    if (!DemandeSauvegarde(false))
        return;
    EffaceSchema();
}

void TvoltaMainForm::OpenClick()
{
    // The save dialog is always shown here, even for a diagram that already has a name.
    if (!DemandeSauvegarde(true))
        return;
    const QString chemin = Plateforme.FichierAOuvrir(this, OpenDialog);
    if (!chemin.isEmpty())
        OuvreFichier(chemin);
}

void TvoltaMainForm::CloseMenuClick()
{
    // Closing, like New and Open, must not throw away unsaved work without asking.
    if (!DemandeSauvegarde(false))
        return;
    EffaceSchema();
    // Close clears the diagram and minimises the window; the window itself stays open.
    setWindowState(windowState() | Qt::WindowMinimized);
}

void TvoltaMainForm::SaveItemClick()
{
    // A diagram that has never been named goes through Save as.
    if (!NomFichier.isEmpty())
        EnregistreFichier(NomFichier);
    else
        SaveAsItemClick();
}

// Returns false when the dialog is cancelled or the write fails.
bool TvoltaMainForm::SaveAsItemClick()
{
    const QString nom = Plateforme.FichierAEnregistrer(this, SaveDialog);
    if (nom.isEmpty())
        return false;
    return EnregistreFichier(nom);
}

bool TvoltaMainForm::EnregistreFichier(const QString &nom)
{
    // The path actually written may differ from the chosen name because of the ".pst" rule.
    const QString chemin = TDocument::AvecExtensionPst(nom);
    // The file dialog only checked the name the user typed or opened: another file that
    // the ".pst" rule lands on is replaced only when the user says so.
    if (chemin != nom && QFileInfo::exists(chemin) &&
        Plateforme.Question(this, RemplacerFichier(chemin)) != TReponse::Oui)
        return false;
    QString raison;
    if (!Document.Ecrit(chemin, raison)) {
        // Nothing changes as if it had been saved: name, title, flag and recent files stay.
        Plateforme.Message(this, EchecEcriture(chemin, raison));
        return false;
    }
    FixeTitre(NomFichier);
    MajMRU();
    return true;
}

bool TvoltaMainForm::OuvreFichier(const QString &nom)
{
    // Read first: a file that cannot be read leaves the diagram as it was.
    const TDocument::TLecture lu = TDocument::Lit(nom);
    switch (lu.Etat) {
    case TDocument::TEtatLecture::Illisible:
        Plateforme.Message(this, EchecLecture(nom));
        return false;
    case TDocument::TEtatLecture::PasUnSchema:
        Plateforme.Message(this, PasUnSchema(nom));
        return false;
    case TDocument::TEtatLecture::Lu:
        break;
    }
    // The old elements are freed only after the new file has been read successfully.
    EffaceSchema();
    const TDocument::TChargement charge = Document.Charge(lu);
    FixeTitre(nom);
    MajMRU();
    PaintBox->update();
    // Up to three messages may follow the display: elements left out, values cut, and unreadable
    // values. Each one appears only when its list is not empty.
    if (!charge.RienLaisse())
        Plateforme.Message(this, ElementsLaisses(nom, charge.Laisses, charge.Coupe));
    if (!lu.Coupees.isEmpty())
        Plateforme.Message(this, ValeursCoupees(nom, lu.Coupees));
    if (!charge.Illisibles.isEmpty())
        Plateforme.Message(this, ValeursIllisibles(nom, charge.Illisibles));
    return true;
}

void TvoltaMainForm::AjouteMRU(const QString &nom)
{
    Document.AjouteMRU(nom);
    MajMRU();
}

// The recent-file menu is not refreshed here; N2Click calls MajMRU itself.
void TvoltaMainForm::SupprimeMRU(const QString &nom) { Document.SupprimeMRU(nom); }

// Tag is the item's data, from 0 to 3, and an out-of-range value is ignored. An existing file is
// opened after the save question. A missing file is dropped from the list and reported, with no
// save question, because the diagram is left untouched.
void TvoltaMainForm::N2Click(int Tag)
{
    if (Tag < 0 || Tag >= MruList.count())
        return;
    const QString chemin = MruList[Tag];
    if (QFileInfo::exists(chemin)) {
        if (DemandeSauvegarde(false))
            OuvreFichier(chemin);
        return;
    }
    SupprimeMRU(chemin);
    Plateforme.Message(this, SansDossier(chemin) + Texte(NonTrouveStr));
    MajMRU();
}

void TvoltaMainForm::MenuItem14Click(int Tag)
{
    // Tag indexes the 11 entries filled by LitExemples; an empty entry means that section holds no
    // example. The path opened is RepExemples followed by the name.
    if (Tag < 0 || Tag >= ExemplesList.count() || ExemplesList[Tag].isEmpty())
        return;
    if (DemandeSauvegarde(false))
        OuvreFichier(RepExemples + ExemplesList[Tag]);
}
