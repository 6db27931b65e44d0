/*
 * Converts colours between floats and bytes, and multiplies them as bytes. `Byte` clamps and
 * rounds on the way in; tinting and premultiplying both rest on `Product`, which treats 255 as
 * one.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>

namespace lorimel {

inline Vec4 ToVector(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

inline Color ToColor(Vec4 vector)
{
    return {vector.x, vector.y, vector.z, vector.w};
}

/// A colour in four bytes, as pixels and vertices store it. Alpha is straight unless its holder says otherwise.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    constexpr Color32(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr Color32 Premultiplied() const { return {Product(r, a), Product(g, a), Product(b, a), a}; }

    constexpr Color32 operator*(Color32 other) const
    {
        return {Product(r, other.r), Product(g, other.g), Product(b, other.b), Product(a, other.a)};
    }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t Byte(float value)
    {
        // Clamping keeps the cast in range: 1.7 gives 255, and what is not above 0, NaN included,
        // gives 0. The added half rounds, so 0.5 becomes 128.
        return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
    }
    static constexpr std::uint8_t Product(unsigned x, unsigned y)
    {
        // Adding 127 rounds to the nearest: 200 * 130 is 26000, which gives 102 where plain
        // division would give 101. A factor of 255 leaves the other unchanged.
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    }
};

} // namespace lorimel
