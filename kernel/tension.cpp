#include "tension.h"

#include "canvas.h"
#include "cles.h"
#include "dependants.h"
#include "formatlatex.h"
#include "inifile.h"
#include "noeuds.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

constexpr double Pi = 3.14159265358979323846;

// The usual label offset: a new arrow's when the settings file does not say.
constexpr int32_t DecalageUsuel = 4;

TTension::TTension()
{
    Fnom = QStringLiteral("V");
    Fflottant = true;
    FgenreObjet = Une_tension;
    if (const auto f = LitReglages()) {
        LabelOffset = f->ReadInteger(sectionTension, stLabelOffset, DecalageUsuel);
        straight = f->ReadBool(sectionTension, stStraight, true);
    }
}

void TTension::Assign(const TObjet &Source)
{
    if (auto *t = dynamic_cast<const TTension *>(&Source)) {
        Debut = t->Debut;
        Fin = t->Fin;
        BorneDebut = t->BorneDebut;
        BorneFin = t->BorneFin;
    }
    TObjet::Assign(Source);
}

QString TTension::getCodeBorne(indexBornes) { return QStringLiteral("U"); }

static int32_t IndexNoeudDe(const TObjet *e, int borne)
{
    return (e && borne >= 1 && borne <= 4) ? e->FIndexNoeud[borne] : 0;
}

TPointF TTension::PointBout(int k) const
{
    const TObjet *e = k == 1 ? Debut : Fin;
    const int32_t borne = k == 1 ? BorneDebut : BorneFin;
    if (FIndexNoeud[k] != 0 || !e || borne < 1 || borne > e->Nbornes)
        return getNoeud(k)->FPointF;
    return e->getBorne(borne);
}

void TTension::NoeudsBouts(bool nouveau[3])
{
    for (int k = 1; k <= 2; ++k) {
        TObjet *e = k == 1 ? Debut : Fin;
        const int32_t borne = k == 1 ? BorneDebut : BorneFin;
        nouveau[k] = FIndexNoeud[k] == 0 && e && borne >= 1 && borne <= e->Nbornes;
        if (nouveau[k])
            FIndexNoeud[k] = AjouteNoeud(e->getBorne(borne), e->getCodeBorne(borne));
    }
}

void TTension::ChercheNoeuds()
{
    FIndexNoeud[1] = IndexNoeudDe(Debut, BorneDebut);
    FIndexNoeud[2] = IndexNoeudDe(Fin, BorneFin);
    const TPointF P1 = PointBout(1), P2 = PointBout(2);
    const float dx = P2.x - P1.x;
    const float dy = P2.y - P1.y;
    // -dy keeps the sign of zero: an arrow pointing to smaller x gives -pi, hence 0.
    const double theta = std::atan2(static_cast<double>(-dy), static_cast<double>(dx));
    Fangle = static_cast<int32_t>(std::nearbyint(theta * 4 / Pi)) + 4;
}

void TTension::Affiche(TAlphaColor couleur)
{
    // Painting searches the arrows' nodes before the wires give component terminals theirs;
    // by the time anything is drawn they are all there.
    ChercheNoeuds();
    TObjet::Affiche(couleur);
    const TPointF P1 = PointBout(1), P2 = PointBout(2);
    TraceLigne(P1, P2);
    const double a = std::atan2(static_cast<double>(P1.y) - P2.y, static_cast<double>(P1.x) - P2.x);
    const double ux = std::cos(a), uy = std::sin(a);
    const double nx = -std::sin(a), ny = std::cos(a);
    const TPointF aile1(static_cast<float>(P2.x + 15 * ux + 5 * nx), static_cast<float>(P2.y + 15 * uy + 5 * ny));
    const TPointF aile2(static_cast<float>(P2.x + 15 * ux - 5 * nx), static_cast<float>(P2.y + 15 * uy - 5 * ny));
    TraceLigne(P2, aile1);
    TraceLigne(P2, aile2);
    FPointF = TPointF((P1.x + P2.x) / 2, (P1.y + P2.y) / 2);
    TraceTexte(PointEtiquette(FPointF), Fnom);
}

TPointF TTension::PointEtiquette(TPointF milieu) const { return PointRel(milieu, Fangle, 0, -4.0f * LabelOffset); }

QString TTension::EtiquetteTikz(TPointF P1, TPointF P2) const
{
    if (Fnom.isEmpty())
        return QString();
    return QStringLiteral("node at ") + PointLatex(PointEtiquette(TPointF((P1.x + P2.x) / 2, (P1.y + P2.y) / 2))) +
           QStringLiteral(" {") + TexteMath(Fnom) + QLatin1Char('}');
}

