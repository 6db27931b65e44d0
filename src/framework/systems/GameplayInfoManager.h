#pragma once

#include "engine/core/Checked.h"
#include "engine/object/Layers.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Ray.h"
#include "framework/application/GlobalSystem.h"

#include <unordered_map>

namespace lorimel {

/// Says what a scene object of the room stands for, so that a tap can be traced to its node.
class GameplayInfoManager final : public GlobalSystem<GameplayInfoManager> {
public:
    struct GameplayInfo {
        enum class GameInfoType { Unit, MatNode };

        /// Of the room's node or unit.
        int id = 0;
        GameInfoType type = GameInfoType::Unit;
    };

    /// An object that is registered already keeps its first record.
    void Register(ObjectId objectId, GameplayInfo info);
    void UnRegister(ObjectId objectId) { infos_.erase(objectId); }

    /// Like QueryByTransform, from the object that the ray hits first.
    Checked<const GameplayInfo> QueryByRaycast(const Ray& ray, LayerMask layerMask, float maxDistance,
                                               int queryDeep) const;

    /// The record of the nearest among `queryDeep` objects: this one, then its ancestors.
    Checked<const GameplayInfo> QueryByTransform(Handle<SceneObject> object, int queryDeep) const;

private:
    std::unordered_map<ObjectId, GameplayInfo> infos_;
};

} // namespace lorimel
