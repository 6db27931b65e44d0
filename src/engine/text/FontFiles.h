#pragma once

#include <string>
#include <string_view>

namespace lorimel {

/// The file of the game's typeface in a weight such as "Medium" or "ExtraBold".
inline std::string FontFileOfWeight(std::string_view weight)
{
    return "/usr/share/fonts/opentype/mplus/Mplus1-" + std::string{weight} + ".otf";
}

/// Has the glyphs that the typeface lacks.
inline constexpr const char* kFallbackFontFile = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

} // namespace lorimel
