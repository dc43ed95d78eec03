#include "fidelite.h"

#include "canvasqpainter.h"
#include "dipole.h"
#include "ecrivains.h"
#include "lien.h"
#include "noeuds.h"
#include "objet.h"
#include "voltaker.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <exception>

// ---- the screen canvas ----

struct TCanvasEcran::Peintre {
    QPainter painter;
    TCanvasQPainter canvas;
    explicit Peintre(QImage *image) : painter(image), canvas(&painter) {}
};

TCanvasEcran::TCanvasEcran(QImage *image, TPointF origine) : p_(new Peintre(image))
{
    p_->painter.translate(-origine.x, -origine.y);
}

TCanvasEcran::~TCanvasEcran() { delete p_; }

void TCanvasEcran::copieEtat(TCanvas &c) const
{
    c.CouleurTrait = CouleurTrait;
    c.EpaisseurTrait = EpaisseurTrait;
    c.StyleTrait = StyleTrait;
    c.TraitVisible = TraitVisible;
    c.CouleurRemplissage = CouleurRemplissage;
    c.Remplissage = Remplissage;
    c.TailleFonte = TailleFonte;
    c.FonteGrasse = FonteGrasse;
}

namespace {
// The dots the editor puts on wired terminals are no part of the symbol.
bool MarqueBorne(const TRectF &r) { return std::fabs(r.right - r.left - 6) < 0.01f; }
} // namespace

#define TRANSMET(appel)                                                                                                \
    copieEtat(journal);                                                                                                \
    copieEtat(p_->canvas);                                                                                             \
    journal.appel;                                                                                                     \
    p_->canvas.appel

void TCanvasEcran::Ligne(TPointF a, TPointF b, float o) { TRANSMET(Ligne(a, b, o)); }
void TCanvasEcran::Rectangle(const TRectF &r, float o) { TRANSMET(Rectangle(r, o)); }
void TCanvasEcran::RemplitRectangle(const TRectF &r, float o) { TRANSMET(RemplitRectangle(r, o)); }
void TCanvasEcran::Ellipse(const TRectF &r, float o)
{
    if (MarqueBorne(r))
        return;
    TRANSMET(Ellipse(r, o));
}
void TCanvasEcran::RemplitEllipse(const TRectF &r, float o)
{
    if (MarqueBorne(r))
        return;
    TRANSMET(RemplitEllipse(r, o));
}
void TCanvasEcran::Arc(TPointF c, TPointF r, float d, float b, float o) { TRANSMET(Arc(c, r, d, b, o)); }
void TCanvasEcran::Polygone(const std::vector<TPointF> &p, float o) { TRANSMET(Polygone(p, o)); }
void TCanvasEcran::RemplitPolygone(const std::vector<TPointF> &p, float o) { TRANSMET(RemplitPolygone(p, o)); }
float TCanvasEcran::LargeurTexte(const QString &s)
{
    copieEtat(p_->canvas);
    return p_->canvas.LargeurTexte(s);
}
float TCanvasEcran::HauteurTexte(const QString &s)
{
    copieEtat(p_->canvas);
    return p_->canvas.HauteurTexte(s);
}
void TCanvasEcran::Texte(const TRectF &r, const QString &s, TAlignement h, TAlignement v, bool rtl, float o)
{
    TRANSMET(Texte(r, s, h, v, rtl, o));
}
#undef TRANSMET

QString NomDialecte(DialecteLatex d)
{
    switch (d) {
    case DialecteLatex::Pst: return QStringLiteral("pst");
    case DialecteLatex::Tikz: return QStringLiteral("tikz");
    case DialecteLatex::IEC: return QStringLiteral("iec");
    }
    return QString();
}

// ---- geometry ----

