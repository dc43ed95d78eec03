/*
 * Holds the dipole's model tables, its construction, copying, terminals and its reading and
 * writing of diagram and settings files. A dipole made for a tool takes its options from the
 * settings file, while CreateSimple makes a bare resistor that LitFichier or Assign then fills.
 * Model and filter values read from files pass through ModeleLu and FiltreLu, so a bad model
 * becomes one no table has and a bad filter a low-pass; Distance1, Distance2, SortieLatexConnue
 * and PrefixeDe check the model before using a table entry.
 */
#include "dipole.h"
#include "dipole_modeles.h"
#include "fabrique.h"
#include "noeuds.h"

#include "cles.h"
#include "inifile.h"

#include <QFile>
#include <stdexcept>

namespace {
// The pack expands to one fromLatin1 per index 0 to NbModelesDipole - 1, so PrefixeDipole[m] is
// the prefix of ModelesDipole[m] for every model.
template <std::size_t... m>
std::array<QString, NbModelesDipole> Prefixes(std::index_sequence<m...>)
{
    return {QString::fromLatin1(ModelesDipole[m].prefixe)...};
}
} // namespace

const std::array<QString, NbModelesDipole> PrefixeDipole = Prefixes(std::make_index_sequence<NbModelesDipole>());

const QString NomFiltre[NbFiltres] = {QStringLiteral("lowpass"), QStringLiteral("bandpass"),
                                      QStringLiteral("highpass"), QStringLiteral("bandstop")};

namespace {
// A model read from a file keeps its value when it fits the byte it is stored in;
// anything else becomes a value that no model has.
gDipole ModeleLu(int32_t m)
{
    // E.g. 7 stays dQuartz; -1 or 300 become 255; 24 to 255 are kept and still name no model.
    return static_cast<gDipole>((m >= 0 && m <= 255) ? m : 255);
}

// The settings file only ever holds the four filter kinds; anything else is a low-pass.
gFiltre FiltreLu(int32_t f)
{
    // E.g. 2 gives pHaut; 4 or -1 give pBas.
    return (f >= 0 && f < NbFiltres) ? static_cast<gFiltre>(f) : pBas;
}
} // namespace

bool ModeleConnu(int m) { return ModeleValide(Un_dipole, m); }

// An unknown model gets an empty label instead of an index past the table.
QString PrefixeDe(int m) { return ModeleValide(Un_dipole, m) ? PrefixeDipole[m] : QString(); }

TDipole::TDipole()
{
    FgenreObjet = Un_dipole;
    // No settings are read here: the in-class defaults stand until LitFichier or Assign overwrites
    // them.
    Modele = dR;
    Fnom = PrefixeDipole[dR];
    Nbornes = 2;
}

TDipole::TDipole(gDipole ModeleD)
{
    Fnom = PrefixeDe(ModeleD);
    Nbornes = 2;
    Modele = ModeleD;
    FgenreObjet = Un_dipole;
    const auto reglages = LitReglages();
    // Without a settings file every option keeps its in-class default.
    if (!reglages)
        return;
    // The model and the label always come from the tool, never from the defaults.
    const TMemIniFile &f = *reglages;
    filtre = FiltreLu(f.ReadInteger(sectionDipole, stF, 0));
    variable = f.ReadBool(sectionDipole, stV, false);
    tension = f.ReadString(sectionDipole, stTension, QString());
    courant = f.ReadString(sectionDipole, stCourant, QString());
    zigzag = f.ReadBool(sectionDipole, stzigzag, false);
    inverseCourant = f.ReadBool(sectionDipole, stCourantI, false);
    inverseTension = f.ReadBool(sectionDipole, stTensionI, false);
}

TDipole *TDipole::CreateSimple() { return new TDipole(); }

void TDipole::Assign(const TObjet &Source)
{
    // Dipole fields are copied only from another dipole; the base part is copied in every case.
    if (auto *d = dynamic_cast<const TDipole *>(&Source)) {
        Modele = d->Modele;
        variable = d->variable;
        zigzag = d->zigzag;
        inverseTension = d->inverseTension;
        inverseCourant = d->inverseCourant;
        tension = d->tension;
        courant = d->courant;
        filtre = d->filtre;
    }
    TObjet::Assign(Source);
}

