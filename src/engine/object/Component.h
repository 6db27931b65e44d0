#pragma once

#include "engine/object/SceneObject.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Routine.h"

#include <bitset>
#include <vector>

namespace lorimel {

class RecordType;

enum class Tick { FixedStep, Update, LateUpdate };

/// Behaviour or data attached to a scene object. Override the hooks that matter; an exception that leaves one is
/// reported and the frame goes on. To appear in templates or be cloned, a class must be registered
/// (RegisterClasses), and its fields described (LORIMEL_DESCRIBE).
class Component : public Object {
    LORIMEL_DESCRIBE(Component, void, enabled_)

public:
    /// The object that carries this component. Throws in a constructor, and after destruction.
    SceneObject& Owner() const { return *owner_; }
    const Handle<SceneObject>& OwnerHandle() const { return owner_; }

    bool Enabled() const { return enabled_; }

    /// A disabled component gets no ticks, but its routines go on.
    void SetEnabled(bool enabled);

    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return running_; }

    template <class T>
    Handle<T> GetComponent() const
    {
        return Owner().GetComponent<T>();
    }

    /// Runs `routine` up to its first wait, and resumes it each frame until it ends, is stopped, or this component
    /// is destroyed or its object switched off. Starts nothing on an object that is off.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

    /// The description of the component's actual class (null unless registered), and the address it applies to.
    const RecordType* Type() const;
    void* Address() { return dynamic_cast<void*>(this); }

    /// Whoever writes fields through the description (a clip, the inspector) calls this afterwards.
    void NotifyFieldsChanged();

protected:
    Component() = default;

    /// Once, inside AddComponent or Instantiate, on inactive objects too. Fields and children are all in place;
    /// components further down the tree have not had theirs yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first tick.
    virtual void OnStart() {}
    virtual void OnPause(bool paused) {}
    virtual void OnFocus(bool focused) {}
    virtual void OnDisable() {}

    /// While the whole tree being destroyed can still be reached.
    virtual void OnDestroy() {}

    /// Described fields were written from outside: by a template or a cloning (before OnCreate), a clip or the
    /// inspector. This hook and the next also run on templates.
    virtual void OnFieldsChanged() {}
    virtual void OnParentChanged(Keep kept) {}

private:
    friend class Cloner;
    friend class ComponentTicker;
    friend class FrameLoop;
    friend class Scene;
    friend class SceneObject;

    // Private so that no override calls them: reaching one of these is how a class that has no use for the tick
    // drops out of its list.
    virtual void OnFixedStep() { ignores_.set(static_cast<int>(Tick::FixedStep)); }
    virtual void OnUpdate() { ignores_.set(static_cast<int>(Tick::Update)); }
    virtual void OnLateUpdate() { ignores_.set(static_cast<int>(Tick::LateUpdate)); }

    enum class Stage : std::uint8_t { Dormant, Creating, Created, Started, Destroyed };

    /// Runs whichever of the create, enable and disable hooks are due.
    void Refresh();
    void RunDestroyHooks();

    Handle<SceneObject> owner_;
    std::vector<RoutineHandle> routines_;
    std::bitset<3> ignores_;
    std::bitset<3> listed_;
    Stage stage_ = Stage::Dormant;
    bool enabled_ = true;
    bool running_ = false;
};

} // namespace lorimel
