// Details of the pictures read on the rendered page: frames dashed as on the screen, the IEC
// ground turned with its element and drawn in its style, an IEC label kept where the library
// has no symbol, the meters' letter upright in CircuiTikZ and the IEC filter's kind upright
// whatever way the path runs; an op-amp in place whatever way its wires leave it; the switch's
// label clear of its blade; a gate's output wire keeping its corner in pst-circ; the IEC NOT
// gate where the screen has it.
#include "fidelite.h"

#include "carrefour.h"
#include "dipole.h"
#include "frame.h"
#include "latex_fixture.h"
#include "lien.h"
#include "relie.h"
#include "monopole.h"
#include "tikztourne.h"
#include "tripole.h"

#include <QLineF>
#include <QPainter>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

class Details : public LatexTest {
protected:
    // The current diagram in dialect d, framed round `centre`: one page pixel per screen
    // pixel, the screen point (centre.x - DemiCadre, centre.y - DemiCadre) at the page's corner.
    QImage page(DialecteLatex d, TPointF centre)
    {
        Releve r;
        r.centre = centre;
        EcritImage(r, d);
        Pages pages;
        const bool ok = RendPages(d, PreambuleDiagramme(d), {r.image}, pages);
        EXPECT_TRUE(ok && pages.count() == 1) << pages.erreur.toStdString() << "\n" << r.image.toStdString();
        return ok && pages.count() == 1 ? ParPixelEcran(pages.page(0)) : QImage();
    }

    // The page brought to one pixel per screen pixel: black where any of its pixels is.
    static QImage ParPixelEcran(const QImage &page)
    {
        const int k = static_cast<int>(PixelsPageParMm / PixelsParMm);
        QImage r(page.width() / k, page.height() / k, QImage::Format_Grayscale8);
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) {
                int g = 255;
                for (int j = 0; j < k; ++j)
                    for (int i = 0; i < k; ++i)
                        g = std::min(g, qGray(page.pixel(k * x + i, k * y + j)));
                r.setPixel(x, y, qRgb(g, g, g));
            }
        return r;
    }
};

// Black ink (the frame round each case is grey).
bool Noir(const QImage &im, int x, int y)
{
    return x >= 0 && y >= 0 && x < im.width() && y < im.height() && qGray(im.pixel(x, y)) < 80;
}

struct Encre {
    int n = 0;
    double x = 0, y = 0; // centroid
    QRect boite;
};

Encre EncreDans(const QImage &im, QRect zone)
{
    Encre e;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (Noir(im, x, y)) {
                ++e.n;
                e.x += x;
                e.y += y;
                e.boite |= QRect(x, y, 1, 1);
            }
    if (e.n > 0) {
        e.x /= e.n;
        e.y /= e.n;
    }
    return e;
}

// A letter read on the page stands upright: nearer the upright reference than the reference
// turned with the path, which runs `sens` degrees counter-clockwise (the page's y points down);
// as the reference when the path runs the reference's way. Both images are squares of one size,
// the letter at their centre; only the pixels `compte` takes are compared (all by default).
::testing::AssertionResult Droite(const QImage &lettre, const QImage &reference, double sens,
                                  const std::function<bool(int, int)> &compte = nullptr)
{
    // Turned about its centre, on white.
    QImage tournee(reference.size(), QImage::Format_RGB32);
    tournee.fill(Qt::white);
    {
        QPainter p(&tournee);
        p.translate(reference.width() / 2.0, reference.height() / 2.0);
        p.rotate(-sens);
        p.translate(-reference.width() / 2.0, -reference.height() / 2.0);
        p.drawImage(0, 0, reference);
    }
    auto ecarts = [&](const QImage &a) {
        int n = 0;
        for (int y = 0; y < lettre.height(); ++y)
            for (int x = 0; x < lettre.width(); ++x)
                n += (!compte || compte(x, y)) && Noir(lettre, x, y) != Noir(a, x, y);
        return n;
    };
    const int droite = ecarts(reference), tourne = ecarts(tournee);
    if (static_cast<int>(sens) % 360 == 0 ? droite < 10 : droite < tourne)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << droite << " pixels off the upright letter, " << tourne
                                         << " off the letter turned with the path";
}

} // namespace

