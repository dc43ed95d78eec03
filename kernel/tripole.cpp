/*
 * Places, names and stores three-terminal elements: op-amps, transistors, potentiometer, switch,
 * mixer, circulator and logic gates. decalageBorne gives each terminal's offset in the unturned
 * frame, and getBorne turns it onto the canvas with PointRel. The model constructor starts from
 * the Simple one and takes the settings file's defaults. LitFichier then reads each element's
 * section over those defaults.
 */
#include "tripole.h"

#include "cles.h"
#include "fabrique.h"
#include "inifile.h"
#include "noeuds.h"
#include "tikztourne.h"

#include <QFileInfo>
#include <cmath>
#include <stdexcept>

// The kinds stored as ordinals; a value outside its enumeration reads as the first one.
static gTransistor LitTransistor(const TMemIniFile &f, const QString &section)
{
    // An absent key reads as 0, the first kind.
    const int t = f.ReadInteger(section, stTransistor, 0);
    return (t >= 0 && t < NbTransistors) ? gTransistor(t) : tBipolaire;
}

static gDroiteGauche LitDroiteGauche(const TMemIniFile &f, const QString &section)
{
    const int dg = f.ReadInteger(section, stDG, 0);
    return (dg >= 0 && dg < NbDroiteGauche) ? gDroiteGauche(dg) : aDroite;
}

// The bare element CreateSimple returns: only its kind, three terminals and the op-amp model are
// set, and the settings file is not read.
TTripole::TTripole(Simple)
{
    FgenreObjet = Un_tripole;
    Nbornes = 3;
    Modele = AO;
}

TTripole *TTripole::CreateSimple() { return new TTripole(Simple{}); }

TTripole::TTripole(gTripole ModeleT) : TTripole(Simple{})
{
    Modele = ModeleT;
    const auto reglages = LitReglages();
    // Without a settings file the member initialisers stay.
    if (!reglages)
        return;
    const TMemIniFile &f = *reglages;
    SortieEnHaut = f.ReadBool(sectionTripole, stHB, false);
    inversion = f.ReadBool(sectionTripole, stInvers, false);
    ideal = f.ReadBool(sectionTripole, stIdeal, true);
    alimentation = f.ReadBool(sectionTripole, stAlim, false);
    zigzag = f.ReadBool(sectionTripole, stzigzag, false);
    french = f.ReadBool(sectionTripole, stFrench, true);
    ModeleTransistor = LitTransistor(f, sectionTripole);
    DroiteGauche = LitDroiteGauche(f, sectionTripole);
}

void TTripole::Assign(const TObjet &Source)
{
    // A source of another kind copies only the base fields.
    if (const auto *s = dynamic_cast<const TTripole *>(&Source)) {
        Modele = s->Modele;
        ModeleTransistor = s->ModeleTransistor;
        inversion = s->inversion;
        alimentation = s->alimentation;
        ideal = s->ideal;
        zigzag = s->zigzag;
        french = s->french;
        SortieEnHaut = s->SortieEnHaut;
        DroiteGauche = s->DroiteGauche;
        inputArrow = s->inputArrow;
        withDiode = s->withDiode;
        for (int i = 1; i <= 4; ++i)
            BorneATracer[i] = s->BorneATracer[i];
    }
    TObjet::Assign(Source);
}

gTransistor TTripole::transistor() const
{
    // The range test depends on tBipolaire to tPhoto being consecutive; any other value reads as
    // bipolar.
    return (ModeleTransistor >= tBipolaire && ModeleTransistor <= tPhoto) ? ModeleTransistor : tBipolaire;
}

// This depends on the gates' values lying from tAND to tXOR in gTripole.
bool TTripole::EstPorteLogique() const { return Modele >= tAND && Modele <= tXOR; }

bool TTripole::decalageBorne(indexBornes i, TPointF &d) const
{
    // Offsets are in pixels in the unturned frame. The result is false for a terminal outside 1 to
    // 3 or for an unlisted model, and getBorne then returns (0, 0).
    if (i < 1 || i > 3)
        return false;
    const float W = LargeurPorte, H = HauteurPorte;
    switch (Modele) {
    case AO: {
        static const TPointF t[3] = {{-40, -20}, {-40, 20}, {40, 0}};
        d = t[i - 1];
        return true;
    }
    case tnpn:
    case tpnp: {
        static const TPointF t[3] = {{-40, 0}, {40, 40}, {40, -40}};
        d = t[i - 1];
        return true;
    }
    case tpotar: {
        static const TPointF t[3] = {{-20, 0}, {20, 0}, {0, 30}};
        d = t[i - 1];
        return true;
    }
    case tSwitch: {
        static const TPointF t[3] = {{-20, 0}, {20, 0}, {0, 40}};
        d = t[i - 1];
        return true;
    }
    case tMixer:
    case tCirculator: {
        // This table is not static because the third terminal's y follows SortieEnHaut: -20 when
        // it is set, 20 otherwise.
        const TPointF t[3] = {{-20, 0}, {20, 0}, {0, SortieEnHaut ? -20.f : 20.f}};
        d = t[i - 1];
        return true;
    }
    case tAND:
    case tOR:
    case tXOR:
    case tNAND:
    case tNOR: {
        // Inputs sit at x 0, a quarter and three quarters of the height down. The output is at mid
        // height, W out, or 10 pixels further for NAND and NOR.
        const float sortie = (Modele == tNAND || Modele == tNOR) ? W + 10 : W;
        const TPointF t[3] = {{0, -H / 4}, {0, -3 * H / 4}, {sortie, -H / 2}};
        d = t[i - 1];
        return true;
    }
    }
    return false;
}

