#pragma once

#include "pack/steps/ContentStep.h"

namespace lorimel::pack {

/// Renders every recipe of the `*.sounds.json` files to an Ogg clip.
class SoundStep final : public ContentStep {
public:
    void Pack(Content& content) override;
};

} // namespace lorimel::pack