float TTension::Proche(float Xs, float Ys) const
{
    const TPointF P1 = PointBout(1), P2 = PointBout(2);
    const auto entre = [](TPointF a, TPointF b, float t) {
        return TPointF(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    };
    const TPointF milieu = entre(P1, P2, 0.5f);
    // The middles of its two halves and its label too, as a wire is picked at the middles
    // of its pieces: an arrow drawn across a component has its middle on the component's
    // centre, where the component, listed first, always wins.
    const TPointF points[] = {milieu, entre(P1, P2, 0.25f), entre(P1, P2, 0.75f), PointEtiquette(milieu)};
    double d = std::numeric_limits<double>::max();
    for (const TPointF &p : points)
        d = std::min(d, std::hypot(static_cast<double>(Xs) - p.x, static_cast<double>(Ys) - p.y));
    return static_cast<float>(d);
}

void TTension::Rotate()
{
    std::swap(Debut, Fin);
    std::swap(BorneDebut, BorneFin);
}

void TTension::EcritLatex()
{
    // The ends may have got their nodes after the arrow's search: from a wire listed after
    // it, or from the component's own output.
    ChercheNoeuds();
    bool nouveau[3];
    NoeudsBouts(nouveau);
    TNoeud *O = (*ListeNoeuds)[0];
    TNoeud *n1 = getNoeud(1), *n2 = getNoeud(2);
    if (n1 == O || n2 == O)
        return;
    for (int k = 1; k <= 2; ++k)
        if (nouveau[k])
            getNoeud(k)->EcritLatex();
    LignesLatex.append(QStringLiteral("\\tension[") + labelOffsetLatex() + QStringLiteral("](") + n1->Fnom +
                       QStringLiteral(")(") + n2->Fnom + QStringLiteral("){") + TexteMath(Fnom) +
                       QLatin1Char('}'));
}

QString TTension::DessineCircuitikz()
{
    FaTracer = false;
    ChercheNoeuds(); // as in EcritLatex
    bool nouveau[3];
    NoeudsBouts(nouveau);
    TNoeud *n[3] = {nullptr, getNoeud(1), getNoeud(2)};
    if (n[1] == (*ListeNoeuds)[0] || n[2] == (*ListeNoeuds)[0])
        return QString();
    QString S;
    for (int k = 1; k <= 2; ++k) {
        S += QStringLiteral("\\coordinate (") + n[k]->Fnom + QStringLiteral(") at ") + n[k]->TexteCircuitikz() +
             QLatin1Char(';');
        n[k]->declare = true;
    }
    // From node to node as on the screen, with the head CircuiTikZ gives a dipole's voltage: its
    // open bipole would lay the arrow short of both nodes and its label by its own rule. The marks
    // of the junctions at the ends are the picture's (MarquesJonctions). An arrow onto its own
    // node has the screen's head, pointing left.
    const TPointF P1 = n[1]->FPointF, P2 = n[2]->FPointF;
    const QString tete = P1 == P2 ? QStringLiteral("node[currarrow,rotate=180,anchor=tip]{}")
                                  : QStringLiteral("node[currarrow,sloped,allow upside down,pos=1,anchor=tip]{}");
    const QString etiquette = EtiquetteTikz(P1, P2);
    return S + QStringLiteral("\\draw (") + n[1]->Fnom + QStringLiteral(") -- (") + n[2]->Fnom + QStringLiteral(") ") +
           tete + (etiquette.isEmpty() ? QString() : QLatin1Char(' ') + etiquette) + QStringLiteral(" ;");
}

QString TTension::TexteIEC(int)
{
    FaTracer = false;
    ChercheNoeuds(); // as in EcritLatex
    bool nouveau[3];
    NoeudsBouts(nouveau);
    TNoeud *n1 = getNoeud(1), *n2 = getNoeud(2);
    if (n1 == (*ListeNoeuds)[0] || n2 == (*ListeNoeuds)[0])
        return QString();
    // The label where the screen has it, as in CircuiTikZ.
    const QString etiquette = EtiquetteTikz(n1->FPointF, n2->FPointF);
    return QStringLiteral("[-latex]") + n1->TexteIEC() + QStringLiteral("--") + n2->TexteIEC() +
           (etiquette.isEmpty() ? QString() : etiquette + QLatin1Char(' '));
}

void TTension::EcritFichier(TMemIniFile &F, int index)
{
    const QString S = NomSection(Une_tension, index);
    EcritEnTete(F, S);
    EcritExtremites(F, S, Debut, BorneDebut, Fin, BorneFin);
    // Always: an offset left out would read back as the reading machine's default. Files
    // made before it was stored hold none, and an arrow read from them takes the default.
    F.WriteInteger(S, stLabelOffset, LabelOffset);
}

void TTension::LitFichier(TMemIniFile &F, const QString &S)
{
    TObjet::LitFichier(F, S);
    LitExtremites(F, S, Debut, BorneDebut, Fin, BorneFin);
    LabelOffset = F.ReadInteger(S, stLabelOffset, LabelOffset);
}

void TTension::EcritDefault()
{
    MetAJourIni(FichierIni, [this](TMemIniFile &f) {
        f.WriteInteger(sectionTension, stLabelOffset, LabelOffset);
        f.WriteBool(sectionTension, stStraight, straight);
    });
}

bool TTension::ExtremitesValides() const { return ::ExtremitesValides(*this); }
