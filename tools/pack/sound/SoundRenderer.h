#pragma once

#include "pack/sound/SoundRecipe.h"
#include "pack/sound/Waveform.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lorimel::pack {

/// Plays recipes through abc2midi, FluidSynth and sox, in a scratch folder of its own. One serves one thread.
class SoundRenderer {
public:
    SoundRenderer();
    ~SoundRenderer();
    SoundRenderer(const SoundRenderer&) = delete;
    SoundRenderer& operator=(const SoundRenderer&) = delete;

    /// The finished sound, level in loudness. Throws with the complaint of the tool that refused.
    Waveform Render(const SoundRecipe& recipe);
    std::string EncodeOgg(const Waveform& wave);

private:
    Waveform Mix(const SoundRecipe& recipe, int channels);
    Waveform RenderLayer(const SoundRecipe::Layer& layer, int channels);
    Waveform Synthesise(const std::string& synth, int channels);
    Waveform Perform(const std::string& score, int channels);
    Waveform Process(const Waveform& wave, const std::string& effects, int channels);
    /// Runs a program without a shell and returns what it printed.
    std::string Run(const std::vector<std::string>& command);

    std::filesystem::path scratch_;
};

} // namespace lorimel::pack
