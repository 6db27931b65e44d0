#pragma once

#include "sdk/core/storage/StorageChange.h"

#include <fmt/format.h>

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace lorimel {

/// A number, flag or text of the save. It reads like a T; assigning a different value marks the save as changed.
///
/// It cannot be copied, so that `auto coins = record.coin` cannot pass for a number: name the type, or use `Get`.
/// A text starts unset, which reads as empty but is left out of the stored save.
template <class T, SaveTiming Timing = SaveTiming::Soon>
class Saved {
    static constexpr bool kIsText = std::same_as<T, std::string>;

public:
    Saved() = default;
    explicit Saved(T initial) : value_(std::move(initial)), isSet_(true) {}
    Saved(const Saved&) = delete;

    const T& Get() const { return value_; }
    operator const T&() const { return value_; }

    Saved& operator=(T value)
    {
        if (!isSet_ || value != value_) {
            SetSilently(std::move(value));
            OnStorageChanged(Timing);
        }
        return *this;
    }

    Saved& operator=(const Saved& other) { return *this = other.value_; }
    Saved& operator+=(const T& amount) { return *this = value_ + amount; }
    Saved& operator-=(const T& amount) { return *this = value_ - amount; }
    Saved& operator++() { return *this += 1; }
    Saved& operator--() { return *this -= 1; }

    /// For loading and bookkeeping: the value reaches the disk only along with some other change.
    void SetSilently(T value)
    {
        value_ = std::move(value);
        isSet_ = true;
    }

    bool IsSet() const { return isSet_; }
    /// Unset or "".
    bool Empty() const { return value_.empty(); }

    bool operator==(std::string_view text) const
        requires kIsText
    {
        return value_ == text;
    }

private:
    T value_{};
    bool isSet_ = !kIsText;
};

/// A value that must not be lost: a change is written in the next frame.
template <class T>
using SavedAtOnce = Saved<T, SaveTiming::AtOnce>;

} // namespace lorimel

template <class T, lorimel::SaveTiming Timing>
struct fmt::formatter<lorimel::Saved<T, Timing>> : fmt::formatter<T> {
    auto format(const lorimel::Saved<T, Timing>& saved, fmt::format_context& context) const
    {
        return fmt::formatter<T>::format(saved.Get(), context);
    }
};
