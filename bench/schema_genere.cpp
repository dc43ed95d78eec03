/*
 * Builds the same diagram on every call into the global element list. The diagram is a square grid
 * of junctions, each wired to its left and upper neighbours through dipoles, with voltage arrows,
 * grounds, tripoles and free texts added on fixed remainders of the cell index. The file also
 * supplies the settings text that the benchmark and the references are made with.
 * ProduitReferences clears the list, fixes the engine and straight before generating, and paints
 * once. It then writes the pictures, saves, reopens and writes them again.
 */
#include "schema_genere.h"

#include "carrefour.h"
#include "dipole.h"
#include "lien.h"
#include "monopole.h"
#include "noeuds.h"
#include "tension.h"
#include "textelibre.h"
#include "tripole.h"
#include "voltaker.h"

#include <cmath>

namespace {

// Dipoles take their model from k % 17, so the models repeat every 17 values of k.
constexpr gDipole Modeles[17] = {dR,     dC,    dL,     dGT,   dGC,    dAm,      dVm,    dQuartz, dSwitch,
                                 dBat,   dDiode, dZener, dLed, dLampe, dFilter, dAmpli, dGTac};

// Appends to ListeObjets and returns the same pointer with its own type, so the caller can go on
// setting fields.
template <class T>
T *Ajoute(T *o)
{
    ListeObjets->Add(o);
    return o;
}

// Joins terminal ba of a to terminal bb of b.
Tlien *Fil(TObjet *a, int ba, TObjet *b, int bb)
{
    auto *l = new Tlien;
    l->Debut = a, l->BorneDebut = ba, l->Fin = b, l->BorneFin = bb;
    return Ajoute(l);
}

TDipole *Dipole(int k, float x, float y, int angle)
{
    auto *d = Ajoute(new TDipole(Modeles[k % 17]));
    d->FPointF = TPointF(x, y);
    d->Fangle = angle;
    // Appends k to the model's default name.
    d->Fnom = d->Fnom + QString::number(k);
    // Current labels go on every third k and voltages on every fifth; when k % 17 is 14, a filter
    // kind gFiltre(k % 4) is set.
    if (k % 3 == 0)
        d->courant = QStringLiteral("i_%1").arg(k);
    if (k % 5 == 0)
        d->tension = QStringLiteral("u_%1").arg(k);
    if (k % 17 == 14)
        d->filtre = gFiltre(k % 4);
    return d;
}

} // namespace

int GenereSchema(int n)
{
    const int debut = ListeObjets->count();
    // Cells of 200 px on a square grid wide enough for n elements (about 8 per cell).
    const int cote = std::max(2, static_cast<int>(std::ceil(std::sqrt(n / 8.0))));
    std::vector<TCarrefour *> jonctions;
    // Returns null for a cell not built yet, so the last row's neighbours can be looked up without
    // going out of range.
    auto jonction = [&](int i, int j) -> TCarrefour * {
        const size_t k = static_cast<size_t>(j) * cote + i;
        return k < jonctions.size() ? jonctions[k] : nullptr;
    };
    int k = 0;
    // The count is checked only between cells, so a cell is never cut and the total can pass n.
    for (int c = 0; ListeObjets->count() - debut < n; ++c, ++k) {
        // Row-major order: with cote 12, c = 13 gives i = 1, j = 1.
        const int i = c % cote, j = c / cote;
        const float X = 100 + 200.f * i, Y = 100 + 200.f * j;
        auto *J = Ajoute(new TCarrefour);
        J->FPointF = TPointF(X, Y);
        // Every third junction is left open.
        J->Fconnected = c % 3 != 0;
        if (c % 7 == 0)
            J->Fnom = QStringLiteral("n%1").arg(c);
        jonctions.push_back(J);
        // The horizontal branch from the junction on the left (a series pair every fourth cell).
        if (TCarrefour *G = i > 0 ? jonction(i - 1, j) : nullptr) {
            // Every fourth cell puts two dipoles in series, at 150 px and 50 px left of the
            // junction; the others put one at 100 px.
            if (c % 4 == 0) {
                TDipole *a = Dipole(k, X - 150, Y, 0);
                TDipole *b = Dipole(k + 1, X - 50, Y, 0);
                Fil(G, 1, a, 1);
                Fil(a, 2, b, 1);
                Fil(b, 2, J, 1);
            } else {
                TDipole *d = Dipole(k, X - 100, Y, 0);
                Fil(G, 1, d, 1);
                Fil(d, 2, J, 1);
                // The voltage arrow runs across the one dipole, from its terminal 2 to its
                // terminal 1.
                if (c % 5 == 1) {
                    auto *v = Ajoute(new TTension);
                    v->Debut = d, v->BorneDebut = 2, v->Fin = d, v->BorneFin = 1;
                    v->Fnom = QStringLiteral("U_%1").arg(c);
                }
            }
        }
        // The vertical branch from the junction above.
        if (TCarrefour *H = j > 0 ? jonction(i, j - 1) : nullptr) {
            // Angle 6 turns the dipole upright, halfway between the junction above and this one.
            TDipole *d = Dipole(k + 2, X, Y - 100, 6);
            Fil(H, 1, d, 1);
            Fil(d, 2, J, 1);
        }
        // A ground below and to the right, on an L-shaped wire.
        if (c % 6 == 2) {
            auto *m = Ajoute(new TMonopole);
            m->FPointF = TPointF(X + 60, Y + 60);
            Fil(J, 1, m, 1);
        }
        // Now and then an op-amp or a transistor wired to the junction.
        if (c % 23 == 11) {
            // The tripole kind follows the parity of c: c = 11 gives an op-amp, c = 34 a
            // transistor.
            auto *t = Ajoute(new TTripole(c % 2 ? AO : tnpn));
            t->FPointF = TPointF(X + 100, Y + 100);
            t->Fnom = QStringLiteral("T%1").arg(c);
            Fil(J, 1, t, 1);
        }
        if (c % 10 == 5) {
            auto *t = Ajoute(new TTexte(QStringLiteral("note %1").arg(c)));
            t->FPointF = TPointF(X + 100, Y + 140);
        }
    }
    // Counts only what this call appended, whatever the list held before.
    return ListeObjets->count() - debut;
}