namespace {

// A point of the element's own frame (u along, v across) from a screen point: PointRel undone.
TPointF DansRepere(const ElementEcran &e, TPointF p)
{
    static const double c = std::sqrt(2.0) / 2;
    const double dx = static_cast<double>(p.x) - e.position.x, dy = static_cast<double>(p.y) - e.position.y;
    double l, h;
    switch (((e.angle % 8) + 8) % 8) {
    case 0: l = dx; h = dy; break;
    case 1: l = c * (dx - dy); h = c * (dx + dy); break;
    case 2: l = -dy; h = dx; break;
    case 3: l = -c * (dx + dy); h = c * (dx - dy); break;
    case 4: l = -dx; h = -dy; break;
    case 5: l = c * (dy - dx); h = -c * (dx + dy); break;
    case 6: l = dy; h = -dx; break;
    default: l = c * (dx + dy); h = c * (dy - dx); break;
    }
    return TPointF(static_cast<float>(l), static_cast<float>(h));
}

TPointF HorsRepere(const ElementEcran &e, float l, float h)
{
    static const double c = std::sqrt(2.0) / 2;
    double dx, dy;
    switch (((e.angle % 8) + 8) % 8) {
    case 0: dx = l; dy = h; break;
    case 1: dx = c * (l + h); dy = c * (h - l); break;
    case 2: dx = h; dy = -l; break;
    case 3: dx = c * (h - l); dy = -c * (l + h); break;
    case 4: dx = -l; dy = -h; break;
    case 5: dx = -c * (l + h); dy = c * (l - h); break;
    case 6: dx = -h; dy = l; break;
    default: dx = c * (l - h); dy = c * (l + h); break;
    }
    return TPointF(static_cast<float>(e.position.x + dx), static_cast<float>(e.position.y + dy));
}

float Distance(TPointF a, TPointF b) { return static_cast<float>(std::hypot(a.x - b.x, a.y - b.y)); }

float DistanceSegment(TPointF p, const Segment &s)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return static_cast<float>(std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy)));
}

// The page read back: ink, the frame, and the screen-to-page mapping the frame gives.
class Page {
public:
    Page(const QImage &image, TPointF centre) : img_(image.convertToFormat(QImage::Format_Grayscale8))
    {
        int x0 = img_.width(), y0 = img_.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < img_.height(); ++y) {
            const uchar *l = img_.constScanLine(y);
            for (int x = 0; x < img_.width(); ++x)
                if (Cadre(l[x])) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        }
        ok_ = x1 - x0 > 100 && y1 - y0 > 100;
        if (!ok_)
            return;
        // The frame's pixels straddle its line: its middle is half a line in.
        gauche_ = x0 + 0.5f, haut_ = y0 + 0.5f;
        echelleX_ = (x1 - x0) / (2 * DemiCadre);
        echelleY_ = (y1 - y0) / (2 * DemiCadre);
        origine_ = TPointF(centre.x - DemiCadre, centre.y - DemiCadre);
    }
    bool ok() const { return ok_; }
    static bool Cadre(uchar v) { return v > 70 && v < 190; }
    static bool Encre(uchar v) { return v <= 70; }
    TPointF VersPage(TPointF p) const
    {
        return TPointF(gauche_ + (p.x - origine_.x) * echelleX_, haut_ + (p.y - origine_.y) * echelleY_);
    }
    TPointF VersEcran(float x, float y) const
    {
        return TPointF(origine_.x + (x - gauche_) / echelleX_, origine_.y + (y - haut_) / echelleY_);
    }
    bool encre(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < img_.width() && y < img_.height() && Encre(img_.constScanLine(y)[x]);
    }
    // Ink within r screen pixels of a screen point.
    bool encrePres(TPointF ecran, float r) const
    {
        const TPointF p = VersPage(ecran);
        const int R = static_cast<int>(std::ceil(r * echelleX_));
        const int cx = static_cast<int>(std::lround(p.x)), cy = static_cast<int>(std::lround(p.y));
        for (int y = cy - R; y <= cy + R; ++y)
            for (int x = cx - R; x <= cx + R; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= R * R && encre(x, y))
                    return true;
        return false;
    }
    // Ink around a screen point: the share of inked pixels in a small square.
    float densite(TPointF ecran) const
    {
        const TPointF p = VersPage(ecran);
        const int cx = static_cast<int>(std::lround(p.x)), cy = static_cast<int>(std::lround(p.y));
        int n = 0;
        for (int y = cy - Flou; y <= cy + Flou; ++y)
            for (int x = cx - Flou; x <= cx + Flou; ++x)
                n += encre(x, y);
        return n / float((2 * Flou + 1) * (2 * Flou + 1));
    }
    const QImage &image() const { return img_; }

