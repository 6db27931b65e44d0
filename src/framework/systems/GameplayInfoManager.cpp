/*
 * Finds the gameplay info registered for a scene object or for one of its ancestors. A ray query
 * takes the object of the collider it hits and then makes the same walk up the hierarchy as a
 * direct query.
 */
#include "framework/systems/GameplayInfoManager.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "framework/util/Attempt.h"

namespace lorimel {

using GameplayInfo = GameplayInfoManager::GameplayInfo;

void GameplayInfoManager::Register(ObjectId objectId, GameplayInfo info)
{
    // emplace keeps the first entry, so a second registration is logged and its info dropped.
    if (!infos_.emplace(objectId, info).second)
        Log::Error("GameplayInfoManager: object {} is registered already", objectId);
}

Checked<const GameplayInfo> GameplayInfoManager::QueryByRaycast(const Ray& ray, LayerMask layerMask, float maxDistance,
                                                                int queryDeep) const
{
    return Attempt(
        [&]() -> Checked<const GameplayInfo> {
            const std::optional<RaycastHit> hit = Physics::Raycast(ray, maxDistance, layerMask);
            return hit ? QueryByTransform(hit->collider->OwnerHandle(), queryDeep) : nullptr;
        },
        "GameplayInfoManager.QueryByRaycast: ");
}

Checked<const GameplayInfo> GameplayInfoManager::QueryByTransform(Handle<SceneObject> object, int queryDeep) const
{
    // queryDeep counts the objects looked at, the given one included: 1 checks that object alone,
    // 3 reaches its grandparent, and 0 finds nothing. The walk also ends above the topmost parent.
    for (int depth = 0; object && depth < queryDeep; ++depth, object = object->Parent()) {
        if (const auto found = infos_.find(object.Id()); found != infos_.end())
            return &found->second;
    }
    return {};
}

} // namespace lorimel
