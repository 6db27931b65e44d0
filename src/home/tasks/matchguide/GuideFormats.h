/// The small formats of the texts in the table "mguide"; see docs/content/guides.md. What is not well formed throws.
#pragma once

#include "engine/core/Math.h"
#include "match/board/grid/int2.h"

#include <optional>
#include <string>
#include <vector>

namespace lorimel::GuideFormats {

/// The entries between bars; none for an empty text.
std::vector<std::string> ParseList(std::string_view text);

float ParseFloat(std::string_view text);
int ParseInt(std::string_view text);

/// "x,y,z"; further numbers are ignored.
Vec3 ParsePos(std::string_view text);
std::vector<Vec3> ParseGuideMaskPos(std::string_view list);

/// "x,y|x,y".
std::vector<int2> ParseCells(std::string_view list);

/// Codes 1 to 9 run like reading, from the top left to the bottom right. Any other is no anchor.
std::optional<Vec2> ParseAnchor(std::string_view code);

} // namespace lorimel::GuideFormats
