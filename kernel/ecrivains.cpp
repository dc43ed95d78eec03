#include "ecrivains.h"

#include "cadrepst.h"

#include "carrefour.h"
#include "dipole.h"
#include "formatlatex.h"
#include "frame.h"
#include "noeuds.h"
#include "objet.h"
#include "tension.h"
#include "voltaker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// LignesLatex lives only while one operation runs, whatever way it ends.
struct PorteeLignes {
    PorteeLignes()
    {
        LignesLatex.clear();
        LigneSupplementaire.clear();
    }
    ~PorteeLignes()
    {
        LignesLatex.clear();
        LigneSupplementaire.clear();
    }
    PorteeLignes(const PorteeLignes &) = delete;
    PorteeLignes &operator=(const PorteeLignes &) = delete;
};

void Ajoute(const char *ligne) { LignesLatex.append(QString::fromUtf8(ligne)); }

// The last step of every menu operation.
void CopieLignes(const QStringList &lignes)
{
    if (CopiePressePapiers)
        CopiePressePapiers(TextePressePapiers(lignes));
}

void EffaceDeclarations()
{
    for (TNoeud *n : *ListeNoeuds)
        n->declare = false;
}

} // namespace

// The two orders of the node search. The writers search in one pass in list order, so
// nodes are made, hence named and given their "\pnode" lines, in list order: another
// order would rename the nodes of the pictures. A voltage arrow searched before the wire
// at its end finds no node there yet and takes one by position when it writes
// (TTension::NoeudsBouts). Painting writes no names, so it searches in the order each
// kind needs (CalculeNoeudsDessin, below).
void ChercheTousNoeuds()
{
    for (TObjet *o : *ListeObjets)
        o->ChercheNoeuds();
}

void CalculeNoeudsDessin()
{
    // Wires and voltage arrows take their nodes from the elements they join, so those
    // come first; arrows only copy what their ends hold, so they come before the wires.
    InitNoeuds();
    for (TObjet *o : *ListeObjets)
        if (o->genreObjet() != Un_lien && o->genreObjet() != Une_tension)
            o->ChercheNoeuds();
    for (TObjet *o : *ListeObjets)
        if (o->genreObjet() == Une_tension)
            o->ChercheNoeuds();
    for (TObjet *o : *ListeObjets)
        if (o->genreObjet() == Un_lien)
            o->ChercheNoeuds();
}

namespace {

bool ContientPorteLogique()
{
    for (const TObjet *o : *ListeObjets)
        if (o->EstPorteLogique())
            return true;
    return false;
}

// The stand-alone lines of every element, then its path pieces for as long as it
// asks to be drawn, appended to LignesLatex. Every stand-alone line comes before the
// first piece.
template <class LigneSeule, class Piece>
void EcritChemins(LigneSeule ligneSeule, Piece piece)
{
    const TPorteeParNoeud parNoeud;
    for (TObjet *o : *ListeObjets) {
        const QString s = ligneSeule(o);
        if (!s.isEmpty())
            LignesLatex.append(s);
    }
    for (int k = 0; k < ListeObjets->count(); ++k) {
        TObjet *o = (*ListeObjets)[k];
        for (int j = 1; o->Atracer(); ++j) {
            if (j > MaxPiecesElement)
                throw std::runtime_error("LaTeX picture abandoned: element " + std::to_string(k) + " (" +
                                         o->NomClasse().toStdString() + ") still has path pieces after " +
                                         std::to_string(MaxPiecesElement) + " requests");
            LigneSupplementaire.clear();
            const QString s = piece(o, j);
            if (!s.isEmpty())
                LignesLatex.append(QStringLiteral("\\draw ") + s + QStringLiteral(" ;"));
            if (!LigneSupplementaire.isEmpty())
                LignesLatex.append(LigneSupplementaire);
        }
    }
    LigneSupplementaire.clear();
    LignesLatex << MarquesJonctions();
}

void EcritCheminsCircuitikz()
{
    EcritChemins([](TObjet *o) { return o->DessineCircuitikz(); },
                 [](TObjet *o, int j) { return o->TexteCircuitikz(j); });
}

void EcritCheminsIEC()
{
    EcritChemins([](TObjet *o) { return o->DessineIEC(); }, [](TObjet *o, int j) { return o->TexteIEC(j); });
}

void Compte(const TPointF &p, float &xmin, float &ymax)
{
    if (p.x < xmin)
        xmin = p.x;
    if (p.y > ymax)
        ymax = p.y;
}

} // namespace