private:
    QImage img_;
    bool ok_ = false;
    float gauche_ = 0, haut_ = 0, echelleX_ = 1, echelleY_ = 1;
    TPointF origine_;
};

// The screen symbol alone, read the same way.
float DensiteEcran(const QImage &img, TPointF centre, TPointF ecran)
{
    const int cx = static_cast<int>(std::lround(ecran.x - centre.x + DemiCadre));
    const int cy = static_cast<int>(std::lround(ecran.y - centre.y + DemiCadre));
    int n = 0;
    for (int y = cy - Flou; y <= cy + Flou; ++y)
        for (int x = cx - Flou; x <= cx + Flou; ++x)
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
                n += img.constScanLine(y)[x] < 128;
    return n / float((2 * Flou + 1) * (2 * Flou + 1));
}

QString Pt(TPointF p) { return QStringLiteral("(%1,%2)").arg(p.x, 0, 'f', 0).arg(p.y, 0, 'f', 0); }

// The way a symbol points: the part of its ink that is not symmetric end for end, folded
// across its axis (the side a dialect puts things on is not compared here), correlated
// between screen and page. Near 1: same way; near -1: reversed.
float CorrelationSens(const ElementEcran &e, const Page &page, TPointF centre, float *asymetrie)
{
    const float R = e.demiLongueur + 16;
    double ss = 0, pp = 0, sp = 0, total = 0;
    for (float u = 1; u <= R; u += 1)
        for (float v = 0; v <= R; v += 1) {
            auto plie = [&](float uu, auto densite) { return densite(HorsRepere(e, uu, v)) + densite(HorsRepere(e, uu, -v)); };
            auto de = [&](TPointF p) { return DensiteEcran(e.image, centre, p); };
            auto dp = [&](TPointF p) { return page.densite(p); };
            const double s = plie(u, de) - plie(-u, de);
            const double p = plie(u, dp) - plie(-u, dp);
            total += plie(u, de) + plie(-u, de);
            ss += s * s, pp += p * p, sp += s * p;
        }
    *asymetrie = total > 0 ? static_cast<float>(std::sqrt(ss) / total * 10) : 0;
    if (ss <= 0 || pp <= 0)
        return 0;
    return static_cast<float>(sp / std::sqrt(ss * pp));
}

// The centroid of the ink that two pages do not share, along an element's axis, taken from
// the middle of its extent: a voltage arrow's head pulls it forward, a lone current arrow
// head's base pulls it back. Only its sign is compared between screen and page.
template <class EncreA, class EncreB>
float Decalage(const ElementEcran &e, TPointF centre, EncreA avec, EncreB sans, bool *vide)
{
    double su = 0, n = 0, umin = 1e9, umax = -1e9;
    for (float y = centre.y - DemiCadre + 2; y < centre.y + DemiCadre - 2; y += 1)
        for (float x = centre.x - DemiCadre + 2; x < centre.x + DemiCadre - 2; x += 1) {
            const TPointF p(x, y);
            if (!avec(p) || sans(p))
                continue;
            const float u = DansRepere(e, p).x;
            su += u, n += 1;
            umin = std::min<double>(umin, u), umax = std::max<double>(umax, u);
        }
    *vide = n < 4;
    if (*vide)
        return 0;
    return static_cast<float>(su / n - (umin + umax) / 2);
}

} // namespace