TEST_F(Details, FramesAreDashedAsOnScreen)
{
    auto *f = ajoute(new TFrame);
    f->Debut = TPointF(100, 100);
    f->Fin = TPointF(340, 260);
    canvas.appels.clear();
    f->Affiche(CouleurNoire);
    ASSERT_EQ(canvas.De(QStringLiteral("Rectangle")).front().style, TStyleTrait::Tirets);
    const TPointF centre(220, 180);
    for (DialecteLatex d : {DialecteLatex::Pst, DialecteLatex::Tikz}) {
        const QImage im = page(d, centre);
        // The top side, at page y = 100 - (180 - 200): the row of most ink near it.
        int meilleure = 0, traits = 0;
        for (int y = 116; y <= 124; ++y) {
            int n = 0, t = 0;
            bool avant = false;
            for (int x = 130; x <= 350; ++x) {
                const bool noir = Noir(im, x, y);
                n += noir;
                t += noir && !avant;
                avant = noir;
            }
            if (n > meilleure)
                meilleure = n, traits = t;
        }
        EXPECT_GT(meilleure, 50) << NomDialecte(d).toStdString() << ": no side found";
        EXPECT_GE(traits, 5) << NomDialecte(d).toStdString() << ": the side is not dashed";
    }
}

// The IEC ground's bars lie across its stem, at every quarter turn.
TEST_F(Details, IecGroundTurnedWithItsElement)
{
    for (int angle : {0, 2, 4, 6}) {
        EffaceObjets();
        auto *m = ajoute(new TMonopole);
        m->FPointF = TPointF(200, 200);
        m->Fangle = angle;
        const QImage im = page(DialecteLatex::IEC, m->FPointF);
        // Screen: the bars lie across the stem, which runs from the terminal to (0, 20), and
        // take the next 10 px; the band from 22 to 32 px out holds bars only.
        const TPointF a = m->PointRel(-20, 22), b = m->PointRel(20, 32);
        const Encre e = EncreDans(im, QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized().toRect());
        ASSERT_GT(e.n, 10) << angle;
        const TPointF tige = m->PointRel(0, 20);
        const bool horizontales = std::fabs(tige.y - 200) > std::fabs(tige.x - 200);
        EXPECT_EQ(e.boite.width() > e.boite.height(), horizontales) << "angle " << angle;
        // The stem itself.
        const TPointF milieu = m->PointRel(0, 10);
        EXPECT_GT(EncreDans(im, QRect(static_cast<int>(milieu.x) - 2, static_cast<int>(milieu.y) - 2, 5, 5)).n, 0)
            << "angle " << angle;
    }
}

// The IEC ground of each style draws the screen's strokes (the library's symbol is the earth).
TEST_F(Details, IecGroundStylesAsOnTheScreen)
{
    struct {
        gMasse style;
        std::vector<TPointF> traits; // points of the screen's strokes, in the ground's frame
    } cas[] = {
        {mTrait, {{-18, 20}, {18, 20}}},
        {mTriangle, {{0, 38}, {-5, 30}, {5, 30}}},
        {mChassis, {{-18, 20}, {18, 20}, {-15, 25}, {25, 25}}},
    };
    for (const auto &c : cas)
        for (int angle : {0, 2}) {
            EffaceObjets();
            auto *m = ajoute(new TMonopole);
            m->FPointF = TPointF(200, 200);
            m->Fangle = angle;
            m->ModeleM = c.style;
            const QImage im = page(DialecteLatex::IEC, m->FPointF);
            for (TPointF q : c.traits) {
                const TPointF p = m->PointRel(q.x, q.y);
                EXPECT_GT(EncreDans(im, QRect(static_cast<int>(std::lround(p.x)) - 1, static_cast<int>(std::lround(p.y)) - 1, 3, 3)).n, 0)
                    << "style " << c.style << " angle " << angle << ": no ink at (" << q.x << "," << q.y << ")";
            }
        }
}

// Models the IEC library has no symbol for are a plain line; their label is still written.
TEST_F(Details, IecLabelKeptWithoutSymbol)
{
    for (gDipole modele : {dGTO, dinterC, dVCO, dAmpli, dGTac, dMotor}) {
        int encre[2];
        for (int k = 0; k < 2; ++k) {
            EffaceObjets();
            auto *d = ajoute(new TDipole(modele));
            d->FPointF = TPointF(200, 200);
            d->Fnom = k ? QStringLiteral("KQW") : QString();
            encre[k] = EncreDans(page(DialecteLatex::IEC, d->FPointF), QRect(140, 140, 121, 121)).n;
        }
        EXPECT_GT(encre[1] - encre[0], 20) << "model " << static_cast<int>(modele) << ": label missing";
    }
}