QString TextePressePapiers(const QStringList &lignes) { return lignes.join(QLatin1Char('\n')); }

QStringList CheminsCircuitikz()
{
    PorteeLignes portee;
    EcritCheminsCircuitikz();
    return LignesLatex;
}

QStringList CheminsIEC()
{
    PorteeLignes portee;
    EcritCheminsIEC();
    return LignesLatex;
}

QStringList PreambulePst()
{
    return {
        QStringLiteral("\\usepackage{siunitx}"),
        QStringLiteral("\\usepackage{pstricks,pst-circ}"),
        QStringLiteral("\\usepackage{auto-pst-pdf}"),
        QString::fromUtf8("% Définition interrupteur commandé"),
        QStringLiteral("\\makeatletter % Need for anything that contains an @ command"),
        QStringLiteral("\\newCircDipole{interC}%"),
        QStringLiteral("\\def\\pst@draw@interC{%"),
        QStringLiteral("\\pspolygon[arrows=-,linewidth=1.5\\pslinewidth](-0.25,-0.3)(-0.25,0.3)(0.25,0)"),
        QStringLiteral("\\psline[arrows=-,linewidth=1.5\\pslinewidth](0.3,0.3)(0.3,-0.3)"),
        QStringLiteral("\\psline[arrows=-](0.3,0.1)(0.6,0.2)"),
        QStringLiteral("\\psline[arrows=-](0.3,0.2)(0.6,0.3)"),
        QStringLiteral("\\pnode(-0.3,0){dipole@1}"),
        QStringLiteral("\\pnode(+0.3,0){dipole@2}}"),
        QStringLiteral("\\makeatother % End of region containing @ commands"),
        QStringLiteral("% fin interrupteur"),
        QStringLiteral("% Options possibles"),
        QStringLiteral("%\\psset{intensitywidth=3\\pslinewidth}"),
        QString::fromUtf8("%\\psset[arrowlength=1.4] par défaut"),
        QString::fromUtf8("%\\psset[arrowinset=0.4] par défaut"),
        QStringLiteral("%\\psset{arrowsize=0.15cm 2}"),
    };
}

QStringList PreambuleCircuitikz()
{
    QString options = QStringLiteral("\\usepackage[european,");
    if (straight)
        options += QStringLiteral("straightvoltages,");
    options += QStringLiteral("RPvoltages,cuteinductors,siunitx]{circuitikz}");
    return {
        QStringLiteral("\\usepackage{tikz}"),
        options,
        QString::fromUtf8("%Remplacer l= par l_= pour changer la position des étiquettes"),
        QString::fromUtf8("%Corriger, si nécessaire, le sens des tensions et courants en remplaçant \"v=\" "
                          "(resp. i) par \"v<=\" (resp.\"v>=\")"),
        QStringLiteral("\\usetikzlibrary{babel}"),
        QString::fromUtf8("%Sinon problème avec babel. On peut aussi essayer \\shorthandoff{;?!:} puis "
                          "\\shorthandon{;?!:}"),
    };
}

QStringList PreambuleIEC()
{
    return {QStringLiteral("\\usepackage{tikz}"), QStringLiteral("\\usetikzlibrary{circuits.ee.IEC}")};
}

void CopiePreambulePst() { CopieLignes(PreambulePst()); }

void CopiePreambuleCircuitikz() { CopieLignes(PreambuleCircuitikz()); }

