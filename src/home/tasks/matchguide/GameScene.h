#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Stands in the match scene, and starts a level's guide once its goals have been shown.
class GameScene final : public Component {
    void OnStart() override;
    void PopShowTargetViewCloseHandler();
};

} // namespace lorimel
