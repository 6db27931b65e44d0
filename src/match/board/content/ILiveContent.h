#pragma once

#include "engine/object/Component.h"

#include <algorithm>
#include <functional>

namespace lorimel {

/// Anything that lives on the board: cells, pieces, effects, mixes, boosters, goals. What `Content::Emit` makes is
/// kept in one registry until it is killed. A class that overrides OnDestroy calls the base.
class ILiveContent : public Component {
public:
    template <class T>
    using Condition = std::function<bool(const Handle<T>&)>;

    /// Right after it is emitted, before it has a cell.
    virtual void Initialize() {}
    /// Runs on Kill, and again when the object is gone, so it must be harmless when repeated.
    virtual void OnKill() {}

    /// Leaves the registry at once. Handles to it stay true until the end of the frame.
    void Kill();

    /// The template that it was cloned from; empty for what was placed directly.
    const Handle<SceneObject>& Original() const { return original_; }
    void SetOriginal(Handle<SceneObject> original) { original_ = std::move(original); }

    /// Whether the two come from one template, or one is the other's template.
    bool EqualContent(const Handle<ILiveContent>& content) const;

    /// Initialises the clone and registers it.
    static void Add(const Handle<ILiveContent>& clone);
    static void KillEverything();
    /// Also forgets whatever the dying emit.
    static void ClearList();

    /// The registered contents of a class or role, oldest first; optionally only the clones of one template.
    template <class T>
    static std::vector<Handle<T>> GetAll(const Condition<T>& condition = {}, const Handle<ILiveContent>& original = {})
    {
        std::vector<Handle<T>> found;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (Handle<T> content = Search(all[i], condition, original))
                found.push_back(std::move(content));
        }
        return found;
    }

    template <class T>
    static int Count(const Condition<T>& condition = {}, const Handle<ILiveContent>& original = {})
    {
        return static_cast<int>(
            std::ranges::count_if(all, [&](const auto& each) { return Search(each, condition, original) != nullptr; }));
    }

    template <class T>
    static bool Contains(const Condition<T>& condition = {}, const Handle<ILiveContent>& original = {})
    {
        return std::ranges::any_of(all, [&](const auto& each) { return Search(each, condition, original) != nullptr; });
    }

    static inline std::vector<Handle<ILiveContent>> all;

protected:
    void OnDestroy() override { Kill(); }

private:
    template <class T>
    static Handle<T> Search(const Handle<ILiveContent>& content, const Condition<T>& condition,
                            const Handle<ILiveContent>& original)
    {
        if (!content || (original && content->original_ != original->OwnerHandle()))
            return {};
        Handle<T> match = content.As<T>();
        return match && (!condition || condition(match)) ? match : Handle<T>{};
    }

    Handle<SceneObject> original_;
};

} // namespace lorimel
