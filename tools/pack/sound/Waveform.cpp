/*
 * Edits raw sound in place: mixing, enveloping, cutting, looping and levelling all rewrite the one
 * interleaved sample array. Times come in seconds and become whole frames before they become
 * sample indices, which keeps the channels aligned. Levelling measures the wave as it stands, so
 * edits made after it can undo its result.
 */
#include "pack/sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lorimel::pack {
namespace {

constexpr double kLoudnessWindowSeconds = 0.2;
constexpr float kBassCutoffHertz = 120;
constexpr float kSilenceBelowPeakDecibels = -54;
// The encoder overshoots a little, and several sounds play at once.
constexpr float kCeilingDecibels = -3;
constexpr double kFadeShareOfCut = 0.3;
constexpr double kClickGuardSeconds = 0.008;

std::size_t FramesIn(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * Waveform::kRate));
}

// Scales the last samples linearly down to zero: with four samples to fade, the factors are 0.75,
// 0.5, 0.25 and 0. A fade longer than the wave covers all of it.
void FadeOut(Waveform& wave, double seconds)
{
    const std::size_t count = std::min(FramesIn(seconds) * wave.channels, wave.samples.size());
    for (std::size_t fromEnd = 0; fromEnd < count; ++fromEnd)
        wave.samples[wave.samples.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(count);
}

} // namespace

float DecibelsToFactor(float decibels)
{
    return std::pow(10.0f, decibels / 20);
}

std::size_t Waveform::Frames() const
{
    return samples.size() / channels;
}

float Waveform::Peak() const
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Waveform::Loudness() const
{
    // Step of a one-pole low-pass filter, about 0.017 here. Each channel's `bass` follows the
    // signal slowly, and what remains after subtracting it is the part that counts.
    const float bassFollowing = 2 * std::numbers::pi_v<float> * kBassCutoffHertz / kRate;
    const std::size_t window = FramesIn(kLoudnessWindowSeconds);
    std::vector<float> bass(channels);
    std::vector<double> energyBefore(Frames() + 1);
    double loudest = 0;
    for (std::size_t frame = 0; frame < Frames(); ++frame) {
        double energy = energyBefore[frame];
        for (int channel = 0; channel < channels; ++channel) {
            const float heard = samples[frame * channels + channel] - bass[channel];
            bass[channel] += heard * bassFollowing;
            energy += heard * heard / static_cast<float>(channels);
        }
        energyBefore[frame + 1] = energy;
        // The running sums make each window a single subtraction: after 9000 frames the sum at 180
        // is taken off, which leaves the latest 8820.
        loudest = std::max(loudest, energy - energyBefore[frame + 1 - std::min(frame + 1, window)]);
    }
    // Dividing by the full window even for a shorter wave makes brief sounds measure quieter.
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

void Waveform::Amplify(float factor)
{
    for (float& sample : samples)
        sample *= factor;
}

void Waveform::Add(const Waveform& layer, double atSeconds)
{
    const std::size_t start = FramesIn(atSeconds) * channels;
    samples.resize(std::max(samples.size(), start + layer.samples.size()));
    for (std::size_t i = 0; i < layer.samples.size(); ++i)
        samples[start + i] += layer.samples[i];
}

void Waveform::Shape(double attack, double decay)
{
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t frame = i / channels;
        const double time = static_cast<double>(frame) / kRate;
        if (time < attack)
            samples[i] *= static_cast<float>(std::pow(time / attack, 2));
        else if (decay > 0)
            samples[i] *= static_cast<float>(std::exp((attack - time) / decay));
    }
    FadeOut(*this, kClickGuardSeconds);
}

void Waveform::Cut(double seconds)
{
    if (Frames() <= FramesIn(seconds))
        return;
    samples.resize(FramesIn(seconds) * channels);
    FadeOut(*this, seconds * kFadeShareOfCut);
}

void Waveform::TrimSilentTail()
{
    const float silence = Peak() * DecibelsToFactor(kSilenceBelowPeakDecibels);
    std::size_t count = samples.size();
    while (count > 0 && std::abs(samples[count - 1]) <= silence)
        --count;
    // Rounds up to a whole frame, so that stereo with 5 samples left keeps 6.
    samples.resize((count + channels - 1) / channels * channels);
}

void Waveform::FoldIntoLoop(double seconds)
{
    const std::size_t count = FramesIn(seconds) * channels;
    // A long tail wraps more than once: with a count of 4, samples 5 and 9 both land on 1.
    for (std::size_t i = count; i < samples.size(); ++i)
        samples[i % count] += samples[i];
    samples.resize(count);
}

void Waveform::Level(float decibels)
{
    // With a loudness of -20, a target of -14 and a peak of 0.5, the two gains are about 2.0 and
    // 1.42, and the smaller wins.
    Amplify(std::min(DecibelsToFactor(decibels - Loudness()), DecibelsToFactor(kCeilingDecibels) / Peak()));
}

} // namespace lorimel::pack
