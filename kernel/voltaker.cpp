/*
 * Holds the kernel's program-wide state and sets it up and tears it down. InitialiseNoyau derives
 * every path from the home folder, the Documents folder and the executable, then creates the
 * element list, the node list and the undo stack. InitNoeuds resets node numbering and the
 * dialect's sizes before a node search, and EffaceObjets empties the diagram with its undo
 * history. FinaliseNoyau frees all of it, and OuvreDocument hands a file to the desktop opener
 * without waiting.
 */
#include "voltaker.h"

#include "noeuds.h"
#include "objet.h"
#include "undo.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

// One letter per TgenreObjet, in enum order; the extra byte holds the terminating null.
const char LettreGenre[NbGenres + 1] = "MDTQLNVAF";

TListObjet *ListeObjets = nullptr;
TListNoeud *ListeNoeuds = nullptr;
TpileSauvegarde *PileUndo = nullptr;
QStringList LignesLatex;
QString LigneSupplementaire;
int32_t Compteurs[NbGenres] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
TPointF OrigineLatex;
TPointF PointNul;
TCanvas *CanvasDessin = nullptr;
TLanguageVolta langue = fr;
QString codeLangue;
Tmoteur moteur = mTikz;
bool straight = true;
float LargeurPorte = 80;
float HauteurPorte = 40;
float DemiHauteurQuadripole = 60;
float DemiLargeurQuadripole = 60;
QString RepMaison;
QString RepDocuments;
QString RepExe;
QString RepRessources;
QString RepExemples;
QString FichierIni;
QString FichierAidePdf;

float LargeurEcran = 1920;
std::function<void(const QString &)> CopiePressePapiers;
QString OuvreurDocuments = QStringLiteral("xdg-open");

static QString AvecSlash(QString s)
{
    if (!s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

QString JoinChemin(const QString &premier, const QString &second)
{
    if (second.isEmpty())
        return premier;
    if (premier.isEmpty())
        return second;
    // An absolute second part replaces the first: "/a" with "/usr/b" gives "/usr/b".
    if (second.startsWith(QLatin1Char('/')))
        return second;
    return AvecSlash(premier) + second;
}

TChemins CalculeChemins(const QString &maison, const QString &documents, const QString &cheminExecutable)
{
    TChemins c;
    c.RepMaison = AvecSlash(maison);
    c.RepDocuments = AvecSlash(documents);
    const int slash = cheminExecutable.lastIndexOf(QLatin1Char('/'));
    // "/opt/v/voltadraw" gives "/opt/v", a program at the root gives "/", and a bare name gives an
    // empty string.
    c.RepExe = slash > 0 ? cheminExecutable.left(slash) : (slash == 0 ? QStringLiteral("/") : QString());
    QString base = c.RepExe;
    // Inside a bundle, ".../Contents/MacOS" loses its six characters "/MacOS" and becomes
    // ".../Contents", so the resources are found in ".../Contents/Resources/".
    const int macos = base.indexOf(QLatin1String("/MacOS"));
    if (macos >= 0)
        base.remove(macos, 6);
    c.RepRessources = JoinChemin(base, QStringLiteral("Resources/"));
    c.RepExemples = JoinChemin(c.RepRessources, QStringLiteral("Exemples")) + QLatin1Char('/');
    c.FichierAidePdf = c.RepRessources + QStringLiteral("voltadraw.pdf");
    c.FichierIni = c.RepMaison + QStringLiteral("voltadraw.ini");
    return c;
}

static QString DossierMaison()
{
    QString home = qEnvironmentVariable("HOME");
    // When HOME is unset or empty, the user's entry in the password database is used.
    if (home.isEmpty()) {
        if (const passwd *pw = getpwuid(getuid()))
            home = QString::fromLocal8Bit(pw->pw_dir);
    }
    return home;
}

void InitialiseNoyau()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = DossierMaison();
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const TChemins c = CalculeChemins(DossierMaison(), documents, exe);
    RepMaison = c.RepMaison;
    RepDocuments = c.RepDocuments;
    RepExe = c.RepExe;
    RepRessources = c.RepRessources;
    RepExemples = c.RepExemples;
    FichierAidePdf = c.FichierAidePdf;
    FichierIni = c.FichierIni;
    PointNul = TPointF(0, 0);
    ListeObjets = new TListObjet;
    ListeNoeuds = new TListNoeud;
    PileUndo = new TpileSauvegarde;
}

void InitNoeuds()
{
    // Every terminal goes back to index 0, the value of a terminal without a node, so the next
    // search assigns them all afresh.
    for (TObjet *o : *ListeObjets)
        for (int i = 1; i <= 4; ++i)
            o->FIndexNoeud[i] = 0;
    for (int32_t &c : Compteurs)
        c = 0;
    ListeNoeuds->Clear();
    // The origin "O" always takes index 0 of the node list.
    ListeNoeuds->Add(new TNoeud(PointNul, QStringLiteral("O")));
    // CircuiTikZ uses doors of 80 × 40 and quadripole half-sizes of 40; the other dialects use 60
    // × 80 and 60.
    if (moteur == mTikz) {
        LargeurPorte = 80;
        HauteurPorte = 40;
        DemiHauteurQuadripole = 40;
        DemiLargeurQuadripole = 40;
    } else {
        LargeurPorte = 60;
        HauteurPorte = 80;
        DemiHauteurQuadripole = 60;
        DemiLargeurQuadripole = 60;
    }
}

void EffaceObjets()
{
    // The records go first, so that no record is left pointing at a freed element.
    PileUndo->Reset();
    for (TObjet *o : *ListeObjets)
        delete o;
    ListeObjets->Clear();
}

void OuvreDocument(const QString &chemin, QObject *contexte, std::function<void(bool)> fin)
{
    // The path goes to the opener as one argument: no shell ever reads it.
    auto *p = new QProcess;
    // The process outlives whoever asked: it goes when the opener ends.
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    // This connection dies with contexte, so an opener ending after contexte is gone calls
    // nothing.
    QObject::connect(p, &QProcess::finished, contexte, [fin](int statut, QProcess::ExitStatus sortie) {
        fin(sortie == QProcess::NormalExit && statut == 0);
    });
    // A program that cannot start never finishes.
    QObject::connect(p, &QProcess::errorOccurred, p, [p](QProcess::ProcessError e) {
        // A failed start is never followed by finished, so the process is freed here instead.
        if (e == QProcess::FailedToStart)
            p->deleteLater();
    });
    QObject::connect(p, &QProcess::errorOccurred, contexte, [fin](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            fin(false);
    });
    // Whatever the opener or a viewer it runs prints goes where the editor's own output goes,
    // rather than pile up here while the viewer is open.
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(OuvreurDocuments, {chemin});
}

void FinaliseNoyau()
{
    if (!ListeObjets)
        return;
    // InitNoeuds walks ListeObjets, so it must run before the list is freed.
    InitNoeuds();
    delete ListeNoeuds;
    ListeNoeuds = nullptr;
    EffaceObjets();
    delete ListeObjets;
    ListeObjets = nullptr;
    delete PileUndo;
    PileUndo = nullptr;
    for (QString *s : {&FichierIni, &codeLangue, &RepDocuments, &RepExemples, &FichierAidePdf,
                       &LigneSupplementaire, &RepMaison, &RepRessources, &RepExe})
        s->clear();
    LignesLatex.clear();
    CanvasDessin = nullptr;
}
