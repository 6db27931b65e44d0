/*
 * Reads a colour from hex text and writes one back as eight digits, both with red first and alpha
 * last.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"

#include <fmt/format.h>

#include <charconv>

namespace lorimel {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
    if (error != std::errc{} || end != text.end())
        return std::nullopt;

    // Leading zeros count towards the length, so "00F" is blue although its value is only 15.
    switch (text.size()) {
    case 3:
        // Multiplying by 0x11 repeats the digit: F becomes 15 * 17 = 255, and 8 becomes 0x88.
        return FromBytes((value >> 8) * 0x11, (value >> 4 & 15) * 0x11, (value & 15) * 0x11);
    case 6:
        return FromHex(value);
    case 8:
        return FromHex(value >> 8).WithAlpha((value & 255) / 255.0f);
    default:
        return std::nullopt;
    }
}

std::string Color::ToHex() const
{
    // Unclamped, a channel of 2 would give 510 and print as three digits, 1FE.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace lorimel
