#include "cadrepst.h"

#include "carrefour.h"
#include "dipole.h"
#include "fabrique.h"
#include "formatlatex.h"
#include "frame.h"
#include "monopole.h"
#include "noeuds.h"
#include "quadripole.h"
#include "tension.h"
#include "tripole.h"
#include "voltaker.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>

// ---- how large TeX sets a label ----

namespace {

// Computer Modern at 10 pt, in thousandths of an em: the math italic letters (with their italic
// correction, which sticks out of the box), the roman ones.
constexpr short ItaliqueMin[26] = {529, 429, 433, 520, 466, 598, 513, 576, 345, 469, 552, 318, 878,
                                   600, 485, 503, 482, 479, 469, 361, 572, 521, 743, 572, 526, 509};
constexpr short ItaliqueMaj[26] = {750, 809, 787, 856, 796, 782, 786, 912, 518, 651, 921, 681, 1079,
                                   912, 791, 781, 791, 767, 671, 723, 792, 805, 1083, 906, 803, 755};
constexpr short RomainMin[26] = {500, 556, 444, 556, 444, 306, 500, 556, 278, 306, 528, 278, 833,
                                 556, 500, 556, 528, 392, 394, 389, 556, 528, 722, 528, 528, 444};
constexpr short RomainMaj[26] = {750, 708, 722, 764, 681, 653, 785, 750, 361, 514, 778, 625, 917,
                                 750, 778, 681, 778, 736, 556, 722, 750, 750, 1028, 750, 750, 611};
// The italic corrections in those widths: a subscript alone comes without it.
constexpr short CorrectionMin[26] = {0, 0, 0, 0, 0, 108, 36, 0, 0, 57, 31, 20, 0,
                                     0, 0, 0, 36, 28, 0, 0, 0, 36, 27, 0, 36, 44};
constexpr short CorrectionMaj[26] = {0,   50, 72,  28, 58, 139, 0,   81,  78,  96,  72, 0,   109,
                                     109, 28, 139, 0,  8,  58,  139, 109, 222, 139, 78, 222, 72};
// A script is set at 7 pt from fonts drawn a little wider, and followed by 0.5 pt.
constexpr float Indice = 0.7f * 1.135f;
constexpr float EspaceIndice = 0.05f;

float CorrectionItalique(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        return CorrectionMin[u - 'a'] / 1000.f;
    if (u >= 'A' && u <= 'Z')
        return CorrectionMaj[u - 'A'] / 1000.f;
    return 0;
}

struct Atome {
    float w = 0, h = 0, d = 0; // in em of the current size
};

Atome Lettre(QChar c, bool math)
{
    const char16_t u = c.unicode();
    Atome a;
    a.h = 0.431f;
    if (u >= 'a' && u <= 'z') {
        a.w = (math ? ItaliqueMin : RomainMin)[u - 'a'] / 1000.f;
        if (QByteArrayView("bdfhklt").contains(char(u)))
            a.h = 0.694f;
        if (u == 'i' || u == 'j')
            a.h = 0.66f;
        if (QByteArrayView(math ? "fgjpqy" : "gjpqy").contains(char(u)))
            a.d = 0.194f;
    } else if (u >= 'A' && u <= 'Z') {
        a.w = (math ? ItaliqueMaj : RomainMaj)[u - 'A'] / 1000.f;
        a.h = 0.683f;
        a.d = u == 'Q' ? 0.194f : 0;
    } else if (u >= '0' && u <= '9') {
        a.w = 0.5f, a.h = 0.644f;
    } else if (QByteArrayView("()[]/|").contains(char(u))) {
        a.w = u == '/' ? 0.5f : u == '|' ? 0.278f : 0.389f, a.h = 0.75f, a.d = 0.25f;
    } else if (QByteArrayView(".,;:!'").contains(char(u))) {
        a.w = 0.278f, a.h = u == '.' || u == ',' ? 0.106f : 0.694f, a.d = u == ',' || u == ';' ? 0.194f : 0;
    } else if (QByteArrayView("+-=<>*").contains(char(u))) {
        a.w = 0.778f, a.h = 0.583f, a.d = 0.083f;
    } else if (u == ' ' || u == '~') {
        a.w = math && u == ' ' ? 0 : 0.333f;
    } else if (u == 0xB5 || u == 0x3BC) {
        a.w = 0.603f, a.d = 0.194f; // micro, mu
    } else if (u == 0x2126 || u == 0x3A9) {
        a.w = 0.722f, a.h = 0.683f; // ohm, omega
    } else {
        // Any other letter: as wide as an average one, with an accent over it.
        a.w = 0.5f, a.h = 0.72f, a.d = 0.05f;
    }
    return a;
}

// Reads a label's LaTeX: math between dollars, text outside; groups, scripts, spaces, a few
// commands by their width, any other command as one letter.
class Lecteur {
public:
    // `egal`: the first "=" is an ordinary sign, as TexteMath sets it.
    explicit Lecteur(const QString &s, bool egal = false) : s_(s), egalOrdinaire_(egal) {}
    Atome suite(bool math, float taille, bool groupe)
    {
        Atome r;
        float correction = 0; // the italic correction the last atom, a letter, ends with
        while (i_ < s_.size()) {
            const QChar c = s_[i_];
            if (c == QLatin1Char('}')) {
                ++i_;
                if (groupe)
                    return r;
                continue;
            }
            if (c == QLatin1Char('$')) {
                ++i_;
                math = !math;
                continue;
            }
            if (math && (c == QLatin1Char('^') || c == QLatin1Char('_'))) {
                ++i_;
                const Atome e = atome(math, taille * Indice);
                const float ex = taille * Indice;
                r.w += e.w * ex / taille + EspaceIndice / taille - (c == QLatin1Char('_') ? correction : 0);
                correction = 0;
                if (c == QLatin1Char('^'))
                    r.h = std::max(r.h, 0.413f + e.h * ex / taille);
                else
                    r.d = std::max(r.d, 0.247f + e.d * ex / taille);
                continue;
            }
            correction = math && c != QLatin1Char('{') && c != QLatin1Char('\\') ? CorrectionItalique(c) : 0;
            Atome a = atome(math, taille);
            const bool ordinaire = egalOrdinaire_ && c == QLatin1Char('=');
            if (ordinaire)
                egalOrdinaire_ = false;
            if (math && r.w > 0 && !ordinaire &&
                (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('=') || c == QLatin1Char('<') ||
                 c == QLatin1Char('>'))) {
                // Binary and relation signs take room on each side, unless they start the formula.
                a.w += c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>') ? 0.556f : 0.444f;
            }
            r.w += a.w;
            r.h = std::max(r.h, a.h);
            r.d = std::max(r.d, a.d);
        }
        return r;
    }

private:
    // One atom: a group, a command with what it takes, or a character.
    Atome atome(bool math, float taille)
    {
        Atome a;
        if (i_ >= s_.size())
            return a;
        const QChar c = s_[i_++];
        if (c == QLatin1Char('{'))
            return suite(math, taille, true);
        if (c != QLatin1Char('\\'))
            return Lettre(c, math);
        int j = i_;
        while (j < s_.size() && s_[j].isLetter())
            ++j;
        const QString nom = s_.mid(i_, j - i_);
        if (nom.isEmpty()) {
            // \, \; \: \! \  and escaped signs.
            const QChar e = i_ < s_.size() ? s_[i_++] : QChar();
            if (e == QLatin1Char(','))
                a.w = 0.167f;
            else if (e == QLatin1Char(':'))
                a.w = 0.222f;
            else if (e == QLatin1Char(';'))
                a.w = 0.278f;
            else if (e == QLatin1Char('!'))
                a.w = -0.167f;
            else if (e == QLatin1Char(' '))
                a.w = 0.333f;
            else
                a = Lettre(QLatin1Char('x'), false), a.w = 0.6f, a.h = 0.75f;
            return a;
        }
        i_ = j;
        while (i_ < s_.size() && s_[i_] == QLatin1Char(' '))
            ++i_;
        static const QStringList textes = {QStringLiteral("text"),   QStringLiteral("mathrm"), QStringLiteral("textrm"),
                                           QStringLiteral("mbox"),   QStringLiteral("textbf"), QStringLiteral("mathbf"),
                                           QStringLiteral("textit"), QStringLiteral("mathit"), QStringLiteral("textup"),
                                           QStringLiteral("operatorname")};
        if (textes.contains(nom) && i_ < s_.size() && s_[i_] == QLatin1Char('{')) {
            ++i_;
            return suite(nom == QLatin1String("mathit"), taille, true);
        }
        if (nom == QLatin1String("quad"))
            a.w = 1;
        else if (nom == QLatin1String("qquad"))
            a.w = 2;
        else if (nom.size() > 1 && nom[0].isUpper())
            a.w = 0.75f, a.h = 0.683f; // \Omega, \Delta…
        else if (nom == QLatin1String("cdot") || nom == QLatin1String("ldots"))
            a.w = nom.size() == 4 ? 0.5f : 1.17f, a.h = 0.43f;
        else
            a.w = 0.6f, a.h = 0.694f, a.d = 0.194f; // \mu, \omega, \times…
        return a;
    }

