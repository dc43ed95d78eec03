#include "fidelite.h"

#include "canvasqpainter.h"
#include "carrefour.h"
#include "dipole.h"
#include "ecrivains.h"
#include "lien.h"
#include "noeuds.h"
#include "objet.h"
#include "quadripole.h"
#include "tension.h"
#include "textelibre.h"
#include "tikztourne.h"
#include "tripole.h"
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
#include <memory>
#include <set>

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
    // Recorded, not painted: each dialect sets its own text, and a label would weigh more than
    // the symbol where shapes are compared.
    copieEtat(journal);
    journal.Texte(r, s, h, v, rtl, o);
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

Tmoteur Moteur(DialecteLatex d)
{
    switch (d) {
    case DialecteLatex::Pst: return mPst;
    case DialecteLatex::Tikz: return mTikz;
    case DialecteLatex::IEC: return mIEC;
    }
    return mTikz;
}

// ---- geometry ----

namespace {

// A point of the element's own frame (u along, v across) from a screen point, and back.
TPointF DansRepere(const ElementEcran &e, TPointF p) { return ::DansRepere(e.position, e.angle, p); }

TPointF HorsRepere(const ElementEcran &e, float l, float h) { return TObjet::PointRel(e.position, e.angle, l, h); }

float Distance(TPointF a, TPointF b) { return static_cast<float>(std::hypot(a.x - b.x, a.y - b.y)); }

float DistanceSegment(TPointF p, const Segment &s)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return static_cast<float>(std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy)));
}

bool PresDUnFil(const Releve &r, TPointF p, float d)
{
    for (const Segment &s : r.fils)
        if (DistanceSegment(p, s) <= d)
            return true;
    return false;
}

// Ink counts over boxes in constant time (a summed-area table).
class Integrale {
public:
    template <class Encre>
    Integrale(int w, int h, Encre encre) : w_(w), h_(h), t_(static_cast<size_t>(w + 1) * (h + 1), 0)
    {
        for (int y = 0; y < h; ++y) {
            int ligne = 0;
            for (int x = 0; x < w; ++x) {
                ligne += encre(x, y) ? 1 : 0;
                at(x + 1, y + 1) = at(x + 1, y) + ligne;
            }
        }
    }
    // Share of inked pixels in the square of half side r centred on (x, y).
    float densite(float x, float y, int r) const
    {
        const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
        const int x0 = std::clamp(cx - r, 0, w_), x1 = std::clamp(cx + r + 1, 0, w_);
        const int y0 = std::clamp(cy - r, 0, h_), y1 = std::clamp(cy + r + 1, 0, h_);
        const int n = at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
        return n / float((2 * r + 1) * (2 * r + 1));
    }

private:
    int &at(int x, int y) { return t_[static_cast<size_t>(y) * (w_ + 1) + x]; }
    int at(int x, int y) const { return t_[static_cast<size_t>(y) * (w_ + 1) + x]; }
    int w_, h_;
    std::vector<int> t_;
};

// The page read back: ink, the frame, and the screen-to-page mapping the frame gives.
class Page {
public:
    Page(const QImage &image, TPointF centre, float demi) : img_(image.convertToFormat(QImage::Format_Grayscale8))
    {
        // The frame's box: the first row and column from each edge that holds a pixel of it.
        const int w = img_.width(), h = img_.height();
        auto ligne = [&](int y) {
            const uchar *l = img_.constScanLine(y);
            return std::any_of(l, l + w, Cadre);
        };
        auto colonne = [&](int x, int y0, int y1) {
            for (int y = y0; y <= y1; ++y)
                if (Cadre(img_.constScanLine(y)[x]))
                    return true;
            return false;
        };
        int y0 = 0, y1 = h - 1;
        while (y0 < h && !ligne(y0))
            ++y0;
        while (y1 > y0 && !ligne(y1))
            --y1;
        int x0 = 0, x1 = w - 1;
        while (x0 < w && y0 < h && !colonne(x0, y0, y1))
            ++x0;
        while (x1 > x0 && !colonne(x1, y0, y1))
            --x1;
        ok_ = x1 - x0 > 100 && y1 - y0 > 100;
        if (!ok_)
            return;
        // The frame's pixels straddle its line: its middle is half a line in.
        gauche_ = x0 + 0.5f, haut_ = y0 + 0.5f;
        echelleX_ = (x1 - x0) / (2 * demi);
        echelleY_ = (y1 - y0) / (2 * demi);
        origine_ = TPointF(centre.x - demi, centre.y - demi);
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
        if (!integrale_)
            integrale_ = std::make_shared<Integrale>(img_.width(), img_.height(),
                                                     [this](int x, int y) { return Encre(img_.constScanLine(y)[x]); });
        const TPointF p = VersPage(ecran);
        return integrale_->densite(p.x, p.y, static_cast<int>(std::lround(Flou * echelleX_)));
    }
    const QImage &image() const { return img_; }

private:
    QImage img_;
    bool ok_ = false;
    float gauche_ = 0, haut_ = 0, echelleX_ = 1, echelleY_ = 1;
    TPointF origine_;
    mutable std::shared_ptr<Integrale> integrale_;
};

QString Pt(TPointF p) { return QStringLiteral("(%1,%2)").arg(p.x, 0, 'f', 0).arg(p.y, 0, 'f', 0); }

// The way a symbol points: the part of its ink that is not symmetric end for end, folded
// across its axis (the side a dialect puts things on is not compared here), correlated between
// screen and page. Each dialect draws its symbols at its own size: the screen's symbol is
// scaled to the size that matches the page best first. Near 1: same way; near -1: reversed.
// `asymetrie` tells how much the screen's symbol has a way at all.
float CorrelationSens(const ElementEcran &e, const Page &page, float *asymetrie)
{
    const Integrale ecran(e.image.width(), e.image.height(),
                          [&](int x, int y) { return e.image.constScanLine(y)[x] < 128; });
    auto de = [&](float u, float v, float k) {
        const TPointF p = HorsRepere(e, u / k, v / k);
        return ecran.densite(p.x - e.origine.x, p.y - e.origine.y,
                             std::max(1, static_cast<int>(std::lround(Flou / k))));
    };
    auto dp = [&](float u, float v) { return page.densite(HorsRepere(e, u, v)); };
    const int R = static_cast<int>(e.demiLongueur + 16);
    const int n = 2 * R + 1;
    std::vector<double> fp(static_cast<size_t>(n) * (R + 1));
    for (int u = -R; u <= R; ++u)
        for (int v = 0; v <= R; ++v)
            fp[static_cast<size_t>(u + R) * (R + 1) + v] = dp(u, v) + dp(u, -v);
    auto correle = [&](float k, bool antisymetrique, double *energie, double *total) {
        std::vector<double> fs(fp.size());
        for (int u = -R; u <= R; ++u)
            for (int v = 0; v <= R; ++v)
                fs[static_cast<size_t>(u + R) * (R + 1) + v] = de(u, v, k) + de(u, -v, k);
        double ss = 0, pp = 0, sp = 0, ms = 0, mp = 0, t = 0;
        const size_t m = fs.size();
        if (!antisymetrique) {
            for (size_t i = 0; i < m; ++i)
                ms += fs[i] / m, mp += fp[i] / m;
        }
        for (int u = antisymetrique ? 1 : -R; u <= R; ++u)
            for (int v = 0; v <= R; ++v) {
                const size_t i = static_cast<size_t>(u + R) * (R + 1) + v, j = static_cast<size_t>(-u + R) * (R + 1) + v;
                const double a = antisymetrique ? fs[i] - fs[j] : fs[i] - ms;
                const double b = antisymetrique ? fp[i] - fp[j] : fp[i] - mp;
                ss += a * a, pp += b * b, sp += a * b, t += fs[i] + (antisymetrique ? fs[j] : 0);
            }
        if (energie)
            *energie = std::sqrt(ss);
        if (total)
            *total = t;
        return ss > 0 && pp > 0 ? sp / std::sqrt(ss * pp) : 0.0;
    };
    double energie = 0, total = 0;
    correle(1, true, &energie, &total);
    *asymetrie = total > 0 ? static_cast<float>(energie / total * 10) : 0;
    float meilleure = 1;
    double score = -2;
    for (float k = 0.3f; k <= 1.61f; k += 0.1f) {
        const double c = correle(k, false, nullptr, nullptr);
        if (c > score)
            score = c, meilleure = k;
    }
    return static_cast<float>(correle(meilleure, true, nullptr, nullptr));
}

