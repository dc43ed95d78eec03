#pragma once
// Basic value types shared by the whole kernel.
#include <cstddef>
#include <cstdint>

struct TPointF {
    float x = 0;
    float y = 0;
    constexpr TPointF() = default;
    constexpr TPointF(float ax, float ay) : x(ax), y(ay) {}
    bool operator==(const TPointF &o) const { return x == o.x && y == o.y; }
    bool operator!=(const TPointF &o) const { return !(*this == o); }
};

// The storage of every model enumeration (gDipole, gTripole, gQuadripole): one byte, so that
// a stray number cast to one (from a file, a dialog) is a value, never undefined.
using TOrdinalModele = uint8_t;

// True when each row of a model table names the model of its place.
template <typename Ligne, std::size_t N>
constexpr bool LignesDansLOrdre(const Ligne (&table)[N])
{
    for (std::size_t m = 0; m < N; ++m)
        if (table[m].modele != m)
            return false;
    return true;
}

// 32-bit colour: alpha in the top byte, then red, green, blue.
using TAlphaColor = uint32_t;
constexpr TAlphaColor CouleurNoire = 0xFF000000u;
constexpr TAlphaColor CouleurRouge = 0xFFFF0000u;
