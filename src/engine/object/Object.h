#pragma once

#include <cstdint>

namespace lorimel {

class Object;

/// Counts up from 1 and is never reused.
using ObjectId = std::int64_t;

/// What outlives an object so that handles can tell that it is gone. Main thread only.
struct Lifeline {
    ObjectId id;
    Object* object;
    int watchers = 1;
    int pins = 1;
    bool alive = true;

    void Unwatch()
    {
        if (--watchers == 0)
            delete this;
    }

    void Unpin();
};

/// The base of scene objects and components: something that the engine owns and may destroy.
/// Store a Handle to one, never a pointer.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId InstanceId() const { return lifeline_->id; }

    /// False only in code that runs on after destruction: a pinned routine or callback.
    bool IsAlive() const { return lifeline_->alive; }

    /// Whether Destroy was called on this or on what carries it. It stays alive until the end of that frame.
    bool IsDoomed() const { return doomed_; }

    Lifeline* GetLifeline() const { return lifeline_; }

protected:
    Object();

private:
    friend class Scene;
    friend class SceneObject;

    /// Turns every handle false, and frees the memory unless it is pinned.
    void Retire();

    Lifeline* lifeline_;
    bool doomed_ = false;
};

} // namespace lorimel
