/*
 * Checks the camera mover's window and the two frame rate counters. The camera tests place the
 * main camera, hold the window's buttons for simulated time and compare the pose before and after
 * leaving; the profiler is read in the running game and also fed frame times by hand.
 */
#include "debug/DebugToolsTest.h"
#include "debug/ProfilerSystem.h"
#include "engine/render/Camera.h"
#include "framework/render/CameraManager.h"
#include "ui/widgets/ButtonLongPress.h"
#include "ui/window/UIManager.h"

namespace lorimel {
namespace {

using SmallTools = DebugToolsTest;

TEST_F(SmallTools, TheCameraMoverWorksInTheCamerasAxesAndPutsItBack)
{
    const Handle<Camera> camera = CameraManager::MainCamera();
    SceneObject& object = camera->Owner();
    object.SetPosition({1, 2, 3});
    object.SetEuler({0, 190, 0});
    // Switched off first, so that opening has to switch the camera on and leaving has to switch it
    // off again.
    object.SetActive(false);
    const Quat rotation = object.Rotation();

    const SceneObject& window = UIManager::Instance().OpenWindow("UICameraDebug")->Owner();
    EXPECT_TRUE(object.ActiveSelf());
    const auto holdForASecond = [&](std::string_view path, int frames) {
        const auto button = window.Require<ButtonLongPress>(path);
        button->OnPointerDown({});
        RunFrames(frames, 1.0f / frames);
        button->OnPointerUp({});
    };
    // Both holds last one second, whatever the number of frames. Turning takes the yaw from 190 to
    // 90 degrees; forward then points along x, and the camera goes from (1, 2, 3) to (2, 2, 3).
    holdForASecond("ButtonRotateLeft", 20);
    holdForASecond("ButtonForward", 50);
    EXPECT_NEAR(object.Euler().y, 90, 0.01);
    EXPECT_NEAR(glm::distance(object.Position(), Vec3{2, 2, 3}), 0, 0.001);

    Press(window, "ButtonExit");
    EXPECT_EQ(object.Position(), (Vec3{1, 2, 3}));
    EXPECT_NEAR(glm::dot(object.Rotation(), rotation), 1, 1e-6);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(SmallTools, TheBackKeyLeavesTheCameraMoverAsItsExitButtonDoes)
{
    SceneObject& object = CameraManager::MainCamera()->Owner();
    object.SetPosition({1, 2, 3});

    const SceneObject& window = UIManager::Instance().OpenWindow("UICameraDebug")->Owner();
    const auto button = window.Require<ButtonLongPress>("ButtonUp");
    button->OnPointerDown({});
    RunFrames(10, 0.1f);
    button->OnPointerUp({});
    // Without a real move, the check for the old position below would pass for nothing.
    ASSERT_NE(object.Position(), (Vec3{1, 2, 3}));

    EXPECT_TRUE(UIManager::Instance().Back());
    RunFrames(2);
    EXPECT_EQ(object.Position(), (Vec3{1, 2, 3}));
    EXPECT_FALSE(UIManager::Instance().GetUIWindow("UICameraDebug"));
}

TEST_F(SmallTools, BothCountersFollowTheFrameRate)
{
    // Four seconds of frames at 1 / 0.04 = 25 per second.
    RunFrames(100, 0.04f);
    EXPECT_EQ(TextAt(Tools(), "DebugPanel/TextFPS"), "25");
    EXPECT_NEAR(ProfilerSystem::Instance().FPS(), 25, 1);
}

TEST(ProfilerSystem, RatesAPeriodOnceItIsLongerThanASecondAndKeepsWhatIsLeft)
{
    ProfilerSystem quarters;
    for (int frame = 0; frame < 4; ++frame)
        quarters.Update(0.25f);
    EXPECT_EQ(quarters.FPS(), 0) << "a second exactly is not yet a whole period";
    quarters.Update(0.25f);
    // Five frames in 1.25 s make 4 per second.
    EXPECT_FLOAT_EQ(quarters.FPS(), 4);

    // A stall of 2.5 s closes one period of one frame and then an empty one, and leaves half a second.
    ProfilerSystem stalled;
    stalled.Update(2.5f);
    EXPECT_EQ(stalled.FPS(), 0);
    for (int frame = 0; frame < 2; ++frame)
        stalled.Update(0.25f);
    // The half second left over and two quarters make exactly one second, which closes no period;
    // the next quarter makes it 1.25 s with three frames.
    EXPECT_EQ(stalled.FPS(), 0);
    stalled.Update(0.25f);
    EXPECT_FLOAT_EQ(stalled.FPS(), 3 / 1.25f);
}

} // namespace
} // namespace lorimel
