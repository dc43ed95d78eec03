#include "dipole.h"
#include "dipole_modeles.h"
#include "noeuds.h"

#include "cles.h"
#include "inifile.h"

#include <QFile>
#include <stdexcept>

namespace {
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
const QString cleModele = QStringLiteral("M");
const QString cleFiltre = QStringLiteral("F");
const QString cleVariable = QStringLiteral("V");
const QString cleTension = QStringLiteral("Tension");
const QString cleCourantI = stCourant + QLatin1Char('I');
const QString cleTensionI = QStringLiteral("TensionI");

// A model read from a file keeps its value when it fits the byte it is stored in;
// anything else becomes a value that no model has.
gDipole ModeleLu(int32_t m)
{
    return static_cast<gDipole>((m >= 0 && m <= 255) ? m : 255);
}

// The settings file only ever holds the four filter kinds; anything else is a low-pass.
gFiltre FiltreLu(int32_t f)
{
    return (f >= 0 && f < NbFiltres) ? static_cast<gFiltre>(f) : pBas;
}
} // namespace

bool ModeleConnu(int m) { return m >= 0 && m < NbModelesDipole; }

QString PrefixeDe(int m) { return ModeleConnu(m) ? PrefixeDipole[m] : QString(); }

TDipole::TDipole()
{
    FgenreObjet = Un_dipole;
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
    if (!reglages)
        return;
    // The model and the label always come from the tool, never from the defaults.
    const TMemIniFile &f = *reglages;
    filtre = FiltreLu(f.ReadInteger(sectionDipole, cleFiltre, 0));
    variable = f.ReadBool(sectionDipole, cleVariable, false);
    tension = f.ReadString(sectionDipole, cleTension, QString());
    courant = f.ReadString(sectionDipole, stCourant, QString());
    zigzag = f.ReadBool(sectionDipole, stzigzag, false);
    inverseCourant = f.ReadBool(sectionDipole, cleCourantI, false);
    inverseTension = f.ReadBool(sectionDipole, cleTensionI, false);
}

TDipole *TDipole::CreateSimple() { return new TDipole(); }

void TDipole::Assign(const TObjet &Source)
{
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
    return PointNul;
}

Torientation TDipole::getOrientation(indexBornes i) const
{
    if (i >= 1 && i <= 4 && FIndexNoeud[i] != 0)
        return oNone;
    const int a = angleNormal();
    return (a == 2 || a == 6) ? oVert : oHoriz;
}

QString TDipole::getCodeBorne(indexBornes i)
{
    return NomNoeudLatex(getNomBorne()) + QChar(96 + i);
}

bool TDipole::SortieLatexConnue() const
{
    if (!ModeleConnu(Modele))
        return false;
    return Modele != dFilter || filtre < NbFiltres;
}

void TDipole::EcritFichier(TMemIniFile &F, int index)
{
    const QString s = NomSection(Un_dipole, index);
    EcritEnTete(F, s);
    F.WriteInteger(s, cleModele, Modele);
    F.WriteBool(s, cleVariable, variable);
    F.WriteString(s, cleTension, tension);
    F.WriteString(s, stCourant, courant);
    F.WriteBool(s, stzigzag, zigzag);
    F.WriteBool(s, cleCourantI, inverseCourant);
    F.WriteBool(s, cleTensionI, inverseTension);
}

void TDipole::LitFichier(TMemIniFile &F, const QString &s)
{
    TObjet::LitFichier(F, s);
    Modele = ModeleLu(F.ReadInteger(s, cleModele, 0));
    variable = F.ReadBool(s, cleVariable, variable);
    tension = F.ReadString(s, cleTension, tension);
    courant = F.ReadString(s, stCourant, courant);
    zigzag = F.ReadBool(s, stzigzag, zigzag);
    inverseCourant = F.ReadBool(s, cleCourantI, false);
    inverseTension = F.ReadBool(s, cleTensionI, false);
}

void TDipole::EcritDefault()
{
    MetAJourIni(FichierIni, [this](TMemIniFile &f) {
        f.WriteInteger(sectionDipole, cleModele, Modele);
        f.WriteInteger(sectionDipole, cleFiltre, filtre);
        f.WriteBool(sectionDipole, cleVariable, variable);
        f.WriteString(sectionDipole, cleTension, tension);
        f.WriteString(sectionDipole, stCourant, courant);
        f.WriteBool(sectionDipole, stzigzag, zigzag);
        f.WriteBool(sectionDipole, cleCourantI, inverseCourant);
        f.WriteBool(sectionDipole, cleTensionI, inverseTension);
    });
}
