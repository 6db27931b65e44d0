#pragma once

#include "framework/application/GlobalSystem.h"

namespace lorimel {

/// Counts frames, in every build.
class ProfilerSystem final : public GlobalSystem<ProfilerSystem>, public IUpdatable {
public:
    void Update(float deltaTime) override;

    /// Over the last complete second.
    float FPS() const { return fps_; }

private:
    static constexpr float kFpsInterval = 1;

    int frameCount_ = 0;
    float timePass_ = 0;
    float fps_ = 0;
};

} // namespace lorimel