// Plates: the plate nearest each terminal, read as the ink across the axis at each point of
// it (the run through the axis only, so a label beside the symbol is not a plate), between the
// two terminals. A battery of two cells alternates long and short plates: only the outer ones
// say which end is which. From -1 to 1, positive when the longer outer plate is at terminal 2's
// side; 0 when fewer than two plates are found.
float PlaquesAuxBouts(const ElementEcran &e, const std::function<bool(TPointF)> &encre)
{
    if (e.bornes.size() < 2)
        return 0;
    const float u1 = DansRepere(e, e.bornes[0].P).x, u2 = DansRepere(e, e.bornes[1].P).x;
    const float pas = 0.25f, trou = 1, lmax = e.demiLongueur + 16;
    // Length of the ink through the axis at u, gaps shorter than `trou` bridged.
    auto traverse = [&](float u) {
        float bouts[2] = {0, 0};
        for (int cote = 0; cote < 2; ++cote) {
            const float s = cote ? 1.f : -1.f;
            float vide = 0, v = 0;
            for (; v <= lmax && vide <= trou; v += pas) {
                if (encre(HorsRepere(e, u, s * v)))
                    vide = 0, bouts[cote] = v;
                else
                    vide += pas;
            }
        }
        return encre(HorsRepere(e, u, 0)) ? bouts[0] + bouts[1] : 0.f;
    };
    // Plates: runs along the axis where that length passes 1 mm (a wire is much thinner).
    std::vector<float> plaques;
    bool dans = false;
    for (float u = std::min(u1, u2) + 2; u <= std::max(u1, u2) - 2; u += pas) {
        const float l = traverse(u);
        if (l > PixelsParMm) {
            if (!dans)
                plaques.push_back(0);
            plaques.back() = std::max(plaques.back(), l);
        }
        dans = l > PixelsParMm;
    }
    if (plaques.size() < 2)
        return 0;
    const float a = plaques.front(), b = plaques.back();
    return (b - a) / (a + b);
}

float PlaquesEcran(const ElementEcran &e)
{
    const QImage &img = e.image;
    return PlaquesAuxBouts(e, [&](TPointF p) {
        const int x = static_cast<int>(std::lround(p.x - e.origine.x)), y = static_cast<int>(std::lround(p.y - e.origine.y));
        return x >= 0 && y >= 0 && x < img.width() && y < img.height() && img.constScanLine(y)[x] < 128;
    });
}

float PlaquesPage(const ElementEcran &e, const Page &page)
{
    return PlaquesAuxBouts(e, [&](TPointF p) {
        const TPointF q = page.VersPage(p);
        return page.encre(static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y)));
    });
}

} // namespace

float SensFleche(const ElementEcran &e, TPointF centre, float demi, float pas, const std::function<bool(TPointF)> &fleche,
                 bool *vide, EtendueFleche *etendue)
{
    std::vector<TPointF> points;
    for (float y = centre.y - demi + 2; y < centre.y + demi - 2; y += pas)
        for (float x = centre.x - demi + 2; x < centre.x + demi - 2; x += pas)
            if (fleche(TPointF(x, y)))
                points.push_back(DansRepere(e, TPointF(x, y)));
    *vide = points.size() < 4;
    if (*vide)
        return 0;
    float umin = 1e9f, umax = -1e9f;
    double sv = 0;
    for (const TPointF &p : points)
        umin = std::min(umin, p.x), umax = std::max(umax, p.x), sv += p.y;
    if (etendue)
        *etendue = {umin, umax, static_cast<float>(sv / points.size())};
    const int n = static_cast<int>((umax - umin) / pas) + 1;
    std::vector<float> bas(n, 1e9f), haut(n, -1e9f);
    for (const TPointF &p : points) {
        const int k = static_cast<int>((p.x - umin) / pas);
        bas[k] = std::min(bas[k], p.y), haut[k] = std::max(haut[k], p.y);
    }
    float large = 0;
    for (int k = 0; k < n; ++k)
        large = std::max(large, haut[k] - bas[k]);
    double su = 0, m = 0;
    for (int k = 0; k < n; ++k)
        if (haut[k] - bas[k] >= 0.8f * large)
            su += umin + (k + 0.5) * pas, m += 1;
    return static_cast<float>((umin + umax) / 2 - su / m);
}

namespace {

// Ink of page `a` inside the reference symbol's extent that page `b` lacks, each read in its
// own element's frame (mirrored across the axis when `miroir`); ink near a wire of either case
// is left out (wires are routed anew).
int EncreSansPendant(const Page &a, const Releve &ra, const ElementEcran &ea, const Page &b, const Releve &rb,
                     const ElementEcran &eb, const ElementEcran &etendue, TPointF *premier, bool miroir = false)
{
    const float vmin = miroir ? std::min(etendue.vmin, -etendue.vmax) : etendue.vmin;
    const float vmax = miroir ? std::max(etendue.vmax, -etendue.vmin) : etendue.vmax;
    // A mirror maps the page's pixels onto pixels: it is read closely enough to see a head on a lead.
    const float tol = miroir ? 0.4f * PixelsParMm : PixelsParMm, m = 2 * PixelsParMm;
    const float tolFil = 1.5f * PixelsParMm;
    const QImage &img = a.image();
    const TPointF c0 = a.VersPage(TPointF(ra.centre.x - ra.demi, ra.centre.y - ra.demi));
    const TPointF c1 = a.VersPage(TPointF(ra.centre.x + ra.demi, ra.centre.y + ra.demi));
    int n = 0;
    for (int y = static_cast<int>(c0.y) + 3; y < static_cast<int>(c1.y) - 2; ++y)
        for (int x = static_cast<int>(c0.x) + 3; x < static_cast<int>(c1.x) - 2; ++x) {
            if (!Page::Encre(img.constScanLine(y)[x]))
                continue;
            const TPointF p = a.VersEcran(x, y);
            const TPointF q = DansRepere(ea, p);
            if (q.x < etendue.umin - m || q.x > etendue.umax + m || q.y < vmin - m || q.y > vmax + m)
                continue;
            if (PresDUnFil(ra, p, tolFil))
                continue;
            const TPointF pb = HorsRepere(eb, q.x, miroir ? -q.y : q.y);
            if (PresDUnFil(rb, pb, tolFil) || b.encrePres(pb, tol))
                continue;
            if (n++ == 0)
                *premier = p;
        }
    return n;
}

} // namespace

namespace {

// The page pixels joined (8-neighbours) through pixels where `encre` holds to one where `graine`
// holds, inside the frame of `r`; both read at the screen point of each pixel.
std::vector<bool> Atteinte(const Page &page, const Releve &r, const std::function<bool(TPointF)> &graine,
                           const std::function<bool(TPointF)> &encre, const TRectF *boite = nullptr)
{
    const int w = page.image().width(), h = page.image().height();
    std::vector<bool> vu(static_cast<size_t>(w) * h, false);
    TPointF a = page.VersPage(TPointF(r.centre.x - r.demi, r.centre.y - r.demi));
    TPointF b = page.VersPage(TPointF(r.centre.x + r.demi, r.centre.y + r.demi));
    if (boite) {
        const TPointF c = page.VersPage(TPointF(boite->left, boite->top));
        const TPointF d = page.VersPage(TPointF(boite->right, boite->bottom));
        a = TPointF(std::max(a.x, c.x), std::max(a.y, c.y));
        b = TPointF(std::min(b.x, d.x), std::min(b.y, d.y));
    }
    const int x0 = std::max(0, static_cast<int>(a.x) + 3), x1 = std::min(w - 1, static_cast<int>(b.x) - 3);
    const int y0 = std::max(0, static_cast<int>(a.y) + 3), y1 = std::min(h - 1, static_cast<int>(b.y) - 3);
    std::vector<std::pair<int, int>> pile;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (page.encre(x, y) && graine(page.VersEcran(x, y))) {
                vu[static_cast<size_t>(y) * w + x] = true;
                pile.emplace_back(x, y);
            }
    while (!pile.empty()) {
        const auto [x, y] = pile.back();
        pile.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u < x0 || u > x1 || v < y0 || v > y1 || vu[static_cast<size_t>(v) * w + u] || !page.encre(u, v) ||
                    !encre(page.VersEcran(u, v)))
                    continue;
                vu[static_cast<size_t>(v) * w + u] = true;
                pile.emplace_back(u, v);
            }
    }
    return vu;
}

} // namespace

bool PresDuSymbole(const ElementEcran &e, TPointF p, float marge)
{
    // Either side of the axis: dialects put arrows and labels on the side they choose.
    const TPointF q = DansRepere(e, p);
    const float v = std::max(std::fabs(e.vmin), std::fabs(e.vmax)) + marge;
    return q.x >= e.umin - marge && q.x <= e.umax + marge && std::fabs(q.y) <= v;
}

