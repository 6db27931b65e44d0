#pragma once

#include "engine/object/SceneObject.h"
#include "framework/singleton/CommonSingleton.h"

namespace lorimel {

/// Makes the board's effects.
// TODO(EffectManager): all of it.
class EffectManager final : public CommonSingleton<EffectManager> {
public:
    Handle<SceneObject> GetFightEffect(const std::string& templateName) { return {}; }
};

} // namespace lorimel