QStringList Compare(const Releve &r, const QImage &image, const QImage *imageSansFleches)
{
    QStringList fautes;
    const Page page(image, r.centre);
    if (!page.ok())
        return {QStringLiteral("the frame is not found on the page")};
    const float tol = PixelsParMm; // 1 mm

    // (b) every wire drawn where the screen has it, up to the terminal it meets.
    for (const Segment &s : r.fils) {
        const float L = Distance(s.a, s.b);
        const int n = std::max(1, static_cast<int>(L / 2));
        int manque = 0;
        TPointF premier;
        for (int k = 0; k <= n; ++k) {
            const TPointF p(s.a.x + (s.b.x - s.a.x) * k / n, s.a.y + (s.b.y - s.a.y) * k / n);
            if (!page.encrePres(p, tol)) {
                if (manque++ == 0)
                    premier = p;
            }
        }
        if (manque > 0)
            fautes << QStringLiteral("wire %1-%2 missing near %3").arg(Pt(s.a), Pt(s.b), Pt(premier));
    }

    for (const ElementEcran &e : r.elements) {
        // (a) each terminal where the screen has it: ink there, and along its leads past the wire.
        for (const BorneEcran &b : e.bornes) {
            if (!page.encrePres(b.P, tol))
                fautes << QStringLiteral("%1 terminal %2 at %3: no ink").arg(e.nom).arg(b.numero).arg(Pt(b.P));
            for (const TPointF &bout : b.leads) {
                const float L = Distance(b.P, bout);
                for (float d = tol + 1; d <= std::min(L, 4 * tol); d += 1) {
                    const TPointF p(b.P.x + (bout.x - b.P.x) * d / L, b.P.y + (bout.y - b.P.y) * d / L);
                    if (!page.encrePres(p, tol)) {
                        fautes << QStringLiteral("%1 terminal %2 at %3: the symbol does not start there (no lead toward %4)")
                                      .arg(e.nom).arg(b.numero).arg(Pt(b.P), Pt(bout));
                        break;
                    }
                }
            }
        }
        // (c) a polarised symbol points the way the screen's does.
        if (e.polarise) {
            float asym = 0;
            const float c = CorrelationSens(e, page, r.centre, &asym);
            if (qEnvironmentVariableIsSet("VOLTA_FIDELITE_TRACE"))
                fprintf(stderr, "%s sens %s correlation %.2f asymmetry %.2f\n", qPrintable(r.id), qPrintable(e.nom), c,
                        asym);
            if (asym > 0.2f && c < 0.15f)
                fautes << QStringLiteral("%1 does not point the screen's way (correlation %2)").arg(e.nom).arg(c, 0, 'f', 2);
        }
    }

    // No ink away from every symbol and wire: a pin elsewhere shows as a stray line or body.
    {
        const QImage &img = page.image();
        int parasites = 0;
        TPointF premier;
        const TPointF coin0 = page.VersPage(TPointF(r.centre.x - DemiCadre, r.centre.y - DemiCadre));
        const TPointF coin1 = page.VersPage(TPointF(r.centre.x + DemiCadre, r.centre.y + DemiCadre));
        for (int y = static_cast<int>(coin0.y) + 3; y < static_cast<int>(coin1.y) - 2; ++y)
            for (int x = static_cast<int>(coin0.x) + 3; x < static_cast<int>(coin1.x) - 2; ++x) {
                if (!Page::Encre(img.constScanLine(y)[x]))
                    continue;
                const TPointF p = page.VersEcran(x, y);
                bool admis = false;
                for (const ElementEcran &e : r.elements) {
                    const TPointF q = DansRepere(e, p);
                    const float m = 5 * tol;
                    if (q.x >= e.umin - m && q.x <= e.umax + m && q.y >= e.vmin - m && q.y <= e.vmax + m) {
                        admis = true;
                        break;
                    }
                }
                for (size_t k = 0; !admis && k < r.fils.size(); ++k)
                    admis = DistanceSegment(p, r.fils[k]) <= 1.5f * tol;
                if (!admis && parasites++ == 0)
                    premier = p;
            }
        if (parasites > 6)
            fautes << QStringLiteral("%1 px of ink away from every symbol and wire, first near %2").arg(parasites).arg(Pt(premier));
    }

    // (c) arrows: the ink that the page without arrows lacks points the screen's way.
    if (imageSansFleches && !r.fleches.empty()) {
        const Page sans(*imageSansFleches, r.centre);
        for (const Releve::Fleche &f : r.fleches) {
            const ElementEcran &e = r.elements[f.element];
            bool vide = false;
            const float d = Decalage(
                e, r.centre, [&](TPointF p) { return page.encrePres(p, 0); },
                [&](TPointF p) { return sans.ok() && sans.encrePres(p, 1); }, &vide);
            if (qEnvironmentVariableIsSet("VOLTA_FIDELITE_TRACE"))
                fprintf(stderr, "%s %s screen %.2f page %.2f\n", qPrintable(r.id), qPrintable(f.genre), f.sens, d);
            if (vide)
                fautes << QStringLiteral("%1 arrow of %2 not drawn").arg(f.genre, e.nom);
            else if ((d > 0) != (f.sens > 0) || std::fabs(d) < 0.5f)
                fautes << QStringLiteral("%1 arrow of %2 points the other way (screen %3, page %4)")
                              .arg(f.genre, e.nom)
                              .arg(f.sens, 0, 'f', 1)
                              .arg(d, 0, 'f', 1);
        }
    }
    return fautes;
}