QStringList CompareFleches(const Releve &r, const QImage &image, const QImage &imageSansFleches)
{
    QStringList fautes;
    const Page page(image, r.centre, r.demi);
    if (!page.ok())
        return {QStringLiteral("the frame is not found on the page")};
    const float tol = PixelsParMm;
    const bool trace = qEnvironmentVariableIsSet("VOLTA_FIDELITE_TRACE");
    const Page sans(imageSansFleches, r.centre, r.demi);
    {
        for (const Releve::Fleche &f : r.fleches) {
            const ElementEcran &e = r.elements[f.element];
            auto difference = [&](TPointF p) { return page.encrePres(p, 0) && !(sans.ok() && sans.encrePres(p, 0.5f)); };
            // Near a symbol, the arrow is the ink of the difference that reaches within the
            // window, whole: a dialect may stretch it past the window along the element's path
            // (pst-circ from node to node), and its head would be cut off.
            const std::vector<bool> fleche = f.fenetre > 0 ? Atteinte(page, r, [&](TPointF p) {
                return PresDuSymbole(e, p, f.fenetre) && difference(p);
            }, difference) : std::vector<bool>();
            const int largeur = page.image().width();
            bool vide = false;
            EtendueFleche et;
            const float d = SensFleche(
                e, r.centre, r.demi, 0.5f,
                [&](TPointF p) {
                    if (f.fenetre <= 0)
                        return difference(p);
                    const TPointF q = page.VersPage(p);
                    const int x = static_cast<int>(std::lround(q.x)), y = static_cast<int>(std::lround(q.y));
                    return x >= 0 && y >= 0 && x < largeur && y < page.image().height() &&
                           fleche[static_cast<size_t>(y) * largeur + x];
                },
                &vide,
                &et);
            if (trace)
                fprintf(stderr, "%s %s screen %.2f [%.0f %.0f] %.0f page %.2f [%.0f %.0f] %.0f\n", qPrintable(r.id),
                        qPrintable(f.genre), f.sens, f.umin, f.umax, f.v, d, et.umin, et.umax, et.v);
            // The page's arrow within 5 mm of the screen's ends, along at least a third of it
            // (parts of it may lie under a wire or a symbol, on the page as on the screen).
            const bool ailleurs = et.umin < f.umin - 5 * tol || et.umax > f.umax + 5 * tol ||
                                  et.umax - et.umin < (f.umax - f.umin) / 3 || std::fabs(et.v - f.v) > 15 * tol;
            if (f.ecranSans) {
                if (!vide)
                    fautes << QStringLiteral("%1 arrow of %2 drawn, none on the screen").arg(f.genre, e.nom);
            } else if (vide)
                fautes << QStringLiteral("%1 arrow of %2 not drawn").arg(f.genre, e.nom);
            else if (f.place && ailleurs)
                fautes << QStringLiteral("%1 arrow between other points than the screen's (page %2 to %3 along the "
                                         "axis, %4 across; screen %5 to %6, %7)")
                              .arg(f.genre)
                              .arg(et.umin, 0, 'f', 0)
                              .arg(et.umax, 0, 'f', 0)
                              .arg(et.v, 0, 'f', 0)
                              .arg(f.umin, 0, 'f', 0)
                              .arg(f.umax, 0, 'f', 0)
                              .arg(f.v, 0, 'f', 0);
            else if ((d > 0) != (f.sens > 0) || std::fabs(d) < 0.25f)
                fautes << QStringLiteral("%1 arrow of %2 points the other way (screen %3, page %4)")
                              .arg(f.genre, e.nom)
                              .arg(f.sens, 0, 'f', 1)
                              .arg(d, 0, 'f', 1);
            if (f.cote && !f.ecranSans && !vide && ((et.v > 0) != (f.v > 0) || std::fabs(et.v) < 2))
                fautes << QStringLiteral("%1 arrow of %2 on the other side (screen %3 across the axis, page %4)")
                              .arg(f.genre, e.nom)
                              .arg(f.v, 0, 'f', 0)
                              .arg(et.v, 0, 'f', 0);
            const float milieu = (et.umin + et.umax) / 2, milieuEcran = (f.umin + f.umax) / 2;
            if (f.bout && !f.ecranSans && !vide && ((milieu > 0) != (milieuEcran > 0) || std::fabs(milieu) < 2))
                fautes << QStringLiteral("%1 arrow of %2 at the other end (screen %3 along the axis, page %4)")
                              .arg(f.genre, e.nom)
                              .arg(milieuEcran, 0, 'f', 0)
                              .arg(milieu, 0, 'f', 0);
        }
    }
    return fautes;
}

namespace {

// p lies inside a symbol: every way from it but along the wire through it (`fil`, a unit
// vector) meets ink within `rayon`, the wire's own ink aside.
bool Enferme(TPointF p, TPointF fil, float rayon, const std::function<bool(TPointF)> &encre)
{
    const double pi = std::acos(-1.0);
    for (int k = 0; k < 24; ++k) {
        const double a = k * pi / 12;
        const TPointF d(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)));
        if (std::fabs(d.x * fil.x + d.y * fil.y) > 0.87f)
            continue; // within 30 degrees of the wire
        bool touche = false;
        for (float s = 0.15f * PixelsParMm; s <= rayon && !touche; s += 0.25f)
            touche = encre(TPointF(p.x + d.x * s, p.y + d.y * s));
        if (!touche)
            return false;
    }
    return true;
}

// The wires that leave each of `e`'s terminals: the terminal, the way out of it, the length.
struct FilQuittant {
    const BorneEcran *borne;
    TPointF f;
    float L;
};
std::vector<FilQuittant> FilsQuittant(const Releve &r, const ElementEcran &e)
{
    std::vector<FilQuittant> fils;
    for (const BorneEcran &b : e.bornes)
        for (const Segment &s : r.fils) {
            const bool depuisA = Distance(s.a, b.P) < 0.6f, depuisB = Distance(s.b, b.P) < 0.6f;
            if (depuisA == depuisB)
                continue;
            const TPointF bout = depuisA ? s.b : s.a;
            const float L = Distance(b.P, bout);
            fils.push_back({&b, TPointF((bout.x - b.P.x) / L, (bout.y - b.P.y) / L), L});
        }
    return fils;
}

// A wire that leaves a dipole's terminal askew (not along its axis) runs outside the symbol
// from the terminal on, as on the screen: a symbol longer than the room between its terminals
// would hold the wire's first millimetres.
QStringList FilsDansLeCorps(const Releve &r, const Page &page, const ElementEcran &e)
{
    QStringList fautes;
    const float pres = 0.3f * PixelsParMm;
    auto horsFil = [&](TPointF p) {
        for (const Segment &s : r.fils)
            if (DistanceSegment(p, s) <= pres)
                return false;
        return true;
    };
    auto encrePage = [&](TPointF p) { return page.encrePres(p, 0) && horsFil(p); };
    auto encreEcran = [&](TPointF p) {
        const int x = static_cast<int>(std::lround(p.x - r.centre.x + r.demi));
        const int y = static_cast<int>(std::lround(p.y - r.centre.y + r.demi));
        return x >= 0 && y >= 0 && x < r.ecran.width() && y < r.ecran.height() && r.ecran.constScanLine(y)[x] < 128 &&
               horsFil(p);
    };
    const TPointF axe = HorsRepere(e, 1, 0), o = HorsRepere(e, 0, 0);
    const TPointF u(axe.x - o.x, axe.y - o.y);
    const float rayon = std::max(e.umax - e.umin, e.vmax - e.vmin) + 2 * PixelsParMm;
    for (const FilQuittant &fil : FilsQuittant(r, e)) {
        const TPointF f = fil.f, P = fil.borne->P;
        if (std::fabs(f.x * u.y - f.y * u.x) < 0.2f)
            continue; // along the axis the wire is the symbol's lead
        for (float t = 0.2f * PixelsParMm; t <= std::min(2 * PixelsParMm, fil.L - 2); t += 0.4f) {
            const TPointF p(P.x + f.x * t, P.y + f.y * t);
            if (Enferme(p, f, rayon, encrePage) && !Enferme(p, f, rayon, encreEcran)) {
                fautes << QStringLiteral("%1 terminal %2: the wire leaving it runs inside the symbol, near %3")
                              .arg(e.nom)
                              .arg(fil.borne->numero)
                              .arg(Pt(p));
                break;
            }
        }
    }
    return fautes;
}

