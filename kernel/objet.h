#pragma once
// The abstract base of every diagram element.
#include "types.h"
#include "voltaker.h"

#include <QString>

class TMemIniFile;
class TNoeud;

using indexBornes = int; // terminal numbers 1 to 4
enum Torientation { oVert, oHoriz, oNone };

class TObjet {
public:
    TObjet();
    virtual ~TObjet() = default;
    TObjet(const TObjet &) = delete;
    TObjet &operator=(const TObjet &) = delete;

    // The class name shown in the status bar ("TDipole"…).
    virtual QString NomClasse() const = 0;

    virtual void Assign(const TObjet &Source);
    virtual QString getCodeBorne(indexBornes i);
    virtual TPointF getBorne(indexBornes i) const;
    virtual Torientation getOrientation(indexBornes i) const;
    virtual bool Atracer() const;
    TNoeud *getNoeud(indexBornes i) const; // never overridden
    virtual void Affiche(TAlphaColor couleur);
    virtual void EcritLatex() = 0;
    virtual QString DessineCircuitikz();
    // The base arms the piece requests; tripoles and quadripoles arm their terminals' ways instead.
    virtual QString DessineIEC();
    virtual QString TexteCircuitikz(int j);
    virtual QString TexteIEC(int j);
    virtual void ChercheNoeuds();
    virtual void EcritFichier(TMemIniFile &F, int index) = 0;
    virtual void LitFichier(TMemIniFile &F, const QString &S);
    virtual float Proche(float Xs, float Ys) const;
    virtual int BorneProche(float Xs, float Ys, float &dMin) const;
    virtual int NoeudProche(float Xs, float Ys, float &dMin) const;
    virtual void Offset(float dx, float dy);
    virtual void SetPosition(float x, float y);
    // Frames also keep their corners, which their drag moves instead of the position.
    virtual void SavePosition(float x, float y);
    virtual void Rotate();
    virtual void EcritDefault();
    // True for the tripoles that are logic gates (the pst-circ picture sets their size).
    virtual bool EstPorteLogique() const { return false; }

    TPointF PointRel(float larg, float haut) const;
    // The box between two corners of the element's own frame, turned with it.
    void TraceBoite(float larg1, float haut1, float larg2, float haut2) const;
    // The same offset from any point, for an element turned by `angle`.
    static TPointF PointRel(TPointF origine, int32_t angle, float larg, float haut);
    void AfficheBorne(indexBornes i) const;
    void EcritEnTete(TMemIniFile &F, const QString &S) const;
    void VerifMinMaxX(float &mini, float &maxi) const;
    void VerifMinMaxY(float &mini, float &maxi) const;
    QString getNomBorne();
    void setNomObjet(const QString &defaut);
    QString labelOffsetLatex() const;

    // Read-only views of the fields, as the properties of the same names.
    TPointF Point() const { return FPointF; }
    TPointF oldPoint() const { return FoldPointF; }
    TPointF PointClick() const { return FPointClick; }
    TgenreObjet genreObjet() const { return FgenreObjet; }
    bool Flottant() const { return Fflottant; }
    QString CodeBorne(indexBornes i) { return getCodeBorne(i); }
    TPointF Borne(indexBornes i) const { return getBorne(i); }
    TNoeud *Noeud(indexBornes i) const { return getNoeud(i); }
    Torientation Orientation(indexBornes i) const { return getOrientation(i); }

    int32_t Nbornes = 0;
    TPointF FPointF;
    TPointF FoldPointF;
    TPointF FPointClick;
    int32_t FIndexNoeud[5] = {0, 0, 0, 0, 0}; // entries 1 to 4 are used
    bool Fflottant = false;
    TgenreObjet FgenreObjet = Un_frame;
    QString FnomBorne;
    QString FnomObjet;
    bool FaTracer = false;
    int32_t LabelOffset = 0;
    int32_t Fangle = 0;
    QString Fnom;

protected:
    // Node index slot of a terminal; an out-of-range terminal number throws.
    int32_t &slotNoeud(indexBornes i);
    // Gives a component's terminal that holds no node a new one, at the terminal and named
    // by its code (counted as a dipole's); true when one was made.
    bool DonneNoeudBorne(indexBornes i);
};

// Coordinates read from files beyond this many pixels are unreadable.
constexpr double CoordonneeMax = 1e7;

// An orientation read from a file may be any integer; it acts modulo 8.
inline int32_t AngleModulo8(int32_t angle) { return ((angle % 8) + 8) % 8; }

// Nearest multiple of 20, a half going to the even multiple.
float Arrondi20(float v);
// Nearest multiple of a grid step, a half going to the even multiple.
float ArrondiGrille(float v, float pas);
