#pragma once

#include <cstddef>
#include <vector>

namespace lorimel::pack {

/// Sound as interleaved samples between -1 and 1, with the edits that a recipe can ask for.
struct Waveform {
    static constexpr int kRate = 44100;

    int channels = 1;
    std::vector<float> samples;

    std::size_t Frames() const;
    float Peak() const;
    /// Decibels below full scale of the loudest stretch, with the bass that the ear discounts left out.
    float Loudness() const;

    void Amplify(float factor);
    void Add(const Waveform& layer, double atSeconds);
    /// Swells for `attack` seconds, then falls by a factor of e every `decay` seconds (0 sustains).
    void Shape(double attack, double decay);
    /// Ends no later than `seconds`, fading so that the cut cannot be heard.
    void Cut(double seconds);
    void TrimSilentTail();
    /// Makes it exactly `seconds` long. What rang on past that point is laid over the start, where a loop hears it.
    void FoldIntoLoop(double seconds);
    /// Brings it to `decibels` of loudness, or as near as it gets without clipping.
    void Level(float decibels);
};

float DecibelsToFactor(float decibels);

} // namespace lorimel::pack
