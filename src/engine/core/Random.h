#pragma once

#include <cstdint>

namespace lorimel {

/// A small seeded generator (a permuted congruential one) that gives the same numbers on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0);

    std::uint32_t Next();

    /// From `bottom` up to, but without, `top`. An empty range gives `bottom`.
    int Range(int bottom, int top);

    /// From `bottom` to `top`, both included.
    float Range(float bottom, float top);

    /// From 0 to 1, both included.
    float Value();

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