// A value that no model has keeps the usual distances.
float TDipole::Distance1() const
{
    const TModeleDipole *r = ModeleDipole(Modele);
    // An unknown model such as ModeleLu's 255 gets 20 on each side.
    return r ? r->distance1 : 20;
}

float TDipole::Distance2() const
{
    const TModeleDipole *r = ModeleDipole(Modele);
    return r ? r->distance2 : 20;
}

TPointF TDipole::getBorne(indexBornes i) const
{
    if (i == 1)
        return PointRel(-Distance1(), 0);
    if (i == 2)
        return PointRel(Distance2(), 0);
    // Any terminal other than 1 or 2 sits at PointNul.
    return PointNul;
}

Torientation TDipole::getOrientation(indexBornes i) const
{
    // A terminal that has a node reports no orientation; otherwise the normal angle 2 or 6 gives
    // vertical and every other angle horizontal.
    if (i >= 1 && i <= 4 && FIndexNoeud[i] != 0)
        return oNone;
    const int a = angleNormal();
    return (a == 2 || a == 6) ? oVert : oHoriz;
}

QString TDipole::getCodeBorne(indexBornes i)
{
    // 96 + i turns terminal 1 into 'a' and terminal 2 into 'b' after the node name.
    return NomNoeudLatex(getNomBorne()) + QChar(96 + i);
}

bool TDipole::SortieLatexConnue() const
{
    if (!ModeleValide(Un_dipole, Modele))
        return false;
    // A filter also needs a kind within NomFiltre.
    return Modele != dFilter || filtre < NbFiltres;
}

void TDipole::EcritFichier(TMemIniFile &F, int index)
{
    // The section is named from the kind and the list index; EcritEnTete writes the common header
    // keys first.
    const QString s = NomSection(Un_dipole, index);
    EcritEnTete(F, s);
    F.WriteInteger(s, stM, Modele);
    F.WriteBool(s, stV, variable);
    F.WriteString(s, stTension, tension);
    F.WriteString(s, stCourant, courant);
    F.WriteBool(s, stzigzag, zigzag);
    F.WriteBool(s, stCourantI, inverseCourant);
    F.WriteBool(s, stTensionI, inverseTension);
    // Files made before the filter kind was stored hold none: they read as a low-pass.
    if (Modele == dFilter && filtre != pBas)
        F.WriteInteger(s, stF, filtre);
}

void TDipole::LitFichier(TMemIniFile &F, const QString &s)
{
    TObjet::LitFichier(F, s);
    // A missing model key reads as 0, dR; the labels and flags default to their current values,
    // the two inversions to false.
    Modele = ModeleLu(F.ReadInteger(s, stM, 0));
    variable = F.ReadBool(s, stV, variable);
    tension = F.ReadString(s, stTension, tension);
    courant = F.ReadString(s, stCourant, courant);
    zigzag = F.ReadBool(s, stzigzag, zigzag);
    inverseCourant = F.ReadBool(s, stCourantI, false);
    inverseTension = F.ReadBool(s, stTensionI, false);
    // A missing filter key reads as pBas, matching EcritFichier, which leaves out pBas.
    filtre = FiltreLu(F.ReadInteger(s, stF, pBas));
}

void TDipole::EcritDefault()
{
    // Stores the current options as the defaults that the model constructor reads for new dipoles.
    MetAJourIni(FichierIni, [this](TMemIniFile &f) {
        f.WriteInteger(sectionDipole, stM, Modele);
        f.WriteInteger(sectionDipole, stF, filtre);
        f.WriteBool(sectionDipole, stV, variable);
        f.WriteString(sectionDipole, stTension, tension);
        f.WriteString(sectionDipole, stCourant, courant);
        f.WriteBool(sectionDipole, stzigzag, zigzag);
        f.WriteBool(sectionDipole, stCourantI, inverseCourant);
        f.WriteBool(sectionDipole, stTensionI, inverseTension);
    });
}