    const QString &s_;
    bool egalOrdinaire_;
    int i_ = 0;
};

} // namespace

TTailleTexte TailleEtiquette(const QString &etiquette)
{
    // As TexteMath writes it: mathematics, its first "=" ordinary, unless it holds its own.
    const bool math = !etiquette.contains(QLatin1Char('$'));
    Lecteur l(etiquette, math);
    const Atome a = l.suite(math, 1, false);
    return {10 * a.w, 10 * a.h, 10 * a.d};
}

// ---- the box ----

namespace {

constexpr float PixelsParPoint = 40.f / 28.4527f; // 1 cm, 40 px
constexpr float DemiTrait = 0.4f * PixelsParPoint;  // pst-circ's lines, 0.8 pt
// What the arrow heads stand out of their line.
constexpr float DemiFleche = 3;

// Where each symbol's ink reaches from the element's position in the 8 directions of its own
// frame, from its own axis (u) counter-clockwise in steps of 45 degrees as on the screen, in
// screen pixels, unturned, at scale 1, with its terminals on their nodes: read on pst-circ's
// pages.
using Portee = float[8];
// Dipoles by model; the zigzag resistor after them.
constexpr Portee PorteeDipole[] = {
    {21.0f, 22.6f, 11.0f, 22.6f, 21.0f, 22.6f, 11.0f, 22.6f}, {20.0f, 20.8f, 20.5f, 20.8f, 20.5f, 20.4f, 20.0f, 20.4f},
    {27.0f, 22.9f, 13.0f, 26.8f, 29.0f, 20.8f, 9.0f, 24.0f}, {21.0f, 21.1f, 21.0f, 21.5f, 21.0f, 21.1f, 21.0f, 21.1f},
    {21.0f, 21.1f, 21.0f, 21.5f, 21.0f, 21.1f, 21.0f, 21.1f}, {21.0f, 21.1f, 21.0f, 21.5f, 21.0f, 21.1f, 21.0f, 21.1f},
    {21.0f, 21.1f, 21.0f, 21.5f, 21.0f, 21.1f, 21.0f, 21.1f}, {20.0f, 21.1f, 21.0f, 21.1f, 20.5f, 21.1f, 21.0f, 21.1f},
    {24.5f, 28.9f, 21.5f, 19.4f, 25.0f, 19.0f, 4.5f, 19.0f}, {20.0f, 14.8f, 20.5f, 18.0f, 20.5f, 17.6f, 20.0f, 14.4f},
    {12.0f, 16.5f, 14.0f, 17.6f, 11.0f, 17.2f, 13.5f, 16.2f}, {16.5f, 16.9f, 17.0f, 17.6f, 11.0f, 17.2f, 17.0f, 23.3f},
    {12.0f, 16.5f, 14.0f, 17.6f, 11.0f, 17.2f, 14.0f, 16.2f}, {12.0f, 24.3f, 24.5f, 17.6f, 11.0f, 17.2f, 13.5f, 16.2f},
    {24.5f, 26.1f, 14.0f, 17.6f, 13.0f, 17.2f, 13.5f, 17.6f}, {12.0f, 16.5f, 14.0f, 17.6f, 11.0f, 17.2f, 13.5f, 16.2f},
    {12.0f, 16.5f, 14.0f, 17.6f, 11.0f, 17.2f, 13.5f, 16.2f}, {21.0f, 21.1f, 21.0f, 21.5f, 21.0f, 21.1f, 21.0f, 21.1f},
    {21.0f, 29.6f, 21.0f, 29.6f, 21.0f, 29.6f, 21.0f, 29.6f}, {21.0f, 21.1f, 21.0f, 21.5f, 21.0f, 21.1f, 21.0f, 21.1f},
    {20.0f, 14.8f, 22.0f, 28.6f, 20.5f, 28.2f, 21.5f, 14.4f}, {40.6f, 29.3f, 21.0f, 29.6f, 41.1f, 29.3f, 20.5f, 28.9f},
    {10.0f, 7.7f, 25.0f, 51.9f, 70.6f, 50.5f, 23.5f, 7.3f}, {21.0f, 21.1f, 21.0f, 21.5f, 21.0f, 21.1f, 21.0f, 21.1f},
    {31.0f, 22.2f, 12.5f, 26.8f, 31.0f, 22.2f, 12.0f, 26.4f},
};
// Tripoles by model, unmirrored then mirrored (transistors: their bipolar kind).
constexpr Portee PorteeTripole[][2] = {
    {{60.1f, 43.1f, 42.1f, 58.7f, 60.6f, 58.3f, 41.6f, 42.7f}, {60.1f, 43.1f, 42.1f, 58.7f, 60.6f, 58.3f, 41.6f, 42.7f}},
    {{60.6f, 57.2f, 40.6f, 29.3f, 40.6f, 28.9f, 40.1f, 56.9f}, {60.6f, 57.2f, 40.6f, 29.3f, 40.6f, 28.9f, 40.1f, 56.9f}},
    {{60.6f, 57.2f, 40.6f, 29.3f, 40.6f, 28.9f, 40.1f, 56.9f}, {60.6f, 57.2f, 40.6f, 29.3f, 40.6f, 28.9f, 40.1f, 56.9f}},
    {{21.0f, 22.6f, 11.0f, 22.6f, 21.0f, 22.6f, 30.0f, 22.6f}, {21.0f, 22.6f, 11.0f, 22.6f, 21.0f, 22.6f, 30.0f, 22.6f}},
    {{40.1f, 28.9f, 2.5f, 29.3f, 40.6f, 44.5f, 62.1f, 44.1f}, {40.1f, 28.9f, 2.5f, 29.3f, 40.6f, 44.5f, 62.1f, 44.1f}},
    {{40.1f, 28.9f, 21.0f, 29.3f, 40.6f, 28.9f, 40.1f, 28.6f}, {40.1f, 28.9f, 40.6f, 29.3f, 40.6f, 28.9f, 21.0f, 28.6f}},
    {{21.0f, 21.5f, 21.0f, 21.5f, 21.0f, 21.1f, 21.0f, 21.1f}, {21.0f, 21.1f, 21.0f, 21.5f, 21.0f, 21.1f, 21.0f, 21.1f}},
    {{60.1f, 99.4f, 80.6f, 57.2f, 0.5f, 0.3f, 0.0f, 42.4f}, {60.1f, 99.4f, 80.6f, 57.2f, 0.5f, 0.3f, 0.0f, 42.4f}},
    {{60.1f, 99.4f, 80.6f, 57.2f, 0.5f, 0.3f, 0.0f, 42.4f}, {60.1f, 99.4f, 80.6f, 57.2f, 0.5f, 0.3f, 0.0f, 42.4f}},
    {{68.6f, 99.4f, 80.6f, 57.2f, 0.5f, 0.3f, 0.0f, 42.4f}, {68.6f, 99.4f, 80.6f, 57.2f, 0.5f, 0.3f, 0.0f, 42.4f}},
    {{68.6f, 99.4f, 80.6f, 57.2f, 0.5f, 0.3f, 0.0f, 42.4f}, {68.6f, 99.4f, 80.6f, 57.2f, 0.5f, 0.3f, 0.0f, 42.4f}},
    {{60.1f, 99.4f, 80.6f, 57.2f, 0.5f, 0.3f, 0.0f, 42.4f}, {60.1f, 99.4f, 80.6f, 57.2f, 0.5f, 0.3f, 0.0f, 42.4f}},
};
// Transistors by kind, unmirrored then mirrored (npn and pnp alike).
constexpr Portee PorteeTransistor[][2] = {
    {{60.6f, 57.2f, 40.6f, 29.3f, 40.6f, 28.9f, 40.1f, 56.9f}, {60.6f, 57.2f, 40.6f, 29.3f, 40.6f, 28.9f, 40.1f, 56.9f}},
    {{48.6f, 61.8f, 41.1f, 29.3f, 40.6f, 28.9f, 40.6f, 61.5f}, {48.6f, 61.8f, 41.1f, 29.3f, 40.6f, 28.9f, 40.6f, 61.5f}},
    {{46.6f, 61.8f, 41.1f, 29.3f, 40.6f, 28.9f, 40.6f, 61.5f}, {46.6f, 61.8f, 41.1f, 29.3f, 40.6f, 28.9f, 40.6f, 61.5f}},
    {{46.6f, 61.8f, 41.1f, 29.3f, 40.6f, 28.9f, 40.6f, 61.5f}, {46.6f, 61.8f, 41.1f, 29.3f, 40.6f, 28.9f, 40.6f, 61.5f}},
    {{60.6f, 57.2f, 40.6f, 29.3f, 40.6f, 28.9f, 40.1f, 56.9f}, {60.6f, 57.2f, 40.6f, 29.3f, 40.6f, 28.9f, 40.1f, 56.9f}},
};
constexpr Portee PorteeQuadripole[] = {
    {60.1f, 85.6f, 61.1f, 85.9f, 60.6f, 85.9f, 61.1f, 85.6f},
    {80.1f, 99.7f, 73.1f, 100.1f, 80.6f, 100.1f, 73.1f, 99.7f},
    {60.1f, 85.6f, 61.1f, 85.9f, 60.6f, 85.9f, 61.1f, 85.6f},
    {60.1f, 85.6f, 61.1f, 85.9f, 60.6f, 85.9f, 61.1f, 85.6f},
    {80.1f, 85.6f, 49.1f, 85.9f, 80.6f, 85.6f, 49.1f, 85.2f},
    {80.1f, 99.7f, 73.1f, 100.1f, 80.6f, 100.1f, 73.1f, 99.7f},
};
static_assert(std::size(PorteeDipole) == NbModelesDipole + 1 && std::size(PorteeTripole) == NbModelesTripole &&
                  std::size(PorteeTransistor) == NbTransistors && std::size(PorteeQuadripole) == NbModelesQuadripole,
              "one reach a model");
// Grounds by style (antennas are drawn as grounds).
constexpr Portee PorteeMasse[4] = {
    {13.0f, 0.6f, 0.5f, 1.0f, 13.0f, 24.0f, 29.0f, 23.6f},
    {20.0f, 0.6f, 0.5f, 1.0f, 20.5f, 29.3f, 21.0f, 28.9f},
    {11.0f, 0.6f, 0.5f, 1.0f, 11.0f, 28.6f, 40.1f, 28.2f},
    {30.5f, 1.0f, 0.5f, 1.0f, 21.0f, 29.3f, 30.5f, 42.7f},
};

// Where the label of a tripole or quadripole stands in its unturned frame, screen pixels from
// its position: the middle of its box, or the middle of its bottom edge. It turns with the symbol.
struct PlaceEtiquette {
    float u, v;
    bool parLeBas;
};
PlaceEtiquette EtiquetteTripole(const TTripole &t)
{
    const float haut = t.SortieEnHaut ? -1.f : 1.f;
    switch (t.Modele) {
    case tpotar: return {0, -27.8f, false};
    case tSwitch: return {0, -12.8f, false};
    case tMixer:
    case tCirculator: return {0, -35.8f * haut, false};
    default: return {30, -4.3f, true}; // gates: above their middle, set small
    }
}
constexpr PlaceEtiquette EtiquetteQuadripole[] = {
    {3, 45.8f, false}, {0, 0, false}, {2, 28.8f, false}, {2, 28.8f, false}, {0, 0, false}, {0, 0, false}};
static_assert(std::size(EtiquetteQuadripole) == NbModelesQuadripole, "one place a model");

// The unit vector left of the way from a to b, as the page shows it (y up).
TPointF Gauche(TPointF a, TPointF b)
{
    const float l = std::hypot(b.x - a.x, b.y - a.y);
    return l > 0 ? TPointF((b.y - a.y) / l, -(b.x - a.x) / l) : TPointF(0, -1);
}

TPointF Vers(TPointF p, TPointF d, float l) { return TPointF(p.x + d.x * l, p.y + d.y * l); }

struct Boite {
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = -x0, y1 = -x0;
    void ajoute(float ax, float ay, float bx, float by)
    {
        x0 = std::min(x0, ax), x1 = std::max(x1, bx);
        y0 = std::min(y0, ay), y1 = std::max(y1, by);
    }
    void ajoute(TPointF p, float m) { ajoute(p.x - m, p.y - m, p.x + m, p.y + m); }
    // A symbol's reach from p, its frame turned by `angle` steps of 45 degrees counter-clockwise
    // on the screen and scaled by k.
    void ajoute(TPointF p, int angle, const Portee &portee, float k)
    {
        const int a = AngleModulo8(angle);
        auto vers = [&](int direction) { return k * portee[(direction - a + 8) % 8]; };
        ajoute(p.x - vers(4), p.y - vers(2), p.x + vers(0), p.y + vers(6));
    }
    // The end p of an arrow's line along d (a unit vector), its head there standing out across it.
    void boutFleche(TPointF p, TPointF d)
    {
        const TPointF n(-d.y, d.x);
        ajoute(p, DemiTrait);
        ajoute(Vers(p, n, DemiFleche), 0);
        ajoute(Vers(p, n, -DemiFleche), 0);
    }
    // An upright text centred on p, as \rput and \ncput set it; `course` -1 or +1: running from
    // p leftward or rightward, as \llap or \rlap set it there.
    void texte(TPointF p, const TTailleTexte &t, int course = 0)
    {
        const float w = t.largeur * PixelsParPoint / 2, h = (t.hauteur + t.profondeur) * PixelsParPoint / 2;
        const float x = p.x + static_cast<float>(course) * w;
        ajoute(x - w, p.y - h, x + w, p.y + h);
    }
    // A text \uput sets 5 pt from p in the direction of `angle` (steps of 45 degrees).
    void texteUput(TPointF p, int angle, const QString &etiquette)
    {
        if (etiquette.isEmpty())
            return;
        const TTailleTexte t = TailleEtiquette(etiquette);
        const float w = t.largeur * PixelsParPoint, h = (t.hauteur + t.profondeur) * PixelsParPoint;
        const TPointF d = TObjet::PointRel(TPointF(0, 0), AngleModulo8(angle), 1, 0);
        const float sx = d.x > 0.1f ? 1.f : d.x < -0.1f ? -1.f : 0.f;
        const float sy = d.y > 0.1f ? 1.f : d.y < -0.1f ? -1.f : 0.f;
        const float sep = 5 * PixelsParPoint * (sx != 0 && sy != 0 ? 0.707f : 1.f);
        texte(TPointF(p.x + sx * (sep + w / 2), p.y + sy * (sep + h / 2)), t);
    }
    // A text turned with its element, its place given in the element's frame.
    void texteTourne(const TObjet &o, const PlaceEtiquette &place, const QString &etiquette, float taille = 1)
    {
        if (etiquette.isEmpty())
            return;
        const TTailleTexte t = TailleEtiquette(etiquette);
        const float w = taille * t.largeur * PixelsParPoint / 2;
        const float h = taille * (t.hauteur + t.profondeur) * PixelsParPoint / 2;
        const float v = place.parLeBas ? place.v - h : place.v;
        for (float cu : {-w, w})
            for (float cv : {-h, h})
                ajoute(TObjet::PointRel(o.FPointF, o.Fangle, place.u + cu, v + cv), 0);
    }
};

void BoiteDipole(Boite &b, TDipole &d)
{
    const TDipole::TPiecePst piece = d.PiecePst();
    const float k = static_cast<float>(piece.echelle);
    for (const TPointF &p : {piece.bout1, piece.bout2})
        b.ajoute(p, DemiTrait);
    if (d.Modele == dNot) {
        b.ajoute(d.FPointF, d.Fangle, PorteeDipole[dNot], 1);
        b.texteTourne(d, {-5.3f, 22.8f, false}, d.Fnom);
        return;
    }
    const int modele = d.Modele == dR && d.zigzag ? NbModelesDipole : d.Modele;
    if (modele < 0 || modele > NbModelesDipole)
        return;
    const TPointF a = piece.bout1, c = piece.bout2;
    const TPointF m((a.x + c.x) / 2, (a.y + c.y) / 2);
    b.ajoute(m, d.Fangle, PorteeDipole[modele], k);
    // pst-circ's variable arrow crosses the symbol corner to corner.
    if (d.variable)
        b.ajoute(m, 24 * k);
    const TPointF n = Gauche(a, c);
    const float longueur = std::hypot(c.x - a.x, c.y - a.y);
    const TPointF u = longueur > 0 ? TPointF((c.x - a.x) / longueur, (c.y - a.y) / longueur) : TPointF(1, 0);
    // The leads' middles, from each point to the symbol's end.
    const float corps = static_cast<float>(piece.demiCorps) * 40 * k;
    const float milieu = (longueur / 2 + corps) / 2;
    const TPointF lead1 = Vers(m, u, -milieu), lead2 = Vers(m, u, milieu);
    // Labels stand upright at their distances from the axis, left of the way from terminal 1 to
    // terminal 2 or right of it, whatever the scale; the voltage's arrow at 1 cm.
    auto pose = [&](TPointF p, const TDipole::TTextePst &t, const QString &etiquette) {
        if (!etiquette.isEmpty())
            b.texte(Vers(p, n, static_cast<float>(t.decalage) * 40), TailleEtiquette(etiquette), t.course);
    };
    pose(m, piece.nom, d.Fnom);
    if (!d.tension.isEmpty()) {
        b.boutFleche(Vers(lead1, n, 40), u);
        b.boutFleche(Vers(lead2, n, 40), u);
        pose(m, piece.tension, d.tension);
    }
    if (!d.courant.isEmpty()) {
        if (piece.entreBornes) {
            // Laid apart beside the terminal it points at, at scale 1.
            const float s = d.CourantVersBorne2() ? -1 : 1;
            const TPointF p = d.PointRel(45 * s, 0);
            b.ajoute(p, DemiFleche + 5);
            b.texte(Vers(p, Gauche(d.PointRel(-1, 0), d.PointRel(1, 0)), static_cast<float>(piece.courant.decalage) * 40),
                    TailleEtiquette(d.courant));
        } else {
            const TPointF p = d.inverseCourant ? lead1 : lead2;
            b.ajoute(p, DemiFleche + 2);
            pose(p, piece.courant, d.courant);
        }
    }
}

} // namespace

