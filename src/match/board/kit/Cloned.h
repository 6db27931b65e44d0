#pragma once

#include "engine/core/Checked.h"

#include <memory>

namespace lorimel {

/// Owns a polymorphic object, or none, and is copied like a value through the object's `Clone`.
template <class T>
class Cloned {
public:
    Cloned() = default;
    template <std::derived_from<T> U>
    Cloned(std::unique_ptr<U> object) : object_(std::move(object))
    {
    }
    Cloned(const Cloned& other) : object_(other ? other->Clone() : nullptr) {}
    Cloned(Cloned&&) noexcept = default;

    Cloned& operator=(Cloned other) noexcept
    {
        object_.swap(other.object_);
        return *this;
    }

    explicit operator bool() const { return object_ != nullptr; }
    T* Get() const { return object_.get(); }
    T& operator*() const { return *Checked<T>{Get()}; }
    T* operator->() const { return &**this; }

private:
    std::unique_ptr<T> object_;
};

} // namespace lorimel
