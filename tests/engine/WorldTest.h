#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/RunSingletons.h"
#include "engine/object/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/time/Time.h"
#include "support/Restorer.h"

#include <gtest/gtest.h>

namespace lorimel {

/// An empty world stepped at 60 frames a second. A test fails when an exception reaches the engine unannounced.
///
/// The world is emptied as the test ends, and then `restore` puts back what the test changed through it, so that the
/// next test in the process finds the process as this one did (support/Restorer.h). Last go the singletons that the
/// test made (`RunSingletons`), once nothing that is put back can reach them. A graphics device stays open, as opening
/// one again costs time and some drivers keep memory each time, but forgets the scenes that it has shown.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60;

    WorldTest()
    {
        restore.Then(RunSingletons::ResetAll);
        restore.Then(Graphics::ForgetScenes);
    }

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

    /// Scenes load from `source` until the test ends, and then from the packaged resources again, as the engine has
    /// them.
    void UseScenes(Scene::Source source)
    {
        Scene::SetSource(std::move(source));
        restore.Then(RegisterAssets);
    }

    Restorer restore;

private:
    int expectedFaults_ = Faults::Count();
};

} // namespace lorimel
