/*
 * Starts the game through Launch against an address where no server is expected to answer, and
 * checks that it goes on offline without a fault.
 */
#include "app/Launch.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/RunSingletons.h"
#include "engine/host/Application.h"
#include "engine/http/Http.h"
#include "framework/states/StateLoading.h"
#include "framework/systems/NetworkSubSystem.h"
#include "support/Restorer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace lorimel {

namespace {

TEST(Launch, ASilentServerMeansAnOfflineStartIntoTheLoadingState)
{
    // The count covers the whole process, so the test compares it with its starting value.
    const int faults = Faults::Count();
    const TemporaryFolder folder;
    Restorer restore;
    restore.Set(Application::DataFolder, Application::SetDataFolder, folder.Path());
    // The singletons go after the game and before its data folder, as a headless game's do.
    restore.Then(RunSingletons::ResetAll);
    {
        const Launch launch{ServerChoice{.url = "http://127.0.0.1:1"}};
        // The failed request is settled before each step, so that the frame can act on it; ten
        // frames are the limit.
        for (int frame = 0; frame < 10 && !Main::HasGame(); ++frame) {
            Http::Settle();
            FrameLoop::Step(1.0f / 60);
        }
        EXPECT_TRUE(Main::Game().IsIn(StateLoading::Instance()));
        EXPECT_FALSE(NetworkSubSystem::Instance().UseNetwork());
    }
    EXPECT_EQ(Faults::Count(), faults) << Faults::LastMessage();
}

} // namespace

} // namespace lorimel
