/*
 * Steps a 64-bit state and scrambles its old value into 32 bits, from which integer and float
 * ranges are scaled.
 */
#include "engine/core/Random.h"

#include <bit>

namespace lorimel {

Rng::Rng(std::uint64_t seed)
{
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Rng::Next()
{
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

int Rng::Range(int bottom, int top)
{
    if (top <= bottom)
        return bottom;
    const auto span = static_cast<std::uint64_t>(std::int64_t{top} - bottom);
    // The span is below 2^32, so the product fits 64 bits: for 10 to 16, a draw of 2^31 gives 10 +
    // 3 = 13.
    return static_cast<int>(bottom + static_cast<std::int64_t>(Next() * span >> 32));
}

float Rng::Range(float bottom, float top)
{
    return bottom + (top - bottom) * Value();
}

float Rng::Value()
{
    constexpr float kLargest24Bits = 0xFFFFFF;
    return static_cast<float>(Next() >> 8) / kLargest24Bits;
}

} // namespace lorimel
