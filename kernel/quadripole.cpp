/*
 * Builds the table of screen labels from the model table and keeps a quadripole's state: its
 * model, its flags and four terminals placed at the corners of a box turned with the element. The
 * model constructor starts from the plain one and then takes the ideal and core flags from the
 * settings file; EcritDefault writes those defaults back. Terminal positions change with the LaTeX
 * engine in use, so drawing, nodes and anchors follow moteur. Files store the base header plus the
 * model and both flags.
 */
#include "quadripole.h"
#include "quadripole_modeles.h"
#include "noeuds.h"

#include "canvas.h"
#include "cles.h"
#include "fabrique.h"
#include "inifile.h"

#include <QFileInfo>
#include <stdexcept>

namespace {
// The index pack expands so that row 0 collects each model's ecranPst and row 1 each ecranTikz, in
// model order, at compile time.
template <std::size_t... m>
constexpr std::array<std::array<const char *, NbModelesQuadripole>, 2> LabelsEcran(std::index_sequence<m...>)
{
    return {{{ModelesQuadripole[m].ecranPst...}, {ModelesQuadripole[m].ecranTikz...}}};
}
} // namespace

const std::array<std::array<const char *, NbModelesQuadripole>, 2> NomQuadripole =
    LabelsEcran(std::make_index_sequence<NbModelesQuadripole>());

const char NumeroBorneQuadripole[5] = {' ', '4', '1', '3', '2'};

TQuadripole::TQuadripole(Simple)
{
    FgenreObjet = Un_quadripole;
    Modele = qTransfo;
    Fangle = 0;
    Nbornes = 4;
}

// Delegating first sets the genre, four terminals and the transformer model; ideal and noyau
// default to true when the settings file lacks their keys, and stay false when there is no
// settings file.
TQuadripole::TQuadripole(gQuadripole ModeleQ) : TQuadripole(Simple{})
{
    Modele = ModeleQ;
    if (const auto F = LitReglages()) {
        ideal = F->ReadBool(sectionQuadripole, stIdeal, true);
        noyau = F->ReadBool(sectionQuadripole, stNoyau, true);
    }
}

TQuadripole *TQuadripole::CreateSimple() { return new TQuadripole(Simple{}); }

int TQuadripole::IndexModele() const { return ModeleValide(Un_quadripole, Modele) ? Modele : qTransfo; }

QString TQuadripole::LabelEcran() const
{
    return QString::fromUtf8(NomQuadripole[moteur == mTikz ? 1 : 0][IndexModele()]);
}

void TQuadripole::Assign(const TObjet &Source)
{
    // Quadripole fields are copied only from another quadripole; the base copy runs for any source
    // and also invalidates the name indexes.
    if (auto *q = dynamic_cast<const TQuadripole *>(&Source)) {
        Modele = q->Modele;
        ideal = q->ideal;
        noyau = q->noyau;
        secondaireAtracer = q->secondaireAtracer;
        primaireAtracer = q->primaireAtracer;
    }
    TObjet::Assign(Source);
}

QString TQuadripole::getCodeBorne(indexBornes i)
{
    static const char *const suffixes[5] = {"N", "Ea", "Eb", "Sa", "Sb"};
    // The code is the unique terminal name plus a per-terminal suffix, for example name T gives
    // TEa for terminal 1; getNomBorne may first lengthen the name.
    return NomNoeudLatex(getNomBorne()) + QLatin1String(i >= 1 && i <= 4 ? suffixes[i] : suffixes[0]);
}

TPointF TQuadripole::getBorne(indexBornes i) const
{
    const float w = DemiLargeurQuadripole;
    float h = DemiHauteurQuadripole;
    // Under pst-circ the generic model uses a fixed height of 40; for CircuiTikZ shapes that are
    // not full height, a half height of 60 puts the ports at plus and minus 30.
    if (IndexModele() == qGenerique && moteur == mPst)
        h = 40;
    // CircuiTikZ puts the ports of its four-port shapes at half height.
    if (moteur == mTikz && !ModelesQuadripole[IndexModele()].pleineHauteurTikz)
        h = h / 2;
    switch (i) {
    case 1: return PointRel(-w, -h);
    case 2: return PointRel(-w, h);
    case 3: return PointRel(w, -h);
    case 4: return PointRel(w, h);
    default: return PointNul;
    }
}

Torientation TQuadripole::getOrientation(indexBornes i) const
{
    // A terminal that has a node reports no orientation; otherwise, for example, Fangle -2 reduces
    // to 6 and reads as oVert.
    if (i >= 1 && i <= 4 && FIndexNoeud[i] != 0)
        return oNone;
    // An angle read from a file may lie outside 0 to 7; the geometry takes it modulo 8.
    const int a = AngleModulo8(Fangle);
    return (a == 2 || a == 6) ? oVert : oHoriz;
}

bool TQuadripole::Atracer() const
{
    return primaireAtracer || secondaireAtracer || JambeATracer[1] || JambeATracer[2] || JambeATracer[3] ||
           JambeATracer[4];
}

void TQuadripole::Affiche(TAlphaColor couleur)
{
    TObjet::Affiche(couleur);
    const float w = DemiLargeurQuadripole;
    // The generic model's box is drawn with a half height of 50, around its pst-circ terminals at
    // 40.
    const float b = IndexModele() == qGenerique ? 50 : DemiHauteurQuadripole;
    TraceBoite(-w, -b, w, b);
    TraceTexte(PointRel(0, 0), LabelEcran());
}

void TQuadripole::EcritFichier(TMemIniFile &F, int index)
{
    const QString S = NomSection(Un_quadripole, index);
    EcritEnTete(F, S);
    F.WriteInteger(S, stM, Modele);
    F.WriteBool(S, stIdeal, ideal);
    F.WriteBool(S, stNoyau, noyau);
}

void TQuadripole::LitFichier(TMemIniFile &F, const QString &s)
{
    TObjet::LitFichier(F, s);
    // Every table is indexed by the model: a number outside them keeps the current model.
    Modele = static_cast<gQuadripole>(LitModele(F, s, Un_quadripole, Modele));
    ideal = F.ReadBool(s, stIdeal, ideal);
    noyau = F.ReadBool(s, stNoyau, noyau);
}

void TQuadripole::EcritDefault()
{
    // These are the defaults that the model constructor reads back from sectionQuadripole.
    MetAJourIni(FichierIni, [this](TMemIniFile &F) {
        F.WriteInteger(sectionQuadripole, stM, Modele);
        F.WriteBool(sectionQuadripole, stIdeal, ideal);
        F.WriteBool(sectionQuadripole, stNoyau, noyau);
    });
}