TPointF TTripole::getBorne(indexBornes i) const
{
    TPointF d;
    if (!decalageBorne(i, d))
        return TPointF(0, 0);
    return PointRel(d.x, d.y);
}

QString TTripole::getCodeBorne(indexBornes i)
{
    // Outside 1 to 3 the code is N, with no stem.
    if (i < 1 || i > 3)
        return QStringLiteral("N");
    static const char *const codesAO[3] = {"E", "Ei", "S"};
    static const char *const codesTransistor[3] = {"B", "C", "E"};
    static const char *const codesEntrees[3] = {"Ea", "Eb", "S"};
    static const char *const codesPortes[3] = {"1", "2", "Q"};
    const char *const *codes;
    switch (Modele) {
    case AO: codes = codesAO; break;
    case tnpn:
    case tpnp: codes = codesTransistor; break;
    case tpotar:
    case tSwitch: codes = codesEntrees; break;
    default: codes = codesPortes; break;
    }
    // For op-amp terminal 2 this is the stem followed by "Ei". The mixer, circulator and gates
    // fall to the default codes 1, 2 and Q.
    return stemNoeud(false) + QLatin1String(codes[i - 1]);
}

QString TTripole::stemNoeud(bool texte) { return NomNoeudLatex(getNomBorne(), texte); }

Torientation TTripole::getOrientation(indexBornes i) const
{
    const int noeud = (i >= 1 && i <= 4) ? FIndexNoeud[i] : 0;
    // A terminal that already has a node gets no orientation.
    if (noeud != 0)
        return oNone;
    // Fangle is compared raw, so only the exact values 2 and 6 count as vertical.
    Torientation o = (Fangle == 2 || Fangle == 6) ? oVert : oHoriz;
    // The third terminal of these models leaves across the element's axis, so at Fangle 0 it is
    // vertical.
    if (i == 3 && (Modele == tpotar || Modele == tMixer || Modele == tCirculator))
        o = (o == oVert) ? oHoriz : oVert;
    return o;
}

bool TTripole::Atracer() const { return BorneATracer[1] || BorneATracer[2] || BorneATracer[3]; }

float TTripole::Proche(float Xs, float Ys) const
{
    TPointF ref = FPointF;
    // A gate is picked at its middle: x W/2, and y -H/2, halfway between its inputs at -H/4 and
    // -3H/4.
    if (Modele == tSwitch)
        ref = PointRel(0, -10);
    else if (EstPorteLogique())
        ref = PointRel(LargeurPorte / 2, -HauteurPorte / 2);
    return static_cast<float>(std::hypot(static_cast<double>(Xs) - ref.x, static_cast<double>(Ys) - ref.y));
}

void TTripole::EcritFichier(TMemIniFile &F, int index)
{
    const QString S = NomSection(Un_tripole, index);
    EcritEnTete(F, S);
    F.WriteInteger(S, stM, Modele);
    F.WriteBool(S, stInvers, inversion);
    F.WriteBool(S, stIdeal, ideal);
    F.WriteBool(S, stzigzag, zigzag);
    F.WriteBool(S, stFrench, french);
    F.WriteBool(S, stHB, SortieEnHaut);
    F.WriteInteger(S, stTransistor, ModeleTransistor);
    F.WriteInteger(S, stDG, DroiteGauche);
    // Only when set: files made before these were stored hold neither, and read as unset.
    if (alimentation)
        F.WriteBool(S, stAlim, true);
    if (withDiode)
        F.WriteBool(S, stDiode, true);
}

void TTripole::LitFichier(TMemIniFile &F, const QString &S)
{
    TObjet::LitFichier(F, S);
    // Absent keys keep the current values, the ones the constructor took from the settings.
    // SortieEnHaut, alimentation and withDiode fall to false instead.
    Modele = gTripole(LitModele(F, S, Un_tripole, Modele));
    inversion = F.ReadBool(S, stInvers, inversion);
    ideal = F.ReadBool(S, stIdeal, ideal);
    zigzag = F.ReadBool(S, stzigzag, zigzag);
    french = F.ReadBool(S, stFrench, french);
    ModeleTransistor = LitTransistor(F, S);
    SortieEnHaut = F.ReadBool(S, stHB, false);
    DroiteGauche = LitDroiteGauche(F, S);
    alimentation = F.ReadBool(S, stAlim, false);
    withDiode = F.ReadBool(S, stDiode, false);
}

void TTripole::EcritDefault()
{
    MetAJourIni(FichierIni, [this](TMemIniFile &f) {
        f.WriteInteger(sectionTripole, stM, Modele);
        f.WriteBool(sectionTripole, stHB, SortieEnHaut);
        f.WriteBool(sectionTripole, stInvers, inversion);
        f.WriteBool(sectionTripole, stIdeal, ideal);
        f.WriteBool(sectionTripole, stAlim, alimentation);
        f.WriteBool(sectionTripole, stzigzag, zigzag);
        f.WriteBool(sectionTripole, stFrench, french);
        f.WriteInteger(sectionTripole, stTransistor, ModeleTransistor);
        f.WriteInteger(sectionTripole, stDG, DroiteGauche);
    });
}

TPointF TTripole::DansRepere(TPointF p) const { return DansRepereDe(*this, p); }

void TTripole::DonneNoeud(indexBornes i, bool ecritPnode)
{
    // The node line is written only when DonneNoeudBorne returns true and ecritPnode asks for it.
    if (DonneNoeudBorne(i) && ecritPnode)
        getNoeud(i)->EcritLatex();
}
