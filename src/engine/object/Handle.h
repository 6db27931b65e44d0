#pragma once

#include "engine/core/Fault.h"
#include "engine/object/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace lorimel {

/// A weak reference to a scene object, a component, or a role interface of one. It tests true until the object is
/// destroyed; using it after that, or while it is empty, throws. T may be incomplete where the handle is declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : Handle(object, object ? LifelineOf(object) : nullptr)
    {
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other)
        : Handle(other.lifeline_ && other.lifeline_->object ? other.pointer_ : nullptr, other.lifeline_)
    {
    }

    Handle(const Handle& other) : Handle(other.pointer_, other.lifeline_) {}

    Handle(Handle&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), lifeline_(std::exchange(other.lifeline_, nullptr))
    {
    }

    Handle& operator=(Handle other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        std::swap(lifeline_, other.lifeline_);
        return *this;
    }

    ~Handle()
    {
        if (lifeline_)
            lifeline_->Unwatch();
    }

    explicit operator bool() const { return lifeline_ && lifeline_->alive; }

    /// Whether it once had an object, which has been destroyed since.
    bool IsDead() const { return lifeline_ && !lifeline_->alive; }

    /// The object's id, also after its death; 0 for an empty handle.
    ObjectId Id() const { return lifeline_ ? lifeline_->id : 0; }

    /// Null unless the object lives. Not to be kept across a frame.
    T* Get() const { return *this ? pointer_ : nullptr; }

    T* operator->() const
    {
        if (!*this)
            NullReference::Throw(__PRETTY_FUNCTION__);
        return pointer_;
    }

    T& operator*() const { return *operator->(); }

    /// The same object as another class or role; empty when it is not one, or is dead.
    template <class U>
    Handle<U> As() const
    {
        U* cast = dynamic_cast<U*>(Get());
        return {cast, cast ? lifeline_ : nullptr};
    }

    template <class U>
    bool Is() const
    {
        return dynamic_cast<const U*>(Get()) != nullptr;
    }

    /// Handles compare by identity, dead ones too; only against null does a dead one count as none.
    template <class U>
    bool operator==(const Handle<U>& other) const
    {
        return lifeline_ == other.lifeline_;
    }

    template <class U>
    bool operator==(U* object) const
    {
        return object ? lifeline_ == LifelineOf(object) : !*this;
    }

    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Handle;
    template <class>
    friend class Pin;

    Handle(T* pointer, Lifeline* lifeline) : pointer_(pointer), lifeline_(lifeline)
    {
        if (lifeline_)
            ++lifeline_->watchers;
    }

    template <class U>
    static Lifeline* LifelineOf(U* object)
    {
        if constexpr (std::derived_from<U, Object>)
            return object->GetLifeline();
        else
            return dynamic_cast<const Object&>(*object).GetLifeline();
    }

    T* pointer_ = nullptr;
    Lifeline* lifeline_ = nullptr;
};

template <class T>
Handle(T*) -> Handle<T>;

/// Keeps an object's memory, but not its life: the object is destroyed as usual, and its fields can still be read.
template <class T>
class Pin {
public:
    Pin() = default;
    Pin(T* object) : Pin(Handle<T>{object}) {}

    /// Empty when the object's memory is already gone.
    template <class U>
        requires std::convertible_to<U*, T*>
    Pin(const Handle<U>& handle)
    {
        if (handle.lifeline_ && handle.lifeline_->pins > 0) {
            handle_ = handle;
            ++handle_.lifeline_->pins;
        }
    }

    Pin(const Pin& other) : Pin(other.handle_) {}
    Pin(Pin&&) noexcept = default;

    Pin& operator=(Pin other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }

    ~Pin()
    {
        if (handle_.lifeline_)
            handle_.lifeline_->Unpin();
    }

    /// Whether it holds an object, living or not.
    explicit operator bool() const { return handle_.lifeline_ != nullptr; }
    const Handle<T>& Weak() const { return handle_; }
    T* Get() const { return handle_.pointer_; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!*this)
            NullReference::Throw(__PRETTY_FUNCTION__);
        return handle_.pointer_;
    }

private:
    Handle<T> handle_;
};

template <class T>
Pin(T*) -> Pin<T>;
template <class T>
Pin(const Handle<T>&) -> Pin<T>;

/// A callback that does nothing once `owner` has been destroyed.
template <class Callback>
auto WhileAlive(Handle<const Object> owner, Callback callback)
{
    return [owner = std::move(owner), callback = std::move(callback)]<class... Args>(Args&&... args) mutable
        requires std::invocable<Callback&, Args...>
    {
        if (owner)
            callback(std::forward<Args>(args)...);
    };
}

/// A callback that runs even after `owner` has been destroyed, and may still read its fields.
template <class Callback>
auto KeepingAlive(const Handle<const Object>& owner, Callback callback)
{
    return [pin = Pin{owner}, callback = std::move(callback)]<class... Args>(Args&&... args) mutable
        requires std::invocable<Callback&, Args...>
    { return callback(std::forward<Args>(args)...); };
}

} // namespace lorimel

template <class T>
struct std::hash<lorimel::Handle<T>> {
    std::size_t operator()(const lorimel::Handle<T>& handle) const { return static_cast<std::size_t>(handle.Id()); }
};
