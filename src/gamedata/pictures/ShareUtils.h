/// Shares a picture, with the game's logo in its corner, through the system's share sheet.
#pragma once

#include <string>

namespace lorimel {

class Texture;

namespace ShareUtils {

/// Stamps the logo into `picture` itself. A failure is logged, and nothing is shared then.
void ShareImg(Texture& picture, const std::string& shareTitle, const std::string& shareContent,
              const std::string& shareSubject);

/// Blends `watermark` into the bottom right corner, that many pixels from the edges.
void AddWatermark(Texture& background, const Texture& watermark, int offsetX, int offsetY);

} // namespace ShareUtils

} // namespace lorimel
