#include "traductions_communes.h"

// Entries are "designed text=shown text", first match wins. Entries that map a text to
// itself change nothing but are kept so that every window carries the same list.
static const char *const AnglaisCommun = R"(Géné.=Source
Moteur=Motor
Masse=Ground
Tension=Voltage
Quadripole=Quadrupole
Lien (F2)=Connection (F2)
Noeud=Node
Texte=Text
Cadre=Frame
Aide=Help
Abandon=Escape
Nom=Name
valeur actuelle par défaut=Current value as default value
Courant=Current
Insérer dans nom=Insert in name
passe-bas=lowpass
passe-bande=bandpass
passe-haut=highpass
coupe-bande=notch filter
Inverse=Invert
Inversion des bornes + et -=Invert +-
Alimentation=power supply
Entrée=Input
en haut=up
en bas=down
Destination=Target
Diode anti parallèle=bodydiode
bipolaire=bipolar
Transformateur=Transformer
Gyrateur=Gyrator
OptoCoupleur=OptoCoupler
Générique=Generic
Décalage du texte=text offset
Borne connectée=Connected node
Terre=Ground
Trait (réf.)=Reference
Triangle (signal)=Signal
OK=OK
Diode=Diode
Zener=Zener
Quartz=Quartz
Pot.=Pot.
Transistor=Transistor
Photo=Photo
Chassis=Chassis
Switch=Switch
Mixer=Mixer
Photodiode=Photodiode
Source=Source)";

static const char *const FrancaisCommun = R"(Switch=Inter.
connecting dot=pointillé)";

static QStringList Lignes(const char *texte)
{
    return QString::fromUtf8(texte).split(QLatin1Char('\n'));
}

QStringList EntreesAnglaisCommunes() { return Lignes(AnglaisCommun); }

QStringList EntreesFrancaisCommunes() { return Lignes(FrancaisCommun); }
