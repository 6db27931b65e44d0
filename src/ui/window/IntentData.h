#pragma once

#include <any>
#include <string>
#include <vector>

namespace lorimel {

/// What a window is opened with. Each window says what it expects, and the types must match exactly: pass a callback as
/// the std::function that the window names, never as a bare lambda.
class IntentData : public std::vector<std::any> {
public:
    using vector::vector;

    bool Has(std::size_t index) const { return index < size() && (*this)[index].has_value(); }

    /// Null when the element is absent or of another type.
    template <class T>
    const T* Find(std::size_t index) const
    {
        return Has(index) ? std::any_cast<T>(&(*this)[index]) : nullptr;
    }

    /// Throws when the element is absent or of another type. A string literal counts as a std::string.
    template <class T>
    T Get(std::size_t index) const
    {
        if (const T* value = Find<T>(index))
            return *value;
        if constexpr (std::same_as<T, std::string>) {
            if (const auto* literal = Find<const char*>(index))
                return *literal;
        }
        ThrowMismatch(index, typeid(T));
    }

    /// For an element that may be left out. One of another type still throws.
    template <class T>
    T GetOr(std::size_t index, T fallback = {}) const
    {
        return Has(index) && !Find<std::nullptr_t>(index) ? Get<T>(index) : std::move(fallback);
    }

private:
    [[noreturn]] void ThrowMismatch(std::size_t index, const std::type_info& wanted) const;
};

} // namespace lorimel
