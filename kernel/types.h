#pragma once
// Basic value types shared by the whole kernel.
#include <cstdint>

struct TPointF {
    float x = 0;
    float y = 0;
    constexpr TPointF() = default;
    constexpr TPointF(float ax, float ay) : x(ax), y(ay) {}
    bool operator==(const TPointF &o) const { return x == o.x && y == o.y; }
    bool operator!=(const TPointF &o) const { return !(*this == o); }
};

// 32-bit colour: alpha in the top byte, then red, green, blue.
using TAlphaColor = uint32_t;
constexpr TAlphaColor CouleurNoire = 0xFF000000u;
constexpr TAlphaColor CouleurRouge = 0xFFFF0000u;
