#pragma once

#include "engine/time/Time.h"
#include "sdk/core/Manager.h"

namespace lorimel {

/// Gives plain objects a call each frame, with the frame's scaled time in seconds, for the rest of the run.
class TimerManager final : public Manager<TimerManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.TimerManager";

    void AddDelegate(std::function<void(float)> callback)
    {
        if (callback)
            timerDelegates_.Add(std::move(callback));
    }

private:
    void OnUpdate() override { timerDelegates_.Raise(Time::Delta()); }

    Signal<float> timerDelegates_;
};

} // namespace lorimel