void TCadrePst::ajoute(TObjet *o)
{
    Boite b;
    b.x0 = x0_, b.y0 = y0_, b.x1 = x1_, b.y1 = y1_;
    // An element of no class known here: its position and terminals, with room round them.
    auto inconnu = [&b](const TObjet *e) {
        b.ajoute(e->FPointF, 40);
        for (int j = 1; j <= e->Nbornes && j <= 4; ++j)
            b.ajoute(e->getBorne(j), 40);
    };
    for (int j = 1; j <= o->Nbornes && j <= 4; ++j)
        if (o->FIndexNoeud[j] != 0 && o->genreObjet() != Un_texte)
            b.ajoute(o->getNoeud(j)->FPointF, DemiTrait);
    switch (o->genreObjet()) {
    case Un_lien:
        for (int j = 1; j <= o->Nbornes; ++j)
            b.ajoute(o->getBorne(j), DemiTrait);
        break;
    case Un_frame:
        if (auto *f = dynamic_cast<TFrame *>(o)) {
            b.ajoute(f->Debut, DemiTrait);
            b.ajoute(f->Fin, DemiTrait);
        }
        break;
    case Un_texte:
        // Centred on its point.
        if (!o->Fnom.isEmpty())
            b.texte(o->FPointF, TailleEtiquette(o->Fnom));
        break;
    case Une_tension:
        if (auto *t = dynamic_cast<TTension *>(o)) {
            // From 5 % to 95 % of the way between its ends, its label left of its middle at
            // its offset.
            const TPointF a = t->PointBout(1), c = t->PointBout(2);
            const TPointF p1(a.x + 0.05f * (c.x - a.x), a.y + 0.05f * (c.y - a.y));
            const TPointF p2(a.x + 0.95f * (c.x - a.x), a.y + 0.95f * (c.y - a.y));
            const float l = std::hypot(c.x - a.x, c.y - a.y);
            const TPointF d = l > 0 ? TPointF((c.x - a.x) / l, (c.y - a.y) / l) : TPointF(1, 0);
            b.ajoute(p1, DemiTrait);
            b.boutFleche(p2, d);
            if (!t->Fnom.isEmpty())
                b.texte(Vers(TPointF((a.x + c.x) / 2, (a.y + c.y) / 2), Gauche(a, c),
                             -8.f * static_cast<float>(t->LabelOffset)),
                        TailleEtiquette(t->Fnom));
        }
        break;
    case Un_Carrefour:
        // Its dot, or its ring when open.
        if (auto *c = dynamic_cast<TCarrefour *>(o))
            b.ajoute(o->FPointF, c->Fconnected ? 2.3f : 3.4f);
        else
            inconnu(o);
        b.texteUput(o->FPointF, o->Fangle, o->Fnom);
        break;
    case Un_dipole:
        if (auto *d = dynamic_cast<TDipole *>(o))
            BoiteDipole(b, *d);
        else
            inconnu(o);
        break;
    case Un_tripole: {
        auto *t = dynamic_cast<TTripole *>(o);
        if (!t || !ModeleValide(Un_tripole, t->Modele)) {
            inconnu(o);
            break;
        }
        const bool transistor = t->Modele == tnpn || t->Modele == tpnp;
        const bool miroir = t->Modele == tMixer || t->Modele == tCirculator ? t->SortieEnHaut : t->inversion;
        b.ajoute(t->FPointF, t->Fangle,
                 transistor ? PorteeTransistor[t->ModeleTransistor < NbTransistors ? t->ModeleTransistor : 0][miroir] : PorteeTripole[t->Modele][miroir], 1);
        if (!transistor && t->Modele != AO)
            b.texteTourne(*t, EtiquetteTripole(*t), t->Fnom, t->EstPorteLogique() ? 0.9f : 1);
        break;
    }
    case Un_quadripole: {
        auto *q = dynamic_cast<TQuadripole *>(o);
        if (!q) {
            inconnu(o);
            break;
        }
        const int m = q->IndexModele();
        b.ajoute(q->FPointF, q->Fangle, PorteeQuadripole[m], 1);
        b.texteTourne(*q, EtiquetteQuadripole[m], q->Fnom);
        break;
    }
    case Un_monopole:
        if (auto *g = dynamic_cast<TMonopole *>(o))
            b.ajoute(o->FPointF, o->Fangle, PorteeMasse[g->StyleEffectif() % 4], 1);
        else
            inconnu(o);
        break;
    }
    x0_ = b.x0, y0_ = b.y0, x1_ = b.x1, y1_ = b.y1;
}

QString TCadrePst::texte() const
{
    if (x0_ > x1_)
        return QString();
    // Pixels from the origin, y up, rounded out to half a millimetre.
    const auto bas = [](float v) { return std::floor(v / 2) * 2; };
    const auto haut = [](float v) { return std::ceil(v / 2) * 2; };
    return QLatin1Char('(') + CoordLatex(bas(x0_ - OrigineLatex.x)) + QLatin1Char(',') +
           CoordLatex(bas(OrigineLatex.y - y1_)) + QStringLiteral(")(") + CoordLatex(haut(x1_ - OrigineLatex.x)) +
           QLatin1Char(',') + CoordLatex(haut(OrigineLatex.y - y0_)) + QLatin1Char(')');
}