// Along the axis a wire continues the symbol's lead, and a symbol longer than the room between
// its terminals reaches past them over the wire: its inside, blank where the symbol is drawn
// between nodes further out (`ref`), then holds the wire's ink. Read outward from each
// terminal, as long as the page's symbol lasts past it.
QStringList FilsSurLeCorpsPages(const Releve &r, const Page &page, const Page &ref)
{
    QStringList fautes;
    if (r.elements.empty() || !page.ok() || !ref.ok())
        return fautes;
    const ElementEcran &e = r.elements[0];
    if (e.demiLongueur <= 0 || e.bornes.size() != 2)
        return fautes;
    const TPointF axe = HorsRepere(e, 1, 0), o = HorsRepere(e, 0, 0);
    const TPointF u(axe.x - o.x, axe.y - o.y);
    // The wires leaving a terminal outward along the axis. Askew, the wire is read across the
    // symbol; back over it, the screen has it there too.
    std::vector<FilQuittant> fils;
    for (const FilQuittant &fil : FilsQuittant(r, e)) {
        const TPointF f = fil.f, dehors(fil.borne->P.x - e.position.x, fil.borne->P.y - e.position.y);
        if (std::fabs(f.x * u.y - f.y * u.x) < 0.2f && f.x * dehors.x + f.y * dehors.y > 0)
            fils.push_back(fil);
    }
    if (fils.empty())
        return fautes;
    const float large = std::max(std::fabs(e.vmin), std::fabs(e.vmax)) + PixelsParMm;
    const float loin = 8 * PixelsParMm;
    const float pres = 0.35f * PixelsParMm, pas = 0.25f;
    // The page's symbol: the ink joined to its middle within its breadth of the axis (an arrow
    // or a label beside it is not), read in the box round that band.
    auto bande = [&](TPointF p) {
        const TPointF q = DansRepere(e, p);
        return std::fabs(q.y) <= large && q.x >= e.umin - loin && q.x <= e.umax + loin;
    };
    TRectF boite(1e9f, 1e9f, -1e9f, -1e9f);
    for (float cu : {e.umin - loin, e.umax + loin})
        for (float cv : {-large, large}) {
            const TPointF c = HorsRepere(e, cu, cv);
            boite = TRectF(std::min(boite.left, c.x), std::min(boite.top, c.y), std::max(boite.right, c.x),
                           std::max(boite.bottom, c.y));
        }
    const std::vector<bool> symbole = Atteinte(
        page, r, [&](TPointF p) { return bande(p) && std::fabs(DansRepere(e, p).x) <= e.demiLongueur / 2; }, bande,
        &boite);
    auto duSymbole = [&](TPointF p) {
        const TPointF q = page.VersPage(p);
        const int x = static_cast<int>(std::lround(q.x)), y = static_cast<int>(std::lround(q.y));
        return x >= 0 && y >= 0 && x < page.image().width() && y < page.image().height() &&
               symbole[static_cast<size_t>(y) * page.image().width() + x];
    };
    const bool trace = qEnvironmentVariableIsSet("VOLTA_FIDELITE_TRACE");
    for (const FilQuittant &fil : fils) {
        const BorneEcran &b = *fil.borne;
        const TPointF f = fil.f, n(-f.y, f.x);
        auto point = [&](float t, float v = 0) { return TPointF(b.P.x + f.x * t + n.x * v, b.P.y + f.y * t + n.y * v); };
        // The symbol at t past the terminal, off the wire.
        auto corps = [&](float t) {
            for (float v = pres; v <= large; v += 0.5f)
                for (float cote : {-1.f, 1.f}) {
                    const TPointF q = point(t, v * cote);
                    if (duSymbole(q) && !PresDUnFil(r, q, pres))
                        return true;
                }
            return false;
        };
        // Ink on the axis at t, a page pixel either side of it (both pages place the picture
        // alike); on the page, of a thin line along it: not where the symbol's own lines cross.
        auto axe = [&](const Page &pg, float t) {
            for (float v : {-0.5f, 0.f, 0.5f})
                if (pg.encrePres(point(t, v), 0))
                    return true;
            return false;
        };
        auto mince = [&](float t) {
            return axe(page, t) && !page.encrePres(point(t, pres), 0) && !page.encrePres(point(t, -pres), 0);
        };
        // How far past the terminal the symbol reaches, gaps of less than 0.5 mm bridged; the far
        // end's mark (a dot, a ring) is no part of it.
        float fin = 0;
        for (float t = pas; t <= fil.L - 1.5f * PixelsParMm && t - fin < 0.5f * PixelsParMm; t += pas)
            if (corps(t))
                fin = t;
        // Inside it, short of its end's line: the wire's ink where the symbol drawn between
        // nodes is blank.
        float sous = 0;
        for (float t = pas; t <= fin - 0.3f * PixelsParMm; t += pas)
            if (corps(t) && mince(t) && !axe(ref, t))
                sous += pas;
        if (trace)
            fprintf(stderr, "%s %s terminal %d: symbol %.2f mm past it, wire inside it along %.2f mm\n",
                    qPrintable(r.id), qPrintable(e.nom), b.numero, fin / PixelsParMm, sous / PixelsParMm);
        if (sous >= 0.2f * PixelsParMm)
            fautes << QStringLiteral("%1 terminal %2: the wire leaving it along the axis lies over the symbol along "
                                     "%3 mm")
                          .arg(e.nom)
                          .arg(b.numero)
                          .arg(sous / PixelsParMm, 0, 'f', 1);
    }
    return fautes;
}

QStringList CompareSymbolePages(const Releve &r, const Page &page, const Releve &reference, const Page &ref, bool miroir)
{
    QStringList fautes;
    if (r.elements.empty() || reference.elements.empty() || !page.ok() || !ref.ok())
        return fautes;
    const ElementEcran &e = r.elements[0], &e0 = reference.elements[0];
    TPointF p1, p2;
    const int en_trop = EncreSansPendant(page, r, e, ref, reference, e0, e0, &p1, miroir);
    const int en_moins = EncreSansPendant(ref, reference, e0, page, r, e, e0, &p2, miroir);
    if (qEnvironmentVariableIsSet("VOLTA_FIDELITE_TRACE"))
        fprintf(stderr, "%s %s: %d px more, %d px fewer\n", qPrintable(r.id), miroir ? "mirrored" : "turned", en_trop,
                en_moins);
    // Turned, the pixels fall elsewhere; mirrored, on pixels: a head on a lead is a few dozen.
    const int seuil = static_cast<int>((miroir ? 2 : 3 * 2) * PixelsPageParMm);
    const QString autre = miroir ? QStringLiteral("the unmirrored picture, mirrored,")
                                 : QStringLiteral("the unturned picture, turned,");
    if (en_trop > seuil)
        fautes << QStringLiteral("%1 px of ink that %2 lacks, first near %3").arg(en_trop).arg(autre, Pt(p1));
    if (en_moins > seuil)
        fautes << QStringLiteral("%1 px of ink of %2 missing, first near %3").arg(en_moins).arg(autre, Pt(p2));
    return fautes;
}

} // namespace

QStringList CompareSymbole(const Releve &r, const QImage &image, const Releve &reference, const QImage &imageReference,
                           bool miroir)
{
    return CompareSymbolePages(r, Page(image, r.centre, r.demi), reference,
                               Page(imageReference, reference.centre, reference.demi), miroir);
}

QStringList FilsSurLeCorps(const Releve &r, const QImage &image, const Releve &reference, const QImage &imageReference)
{
    return FilsSurLeCorpsPages(r, Page(image, r.centre, r.demi), Page(imageReference, reference.centre, reference.demi));
}

