#pragma once

#include "pack/steps/ContentStep.h"

namespace lorimel::pack {

/// Draws the SVG files of `art/` and makes their textures, their sprites and one atlas for each path.
class ArtStep final : public ContentStep {
public:
    void Pack(Content& content) override;
};

} // namespace lorimel::pack
