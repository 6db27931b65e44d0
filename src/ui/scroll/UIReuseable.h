#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Holds a cell from a pool, which all holders share, while it stands inside a rectangle of the world.
class UIReuseable final : public Component {
public:
    using InitChild = std::function<void(Handle<SceneObject>)>;

    void Init(Handle<SceneObject> childTemplate, Rect availableRect, InitChild initChildCallback);

    /// A pooled cell or a new one, made to cover `parent`.
    static Handle<SceneObject> GetReusedCell(const Handle<SceneObject>& cellTemplate,
                                             const Handle<SceneObject>& parent);

    /// Forgets the pooled cells, without destroying them.
    static void ClearPool() { pool_.clear(); }

private:
    void OnFixedStep() override;

    static inline std::vector<Handle<SceneObject>> pool_;

    Handle<SceneObject> template_;
    Handle<SceneObject> cell_;
    Rect available_;
    InitChild initChild_;

    /// Gives the layout time to put the holder in its place.
    float checkDelay_ = 0.1f;
};

} // namespace lorimel
