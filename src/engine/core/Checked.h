#pragma once

#include "engine/core/Fault.h"

#include <concepts>
#include <cstddef>

namespace lorimel {

/// The result of a look-up: a pointer that owns nothing, may be tested, and throws when used while empty.
template <class T>
class Checked {
public:
    Checked() = default;
    Checked(T* pointer) : pointer_(pointer) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Checked(Checked<U> other) : pointer_(other.Get())
    {
    }

    explicit operator bool() const { return pointer_ != nullptr; }
    T* Get() const { return pointer_; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!pointer_)
            NullReference::Throw(__PRETTY_FUNCTION__);
        return pointer_;
    }

    bool operator==(const Checked&) const = default;

private:
    T* pointer_ = nullptr;
};

} // namespace lorimel
