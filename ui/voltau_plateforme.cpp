// The platform behind the main window's hooks: message boxes, file choosers, prompt,
// printer, clipboard and screen, and the last guard for exceptions.
#include "voltau.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

TPlateforme Plateforme;

static QString TitreMessage() { return QStringLiteral("Voltadraw"); }

TPlateforme::TPlateforme()
{
    Message = [](QWidget *parent, const QString &texte) {
        QMessageBox::information(parent, TitreMessage(), texte, QMessageBox::Ok);
    };
    Question = [](QWidget *parent, const QString &texte) {
        // Qt's own buttons: their labels follow the interface language with Qt's texts.
        QMessageBox box(QMessageBox::Question, TitreMessage(), texte,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes: return TReponse::Oui;
        case QMessageBox::No: return TReponse::Non;
        default: return TReponse::Annuler;
        }
    };
    FichierAOuvrir = [](QWidget *parent, const TDialogueFichier &d) {
        return QFileDialog::getOpenFileName(parent, QString(), d.DossierInitial, d.Filtre);
    };
    FichierAEnregistrer = [](QWidget *parent, const TDialogueFichier &d) {
        QFileDialog dlg(parent, QString(), d.DossierInitial, d.Filtre);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix(d.ExtensionParDefaut);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return QString();
        return dlg.selectedFiles().first();
    };
    Saisie = [](QWidget *parent, const QString &titre, const QString &invite, QString &valeur) {
        bool ok = false;
        const QString v = QInputDialog::getText(parent, titre, invite, QLineEdit::Normal, valeur, &ok);
        if (ok)
            valeur = v;
        return ok;
    };
    Imprimante = []() -> std::unique_ptr<QPagedPaintDevice> { return std::make_unique<QPrinter>(); };
}

static bool rapportEnAttente = false;

// Where an error box belongs: over the dialog that is open, else over the main window,
// never alone in the middle of the screen.
static QWidget *ParentDesMessages()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("voltaMainForm") && w->isVisible())
            return w;
    return QApplication::activeWindow();
}

void SignaleErreur(const QString &texte)
{
    // A box already waiting or open is enough: a paint that fails every time would
    // otherwise open one box per repaint of the window behind it.
    if (rapportEnAttente)
        return;
    rapportEnAttente = true;
    QTimer::singleShot(0, [texte] {
        try {
            Plateforme.Message(ParentDesMessages(), texte);
        } catch (...) {
        }
        rapportEnAttente = false;
    });
}

bool TApplicationVolta::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        SignaleErreur(QString::fromUtf8(e.what()));
    } catch (...) {
        SignaleErreur(langue == en ? QStringLiteral("Unknown error") : QStringLiteral("Erreur inconnue"));
    }
    return false;
}

void LiePlateformeNoyau()
{
    CopiePressePapiers = [](const QString &texte) { QGuiApplication::clipboard()->setText(texte); };
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        LargeurEcran = static_cast<float>(ecran->size().width());
}

bool ChargeTraductionsQt(const QString &code)
{
    static QPointer<QTranslator> traducteur;
    static QString charge;
    // Read into memory rather than mapped: the translator keeps pointing into it.
    static QByteArray contenu;
    if (traducteur && charge == code)
        return true;
    charge = code;
    if (traducteur) {
        QCoreApplication::removeTranslator(traducteur);
        delete traducteur;
    }
    contenu.clear();
    // Qt's texts are English to begin with.
    if (code == QLatin1String("en") || !QCoreApplication::instance())
        return true;
    QFile f(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + code +
            QStringLiteral(".qm"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    contenu = f.readAll();
    traducteur = new QTranslator(QCoreApplication::instance());
    if (!traducteur->load(reinterpret_cast<const uchar *>(contenu.constData()), static_cast<int>(contenu.size()))) {
        delete traducteur;
        contenu.clear();
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}

QString LangueSysteme()
{
    // The default locale: tests change it with QLocale::setDefault.
    const QString code = QLocale::languageToCode(QLocale().language());
    return code == QLatin1String("fr") ? QStringLiteral("fr") : QStringLiteral("en");
}
