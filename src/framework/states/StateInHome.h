#pragma once

#include "framework/states/GameState.h"

namespace lorimel {

class PostProcessLayer;

/// Inside a room. On a machine too slow for it, the post-processing effects go one by one.
class StateInHome final : public GameState<StateInHome> {
public:
    void Enter(Game& game) override;
    void Exit(Game& game) override;

private:
    /// The last effect that was given up.
    enum class DynamicAdjustStep { None, Bloom, ColorGrading };

    void ScheduleFrameRateCheck();
    void CheckFrameRate();

    Handle<PostProcessLayer> postProcessLayer_;
    DynamicAdjustStep dynamicAdjustStep_ = DynamicAdjustStep::None;
};

} // namespace lorimel