// ---- the screen side ----

void ReleveEcran(Releve &r, const std::vector<TObjet *> &elements)
{
    // The node searches in the editor's order: components and junctions, arrows, wires.
    InitNoeuds();
    for (TObjet *o : *ListeObjets)
        if (o->genreObjet() != Un_lien && o->genreObjet() != Une_tension)
            o->ChercheNoeuds();
    for (TObjet *o : *ListeObjets)
        if (o->genreObjet() == Une_tension)
            o->ChercheNoeuds();
    for (TObjet *o : *ListeObjets)
        if (o->genreObjet() == Un_lien)
            o->ChercheNoeuds();

    TCanvas *ancien = CanvasDessin;
    const TPointF origine(r.centre.x - DemiCadre, r.centre.y - DemiCadre);
    for (TObjet *o : *ListeObjets) {
        if (o->genreObjet() == Un_lien) {
            TCanvasEnregistreur c;
            CanvasDessin = &c;
            o->Affiche(CouleurNoire);
            for (const auto &a : c.De(QStringLiteral("Ligne")))
                r.fils.push_back({TPointF(a.valeurs[0], a.valeurs[1]), TPointF(a.valeurs[2], a.valeurs[3])});
            continue;
        }
        if (std::find(elements.begin(), elements.end(), o) == elements.end()) {
            TCanvasEnregistreur c;
            CanvasDessin = &c;
            o->Affiche(CouleurNoire);
            continue;
        }
        ElementEcran e;
        e.image = QImage(static_cast<int>(2 * DemiCadre), static_cast<int>(2 * DemiCadre), QImage::Format_Grayscale8);
        e.image.fill(255);
        {
            TCanvasEcran c(&e.image, origine);
            CanvasDessin = &c;
            o->Affiche(CouleurNoire);
            e.position = o->FPointF;
            e.angle = o->Fangle;
            // The symbol's extent in its own frame, from every point it drew.
            bool premier = true;
            auto etend = [&](TPointF p) {
                const TPointF q = DansRepere(e, p);
                if (premier) {
                    e.umin = e.umax = q.x, e.vmin = e.vmax = q.y;
                    premier = false;
                }
                e.umin = std::min(e.umin, q.x), e.umax = std::max(e.umax, q.x);
                e.vmin = std::min(e.vmin, q.y), e.vmax = std::max(e.vmax, q.y);
            };
            std::vector<Segment> traits;
            for (const auto &a : c.journal.appels) {
                const std::vector<float> &v = a.valeurs;
                if (a.op == QLatin1String("Arc")) {
                    for (float dx : {-v[2], v[2]})
                        for (float dy : {-v[3], v[3]})
                            etend(TPointF(v[0] + dx, v[1] + dy));
                    continue;
                }
                if (a.op == QLatin1String("Texte"))
                    continue; // the dialects put their own text, or none
                if (a.op.contains(QLatin1String("Rectangle")) || a.op.contains(QLatin1String("Ellipse"))) {
                    for (float x : {v[0], v[2]})
                        for (float y : {v[1], v[3]})
                            etend(TPointF(x, y));
                    continue;
                }
                for (size_t k = 0; k + 1 < v.size(); k += 2)
                    etend(TPointF(v[k], v[k + 1]));
                if (a.op == QLatin1String("Ligne"))
                    traits.push_back({TPointF(v[0], v[1]), TPointF(v[2], v[3])});
            }
            for (int i = 1; i <= o->Nbornes && i <= 4; ++i) {
                BorneEcran b;
                b.numero = i;
                b.P = o->getBorne(i);
                etend(b.P);
                for (const Segment &s : traits) {
                    // A straight lead that starts at the terminal, long enough to be told from the
                    // wire; a line from terminal to terminal is no lead.
                    bool entreBornes = false;
                    for (int k = 1; k <= o->Nbornes && k <= 4; ++k)
                        if (k != i && (Distance(s.a, o->getBorne(k)) < 0.6f || Distance(s.b, o->getBorne(k)) < 0.6f))
                            entreBornes = true;
                    if (entreBornes)
                        continue;
                    if (Distance(s.a, b.P) < 0.6f && Distance(s.a, s.b) >= 2.5f * PixelsParMm)
                        b.leads.push_back(s.b);
                    else if (Distance(s.b, b.P) < 0.6f && Distance(s.a, s.b) >= 2.5f * PixelsParMm)
                        b.leads.push_back(s.a);
                }
                e.bornes.push_back(b);
            }
        }
        e.nom = o->NomClasse() + QLatin1Char(' ') + (o->Fnom.isEmpty() ? QString::number(r.elements.size()) : o->Fnom);
        if (auto *d = dynamic_cast<TDipole *>(o)) {
            e.demiLongueur = (d->Distance1() + d->Distance2()) / 2;
            // The switch's blade is compared by its position, not by a way.
            e.polarise = d->Distance1() == d->Distance2() && d->Modele != dSwitch;
        }
        r.elements.push_back(std::move(e));
    }
    CanvasDessin = ancien;
}