QByteArray ReglagesGeneres()
{
    return QByteArrayLiteral("[Fichier]\nMoteur=1\nLangue=fr\n\n"
                             "[Dipole]\nF=0\nV=0\nTension=\nCourant=\nzigzag=0\nCourantI=0\nTensionI=0\n\n"
                             "[Tripole]\nAlim=0\nInvers=0\ntransistor=0\n\n"
                             "[Monopole]\nModele=0\n\n[Masse]\nModele=0\nconnectingDot=1\n\n"
                             "[Tension]\nlabelOffset=4\nStraight=1\n\n"
                             "[Quadripole]\nModele=0\nNoyau=0\n\n");
}

#include "canvasqpainter.h"
#include "ecrivains.h"
#include "voltau.h"

#include <QFile>
#include <QImage>
#include <QPainter>

TReferences ProduitReferences(TvoltaMainForm &fenetre, const QString &dossier)
{
    // The engine and straight are set before anything is generated or written, so the outputs
    // never depend on earlier state.
    TReferences r;
    EffaceObjets();
    moteur = mTikz;
    straight = true;
    GenereSchema(1000);
    {
        QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        TCanvasQPainter canvas(&p);
        fenetre.DessineSchema(canvas, 1600, 1000);
    }
    // The pictures written before saving, to compare with those written after reopening.
    r.imagesAvant = (TextePressePapiers(ImagePst()) + TextePressePapiers(ImageCircuitikz()) +
                     TextePressePapiers(ImageIEC()))
                        .toUtf8();
    const QString chemin = dossier + QStringLiteral("/reference.pst");
    // When saving or opening fails, only imagesAvant is filled and the other fields stay empty.
    if (!fenetre.EnregistreFichier(chemin) || !fenetre.OuvreFichier(chemin))
        return r;
    QFile f(chemin);
    if (f.open(QIODevice::ReadOnly))
        r.pst = f.readAll();
    // Written after the reopen, so they reflect what was saved and read back.
    r.pstricks = TextePressePapiers(ImagePst()).toUtf8();
    r.circuitikz = TextePressePapiers(ImageCircuitikz()).toUtf8();
    r.iec = TextePressePapiers(ImageIEC()).toUtf8();
    return r;
}

QStringList NomsReferences()
{
    // The same order as the fields pst, pstricks, circuitikz and iec.
    return {QStringLiteral("schema1000.pst"), QStringLiteral("schema1000_pstricks.tex"),
            QStringLiteral("schema1000_circuitikz.tex"), QStringLiteral("schema1000_iec.tex")};
}
