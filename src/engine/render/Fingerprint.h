#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>

namespace lorimel {

/// A running hash of what goes into a picture: equal fingerprints mean that it need not be drawn again.
/// Values are hashed by their bytes, so they must have no padding.
class Fingerprint {
public:
    template <class... T>
    void Add(const T&... values)
    {
        (AddAll(std::span<const T>(&values, 1)), ...);
    }

    template <class T>
        requires std::is_trivially_destructible_v<T>
    void AddAll(std::span<const T> values)
    {
        const std::string_view bytes(reinterpret_cast<const char*>(values.data()), values.size_bytes());
        value_ = (value_ ^ (value_ >> 29) ^ Hash(bytes)) * kOddMultiplier;
    }

    std::uint64_t Value() const { return value_; }

private:
    static constexpr std::uint64_t kOddMultiplier = 0x9E3779B97F4A7C15;
    static constexpr std::uint64_t kLaneMultiplier = 0xC2B2AE3D27D4EB4F;

    /// A frame's vertices are a megabyte or more: long runs are hashed in four independent lanes of eight bytes,
    /// which the processor can work on at once.
    static std::uint64_t Hash(std::string_view bytes)
    {
        constexpr std::size_t kBlock = 4 * sizeof(std::uint64_t);
        if (bytes.size() < kBlock)
            return std::hash<std::string_view>{}(bytes);
        std::array<std::uint64_t, 4> lanes{1, 2, 3, 4};
        std::size_t offset = 0;
        for (; offset + kBlock <= bytes.size(); offset += kBlock) {
            for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
                std::uint64_t word = 0;
                std::memcpy(&word, bytes.data() + offset + lane * sizeof(word), sizeof(word));
                lanes[lane] = std::rotl(lanes[lane] + word * kLaneMultiplier, 31) * kOddMultiplier;
            }
        }
        std::uint64_t hash = std::hash<std::string_view>{}(bytes.substr(offset)) ^ bytes.size();
        for (const std::uint64_t lane : lanes)
            hash = (hash ^ std::rotl(lane * kLaneMultiplier, 31) * kOddMultiplier) * kLaneMultiplier;
        return hash ^ (hash >> 32);
    }

    std::uint64_t value_ = 1;
};

} // namespace lorimel
