#pragma once

#include "framework/singleton/SceneSingleton.h"

namespace lorimel {

/// Shows the guides inside a level.
// TODO(GuideManager): all of it.
class GuideManager final : public SceneSingleton<GuideManager> {
public:
    void ClearGuideUI() {}
};

} // namespace lorimel
