/*
 * Turns the texts of a guide's row into numbers, positions, cells and anchors. Lists are cut at
 * bars first and each entry at commas, and every number goes through Parse, which throws on bad
 * text.
 */
#include "home/tasks/matchguide/GuideFormats.h"

#include "engine/core/Strings.h"

namespace lorimel::GuideFormats {

namespace {

template <class Number>
Number Parse(std::string_view text)
{
    if (const std::optional<Number> number = ParseNumber<Number>(text))
        return *number;
    throw std::invalid_argument(fmt::format("\"{}\" in a guide's row is no number", text));
}

} // namespace

std::vector<std::string> ParseList(std::string_view text)
{
    return text.empty() ? std::vector<std::string>{} : Split(text, '|');
}

float ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}

int ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

Vec3 ParsePos(std::string_view text)
{
    // With fewer than three parts, at() throws std::out_of_range, so "1,2" fails.
    const std::vector<std::string> parts = Split(text, ',');
    return {ParseFloat(parts.at(0)), ParseFloat(parts.at(1)), ParseFloat(parts.at(2))};
}

std::vector<Vec3> ParseGuideMaskPos(std::string_view list)
{
    std::vector<Vec3> positions;
    for (const std::string& entry : ParseList(list))
        positions.push_back(ParsePos(entry));
    return positions;
}

std::vector<int2> ParseCells(std::string_view list)
{
    std::vector<int2> cells;
    for (const std::string& entry : ParseList(list)) {
        const std::vector<std::string> parts = Split(entry, ',');
        cells.push_back({ParseInt(parts.at(0)), ParseInt(parts.at(1))});
    }
    return cells;
}

std::optional<Vec2> ParseAnchor(std::string_view code)
{
    constexpr int kPerRow = 3;
    const int index = ParseInt(code) - 1;
    // A number outside 1 to 9 gives no anchor, but text that is no number throws.
    if (index < 0 || index >= kPerRow * kPerRow)
        return std::nullopt;
    // Rows count from the top while y grows upwards, hence the flip. Code 6 has index 5, so column
    // 2 and row 1, which gives (1, 0.5).
    return Vec2{index % kPerRow, kPerRow - 1 - index / kPerRow} / 2.0f;
}

} // namespace lorimel::GuideFormats
