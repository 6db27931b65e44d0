#pragma once

#include "engine/core/JsonFwd.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace lorimel::pack {

/// How one sound is made, with every score read in and every borrowed sound resolved. See docs/content/sound.md.
struct SoundRecipe {
    /// One voice of the mix. Exactly one of `synth`, `score` and `borrowed` is set.
    struct Layer {
        std::string synth;
        std::string score;
        std::shared_ptr<const SoundRecipe> borrowed;
        std::string effects;
        double at = 0;
        double attack = 0;
        double decay = 0;
        float gain = 0;
    };

    std::vector<Layer> layers;
    double length = 0;
    double loop = 0;
    float level = 0;
    bool stereo = false;

    /// Reads the sound `name` of `sounds`; scores lie in `folder`. Throws with the field at fault.
    static SoundRecipe Read(const Json& sounds, const std::string& name, const std::filesystem::path& folder);

    /// Equal for recipes that sound the same.
    std::string Fingerprint() const;
};

} // namespace lorimel::pack