void EcritImage(Releve &r, DialecteLatex d)
{
    try {
        r.image = ImageDiagramme(d);
    } catch (const std::exception &e) {
        r.erreur = QStringLiteral("the writer failed: ") + QString::fromUtf8(e.what());
        r.image.clear();
        return;
    }
    auto X = [](float x) { return QString::number((x - OrigineLatex.x) / 40.0, 'f', 3); };
    auto Y = [](float y) { return QString::number((OrigineLatex.y - y) / 40.0, 'f', 3); };
    const QString x0 = X(r.centre.x - DemiCadre), x1 = X(r.centre.x + DemiCadre);
    const QString y0 = Y(r.centre.y + DemiCadre), y1 = Y(r.centre.y - DemiCadre);
    const QString coins = QStringLiteral("(%1,%2)(%3,%4)").arg(x0, y0, x1, y1);
    if (d == DialecteLatex::Pst) {
        // The box of the picture is the frame: the page places every case the same way.
        r.image.replace(QStringLiteral("\\begin{pspicture}\n"), QStringLiteral("\\begin{pspicture}") + coins + QLatin1Char('\n'));
        const int fin = r.image.lastIndexOf(QStringLiteral("\\end{pspicture}"));
        r.image.insert(fin, QStringLiteral("\\psframe[linewidth=0.6pt,linecolor=gray,linestyle=solid,fillstyle=none]") + coins +
                                QLatin1Char('\n'));
    } else {
        const int fin = r.image.lastIndexOf(QStringLiteral("\\end{tikzpicture}"));
        r.image.insert(fin, QStringLiteral("\\draw[gray,line width=0.6pt,solid] (%1,%2) rectangle (%3,%4);\n").arg(x0, y0, x1, y1));
    }
}

// ---- TeX and Ghostscript ----

namespace {

struct Execution {
    bool ok = false;
    QString sortie;
};

Execution Lance(const QString &programme, const QStringList &arguments, const QString &dossier)
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("max_print_line"), QStringLiteral("10000"));
    env.insert(QStringLiteral("openout_any"), QStringLiteral("p"));
    env.remove(QStringLiteral("ASAN_OPTIONS"));
    env.remove(QStringLiteral("UBSAN_OPTIONS"));
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(programme, arguments);
    Execution r;
    if (!p.waitForStarted()) {
        r.sortie = programme + QStringLiteral(" could not be started");
        return r;
    }
    if (!p.waitForFinished(300 * 1000)) {
        p.kill();
        p.waitForFinished();
        r.sortie = programme + QStringLiteral(" timed out");
        return r;
    }
    r.sortie = QString::fromLocal8Bit(p.readAll());
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return r;
}

QString Fin(const QString &t)
{
    QStringList l = t.split(QLatin1Char('\n'));
    if (l.size() > 30)
        l = l.mid(l.size() - 30);
    return l.join(QLatin1Char('\n'));
}

} // namespace

