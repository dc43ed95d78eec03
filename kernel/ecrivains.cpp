#include "ecrivains.h"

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

// ---- the size of the pst-circ picture ----

// Roughly how wide TeX sets a label, in screen pixels: 2 mm a character, a command one
// character, what only shapes the text (braces, $, ^, _) none.
float LargeurEtiquette(const QString &s)
{
    int n = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\\')) {
            while (i + 1 < s.size() && s[i + 1].isLetter())
                ++i;
        } else if (QStringLiteral("${}^_").contains(s[i])) {
            continue;
        }
        ++n;
    }
    return 8.0f * static_cast<float>(n);
}
constexpr float HauteurEtiquette = 16; // a line with its subscripts
// Round components: their symbols and labels within 1 cm of their points.
constexpr float MargeComposant = 40;
// pst-circ's voltage text, from a dipole's axis.
constexpr float MargeTension = 52;

struct Boite {
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = -x0, y1 = -x0;
    void ajoute(TPointF p, float mx, float my)
    {
        x0 = std::min(x0, p.x - mx), x1 = std::max(x1, p.x + mx);
        y0 = std::min(y0, p.y - my), y1 = std::max(y1, p.y + my);
    }
    void ajoute(TPointF p, float m) { ajoute(p, m, m); }
    // A label that \uput sets 5 pt from p, in direction `angle` (steps of 45 degrees).
    void ajouteUput(TPointF p, int angle, const QString &texte)
    {
        if (texte.isEmpty())
            return;
        const float w = LargeurEtiquette(texte), h = HauteurEtiquette, sep = 7;
        const TPointF d = TObjet::PointRel(TPointF(0, 0), AngleModulo8(angle), 1, 0);
        const float sx = d.x > 0.1f ? 1.f : d.x < -0.1f ? -1.f : 0.f;
        const float sy = d.y > 0.1f ? 1.f : d.y < -0.1f ? -1.f : 0.f;
        ajoute(TPointF(p.x + sx * (sep + w / 2), p.y + sy * (sep + h / 2)), w / 2, h / 2);
    }
};

// "(x0,y0)(x1,y1)": the box that the picture's ink takes, from the points of every element
// with the room its symbol and labels need, rounded out to a millimetre; empty for an empty
// diagram.
QString CadrePst()
{
    Boite b;
    for (int i = 1; i < ListeNoeuds->count(); ++i)
        b.ajoute((*ListeNoeuds)[i]->FPointF, 4);
    for (TObjet *o : *ListeObjets) {
        switch (o->genreObjet()) {
        case Un_lien:
            break;
        case Un_frame:
            if (auto *f = dynamic_cast<TFrame *>(o)) {
                b.ajoute(f->Debut, 2);
                b.ajoute(f->Fin, 2);
            }
            break;
        case Un_texte:
            // Centred on its point.
            if (!o->Fnom.isEmpty())
                b.ajoute(o->FPointF, LargeurEtiquette(o->Fnom) / 2, HauteurEtiquette / 2);
            break;
        case Une_tension:
            if (auto *t = dynamic_cast<TTension *>(o)) {
                // Along the line between its ends, its label beside it at its offset (0.2 unit
                // a step).
                const TPointF a = t->PointBout(1), c = t->PointBout(2);
                const float l = std::hypot(c.x - a.x, c.y - a.y);
                const float ecart = std::max(20.f, 8.0f * std::abs(static_cast<float>(t->LabelOffset)) +
                                                       std::max(LargeurEtiquette(t->Fnom), HauteurEtiquette) / 2 + 4);
                const float nx = l > 0 ? -(c.y - a.y) / l * ecart : ecart, ny = l > 0 ? (c.x - a.x) / l * ecart : ecart;
                for (const TPointF &p : {a, c}) {
                    b.ajoute(p, 8);
                    b.ajoute(TPointF(p.x + nx, p.y + ny), 8);
                    b.ajoute(TPointF(p.x - nx, p.y - ny), 8);
                }
            }
            break;
        case Un_Carrefour:
            b.ajoute(o->FPointF, 8);
            b.ajouteUput(o->FPointF, o->Fangle, o->Fnom);
            break;
        default: {
            float etiquette = LargeurEtiquette(o->Fnom);
            float m = 0;
            if (auto *d = dynamic_cast<TDipole *>(o)) {
                etiquette = std::max({etiquette, LargeurEtiquette(d->tension), LargeurEtiquette(d->courant)});
                // Beside a standing symbol the voltage's text starts past its arrow, 1.2 cm out.
                m = MargeTension + LargeurEtiquette(d->tension);
            }
            m = std::max(m, MargeComposant + etiquette);
            b.ajoute(o->FPointF, m);
            for (int j = 1; j <= o->Nbornes && j <= 4; ++j) {
                b.ajoute(o->getBorne(j), m);
                if (o->FIndexNoeud[j] != 0)
                    b.ajoute(o->getNoeud(j)->FPointF, m);
            }
            break;
        }
        }
    }
    if (b.x0 > b.x1)
        return QString();
    // Pixels from the origin, y up, rounded out to 4 px.
    const auto bas = [](float v) { return std::floor(v / 4) * 4; };
    const auto haut = [](float v) { return std::ceil(v / 4) * 4; };
    return QLatin1Char('(') + CoordLatex(bas(b.x0 - OrigineLatex.x)) + QLatin1Char(',') +
           CoordLatex(bas(OrigineLatex.y - b.y1)) + QStringLiteral(")(") + CoordLatex(haut(b.x1 - OrigineLatex.x)) +
           QLatin1Char(',') + CoordLatex(haut(OrigineLatex.y - b.y0)) + QLatin1Char(')');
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
    const int debut = LignesLatex.size() - 1;
    Ajoute("%\\psset{intensitywidth=3\\pslinewidth}");
    InitNoeuds();
    ChercheTousNoeuds();
    LignesLatex[debut] += CadrePst();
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
        for (int k = 0; k < ListeObjets->count(); ++k)
            (*ListeObjets)[k]->EcritLatex();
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
