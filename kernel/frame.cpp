/*
 * Holds a dashed rectangle given by its corners Debut and Fin, draws it, writes it as PSTricks or
 * TikZ text, and saves or reads it as four coordinates of an INI section. A drag runs through
 * SavePosition, which keeps the corners and sets FenDeplacement, then SetPosition, which moves
 * whichever corner is nearer. Offset and Assign clear the flag, and Assign copies the kept corners
 * when its source is mid-drag.
 */
#include "frame.h"

#include "canvas.h"
#include "cles.h"
#include "formatlatex.h"
#include "inifile.h"

#include <cfloat>
#include <cmath>

// Two corners, matching the indices 1 and 2 that BorneProche can return.
TFrame::TFrame() { Nbornes = 2; }

void TFrame::Assign(const TObjet &Source)
{
    if (const auto *f = dynamic_cast<const TFrame *>(&Source)) {
        Debut = f->FenDeplacement ? f->FDebutAvant : f->Debut;
        Fin = f->FenDeplacement ? f->FFinAvant : f->Fin;
        // The copy is not itself mid-drag, so copying it again takes its current corners.
        FenDeplacement = false;
    }
    TObjet::Assign(Source);
}

static void Poignee(const TPointF &P)
{
    TraceRectangle(TPointF(P.x - 3, P.y - 3), TPointF(P.x + 3, P.y + 3));
}

void TFrame::Affiche(TAlphaColor couleur)
{
    TObjet::Affiche(couleur);
    TCanvas *c = CanvasDessin;
    c->StyleTrait = TStyleTrait::Tirets;
    TraceRectangle(Debut, Fin);
    c->StyleTrait = TStyleTrait::Plein;
    Poignee(Debut);
    Poignee(Fin);
}

void TFrame::EcritLatex()
{
    LignesLatex.append(QStringLiteral("\\psframe[linestyle=dashed]") + PointLatex(Debut) + PointLatex(Fin));
}

QString TFrame::DessineCircuitikz()
{
    FaTracer = false;
    return QStringLiteral("\\draw[dashed] ") + PointLatex(Debut) + QStringLiteral(" rectangle ") + PointLatex(Fin) +
           QLatin1Char(';');
}

void TFrame::EcritFichier(TMemIniFile &F, int index)
{
    const QString S = NomSection(Un_frame, index);
    EcritEnTete(F, S);
    F.WriteFloat(S, stXD, Debut.x);
    F.WriteFloat(S, stYD, Debut.y);
    F.WriteFloat(S, stXF, Fin.x);
    F.WriteFloat(S, stYF, Fin.y);
}

// A corner value; one beyond a plausible canvas counts as unreadable.
static float LitCoin(const TMemIniFile &F, const QString &S, const QString &cle, float defaut)
{
    return static_cast<float>(F.ReadFloat(S, cle, defaut, CoordonneeMax));
}

void TFrame::LitFichier(TMemIniFile &F, const QString &S)
{
    TObjet::LitFichier(F, S);
    // One after the other, so that unreadable ones are told in the file's order.
    Debut.x = LitCoin(F, S, stXD, 0);
    Debut.y = LitCoin(F, S, stYD, 0);
    // A missing or unreadable corner falls back to 0 or 10, so a frame with no corners read still
    // spans 10 by 10.
    Fin.x = LitCoin(F, S, stXF, 10);
    Fin.y = LitCoin(F, S, stYF, 10);
}

float TFrame::Proche(float Xs, float Ys) const
{
    // Starting at the screen width, a frame farther than that from both corners reports exactly
    // LargeurEcran.
    float d = LargeurEcran;
    BorneProche(Xs, Ys, d);
    return d;
}

static float Distance(float x, float y, const TPointF &p)
{
    return static_cast<float>(std::hypot(static_cast<double>(x) - p.x, static_cast<double>(y) - p.y));
}

int TFrame::BorneProche(float Xs, float Ys, float &dMin) const
{
    int r = 0;
    const float d1 = Distance(Xs, Ys, Debut);
    if (d1 < dMin) {
        r = 1;
        dMin = d1;
    }
    const float d2 = Distance(Xs, Ys, Fin);
    // Strict comparison: with the point (5,0), Debut (0,0) and Fin (10,0), both distances are 5
    // and corner 1 is kept; 0 means neither corner beat the dMin passed in.
    if (d2 < dMin) {
        r = 2;
        dMin = d2;
    }
    return r;
}

void TFrame::Offset(float dx, float dy)
{
    Debut = TPointF(Debut.x + dx, Debut.y + dy);
    Fin = TPointF(Fin.x + dx, Fin.y + dy);
    FenDeplacement = false;
}

void TFrame::SetPosition(float x, float y)
{
    // Distances along the axes; a tie moves the first corner. No dead zone: every call moves a corner.
    const double d1 = std::fabs(static_cast<double>(x) - Debut.x) + std::fabs(static_cast<double>(y) - Debut.y);
    const double d2 = std::fabs(static_cast<double>(x) - Fin.x) + std::fabs(static_cast<double>(y) - Fin.y);
    // Debut (0,0), Fin (100,50) and a pointer at (80,40) give d1 = 120 and d2 = 30, so Fin takes
    // the snapped point.
    const TPointF cible(ArrondiGrille(x, 10), ArrondiGrille(y, 10));
    if (d1 > d2)
        Fin = cible;
    else
        Debut = cible;
}

void TFrame::SavePosition(float x, float y)
{
    TObjet::SavePosition(x, y);
    FDebutAvant = Debut;
    FFinAvant = Fin;
    FenDeplacement = true;
}
