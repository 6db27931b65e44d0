#pragma once

#include "engine/object/Handle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

namespace lorimel {

/// What a signal knows of a listener, whatever its arguments.
struct ListenerState {
    using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;

    const void* owner = nullptr;
    MethodBytes method{};
    Handle<const Object> life;
    bool revoked = false;

    /// Identifies a method of `owner`, or any other callable that lives as long as `owner` does.
    template <class Owner, class Listener>
    static ListenerState Of(Owner* owner, const Listener& listener)
    {
        ListenerState state;
        state.owner = IdentityOf(owner);
        if constexpr (std::is_member_function_pointer_v<Listener>)
            state.method = std::bit_cast<MethodBytes>(listener);
        if constexpr (std::derived_from<Owner, Object>)
            state.life = owner;
        return state;
    }

    /// The same address whichever base class the owner is seen through.
    template <class Owner>
    static const void* IdentityOf(Owner* owner)
    {
        if constexpr (std::is_polymorphic_v<Owner>)
            return dynamic_cast<const void*>(owner);
        else
            return owner;
    }

    bool IsSame(const ListenerState& other) const { return owner == other.owner && method == other.method; }
    bool IsGone() const { return revoked || life.IsDead(); }
};

/// Keeps a listener on its signal, and takes it off when destroyed. Either may outlive the other.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<ListenerState> listener) : listener_(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    ~Subscription() { Reset(); }

    Subscription& operator=(Subscription&& other)
    {
        Reset();
        listener_ = std::move(other.listener_);
        return *this;
    }

    void Reset()
    {
        if (const auto listener = std::exchange(listener_, {}).lock())
            listener->revoked = true;
    }

private:
    std::weak_ptr<ListenerState> listener_;
};

/// A list of listeners. They run in order over a snapshot, so one added or removed meanwhile changes only later
/// rounds; raising is re-entrant, and exceptions reach whoever raised. A listener is never called once its
/// Subscription has ended, or once its owner, if that is an Object, has been destroyed.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Add(Callback callback) { Append(std::move(callback)); }

    /// `listener` is a method of `owner`, or a callable that lives as long as `owner` does.
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener)
    {
        ListenerState identity = ListenerState::Of(owner, listener);
        if constexpr (std::is_member_function_pointer_v<Listener>)
            Append([owner, listener](Args... args) { (owner->*listener)(args...); }, std::move(identity));
        else
            Append(std::move(listener), std::move(identity));
    }

    Subscription Subscribe(Callback callback) { return Subscription{Append(std::move(callback))}; }

    /// Takes off every listener that was added as this method of this owner.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method)
    {
        RemoveIf([&](const Entry& entry) { return entry.IsSame(ListenerState::Of(owner, method)); });
    }

    template <class Owner>
    void RemoveAll(Owner* owner)
    {
        RemoveIf([&](const Entry& entry) { return entry.owner == ListenerState::IdentityOf(owner); });
    }

    void Clear() { entries_.reset(); }

    bool IsEmpty() const
    {
        return !entries_ || std::all_of(entries_->begin(), entries_->end(), [](auto& e) { return e->IsGone(); });
    }

    void Raise(Args... args) const
    {
        const std::shared_ptr<const Entries> snapshot = entries_;
        if (!snapshot)
            return;
        for (const auto& entry : *snapshot) {
            if (!entry->IsGone())
                entry->callback(args...);
        }
    }

private:
    struct Entry : ListenerState {
        Callback callback;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    /// Works on a copy, since a round in progress may be walking the present list.
    template <class Predicate>
    void RemoveIf(Predicate unwanted)
    {
        auto kept = entries_ ? std::make_shared<Entries>(*entries_) : std::make_shared<Entries>();
        std::erase_if(*kept, [&](const auto& entry) { return entry->IsGone() || unwanted(*entry); });
        entries_ = std::move(kept);
    }

    std::shared_ptr<Entry> Append(Callback callback, ListenerState identity = {})
    {
        RemoveIf([](const Entry&) { return false; });
        auto entry = std::make_shared<Entry>(Entry{std::move(identity), std::move(callback)});
        entry->revoked = !entry->callback;
        entries_->push_back(entry);
        return entry;
    }

    std::shared_ptr<Entries> entries_;
};

} // namespace lorimel
