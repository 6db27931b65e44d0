#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "home/HomeTest.h"
#include "home/tasks/guide/UIGuidePortraitController.h"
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

        const SceneObject& space = *UIRoot::Instance().mRoot;
        const Handle<UIWindow> guide = UIManager::Instance().GetUIWindow("UIGuidePortrait");
        for (const char* counter : {"EnergyButton", "CoinButton", "StarButton"}) {
            const Rect shown = RectTransform::Of(*HomeScreen().Child(kCounters)->Require(counter)).BoundsIn(space);
            for (const char* part : {"UIGuideNPC", "UIGuideNPC/Portrait"}) {
                const Rect covering = RectTransform::Of(*guide->Child(part)).BoundsIn(space);
                EXPECT_FALSE(covering.Overlaps(shown)) << part << " covers " << counter;
            }
        }
        UIGuidePortraitController::HideGuide();
        RunFrames(2);
    }
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

} // namespace
} // namespace lorimel
