#pragma once

#include <bit>
#include <cstdint>

namespace lorimel {

/// A small seeded generator (a permuted congruential one) that gives the same numbers on every machine.
///
/// Defined here, because particles draw on one for each of their thousands of particles each frame.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0)
    {
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next()
    {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
    }

    /// From `bottom` up to, but without, `top`. An empty range gives `bottom`.
    int Range(int bottom, int top)
    {
        if (top <= bottom)
            return bottom;
        const auto span = static_cast<std::uint64_t>(std::int64_t{top} - bottom);
        return static_cast<int>(bottom + static_cast<std::int64_t>(Next() * span >> 32));
    }

    /// From `bottom` to `top`, both included.
    float Range(float bottom, float top) { return bottom + (top - bottom) * Value(); }

    /// From 0 to 1, both included.
    float Value()
    {
        constexpr float kLargest24Bits = 0xFFFFFF;
        return static_cast<float>(Next() >> 8) / kLargest24Bits;
    }

private:
    std::uint64_t state_ = 0;
};

/// The game's shared generator. What is only drawn, such as particles, uses an Rng of its own.
class Random {
public:
    static void Seed(std::uint64_t seed) { shared_ = Rng{seed}; }
    static Rng& Shared() { return shared_; }

    static int Range(int bottom, int top) { return shared_.Range(bottom, top); }
    static float Range(float bottom, float top) { return shared_.Range(bottom, top); }
    static float Value() { return shared_.Value(); }

private:
    static inline Rng shared_;
};

} // namespace lorimel
