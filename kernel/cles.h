#pragma once
// Section and key names of the settings file, of the diagram files and of the examples list,
// defined once. A section is named section<Name>, a key st<Text> after the text it stands for
// (the window's two settings keys keep their ident names).
#include <QString>

// Sections of the settings file: the default options of new elements, the window's settings.
inline const QString sectionQuadripole = QStringLiteral("Quadripole");
inline const QString sectionTripole = QStringLiteral("Tripole");
inline const QString sectionMonopole = QStringLiteral("Monopole");
inline const QString sectionDipole = QStringLiteral("Dipole");
inline const QString sectionMasse = QStringLiteral("Masse");
inline const QString sectionTension = QStringLiteral("Tension");
inline const QString sectionFichier = QStringLiteral("Fichier");

// Keys every element section of a diagram starts with: position, angle, label.
inline const QString stX = QStringLiteral("X");
inline const QString stY = QStringLiteral("Y");
inline const QString stA = QStringLiteral("A");
inline const QString stNom = QStringLiteral("nom");

// Keys of the element families, in the diagram files and as defaults in the settings file.
inline const QString stM = QStringLiteral("M");                 // model of a dipole, tripole, quadripole
inline const QString stF = QStringLiteral("F");                 // dipole filter; end terminal of a wire or arrow
inline const QString stV = QStringLiteral("V");                 // dipole is variable
inline const QString stTension = QStringLiteral("Tension");     // dipole voltage label
inline const QString stTensionI = QStringLiteral("TensionI");   // ...turned the other way
inline const QString stCourant = QStringLiteral("Courant");     // dipole current label
inline const QString stCourantI = stCourant + QLatin1Char('I'); // ...turned the other way
inline const QString stzigzag = QStringLiteral("zigzag");
inline const QString stAlim = QStringLiteral("Alim");   // op-amp's supply
inline const QString stDiode = QStringLiteral("Diode"); // transistor's body diode
inline const QString stIdeal = QStringLiteral("Ideal");
inline const QString stInvers = QStringLiteral("Invers");
inline const QString stFrench = QStringLiteral("french");
inline const QString stTransistor = QStringLiteral("transistor");
inline const QString stHB = QStringLiteral("HB"); // tripole output at the top
inline const QString stDG = QStringLiteral("DG"); // tripole right or left
inline const QString stNoyau = QStringLiteral("Noyau");
inline const QString stModele = QStringLiteral("Modele"); // monopole and ground models
inline const QString stMasse = QStringLiteral("Masse");
inline const QString stAntenne = QStringLiteral("Antenne");
inline const QString stConnectingDot = QStringLiteral("connectingdot");
inline const QString stC = QStringLiteral("C");   // junction is connected
inline const QString stOD = QStringLiteral("OD"); // element a wire or arrow starts at
inline const QString stOF = QStringLiteral("OF"); // ...and ends at
inline const QString stD = QStringLiteral("D");   // terminal it starts at (the end one is stF)
inline const QString stXD = QStringLiteral("XD"); // frame corners
inline const QString stYD = QStringLiteral("YD");
inline const QString stXF = QStringLiteral("XF");
inline const QString stYF = QStringLiteral("YF");
inline const QString stLabelOffset = QStringLiteral("labelOffset"); // voltage arrow's label offset
inline const QString stStraight = QStringLiteral("Straight");

// The window's settings in section Fichier: the LaTeX dialect, recent files (followed by the
// entry number), the language.
inline const QString stMoteur = QStringLiteral("Moteur");
inline const QString identMRU = QStringLiteral("MRU");
inline const QString identLangue = QStringLiteral("Langue");

// Keys of the examples list, one numbered section per example.
inline const QString stNomExemple = QStringLiteral("Nom");
inline const QString stTexteExemple = QStringLiteral("Texte");

// The section of the element at list index `index`: its kind letter and the index.
QString NomSection(int genre, int index);
