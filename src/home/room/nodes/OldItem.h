#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/object/SceneObject.h"

namespace lorimel {

/// What stood on a node before it was decorated. If it has a child named "disappear", that is shown for a while as it
/// goes: a cloud of dust, say.
class OldItem {
public:
    explicit OldItem(Handle<SceneObject> object) : object_(std::move(object)) {}

    const Handle<SceneObject>& Object() const { return object_; }

    void Remove(bool withEffect);

    /// For a style that was only tried.
    void Restore();

private:
    void ShowBody(bool shown);

    Handle<SceneObject> object_;
    std::vector<Handle<SceneObject>> hiddenParts_;
    Tween farewell_;
    bool removed_ = false;
};

} // namespace lorimel
