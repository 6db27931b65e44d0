#pragma once

#include "engine/object/Handle.h"
#include "framework/singleton/CommonSingleton.h"

#include <functional>
#include <string>

namespace lorimel {

class SceneObject;

/// Makes the match's effects from their templates. A path that leads nowhere is tried by its last name in each of the
/// effect folders; what is still missing comes back empty. Burst.h has the usual way to show one on a cell.
class EffectManager final : public CommonSingleton<EffectManager> {
public:
    using Callback = std::function<void(const Handle<SceneObject>&)>;

    /// Stands for the layer "FightEffect".
    static constexpr int kEffectLayer = -1;

    /// A copy without a parent. After `time` seconds, if that is above 0, `fun` is called and the copy destroyed.
    Handle<SceneObject> ShowFightOnceEffect(const std::string& path, float time, bool isAutoDestroy = true,
                                            Callback fun = {}, int layer = kEffectLayer) const;

    /// A copy on the template's own layer, without a timer.
    Handle<SceneObject> GetFightEffect(const std::string& path) const;

    static void SetLayer(const Handle<SceneObject>& object, int layer);
};

} // namespace lorimel