std::vector<QImage> RendPages(DialecteLatex d, const QString &preambule, const QStringList &images, QString &erreur)
{
    QTemporaryDir dossier;
    const bool garde = !qEnvironmentVariableIsEmpty("VOLTA_GARDE_LATEX");
    dossier.setAutoRemove(!garde);
    const QString rep = dossier.path();
    const bool pst = d == DialecteLatex::Pst;
    QString texte = QStringLiteral("\\documentclass{article}\n");
    texte += QStringLiteral("\\usepackage[paperwidth=16cm,paperheight=16cm,margin=0pt%1]{geometry}\n")
                 .arg(pst ? QStringLiteral(",dvips") : QStringLiteral(",pdftex"));
    texte += preambule + QLatin1Char('\n');
    texte += QStringLiteral("\\pagestyle{empty}\\setlength{\\parindent}{0pt}\\setlength{\\topskip}{0pt}\n");
    texte += QStringLiteral("\\begin{document}\n");
    for (int i = 0; i < images.size(); ++i) {
        if (i > 0)
            texte += QStringLiteral("\\clearpage\n");
        texte += QStringLiteral("\\noindent\n") + images[i] + QLatin1Char('\n');
    }
    texte += QStringLiteral("\\end{document}\n");
    QFile f(dossier.filePath(QStringLiteral("doc.tex")));
    if (!f.open(QIODevice::WriteOnly) || f.write(texte.toUtf8()) < 0) {
        erreur = QStringLiteral("cannot write doc.tex");
        return {};
    }
    f.close();
    const QStringList optionsTeX = {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                                    QStringLiteral("-no-shell-escape"), QStringLiteral("doc.tex")};
    const Execution tex = Lance(QString::fromUtf8(pst ? VOLTA_LATEX : VOLTA_PDFLATEX), optionsTeX, rep);
    if (!tex.ok) {
        erreur = QStringLiteral("TeX failed:\n") + Fin(tex.sortie);
        return {};
    }
    QString source = QStringLiteral("doc.pdf");
    if (pst) {
        const Execution dvips = Lance(QStringLiteral(VOLTA_DVIPS),
                                      {QStringLiteral("-q"), QStringLiteral("doc.dvi"), QStringLiteral("-o"),
                                       QStringLiteral("doc.ps")},
                                      rep);
        if (!dvips.ok) {
            erreur = QStringLiteral("dvips failed:\n") + Fin(dvips.sortie);
            return {};
        }
        source = QStringLiteral("doc.ps");
    }
    const Execution gs = Lance(QStringLiteral(VOLTA_GS),
                               {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                QStringLiteral("-dNOPAUSE"), QStringLiteral("-dALLOWPSTRANSPARENCY"),
                                QStringLiteral("-sDEVICE=pnggray"),
                                QStringLiteral("-r%1").arg(PixelsParMm * 25.4, 0, 'f', 1),
                                QStringLiteral("-dTextAlphaBits=1"), QStringLiteral("-dGraphicsAlphaBits=1"),
                                QStringLiteral("-dDEVICEWIDTHPOINTS=453.54"), QStringLiteral("-dDEVICEHEIGHTPOINTS=453.54"),
                                QStringLiteral("-dFIXEDMEDIA"),
                                QStringLiteral("-sOutputFile=page%04d.png"), source},
                               rep);
    if (!gs.ok) {
        erreur = QStringLiteral("Ghostscript failed:\n") + Fin(gs.sortie);
        return {};
    }
    std::vector<QImage> pages;
    for (int i = 1;; ++i) {
        QImage img(dossier.filePath(QStringLiteral("page%1.png").arg(i, 4, 10, QLatin1Char('0'))));
        if (img.isNull())
            break;
        pages.push_back(img);
    }
    if (static_cast<int>(pages.size()) != images.size())
        erreur = QStringLiteral("%1 pages rendered for %2 pictures").arg(pages.size()).arg(images.size());
    if (garde)
        erreur += QStringLiteral(" (kept in ") + rep + QLatin1Char(')');
    return pages;
}

QStringList LitListe(const QString &chemin)
{
    QStringList r;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return r;
    QTextStream t(&f);
    while (!t.atEnd()) {
        QString l = t.readLine();
        const int diese = l.indexOf(QLatin1Char('#'));
        if (diese >= 0)
            l.truncate(diese);
        l = l.simplified();
        if (!l.isEmpty())
            r << l;
    }
    return r;
}
