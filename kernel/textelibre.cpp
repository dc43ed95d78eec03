#include "textelibre.h"

#include "canvas.h"
#include "cles.h"
#include "formatlatex.h"
#include "inifile.h"
#include "noeuds.h"

TTexte::TTexte(const QString &Anom)
{
    Nbornes = 0;
    Fnom = Anom;
    FgenreObjet = Un_texte;
}

QString TTexte::getCodeBorne(indexBornes) { return QStringLiteral("T"); }

void TTexte::Affiche(TAlphaColor couleur)
{
    Fangle = 0; // a text never turns
    TObjet::Affiche(couleur);
    TraceTexte(FPointF, Fnom);
}

void TTexte::EcritLatex()
{
    // Centred on its point, as on the screen and in CircuiTikZ.
    LignesLatex.append(QStringLiteral("\\rput(") + getNoeud(1)->Fnom + QStringLiteral("){") + TexteMath(Fnom) +
                       QLatin1Char('}'));
}

QString TTexte::DessineCircuitikz()
{
    FaTracer = false;
    return QStringLiteral("\\draw ") + getNoeud(1)->TexteCircuitikz() + QStringLiteral(" node[]{") + TexteMath(Fnom) +
           QStringLiteral("};");
}

void TTexte::ChercheNoeuds()
{
    // No terminal, but the pst-circ line places the text by a node of its own.
    FIndexNoeud[1] = AjouteNoeudCompte(FPointF, QStringLiteral("T"), Un_texte);
}

void TTexte::EcritFichier(TMemIniFile &F, int index) { EcritEnTete(F, NomSection(Un_texte, index)); }

void TTexte::LitFichier(TMemIniFile &F, const QString &S) { TObjet::LitFichier(F, S); }

int TTexte::NoeudProche(float Xs, float Ys, float &dMin) const { return BorneProche(Xs, Ys, dMin); }
