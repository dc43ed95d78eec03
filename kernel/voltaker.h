#pragma once
// Program-wide kernel state: enumerations, lists, dialect, language and paths.
#include "types.h"

#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class TListObjet;
class TListNoeud;
class TpileSauvegarde;
class TCanvas;

enum TgenreObjet {
    Un_monopole,
    Un_dipole,
    Un_tripole,
    Un_quadripole,
    Un_lien,
    Un_Carrefour,
    Une_tension,
    Un_texte,
    Un_frame
};
constexpr int NbGenres = 9;
extern const char LettreGenre[NbGenres + 1]; // "MDTQLNVAF"

enum Tmoteur { mPst, mTikz, mIEC };
enum TLanguageVolta { fr, en };
enum Tetat {
    eNone,
    eDeplace,
    eLienDebut,
    eLienFin,
    eAjoute,
    eDecale,
    eTensionDebut,
    eTensionFin,
    eFrameDebut,
    eFrameFin,
    eConfiguration
};

extern TListObjet *ListeObjets;
extern TListNoeud *ListeNoeuds;
extern TpileSauvegarde *PileUndo;
extern QStringList LignesLatex;
extern QString LigneSupplementaire;
extern int32_t Compteurs[NbGenres];
extern TPointF OrigineLatex;
extern TPointF PointNul;
extern TCanvas *CanvasDessin;
extern TLanguageVolta langue;
extern QString codeLangue;
extern Tmoteur moteur;
extern bool straight;
extern float LargeurPorte;
extern float HauteurPorte;
extern float DemiHauteurQuadripole;
extern float DemiLargeurQuadripole;
extern QString RepMaison;
extern QString RepDocuments;
extern QString RepExe;
extern QString RepRessources;
extern QString RepExemples;
extern QString FichierIni;
extern QString FichierAidePdf;

// Platform seams, bound by the user interface (tests set them directly).
// The screen width starts the LaTeX origin search.
extern float LargeurEcran;
// Receives the whole LaTeX text meant for the clipboard.
extern std::function<void(const QString &)> CopiePressePapiers;
// The desktop document opener; started with the path as its only argument.
extern QString OuvreurDocuments;

struct TChemins {
    QString RepMaison;
    QString RepDocuments;
    QString RepExe;
    QString RepRessources;
    QString RepExemples;
    QString FichierIni;
    QString FichierAidePdf;
};

// Joins two path parts: an empty part gives the other, an absolute second part wins.
QString JoinChemin(const QString &premier, const QString &second);
// Derives every kernel path from the home and Documents folders and the executable's path.
TChemins CalculeChemins(const QString &maison, const QString &documents, const QString &cheminExecutable);

void InitialiseNoyau();
void FinaliseNoyau();
void InitNoeuds();
void EffaceObjets();
// Starts the desktop opener on `chemin` and returns at once, without waiting for it: some
// openers end only when the viewer closes, others fail seconds later. `fin` learns, when
// the opener ends however late, whether it succeeded (exit status 0; false when it could
// not start); never once `contexte` is gone. Needs a running event loop.
void OuvreDocument(const QString &chemin, QObject *contexte, std::function<void(bool)> fin);
