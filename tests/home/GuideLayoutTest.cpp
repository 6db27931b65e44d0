/*
 * Checks that guides and banners do not cover the counters on the home screen, across wide and
 * narrow screens. For each size the screen is resized, some frames pass, the overlay is opened,
 * and after a second its rectangle is compared with those of the counters. The overlay is given up
 * before the next size, and the default size is restored at the end.
 */
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "home/HomeTest.h"
#include "home/tasks/guide/UIGuidePortraitController.h"
#include "home/tasks/notices/GameTaskFloatNoticeController.h"
#include "liveops/streak/BtnWinStreakController.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/UIRoot.h"

namespace lorimel {
namespace {

using GuideLayoutTest = HomeTest;

TEST_F(GuideLayoutTest, TheGuideOnTheTaskButtonLeavesTheCountersInViewOnEveryShapeOfScreen)
{
    constexpr char kCounters[] = "TitleBar/UICurrencyGroup";
    const glm::ivec2 kScreens[] = {{1334, 750}, {1024, 768}, {2560, 1080}, {1600, 900}};
    EnterClean(kParlour);
    for (const glm::ivec2& screen : kScreens) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        Screen::SetSize(screen.x, screen.y);
        RunFrames(2);
        UIGuidePortraitController::ShowGuide(HomeScreen().GameTaskRectTrans(), GuideId::TaskFrist, true, true);
        RunSeconds(1);

        // The guide and the counters sit in different windows, so their rectangles can be compared
        // only once both are expressed in the space of the common root.
        const SceneObject& space = *UIRoot::Instance().mRoot;
        const Handle<UIWindow> guide = UIManager::Instance().GetUIWindow("UIGuidePortrait");
        for (const char* counter : {"EnergyButton", "CoinButton", "StarButton"}) {
            const Rect shown = RectTransform::Of(*HomeScreen().Child(kCounters)->Require(counter)).BoundsIn(space);
            // A child can reach past its parent's rectangle, so the portrait is measured as well
            // as the figure that contains it.
            for (const char* part : {"UIGuideNPC", "UIGuideNPC/Portrait"}) {
                const Rect covering = RectTransform::Of(*guide->Child(part)).BoundsIn(space);
                EXPECT_FALSE(covering.Overlaps(shown)) << part << " covers " << counter;
            }
        }
        UIGuidePortraitController::HideGuide();
        RunFrames(2);
    }
    // The screen size is shared by the whole process, so a test that runs later would otherwise
    // start at 1600 by 900.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST_F(GuideLayoutTest, TheNewTaskBannerLeavesTheCountersAndTheEventsInViewOnEveryShapeOfScreen)
{
    constexpr int kWallpaper = 100105;
    const glm::ivec2 kScreens[] = {{1334, 750}, {1024, 768}, {2560, 1080}};
    EnterClean(kParlour);
    // The room's own banner goes first.
    RunSeconds(4);
    // The win streak's entry stands for any event's, shown or hidden by the test alone.
    const Handle<SceneObject> streak = HomeScreen().EntryColumn()->Require("BtnWinStreak");
    // Only the component goes. The scene object stays, so it can still be switched on and
    // measured.
    Destroy(streak->GetComponent<BtnWinStreakController>());
    for (const glm::ivec2& screen : kScreens) {
        for (const bool withEvent : {false, true}) {
            SCOPED_TRACE(fmt::format("{} x {}{}", screen.x, screen.y, withEvent ? " beside an event" : ""));
            Screen::SetSize(screen.x, screen.y);
            streak->SetActive(withEvent);
            RunFrames(2);
            PopWindowBuilder::Instance().Pop(PopName::GameTaskFloatNotice, {kWallpaper});
            RunSeconds(1);

            const SceneObject& space = *UIRoot::Instance().mRoot;
            const auto banner = UIManager::Instance().GetOpenedWindow<GameTaskFloatNoticeController>();
            ASSERT_TRUE(banner);
            // SetActive sets the object's own flag, but an inactive parent would still hide it.
            // Without this check the case beside an event could pass with nothing to cover.
            ASSERT_EQ(streak->ActiveInHierarchy(), withEvent);
            const Rect covering = RectTransform::Of(*banner->Child("UI")).BoundsIn(space);
            std::vector<Handle<SceneObject>> shown{streak};
            for (const char* counter : {"EnergyButton", "CoinButton", "StarButton"})
                shown.push_back(HomeScreen().Child("TitleBar/UICurrencyGroup")->Require(counter));
            // The streak's entry is in the list for both cases, and a hidden object is passed over
            // because it takes up no visible place.
            for (const Handle<SceneObject>& each : shown)
                if (each->ActiveInHierarchy())
                    EXPECT_FALSE(covering.Overlaps(RectTransform::Of(*each).BoundsIn(space)))
                        << "covers " << each->Name();
            // Gives the banner time to leave, so that the next round measures a new one laid out
            // for its own size.
            RunSeconds(4);
        }
    }
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

} // namespace
} // namespace lorimel