QStringList Compare(const Releve &r, const QImage &image, const QImage *imageSansFleches, const Releve *reference,
                    const QImage *imageReference)
{
    QStringList fautes;
    const Page page(image, r.centre, r.demi);
    if (!page.ok())
        return {QStringLiteral("the frame is not found on the page")};
    const float tol = PixelsParMm; // 1 mm

    const bool trace = qEnvironmentVariableIsSet("VOLTA_FIDELITE_TRACE");
    // (b) every wire drawn where the screen has it, up to the terminal it meets.
    for (const Segment &s : r.fils) {
        if (trace)
            fprintf(stderr, "%s wire %s-%s\n", qPrintable(r.id), qPrintable(Pt(s.a)), qPrintable(Pt(s.b)));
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
        if (trace) {
            const TPointF pa = page.VersPage(s.a), pb = page.VersPage(s.b);
            fprintf(stderr, "  page %.1f,%.1f - %.1f,%.1f missing %d\n", pa.x, pa.y, pb.x, pb.y, manque);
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
                for (float d = tol + 1; d <= std::min(L, 3 * tol); d += 1) {
                    const TPointF p(b.P.x + (bout.x - b.P.x) * d / L, b.P.y + (bout.y - b.P.y) * d / L);
                    if (!page.encrePres(p, tol)) {
                        fautes << QStringLiteral("%1 terminal %2 at %3: the symbol does not start there (no lead toward %4)")
                                      .arg(e.nom).arg(b.numero).arg(Pt(b.P), Pt(bout));
                        break;
                    }
                }
            }
        }
        // (d) no wire runs inside a dipole's symbol.
        if (e.demiLongueur > 0 && e.bornes.size() == 2)
            fautes << FilsDansLeCorps(r, page, e);
        // (c) a polarised symbol points the way the screen's does.
        if (qEnvironmentVariableIsSet("VOLTA_FIDELITE_IMAGES")) {
            const QString base = qEnvironmentVariable("VOLTA_FIDELITE_IMAGES") + QLatin1Char('/') +
                                 QString(r.id).replace(QLatin1Char(' '), QLatin1Char('_'));
            // The whole diagram: each element's own image would overwrite the last one's.
            r.ecran.save(base + QStringLiteral("_ecran.png"));
            page.image().save(base + QStringLiteral("_page.png"));
        }
        if (e.sens == ElementEcran::Sens::Forme) {
            float asym = 0;
            const float c = CorrelationSens(e, page, &asym);
            if (trace) {
                const TPointF pp = page.VersPage(e.position);
                fprintf(stderr, "  element at %s angle %d, page %.0f,%.0f\n", qPrintable(Pt(e.position)), e.angle, pp.x, pp.y);
            }
            if (trace)
                fprintf(stderr, "%s sens %s correlation %.2f asymmetry %.2f\n", qPrintable(r.id), qPrintable(e.nom), c,
                        asym);
            if (c < 0.1f)
                fautes << QStringLiteral("%1 does not point the screen's way (shape correlation %2)")
                              .arg(e.nom)
                              .arg(c, 0, 'f', 2);
        } else if (e.sens == ElementEcran::Sens::Plaques) {
            const float se = PlaquesEcran(e), sp = PlaquesPage(e, page);
            if (trace)
                fprintf(stderr, "%s plates %s screen %.2f page %.2f\n", qPrintable(r.id), qPrintable(e.nom), se, sp);
            if ((sp > 0) != (se > 0) || std::fabs(sp) < 0.1f)
                fautes << QStringLiteral("%1: the long plate is not at the screen's end (screen %2, page %3)")
                              .arg(e.nom)
                              .arg(se, 0, 'f', 2)
                              .arg(sp, 0, 'f', 2);
        }
    }

    // No ink away from every symbol and wire: a pin elsewhere shows as a stray line or body.
    if (r.horsSymbole) {
        const QImage &img = page.image();
        int parasites = 0;
        TPointF premier;
        const TPointF coin0 = page.VersPage(TPointF(r.centre.x - r.demi, r.centre.y - r.demi));
        const TPointF coin1 = page.VersPage(TPointF(r.centre.x + r.demi, r.centre.y + r.demi));
        for (int y = static_cast<int>(coin0.y) + 3; y < static_cast<int>(coin1.y) - 2; ++y)
            for (int x = static_cast<int>(coin0.x) + 3; x < static_cast<int>(coin1.x) - 2; ++x) {
                if (!Page::Encre(img.constScanLine(y)[x]))
                    continue;
                const TPointF p = page.VersEcran(x, y);
                bool admis = false;
                for (const ElementEcran &e : r.elements) {
                    const TPointF q = DansRepere(e, p);
                    const float m = 6 * tol;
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
        if (parasites > 3 * 2 * PixelsPageParMm)
            fautes << QStringLiteral("%1 px of ink away from every symbol and wire, first near %2").arg(parasites).arg(Pt(premier));
    }

    // A turned symbol is the unturned page's symbol turned: a node left unturned, or pins
    // joined across the body, show as ink that one of the two lacks.
    if (reference && imageReference)
        fautes << CompareSymbolePages(r, page, *reference, Page(*imageReference, reference->centre, reference->demi),
                                      false);

    // (c) arrows: the ink that the page without arrows lacks points the screen's way.
    if (imageSansFleches && !r.fleches.empty())
        fautes << CompareFleches(r, image, *imageSansFleches);
    return fautes;
}

// ---- the screen side ----

void ReleveEcran(Releve &r, const std::vector<TObjet *> &elements)
{
    CalculeNoeudsDessin(); // the node searches in the editor's order

    TCanvas *ancien = CanvasDessin;
    const TPointF origine(r.centre.x - r.demi, r.centre.y - r.demi);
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
        e.objet = o;
        e.image = QImage(static_cast<int>(2 * r.demi), static_cast<int>(2 * r.demi), QImage::Format_Grayscale8);
        e.origine = origine;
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
                    // A straight lead of 5 mm at least that starts at the terminal (a shorter one is
                    // style: contacts, chevrons);
                    // a line from terminal to terminal is no lead.
                    bool entreBornes = false;
                    for (int k = 1; k <= o->Nbornes && k <= 4; ++k)
                        if (k != i && (Distance(s.a, o->getBorne(k)) < 0.6f || Distance(s.b, o->getBorne(k)) < 0.6f))
                            entreBornes = true;
                    if (entreBornes)
                        continue;
                    if (Distance(s.a, b.P) < 0.6f && Distance(s.a, s.b) >= 5 * PixelsParMm)
                        b.leads.push_back(s.b);
                    else if (Distance(s.b, b.P) < 0.6f && Distance(s.a, s.b) >= 5 * PixelsParMm)
                        b.leads.push_back(s.a);
                }
                e.bornes.push_back(b);
            }
        }
        e.nom = o->NomClasse() + QLatin1Char(' ') + (o->Fnom.isEmpty() ? QString::number(r.elements.size()) : o->Fnom);
        if (auto *d = dynamic_cast<TDipole *>(o)) {
            e.demiLongueur = (d->Distance1() + d->Distance2()) / 2;
            if (d->Modele == dBat)
                e.sens = ElementEcran::Sens::Plaques;
            else if (d->Modele >= dDiode && d->Modele <= dVaricap)
                e.sens = ElementEcran::Sens::Forme;
        }
        r.elements.push_back(std::move(e));
    }
    // The whole diagram in one image too, terminal and junction marks left out.
    r.ecran = QImage(static_cast<int>(2 * r.demi), static_cast<int>(2 * r.demi), QImage::Format_Grayscale8);
    r.ecran.fill(255);
    {
        TCanvasEcran c(&r.ecran, origine);
        CanvasDessin = &c;
        for (TObjet *o : *ListeObjets)
            if (o->genreObjet() != Un_Carrefour)
                o->Affiche(CouleurNoire);
    }
    CanvasDessin = ancien;
}

Releve ReleveDiagramme(DialecteLatex d, const QString &id)
{
    switch (d) {
    case DialecteLatex::Pst: moteur = mPst; break;
    case DialecteLatex::Tikz: moteur = mTikz; break;
    case DialecteLatex::IEC: moteur = mIEC; break;
    }
    InitNoeuds();
    std::vector<TObjet *> composants;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (TObjet *o : *ListeObjets) {
        const TgenreObjet g = o->genreObjet();
        // Tripoles and quadripoles are asked of pst-circ and CircuiTikZ only: the IEC picture leaves
        // them out by design, so their symbols and terminals are not looked for on its page; the
        // wires up to their terminals are, as in every dialect.
        const bool ecrit = g == Un_dipole || ((g == Un_tripole || g == Un_quadripole) && d != DialecteLatex::IEC);
        if (ecrit)
            composants.push_back(o);
        if (g == Un_lien)
            continue;
        x0 = std::min(x0, o->FPointF.x), x1 = std::max(x1, o->FPointF.x);
        y0 = std::min(y0, o->FPointF.y), y1 = std::max(y1, o->FPointF.y);
    }
    Releve r;
    r.id = id;
    r.centre = TPointF(std::round((x0 + x1) / 2), std::round((y0 + y1) / 2));
    r.demi = std::max(x1 - x0, y1 - y0) / 2 + 160;
    r.horsSymbole = false;
    ReleveEcran(r, composants);
    EcritImage(r, d);
    return r;
}