void CopiePreambuleIEC()
{
    moteur = mIEC;
    CopieLignes(PreambuleIEC());
}

void CalculeOrigine()
{
    float xmin = LargeurEcran;
    float ymax = 0;
    for (const TObjet *o : *ListeObjets) {
        // A wire's own position means nothing; its ends count through its terminals.
        if (o->genreObjet() != Un_lien)
            Compte(o->FPointF, xmin, ymax);
        for (int j = 1; j <= o->Nbornes && j <= 4; ++j)
            Compte(o->FIndexNoeud[j] != 0 ? o->getNoeud(j)->FPointF : o->getBorne(j), xmin, ymax);
    }
    // + 0.0 turns a negative zero into zero.
    OrigineLatex.x = static_cast<float>(std::floor(static_cast<double>(xmin) / 40) * 40 + 0.0);
    OrigineLatex.y = static_cast<float>(std::ceil(static_cast<double>(ymax) / 40) * 40 + 0.0);
}

void OuvrePst()
{
    CalculeOrigine();
    const bool porteLogique = ContientPorteLogique();
    LignesLatex.clear();
    Ajoute("%\\scriptsize");
    Ajoute("% tiny, scriptsize, footnotesize, small, normalsize, large, Large, huge, Huge");
    Ajoute("%\\psset{unit=5mm}");
    Ajoute("% 1 cm par défaut");
    if (porteLogique) {
        Ajoute("\\psset{logicHeight=2}");
        Ajoute("\\psset{logicWireLength=0}");
    }
    Ajoute("\\begin{pspicture}");
    Ajoute("%\\psset{intensitywidth=3\\pslinewidth}");
    InitNoeuds();
    ChercheTousNoeuds();
}

void FermePst()
{
    Ajoute("\\end{pspicture}");
    Ajoute("%\\normalsize");
}

QStringList ImagePst()
{
    PorteeLignes portee;
    moteur = mPst;
    OuvrePst();
    EffaceDeclarations();
    for (int i = 1; i < ListeNoeuds->count(); ++i)
        (*ListeNoeuds)[i]->EcritLatex();
    {
        const TPorteeParNoeud parNoeud;
        // The picture's box, read off each element as it writes, goes to the opening line.
        TCadrePst cadre;
        for (int k = 0; k < ListeObjets->count(); ++k) {
            cadre.ajoute((*ListeObjets)[k]);
            (*ListeObjets)[k]->EcritLatex();
        }
        const int debut = static_cast<int>(LignesLatex.indexOf(QStringLiteral("\\begin{pspicture}")));
        if (debut >= 0)
            LignesLatex[debut] += cadre.texte();
        LignesLatex << MarquesJonctions();
    }
    FermePst();
    return LignesLatex;
}

void EcritPst() { CopieLignes(ImagePst()); }

void OuvreTikz()
{
    CalculeOrigine();
    LignesLatex.clear();
    Ajoute("\\begin{tikzpicture}");
    InitNoeuds();
}

void FermeTikz() { Ajoute("\\end{tikzpicture}"); }

QStringList ImageCircuitikz()
{
    PorteeLignes portee;
    moteur = mTikz;
    OuvreTikz();
    EffaceDeclarations();
    ChercheTousNoeuds();
    EcritCheminsCircuitikz();
    FermeTikz();
    return LignesLatex;
}

void EcritCircuitikz() { CopieLignes(ImageCircuitikz()); }

void OuvreIEC()
{
    CalculeOrigine();
    LignesLatex.clear();
    Ajoute("\\begin{tikzpicture}[circuit ee IEC]");
    InitNoeuds();
}

void FermeIEC() { Ajoute("\\end{tikzpicture}"); }

QStringList ImageIEC()
{
    PorteeLignes portee;
    moteur = mIEC;
    OuvreIEC();
    ChercheTousNoeuds();
    EcritCheminsIEC();
    FermeIEC();
    return LignesLatex;
}

void EcritIEC() { CopieLignes(ImageIEC()); }
