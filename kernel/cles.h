#pragma once
// Section and key names of the settings file and of the diagram files, defined once.
#include <QString>

inline const QString sectionQuadripole = QStringLiteral("Quadripole");
inline const QString sectionTripole = QStringLiteral("Tripole");
inline const QString sectionMonopole = QStringLiteral("Monopole");
inline const QString sectionDipole = QStringLiteral("Dipole");
inline const QString sectionMasse = QStringLiteral("Masse");
inline const QString sectionTension = QStringLiteral("Tension");
inline const QString stAlim = QStringLiteral("Alim");
inline const QString stNom = QStringLiteral("nom");
inline const QString stCourant = QStringLiteral("Courant");
inline const QString stIdeal = QStringLiteral("Ideal");
inline const QString stModele = QStringLiteral("Modele");
inline const QString stzigzag = QStringLiteral("zigzag");
inline const QString stInvers = QStringLiteral("Invers");
inline const QString stAntenne = QStringLiteral("Antenne");
inline const QString stNoyau = QStringLiteral("Noyau");
inline const QString stTransistor = QStringLiteral("transistor");
inline const QString stFrench = QStringLiteral("french");

// The section of the element at list index `index`: its kind letter and the index.
QString NomSection(int genre, int index);