QImage ImageEcran(const Releve &r, float echelle)
{
    const int cote = static_cast<int>(std::ceil(2 * r.demi * echelle));
    QImage img(cote, cote, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(echelle, echelle);
    p.translate(r.demi - r.centre.x, r.demi - r.centre.y);
    TCanvasQPainter c(&p);
    TCanvas *ancien = CanvasDessin;
    CanvasDessin = &c;
    CalculeNoeudsDessin(); // the node searches in the editor's order, then every element
    for (TObjet *o : *ListeObjets)
        o->Affiche(CouleurNoire);
    CanvasDessin = ancien;
    p.setPen(QPen(Qt::gray, 1 / echelle));
    p.drawRect(QRectF(r.centre.x - r.demi, r.centre.y - r.demi, 2 * r.demi, 2 * r.demi));
    return img;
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
    const QString x0 = X(r.centre.x - r.demi), x1 = X(r.centre.x + r.demi);
    const QString y0 = Y(r.centre.y + r.demi), y1 = Y(r.centre.y - r.demi);
    const QString coins = QStringLiteral("(%1,%2)(%3,%4)").arg(x0, y0, x1, y1);
    if (d == DialecteLatex::Pst) {
        // The box of the picture is the frame: the page places every case the same way.
        static const QRegularExpression debut(QStringLiteral("\\\\begin\\{pspicture\\}(\\([^)]*\\)\\([^)]*\\))?\\n"));
        r.image.replace(debut, QStringLiteral("\\begin{pspicture}") + coins + QLatin1Char('\n'));
        const int fin = r.image.lastIndexOf(QStringLiteral("\\end{pspicture}"));
        r.image.insert(fin, QStringLiteral("\\psframe[linewidth=0.6pt,linecolor=gray,linestyle=solid,fillstyle=none]") + coins +
                                QLatin1Char('\n'));
    } else {
        const int fin = r.image.lastIndexOf(QStringLiteral("\\end{tikzpicture}"));
        r.image.insert(fin, QStringLiteral("\\draw[gray,line width=0.6pt,solid] (%1,%2) rectangle (%3,%4);\n").arg(x0, y0, x1, y1));
    }
}

// ---- TeX and Ghostscript ----


// A batch of pages takes longer than one picture.
constexpr int DelaiPage = 300 * 1000;

struct Pages::Dossier {
    QTemporaryDir dir;
};

Pages::Pages() : d_(new Dossier) { d_->dir.setAutoRemove(qEnvironmentVariableIsEmpty("VOLTA_GARDE_LATEX")); }

Pages::~Pages() { delete d_; }

QString Pages::dossier() const { return d_->dir.path(); }

QImage Pages::page(int i) const
{
    return QImage(d_->dir.filePath(QStringLiteral("page%1.png").arg(i + 1, 4, 10, QLatin1Char('0'))));
}

bool RendPages(DialecteLatex d, const QString &preambule, const QStringList &images, Pages &pages, float cote,
               bool couleurs)
{
    const QString rep = pages.dossier();
    const bool pst = d == DialecteLatex::Pst;
    QString texte = QStringLiteral("\\documentclass{article}\n");
    texte += QStringLiteral("\\usepackage[paperwidth=%1cm,paperheight=%1cm,margin=0pt%2]{geometry}\n")
                 .arg(cote)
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
    QFile f(rep + QStringLiteral("/doc.tex"));
    if (!f.open(QIODevice::WriteOnly) || f.write(texte.toUtf8()) < 0) {
        pages.erreur = QStringLiteral("cannot write doc.tex");
        return false;
    }
    f.close();
    const QStringList optionsTeX = {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                                    QStringLiteral("-no-shell-escape"), QStringLiteral("doc.tex")};
    const Execution tex = Lance(QString::fromUtf8(pst ? VOLTA_LATEX : VOLTA_PDFLATEX), optionsTeX, rep, DelaiPage);
    if (!tex.ok) {
        pages.erreur = QStringLiteral("TeX failed in ") + rep + QStringLiteral(":\n") + Dernieres(tex.sortie, 30);
        return false;
    }
    QString source = QStringLiteral("doc.pdf");
    if (pst) {
        const Execution dvips = Lance(QStringLiteral(VOLTA_DVIPS),
                                      {QStringLiteral("-q"), QStringLiteral("doc.dvi"), QStringLiteral("-o"),
                                       QStringLiteral("doc.ps")},
                                      rep, DelaiPage);
        if (!dvips.ok) {
            pages.erreur = QStringLiteral("dvips failed:\n") + Dernieres(dvips.sortie, 30);
            return false;
        }
        source = QStringLiteral("doc.ps");
        if (couleurs) {
            // The words are read from a PDF, made as ps2pdf makes it.
            const Execution pdf = Lance(QStringLiteral(VOLTA_GS),
                                        {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                         QStringLiteral("-dNOPAUSE"), QStringLiteral("-dALLOWPSTRANSPARENCY"),
                                         QStringLiteral("-sDEVICE=pdfwrite"), QStringLiteral("-sOutputFile=doc.pdf"),
                                         source},
                                        rep, DelaiPage);
            if (!pdf.ok) {
                pages.erreur = QStringLiteral("Ghostscript failed to write the PDF:\n") + Dernieres(pdf.sortie, 30);
                return false;
            }
        }
    }
    // No anti-aliasing: ink is black (or a text's own colour), the frame grey, the rest white.
    const QString points = QString::number(cote * 10 / 25.4 * 72, 'f', 2);
    const Execution gs = Lance(QStringLiteral(VOLTA_GS),
                               {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                QStringLiteral("-dNOPAUSE"), QStringLiteral("-dALLOWPSTRANSPARENCY"),
                                couleurs ? QStringLiteral("-sDEVICE=png16m") : QStringLiteral("-sDEVICE=pnggray"),
                                QStringLiteral("-r%1").arg(PixelsPageParMm * 25.4, 0, 'f', 1),
                                QStringLiteral("-dTextAlphaBits=1"), QStringLiteral("-dGraphicsAlphaBits=1"),
                                QStringLiteral("-dDEVICEWIDTHPOINTS=") + points,
                                QStringLiteral("-dDEVICEHEIGHTPOINTS=") + points, QStringLiteral("-dFIXEDMEDIA"),
                                QStringLiteral("-sOutputFile=page%04d.png"), source},
                               rep, DelaiPage);
    if (!gs.ok) {
        pages.erreur = QStringLiteral("Ghostscript failed:\n") + Dernieres(gs.sortie, 30);
        return false;
    }
    pages.nombre_ = 0;
    while (QFile::exists(rep + QStringLiteral("/page%1.png").arg(pages.nombre_ + 1, 4, 10, QLatin1Char('0'))))
        ++pages.nombre_;
    if (pages.nombre_ != images.size()) {
        pages.erreur = QStringLiteral("%1 pages rendered for %2 pictures in %3").arg(pages.nombre_).arg(images.size()).arg(rep);
        return false;
    }
    return true;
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

// ---- junction marks ----

namespace {
bool EncreImage(const QImage &img, TPointF origine, TPointF p)
{
    const int x = static_cast<int>(std::lround(p.x - origine.x)), y = static_cast<int>(std::lround(p.y - origine.y));
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && img.constScanLine(y)[x] < 128;
}

constexpr double DeuxPi = 6.283185307179586;
} // namespace

std::vector<JonctionEcran> JonctionsEcran()
{
    std::vector<JonctionEcran> jonctions;
    TCanvas *ancien = CanvasDessin;
    CalculeNoeudsDessin(); // the screen's nodes, which a writer may have replaced
    // The lines that may meet at a junction: those the screen draws for every element but the
    // junctions, the voltage arrows and the texts.
    std::vector<Segment> traits;
    {
        TCanvasEnregistreur c;
        CanvasDessin = &c;
        for (TObjet *o : *ListeObjets)
            if (o->genreObjet() != Un_Carrefour && o->genreObjet() != Une_tension && o->genreObjet() != Un_texte)
                o->Affiche(CouleurNoire);
        for (const auto &a : c.De(QStringLiteral("Ligne")))
            traits.push_back({TPointF(a.valeurs[0], a.valeurs[1]), TPointF(a.valeurs[2], a.valeurs[3])});
    }
    for (TObjet *o : *ListeObjets) {
        if (o->genreObjet() != Un_Carrefour)
            continue;
        const TPointF P = o->FPointF;
        bool vu = false;
        for (const JonctionEcran &j : jonctions)
            vu = vu || MemePosition(j.P, P);
        if (vu)
            continue;
        JonctionEcran j;
        j.P = P;
        // The junctions at that point drawn alone: a dot or a ring.
        QImage marque(21, 21, QImage::Format_Grayscale8);
        marque.fill(255);
        const TPointF coin(P.x - 10, P.y - 10);
        {
            TCanvasEcran c(&marque, coin);
            CanvasDessin = &c;
            for (TObjet *autre : *ListeObjets)
                if (autre->genreObjet() == Un_Carrefour && MemePosition(autre->FPointF, P)) {
                    autre->Affiche(CouleurNoire);
                    j.etiquette = j.etiquette || !autre->Fnom.isEmpty();
                    j.nom = autre->Fnom.isEmpty() ? j.nom : autre->Fnom;
                }
        }
        j.anneau = !EncreImage(marque, coin, P);
        // The lines, by the ways they leave it: one for a line that ends there, two for one that
        // runs through, one for lines lying on one another.
        std::vector<double> voies;
        const auto voie = [&](TPointF vers) {
            const double a = std::atan2(vers.y - P.y, vers.x - P.x);
            if (std::none_of(voies.begin(), voies.end(), [&](double b) { return std::fabs(std::remainder(a - b, DeuxPi)) < 0.01; }))
                voies.push_back(a);
        };
        for (const Segment &t : traits) {
            if (Distance(t.a, t.b) < 1)
                continue;
            const bool a = Distance(t.a, P) < 0.6f, b = Distance(t.b, P) < 0.6f;
            if (a != b)
                voie(a ? t.b : t.a);
            else if (!a && DistanceSegment(P, t) < 0.6f)
                voie(t.a), voie(t.b);
        }
        j.branches = static_cast<int>(voies.size());
        using M = JonctionEcran::Marque;
        j.attendue = j.anneau                      ? M::Anneau
                     : j.etiquette || j.branches >= 3 ? M::Point
                                                    : M::Rien;
        jonctions.push_back(j);
    }
    CanvasDessin = ancien;
    return jonctions;
}

QStringList CompareJonctions(const Releve &r, const std::vector<JonctionEcran> &jonctions, const QImage &image)
{
    const Page page(image, r.centre, r.demi);
    if (!page.ok())
        return {QStringLiteral("the frame is not found on the page")};
    const float mm = PixelsPageParMm;
    QStringList fautes;
    for (const JonctionEcran &j : jonctions) {
        const TPointF c = page.VersPage(j.P);
        auto encre = [&](double rayon, double a) {
            return page.encre(static_cast<int>(std::lround(c.x + rayon * std::cos(a))),
                              static_cast<int>(std::lround(c.y + rayon * std::sin(a))));
        };
        // The middle: inked by a dot (and by the wires that end there), white inside a ring.
        int centre = 0, total = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx, ++total)
                centre += page.encre(static_cast<int>(std::lround(c.x)) + dx, static_cast<int>(std::lround(c.y)) + dy);
        // A dot fills a circle 0.4 mm out, which wires meeting there cross only here and there;
        // a ring crosses every ray between 0.3 and 1.2 mm.
        const int n = 32;
        int plein = 0, rayons = 0;
        for (int k = 0; k < n; ++k) {
            const double a = DeuxPi * k / n;
            plein += encre(0.4 * mm, a);
            bool touche = false;
            for (double rho = 0.3 * mm; rho <= 1.2 * mm && !touche; rho += 0.5)
                touche = encre(rho, a);
            rayons += touche;
        }
        const bool point = centre >= total - 1 && plein >= n * 9 / 10;
        const bool anneau = centre <= 1 && rayons >= n * 9 / 10;
        if (qEnvironmentVariableIsSet("VOLTA_FIDELITE_TRACE"))
            fprintf(stderr, "%s junction %s: screen %d lines%s; page centre %d/%d, circle %d/%d, rays %d/%d\n",
                    qPrintable(r.id), qPrintable(Pt(j.P)), j.branches, j.anneau ? ", ring" : "", centre, total, plein, n,
                    rayons, n);
        const QString qui = QStringLiteral("junction %1 at %2").arg(j.nom, Pt(j.P));
        using M = JonctionEcran::Marque;
        switch (j.attendue) {
        case M::Point:
            if (!point)
                fautes << QStringLiteral("%1: %2 lines meet at a%3 dot on the screen, %4 on the page")
                              .arg(qui)
                              .arg(j.branches)
                              .arg(j.etiquette ? QStringLiteral(" labelled") : QString())
                              .arg(anneau ? QStringLiteral("a ring") : QStringLiteral("no dot"));
            break;
        case M::Anneau:
            if (!anneau)
                fautes << QStringLiteral("%1: a ring on the screen, %2 on the page")
                              .arg(qui, point ? QStringLiteral("a dot") : QStringLiteral("none"));
            break;
        case M::Rien:
            if (point || anneau)
                fautes << QStringLiteral("%1: %2 on the screen, marked with a %3 on the page")
                              .arg(qui,
                                   j.branches == 1 ? QStringLiteral("a line's end")
                                                   : QStringLiteral("%1 lines").arg(j.branches),
                                   point ? QStringLiteral("dot") : QStringLiteral("ring"));
            break;
        }
    }
    return fautes;
}

// ---- the room a picture takes ----

QString DansSaBoite(const QString &image)
{
    // Room all round, so that ink out of the box still falls on the page.
    return QStringLiteral("\\par\\vspace*{8cm}\\noindent\\hspace*{8cm}{\\setlength{\\fboxsep}{0pt}\\fcolorbox{gray}{white}{%\n") +
           image + QStringLiteral("\n\\unskip%\n}}"); // the line's end after the picture is no part of it
}

QStringList CompareBoite(const QImage &image, float blancMax)
{
    const QImage img = image.convertToFormat(QImage::Format_Grayscale8);
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const uchar *l = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x)
            if (Page::Cadre(l[x]))
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    int dehors = 0;
    QPoint premier;
    // The ink inside the box: its extent.
    int e0 = img.width(), f0 = img.height(), e1 = -1, f1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const uchar *l = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            if (!Page::Encre(l[x]))
                continue;
            if ((x < x0 - 1 || x > x1 + 1 || y < y0 - 1 || y > y1 + 1) && dehors++ == 0)
                premier = QPoint(x, y);
            e0 = std::min(e0, x), e1 = std::max(e1, x), f0 = std::min(f0, y), f1 = std::max(f1, y);
        }
    }
    if (x1 < 0)
        return dehors == 0 ? QStringList{} : QStringList{QStringLiteral("%1 px of ink and no box on the page").arg(dehors)};
    QStringList fautes;
    if (dehors > 0)
        fautes << QStringLiteral("%1 px of ink out of the picture's box (%2 x %3 mm), the first %4 mm right of and %5 mm "
                                 "below its top left corner")
                      .arg(dehors)
                      .arg((x1 - x0) / PixelsPageParMm, 0, 'f', 1)
                      .arg((y1 - y0) / PixelsPageParMm, 0, 'f', 1)
                      .arg((premier.x() - x0) / PixelsPageParMm, 0, 'f', 1)
                      .arg((premier.y() - y0) / PixelsPageParMm, 0, 'f', 1);
    if (blancMax < 0 || e1 < 0)
        return fautes;
    // Blank between the frame's line (one page pixel or two wide) and the ink, on each side: from
    // the line's inner edge, read along the middle of each side.
    auto gris = [&](int x, int y) { return Page::Cadre(img.constScanLine(y)[x]); };
    const int ym = (y0 + y1) / 2, xm = (x0 + x1) / 2;
    int g0 = x0, g1 = x1, h0 = y0, h1 = y1;
    while (g0 + 1 < x1 && gris(g0 + 1, ym))
        ++g0;
    while (g1 - 1 > x0 && gris(g1 - 1, ym))
        --g1;
    while (h0 + 1 < y1 && gris(xm, h0 + 1))
        ++h0;
    while (h1 - 1 > y0 && gris(xm, h1 - 1))
        --h1;
    const float blancs[4] = {(e0 - g0 - 1) / PixelsPageParMm, (g1 - e1 - 1) / PixelsPageParMm,
                             (f0 - h0 - 1) / PixelsPageParMm, (h1 - f1 - 1) / PixelsPageParMm};
    static const char *const cotes[4] = {"left of", "right of", "above", "below"};
    for (int k = 0; k < 4; ++k)
        if (blancs[k] > blancMax)
            fautes << QStringLiteral("%1 mm of blank %2 the ink, in a box of %3 x %4 mm")
                          .arg(blancs[k], 0, 'f', 1)
                          .arg(QLatin1String(cotes[k]))
                          .arg((x1 - x0) / PixelsPageParMm, 0, 'f', 1)
                          .arg((y1 - y0) / PixelsPageParMm, 0, 'f', 1);
    return fautes;
}