// The meters' letter reads upright, whatever way the path runs through them.
TEST_F(Details, MeterLettersUpright)
{
    for (gDipole modele : {dAm, dVm}) {
        QImage reference;
        for (int angle : {0, 2, 4, 6})
            for (int entree : {1, 2}) {
                EffaceObjets();
                auto *d = new TDipole(modele);
                d->FPointF = TPointF(200, 200);
                d->Fangle = angle;
                d->Fnom.clear();
                AjouteEntreePar(d, entree);
                const QImage im = page(DialecteLatex::Tikz, d->FPointF);
                // The letter alone: a square inside the circle, which stands at the dipole's
                // position, as on the screen.
                const QImage lettre = im.copy(QRect(200 - 6, 200 - 6, 13, 13));
                if (reference.isNull()) {
                    reference = lettre;
                    continue;
                }
                // The path runs from terminal `entree`.
                EXPECT_TRUE(Droite(lettre, reference, 45.0 * angle + (entree == 2 ? 180 : 0)))
                    << "model " << static_cast<int>(modele) << " angle " << angle << " entered at " << entree;
            }
    }
}

// The IEC filter's kind, written in its box, reads upright as the screen's text does, whatever
// way the path runs through it. Compared inside the box only: upright across a standing box, the
// word runs out past its sides.
TEST_F(Details, IecFilterNameUpright)
{
    const TPointF centre(200, 200);
    // Inside the box, 40 by 20 px as on the screen, clear of its sides, in the frame of a
    // dipole at `angle`; the page's square of side 2 * demi + 1 about the dipole.
    const int demi = 22;
    auto dedans = [&](int angle) {
        return [=](int x, int y) {
            const TPointF q = DansRepere(TPointF(demi, demi), angle, TPointF(x, y));
            return std::fabs(q.x) <= 17 && std::fabs(q.y) <= 7;
        };
    };
    QImage reference;
    for (int angle = 0; angle < 8; ++angle)
        for (int entree : {1, 2}) {
            EffaceObjets();
            auto *d = new TDipole(dFilter);
            d->filtre = pBas;
            d->Fnom.clear();
            d->FPointF = centre;
            d->Fangle = angle;
            AjouteEntreePar(d, entree);
            QImage mot = page(DialecteLatex::IEC, centre).copy(QRect(200 - demi, 200 - demi, 2 * demi + 1, 2 * demi + 1));
            if (reference.isNull()) {
                // Left to right: the word, whole inside the box, alone.
                for (int y = 0; y < mot.height(); ++y)
                    for (int x = 0; x < mot.width(); ++x)
                        if (!dedans(0)(x, y))
                            mot.setPixel(x, y, qRgb(255, 255, 255));
                ASSERT_GT(EncreDans(mot, mot.rect()).n, 20) << "no word in the box";
                reference = mot;
                continue;
            }
            EXPECT_TRUE(Droite(mot, reference, 45.0 * angle + (entree == 2 ? 180 : 0), dedans(angle)))
                << "angle " << angle << " entered at " << entree;
        }
}

