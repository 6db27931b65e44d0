#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/object/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace lorimel {

/// An empty world stepped at 60 frames a second. A test fails when an exception reaches the engine unannounced.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60;

    ~WorldTest() override
    {
        Scene::DestroyEverything();
        Time::SetScale(1);
        EXPECT_EQ(Faults::Count(), expectedFaults_) << Faults::LastMessage();
    }

    static void RunFrames(int count = 1)
    {
        while (count-- > 0)
            FrameLoop::Step(kFrameSeconds);
    }

    static void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrameSeconds)); }

    void ExpectFaults(int count) { expectedFaults_ += count; }

private:
    int expectedFaults_ = Faults::Count();
};

} // namespace lorimel
