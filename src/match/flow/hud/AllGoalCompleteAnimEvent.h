#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// On the banner that tells of the last goal being met. Its clip calls StartCoinfly, and only that pays the level's
/// base reward.
class AllGoalCompleteAnimEvent final : public Component {
    LORIMEL_DESCRIBE(AllGoalCompleteAnimEvent, Component, StartCoinfly)

public:
    void StartCoinfly();

private:
    void OnCreate() override;
    Routine flyCompleteCoins();
};

} // namespace lorimel