// ---- the texts on the page ----

namespace {

// Text k is drawn in red 1, green 8 (k mod 32) / 255, blue 8 (k div 32) / 255: rendered without
// anti-aliasing, each pixel tells its text.
constexpr int NbCouleursTexte = 32 * 16;

// A colour's name of letters only: a node named after a label takes no other character from it.
QString NomCouleurTexte(int k)
{
    return QStringLiteral("voltatexte") + QChar(u'a' + k / 26) + QChar(u'a' + k % 26);
}

QString CouleurTexte(int k) { return QStringLiteral("\\color{") + NomCouleurTexte(k) + QLatin1Char('}'); }

// The text a pixel belongs to, or -1 (paper, lines, the frame).
int TexteDuPixel(QRgb c)
{
    if (qRed(c) < 230 || qBlue(c) > 8 * 15 + 4 || qGreen(c) > 8 * 31 + 4)
        return -1;
    return static_cast<int>(std::lround(qGreen(c) / 8.0)) + 32 * static_cast<int>(std::lround(qBlue(c) / 8.0));
}

// A line's ink: black.
bool Trait(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; }

QString Entites(QString t)
{
    return t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

QString PreambuleCouleurs(int n)
{
    QString r;
    for (int k = 0; k < std::min(n, NbCouleursTexte); ++k)
        r += QStringLiteral("\\definecolor{%1}{rgb}{1,%2,%3}\n")
                 .arg(NomCouleurTexte(k))
                 .arg(8 * (k % 32) / 255.0, 0, 'f', 4)
                 .arg(8 * (k / 32) / 255.0, 0, 'f', 4);
    return r;
}

std::vector<TexteColore> ColoreTextes(DialecteLatex d, const std::vector<TObjet *> &elements)
{
    std::vector<TexteColore> textes;
    int element = -1;
    CalculeNoeudsDessin();
    for (TObjet *o : *ListeObjets) {
        const bool compare = std::find(elements.begin(), elements.end(), o) != elements.end();
        if (compare)
            ++element;
        const QString quoi = o->NomClasse() + QLatin1Char(' ') + QString::number(ListeObjets->IndexOf(o)) +
                             QStringLiteral(" at angle ") + QString::number(o->Fangle);
        std::vector<std::pair<QString *, QString>> champs;
        auto *dip = dynamic_cast<TDipole *>(o);
        if (dip) {
            champs = {{&dip->Fnom, QStringLiteral("name")},
                      {&dip->tension, QStringLiteral("voltage")},
                      {&dip->courant, QStringLiteral("current")}};
        } else if (dynamic_cast<TTripole *>(o) || dynamic_cast<TQuadripole *>(o)) {
            champs = {{&o->Fnom, QStringLiteral("name")}};
        } else if (dynamic_cast<TCarrefour *>(o) || dynamic_cast<TTension *>(o)) {
            champs = {{&o->Fnom, QStringLiteral("label")}};
        } else if (dynamic_cast<TTexte *>(o)) {
            champs = {{&o->Fnom, QStringLiteral("text")}};
        }
        for (auto &[champ, genre] : champs) {
            if (champ->isEmpty() || textes.size() >= NbCouleursTexte)
                continue;
            TexteColore t;
            t.nom = quoi + QLatin1Char(' ') + genre + QStringLiteral(" \"") + *champ + QLatin1Char('"');
            t.couleur = CouleurTexte(static_cast<int>(textes.size()));
            t.element = compare ? element : -1;
            // pst-circ's resistor and meters carry their name at their middle but for a voltage,
            // its gates (\logic) inside their box.
            auto *tri = dynamic_cast<TTripole *>(o);
            t.surSymbole = d == DialecteLatex::Pst && genre == QLatin1String("name") &&
                           ((dip && dip->tension.isEmpty() && (dip->Modele == dR || dip->Modele == dAm || dip->Modele == dVm)) ||
                            (dip && dip->Modele == dNot) || (tri && tri->EstPorteLogique()));
            t.centre = genre == QLatin1String("text");
            t.point = o->FPointF;
            if (dynamic_cast<TTension *>(o)) {
                // Where the screen draws it: its line first, its label centred on its point.
                TCanvas *ancien = CanvasDessin;
                TCanvasEnregistreur c;
                CanvasDessin = &c;
                o->Affiche(CouleurNoire);
                CanvasDessin = ancien;
                const auto lignes = c.De(QStringLiteral("Ligne")), ecrits = c.De(QStringLiteral("Texte"));
                if (!lignes.empty() && !ecrits.empty()) {
                    const std::vector<float> &l = lignes[0].valeurs, &e = ecrits[0].valeurs;
                    t.fleche = true;
                    t.base = TPointF(l[0], l[1]);
                    t.pointe = TPointF(l[2], l[3]);
                    t.point = TPointF((e[0] + e[2]) / 2, (e[1] + e[3]) / 2);
                }
            }
            *champ = t.couleur + *champ;
            textes.push_back(t);
        }
    }
    return textes;
}

std::vector<std::vector<Mot>> LitMots(const Pages &pages, QString *erreur)
{
    const QDir rep(pages.dossier());
    const Execution t = Lance(QStringLiteral(VOLTA_PDFTOTEXT),
                              {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                               QStringLiteral("doc.pdf"), QStringLiteral("mots.html")},
                              rep.path(), DelaiPage);
    QFile f(rep.filePath(QStringLiteral("mots.html")));
    if (!t.ok || !f.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("pdftotext failed:\n") + Dernieres(t.sortie, 20);
        return {};
    }
    // PDF points from the page's top left corner to page pixels.
    const double k = PixelsPageParMm * 25.4 / 72;
    static const QRegularExpression balise(
        QStringLiteral("<page |<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    std::vector<std::vector<Mot>> r;
    for (auto it = balise.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            r.emplace_back();
            continue;
        }
        if (r.empty())
            continue;
        const QPointF a(m.captured(1).toDouble() * k, m.captured(2).toDouble() * k);
        const QPointF b(m.captured(3).toDouble() * k, m.captured(4).toDouble() * k);
        r.back().push_back({QRectF(a, b).normalized(), Entites(m.captured(5))});
    }
    return r;
}

QStringList CompareTextes(const Releve &r, const QImage &image, const std::vector<Mot> &mots,
                          const std::vector<TexteColore> &textes)
{
    const Page page(image, r.centre, r.demi);
    if (!page.ok())
        return {QStringLiteral("the frame is not found on the page")};
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    auto pixel = [&](int x, int y) { return reinterpret_cast<const QRgb *>(img.constScanLine(y))[x]; };
    const int n = static_cast<int>(textes.size());

    // A word's glyphs are the ink of each text it holds (two, when pdftotext reads the glyphs of
    // two texts that touch as one word); their box is that ink's.
    struct Glyphe {
        QRect boite;
        int texte;
        QString mot;
    };
    std::vector<Glyphe> glyphes;
    std::vector<QRectF> boites(n); // each text's words, as pdftotext gives them
    for (const Mot &m : mots) {
        const QRect b = m.boite.toAlignedRect().adjusted(-1, -1, 1, 1) & img.rect();
        std::vector<int> compte(n, 0);
        for (int y = b.top(); y <= b.bottom(); ++y)
            for (int x = b.left(); x <= b.right(); ++x) {
                const int k = TexteDuPixel(pixel(x, y));
                if (k >= 0 && k < n)
                    ++compte[k];
            }
        // A word of no text's colour is a symbol's own letter, black.
        for (int k = 0; k < n; ++k) {
            if (compte[k] < 3)
                continue;
            QRect encre;
            for (int y = b.top(); y <= b.bottom(); ++y)
                for (int x = b.left(); x <= b.right(); ++x)
                    if (TexteDuPixel(pixel(x, y)) == k)
                        encre |= QRect(x, y, 1, 1);
            glyphes.push_back({encre, k, m.texte});
            boites[k] |= m.boite;
        }
    }

    QStringList fautes;
    const float mm = PixelsPageParMm;
    std::vector<bool> vu(n, false);
    for (const Glyphe &g : glyphes)
        vu[g.texte] = true;
    for (int k = 0; k < n; ++k)
        if (!vu[k] && r.image.contains(textes[k].couleur))
            fautes << QStringLiteral("%1 is written but not on the page").arg(textes[k].nom);

    // No glyph over another text's glyph.
    std::set<std::pair<int, int>> paires;
    for (size_t i = 0; i < glyphes.size(); ++i)
        for (size_t j = i + 1; j < glyphes.size(); ++j) {
            const Glyphe &a = glyphes[i], &b = glyphes[j];
            if (a.texte == b.texte)
                continue;
            const QRect x = a.boite & b.boite;
            if (x.width() < 2 || x.height() < 2 || !paires.insert(std::minmax(a.texte, b.texte)).second)
                continue;
            fautes << QStringLiteral("%1 and %2 print over one another (\"%3\" and \"%4\", near %5)")
                          .arg(textes[a.texte].nom, textes[b.texte].nom, a.mot, b.mot,
                               Pt(page.VersEcran(x.center().x(), x.center().y())));
        }

    // No line across a glyph: but the outline of the symbol a text is written on.
    std::vector<bool> barre(n, false);
    for (const Glyphe &g : glyphes) {
        if (barre[g.texte])
            continue;
        const TexteColore &t = textes[g.texte];
        const ElementEcran *e = t.surSymbole && t.element >= 0 && t.element < static_cast<int>(r.elements.size())
                                    ? &r.elements[t.element]
                                    : nullptr;
        int traits = 0;
        for (int y = g.boite.top(); y <= g.boite.bottom(); ++y)
            for (int x = g.boite.left(); x <= g.boite.right(); ++x)
                traits += Trait(pixel(x, y)) && !(e && PresDuSymbole(*e, page.VersEcran(x, y), PixelsParMm / 2));
        if (traits > 2) {
            barre[g.texte] = true;
            fautes << QStringLiteral("a line crosses %1 (%2 px of it in the glyphs \"%3\", near %4)")
                          .arg(t.nom)
                          .arg(traits)
                          .arg(g.mot, Pt(page.VersEcran(g.boite.center().x(), g.boite.center().y())));
        }
    }

    // A free text centred on its point.
    for (int k = 0; k < n; ++k) {
        if (!textes[k].centre || boites[k].isEmpty())
            continue;
        const TPointF p = page.VersPage(textes[k].point);
        const QPointF c = boites[k].center();
        if (std::fabs(c.x() - p.x) > mm || std::fabs(c.y() - p.y) > mm)
            fautes << QStringLiteral("%1 is not centred on its point: %2 mm right of it, %3 mm below")
                          .arg(textes[k].nom)
                          .arg((c.x() - p.x) / mm, 0, 'f', 1)
                          .arg((c.y() - p.y) / mm, 0, 'f', 1);
    }

    // A voltage arrow's label on the side of its arrow the screen puts it, when the screen puts it
    // beside it.
    for (int k = 0; k < n; ++k) {
        const TexteColore &t = textes[k];
        const float L = Distance(t.base, t.pointe);
        if (!t.fleche || boites[k].isEmpty() || L < 1)
            continue;
        auto cote = [&](TPointF p) {
            return ((t.pointe.x - t.base.x) * (p.y - t.base.y) - (t.pointe.y - t.base.y) * (p.x - t.base.x)) / L;
        };
        const float ecran = cote(t.point);
        if (std::fabs(ecran) < 1)
            continue;
        const float surPage = cote(page.VersEcran(static_cast<float>(boites[k].center().x()),
                                                  static_cast<float>(boites[k].center().y())));
        if ((surPage > 0) != (ecran > 0) || std::fabs(surPage) < PixelsParMm / 2)
            fautes << QStringLiteral("%1 is not on the screen's side of its arrow: %2 mm across it, %3 mm on the "
                                     "screen")
                          .arg(t.nom)
                          .arg(surPage / PixelsParMm, 0, 'f', 1)
                          .arg(ecran / PixelsParMm, 0, 'f', 1);
    }
    return fautes;
}