// An op-amp with one input wired straight across its axis (its node on the terminal, as the
// inverting amplifier's grounded input) and its other pins 1 cm out: pst-circ centres the body
// from the nodes it is given, so it must not be moved off the screen's place, at any angle.
TEST_F(Details, OpAmpInPlaceWithAnInputWiredAcross)
{
    const TPointF centre(400, 400);
    for (DialecteLatex d : {DialecteLatex::Pst, DialecteLatex::Tikz}) {
        std::vector<Releve> releves;
        QStringList images;
        for (int angle : {0, 1, 2, 4, 6})
            for (int travers : {1, 2}) {
                EffaceObjets();
                moteur = d == DialecteLatex::Pst ? mPst : mTikz;
                InitNoeuds();
                auto *t = ajoute(new TTripole(AO));
                t->FPointF = centre;
                t->Fangle = angle;
                t->Fnom.clear();
                for (int k = 1; k <= 3; ++k) {
                    const TPointF b = DansRepereDe(*t, t->getBorne(k));
                    auto *j = ajoute(new TCarrefour);
                    j->FPointF = k == travers ? t->PointRel(b.x, b.y + (b.y > 0 ? 40 : -40))
                                              : t->PointRel(b.x + (b.x > 0 ? 40 : -40), b.y);
                    Relie<Tlien>(j, 1, t, k);
                }
                Releve r;
                r.id = QStringLiteral("%1 op-amp at %2, input %3 wired across").arg(NomDialecte(d)).arg(angle).arg(travers);
                r.centre = centre;
                ReleveEcran(r, {t});
                EcritImage(r, d);
                images << r.image;
                releves.push_back(std::move(r));
            }
        Pages pages;
        ASSERT_TRUE(RendPages(d, PreambuleDiagramme(d), images, pages)) << pages.erreur.toStdString();
        for (size_t k = 0; k < releves.size(); ++k)
            EXPECT_EQ(Compare(releves[k], pages.page(static_cast<int>(k)), nullptr).join(QStringLiteral("\n  ")),
                      QString())
                << releves[k].id.toStdString() << "\n" << releves[k].image.toStdString();
    }
}

// The changeover switch's label stands clear of its contacts and blade, in both dialects.
TEST_F(Details, SwitchLabelClearOfItsBlade)
{
    for (DialecteLatex d : {DialecteLatex::Pst, DialecteLatex::Tikz})
        for (int angle : {0, 2, 4, 6}) {
            QImage im[2];
            QRect corps;
            for (int k = 0; k < 2; ++k) {
                EffaceObjets();
                auto *t = ajoute(TTripole::Create(tSwitch));
                t->FPointF = TPointF(200, 200);
                t->Fangle = angle;
                t->Fnom = k ? QStringLiteral("KQW") : QString();
                for (int i = 1; i <= 3; ++i) {
                    const TPointF b = t->getBorne(i);
                    corps |= QRect(static_cast<int>(b.x) - 2, static_cast<int>(b.y) - 2, 5, 5);
                }
                im[k] = page(d, t->FPointF);
            }
            int etiquette = 0, dessus = 0;
            for (int y = 0; y < im[1].height(); ++y)
                for (int x = 0; x < im[1].width(); ++x)
                    if (Noir(im[1], x, y) && !Noir(im[0], x, y)) {
                        ++etiquette;
                        dessus += corps.contains(x, y);
                    }
            EXPECT_GT(etiquette, 20) << NomDialecte(d).toStdString() << " angle " << angle << ": no label";
            EXPECT_LT(dessus, 3) << NomDialecte(d).toStdString() << " angle " << angle << ": label over the switch";
        }
}

