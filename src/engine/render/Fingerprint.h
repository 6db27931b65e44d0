#pragma once

#include <cstdint>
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
        value_ = (value_ ^ (value_ >> 29) ^ std::hash<std::string_view>{}(bytes)) * kOddMultiplier;
    }

    std::uint64_t Value() const { return value_; }

private:
    static constexpr std::uint64_t kOddMultiplier = 0x9E3779B97F4A7C15;

    std::uint64_t value_ = 1;
};

} // namespace lorimel