namespace {

// The names a pst-circ picture declares that stand for more than one place: \pnode lines, and
// the pins \logic names after its prefix, at the gate's terminals. A \pnode line may repeat a
// name where it already stands; a pin's name may be a node's only on that pin.
QStringList NomsEnDouble(const QString &image, const TTripole &porte)
{
    std::map<QString, std::vector<QPointF>> lieux;
    static const QRegularExpression pnode(QStringLiteral(R"(\\pnode \(([-\d.]+),([-\d.]+)\) \{([^}]*)\})"));
    for (auto it = pnode.globalMatch(image); it.hasNext();) {
        const auto m = it.next();
        lieux[m.captured(3)].emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    QStringList r;
    for (auto &[nom, points] : lieux)
        for (const QPointF &p : points)
            if (QLineF(p, points.front()).length() > 0.01) {
                r << nom;
                break;
            }
    static const QRegularExpression logic(QStringLiteral(R"(\\logic\[[^\]]*\]\([^)]*\)\{([^}]*)\})"));
    const auto m = logic.match(image);
    if (!m.hasMatch())
        return r << QStringLiteral("no \\logic");
    for (const char *suffixe : {"1", "2", "Q"}) {
        const QString nom = m.captured(1) + QLatin1String(suffixe);
        const auto it = lieux.find(nom);
        if (it == lieux.end())
            continue;
        bool surLaPorte = false;
        for (int k = 1; k <= 3; ++k) {
            const TPointF b = porte.getBorne(k);
            const QPointF patte((b.x - OrigineLatex.x) / 40.0, (OrigineLatex.y - b.y) / 40.0);
            surLaPorte = surLaPorte || QLineF(it->second.front(), patte).length() < 0.01;
        }
        if (!surLaPorte)
            r << nom + QStringLiteral(" (a node off the gate, and a pin)");
    }
    return r;
}

} // namespace

// A gate whose inputs are wired straight and whose output wire turns a corner: the corner's
// node is named after the output pin, so \logic's pins must not take that name, or the corner
// would move onto the pin and the wire run straight across.
TEST_F(Details, GateOutputCornerKeepsItsPlaceInPst)
{
    const TPointF centre(400, 400);
    std::vector<Releve> releves;
    QStringList images;
    for (int modele = tAND; modele <= tXOR; ++modele)
        for (int angle : {0, 2}) {
            EffaceObjets();
            moteur = mPst;
            InitNoeuds(); // the gates' size in pst-circ
            auto *t = TTripole::Create(gTripole(modele));
            t->Fnom = QStringLiteral("G");
            t->Fangle = angle;
            t->FPointF = centre;
            TCarrefour *j[3];
            for (int k = 1; k <= 3; ++k) {
                const TPointF b = DansRepereDe(*t, t->getBorne(k));
                j[k - 1] = ajoute(new TCarrefour);
                j[k - 1]->FPointF = k < 3 ? t->PointRel(b.x - 40, b.y) : t->PointRel(b.x + 40, b.y + 20);
            }
            ajoute(t);
            for (int k = 1; k <= 3; ++k)
                Relie<Tlien>(j[k - 1], 1, t, k);
            Releve r;
            r.id = QStringLiteral("gate %1 at %2").arg(modele).arg(angle);
            r.centre = centre;
            ReleveEcran(r, {t});
            const auto pieces = std::count_if(r.fils.begin(), r.fils.end(),
                                              [](const Segment &f) { return f.a.x != f.b.x || f.a.y != f.b.y; });
            ASSERT_EQ(pieces, 4) << r.id.toStdString() << ": two straight wires and one with a corner";
            EcritImage(r, DialecteLatex::Pst);
            EXPECT_EQ(NomsEnDouble(r.image, *t), QStringList()) << r.id.toStdString() << "\n" << r.image.toStdString();
            images << r.image;
            releves.push_back(std::move(r));
        }
    Pages pages;
    ASSERT_TRUE(RendPages(DialecteLatex::Pst, PreambuleDiagramme(DialecteLatex::Pst), images, pages))
        << pages.erreur.toStdString();
    for (size_t k = 0; k < releves.size(); ++k)
        EXPECT_EQ(Compare(releves[k], pages.page(static_cast<int>(k)), nullptr).join(QStringLiteral("\n  ")), QString())
            << releves[k].id.toStdString() << "\n" << releves[k].image.toStdString();
}

// The IEC library has no NOT gate: the picture draws a box with a ring past its output end, the
// end at terminal 2, whichever terminal the path enters the gate by, at every angle. Read on the
// page in the gate's own frame: the box stands where the screen's does (each end within 1 mm);
// the ink just past its output end, off the axis, is the ring's arcs (a plain wire is not there),
// and there is none past its input end. The wire stops at the box and at the ring, and the box's
// "1" reads upright as the screen's text does.
TEST_F(Details, IecNotGateRingAtItsOutput)
{
    const TPointF centre(400, 400);
    // The screen's box, unturned, in the gate's frame (askew the screen draws the box between
    // its turned corners, sides along the canvas).
    float ecranMin, ecranMax, ecranV, borne1, borne2;
    {
        auto *d = ajoute(new TDipole(dNot));
        d->FPointF = centre;
        canvas.appels.clear();
        d->Affiche(CouleurNoire);
        const auto r = canvas.De(QStringLiteral("Rectangle"));
        ASSERT_EQ(r.size(), 1u);
        ecranMin = r[0].valeurs[0] - centre.x, ecranMax = r[0].valeurs[2] - centre.x;
        ecranV = std::fabs(r[0].valeurs[3] - centre.y);
        borne1 = d->getBorne(1).x - centre.x, borne2 = d->getBorne(2).x - centre.x;
    }
    std::vector<std::pair<int, int>> cas; // angle, terminal the path enters by
    QStringList images;
    for (int angle = 0; angle < 8; ++angle)
        for (int entree : {1, 2}) {
            EffaceObjets();
            moteur = mIEC;
            InitNoeuds();
            auto *d = new TDipole(dNot);
            d->Fnom.clear();
            d->Fangle = angle;
            d->FPointF = centre;
            AjouteEntreePar(d, entree);
            Releve r;
            r.centre = centre;
            EcritImage(r, DialecteLatex::IEC);
            images << r.image;
            cas.emplace_back(angle, entree);
        }
    Pages pages;
    ASSERT_TRUE(RendPages(DialecteLatex::IEC, PreambuleDiagramme(DialecteLatex::IEC), images, pages))
        << pages.erreur.toStdString();
    const float k = PixelsPageParMm / PixelsParMm;
    QImage reference;
    for (size_t n = 0; n < cas.size(); ++n) {
        const auto [angle, entree] = cas[n];
        const QImage im = pages.page(static_cast<int>(n));
        // Ink at (u, v) of the gate's frame, in screen pixels.
        auto encre = [&](float u, float v) {
            const TPointF p = TObjet::PointRel(centre, angle, u, v);
            return Noir(im, static_cast<int>(std::lround((p.x - centre.x + DemiCadre) * k)),
                        static_cast<int>(std::lround((p.y - centre.y + DemiCadre) * k)));
        };
        // The box's long sides, where the screen has them, between the terminals: the wires and
        // the ring lie nearer the axis there.
        float umin = 1e9f, umax = -1e9f;
        for (float u = borne1; u <= borne2; u += 0.25f)
            for (float v = ecranV - 2; v <= ecranV + 2; v += 0.25f)
                if (encre(u, v) || encre(u, -v))
                    umin = std::min(umin, u), umax = std::max(umax, u);
        const std::string id = "angle " + std::to_string(angle) + " entered at " + std::to_string(entree);
        ASSERT_LT(umin, umax) << id << ": no box where the screen has its sides";
        EXPECT_NEAR(umin, ecranMin, PixelsParMm) << id << ": the box's input end";
        EXPECT_NEAR(umax, ecranMax, PixelsParMm) << id << ": the box's output end";
        auto anneau = [&](float bout, float s) {
            int n = 0;
            for (float u = bout + s; s * (u - bout) <= 5; u += s * 0.25f)
                for (float v = 1.25f; v <= 3; v += 0.25f)
                    n += encre(u, v) + encre(u, -v);
            return n;
        };
        EXPECT_GT(anneau(umax, 1), 4) << id << ": no ring at the output";
        EXPECT_EQ(anneau(umin, -1), 0) << id << ": a ring at the input";
        // No wire across the box nor the ring: the axis is clear inside the box by each end (its
        // "1" stands in the middle, along the axis when the gate stands upright) and inside the
        // ring, which is some 4 px across from the box's end.
        auto axe = [&](float u0, float u1, std::initializer_list<float> vs) {
            int n = 0;
            for (float u = u0; u <= u1; u += 0.25f)
                for (float v : vs)
                    n += encre(u, v);
            return n;
        };
        EXPECT_EQ(axe(umin + 3, umin + 8, {-0.5f, 0, 0.5f}) + axe(umax - 8, umax - 3, {-0.5f, 0, 0.5f}), 0)
            << id << ": a wire across the box";
        EXPECT_EQ(axe(umax + 0.75f, umax + 1.75f, {0}), 0) << id << ": a wire across the ring";
        // The "1": the ink inside the box, one page pixel per screen pixel, centred on itself.
        const QImage page1 = ParPixelEcran(im);
        const TPointF c = TObjet::PointRel(centre, angle, (umin + umax) / 2, 0);
        const Encre e = EncreDans(page1, QRect(static_cast<int>(std::lround(c.x - centre.x + DemiCadre)) - 5,
                                               static_cast<int>(std::lround(c.y - centre.y + DemiCadre)) - 5, 11, 11));
        ASSERT_GT(e.n, 5) << id << ": no 1 in the box";
        const QImage lettre =
            page1.copy(QRect(static_cast<int>(std::lround(e.x)) - 6, static_cast<int>(std::lround(e.y)) - 6, 13, 13));
        if (n == 0) {
            reference = lettre; // left to right: upright
            continue;
        }
        EXPECT_TRUE(Droite(lettre, reference, 45.0 * angle + (entree == 2 ? 180 : 0))) << id;
    }
}
