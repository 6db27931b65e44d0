#include "engine/animation/clip/Animator.h"
#include "engine/input/Input.h"
#include "framework/events/EventBusManager.h"
#include "framework/shell/GameBase.h"
#include "framework/util/CommonUtil.h"
#include "home/HomeTest.h"
#include "liveops/streak/GameWinStreekLevePanelController.h"
#include "shop/ShopPanelSource.h"
#include "ui/popup/CommonPanelData.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/reward/AddGoodData.h"

namespace lorimel {
namespace {

/// The windows that bring the home screen back as they close, each closed by its own button and by the back key.
class ClosingTest : public HomeTest {
protected:
    void AfterBoot() override
    {
        HomeTest::AfterBoot();
        EnterClean(kParlour);
        ASSERT_TRUE(GameBase::InHome());
    }

    /// How often the home screen was called back while the window closed.
    int TimesCalledBack(const std::function<void()>& close)
    {
        int heard = 0;
        const Subscription ear =
            EventBusManager::Subscribe(EventManagerType::ShowUIDecorationMain, [&](const std::any&) { ++heard; });
        close();
        // Long enough for the goods to land, after which the reward window goes.
        RunSeconds(4);
        return heard;
    }

    static std::string HomeScreenState()
    {
        const auto home = UIManager::Instance().GetUIWindow<UIDecorationMainController>("UIDecorationMain");
        return home ? home->GetComponent<Animator>()->CurrentState() : "gone";
    }
};

TEST_F(ClosingTest, EachWindowCallsTheHomeScreenBackAsOftenAsItsCloseSays)
{
    PopWindowBuilder& popups = PopWindowBuilder::Instance();
    const struct {
        const char* window;
        std::function<void()> open;
        const char* closeButton;
        int byButton;
        int byBackKey;
    } kCases[] = {
        // Its close button calls the screen back; its release only lets the room take taps. The back key, which
        // would call nothing back, closes it as the button does.
        {"GameSettingPanel", [&] { popups.Pop(PopName::GameSettingPanel); }, "Btnclose", 1, 1},
        // These call it back as they are released: at the close, and again as their objects go.
        {"GameFreeCoinsPanel", [&] { popups.Pop(PopName::GameFreeCoinsPanel, {CommonPanelData{}}); },
         "BaseBoard/CloseButton", 2, 2},
        {"GameFreeEnergyPanel", [&] { popups.Pop(PopName::GameFreeEnergyPanel, {CommonPanelData{}}); },
         "BaseBoard/CloseButton", 2, 2},
        {"CommonDialogPanel", [&] { popups.ShowMsgBox("&key.Tips", "&key.Tips", "&key.UI_BUTTON_OK"); },
         "BaseBoard/CloseButton", 2, 2},
        {"GameLifeSimplePanel", [&] { popups.Pop(PopName::GameLifeSimplePanel, {RewardCallback{[](int) {}}}); },
         "BaseBoard/CloseButton", 2, 2},
        // These call it back from the step that closes them, which the back key takes too.
        {"GameTobecontinuePanel", [&] { popups.Pop(PopName::GameTobecontinuePanel); }, "Panel/CloseButton", 1, 1},
        {"CashTipsPanel", [&] { popups.Pop(PopName::CashTipsPanel); }, "ContinueGroup/ContinueButton", 1, 1},
        {"GameShopPanel", [&] { popups.Pop(PopName::GameShopPanel, {ShopPanelSource::None}); }, "UIShop/ReturnButton",
         1, 1},
        {"GameStartPanel", [&] { popups.Pop(PopName::GameStartPanel, {1}); }, "content1/BaseBoard/CloseButton", 1, 1},
        {"GameWinStreekLevePanel",
         [] { UIManager::Instance().OpenWindow<GameWinStreekLevePanelController>({std::function<void()>{}, 0}); },
         "BaseBoard/CloseButton", 1, 1},
        // Only as its object goes.
        {"GameCommonReward", [&] { popups.ShowRewards({AddGoodData::Of(GoodId::Coin, 5)}); },
         "ContinueGroup/ContinueButton", 1, 1},
    };
    for (const auto& [window, open, closeButton, byButton, byBackKey] : kCases) {
        for (const bool backKey : {false, true}) {
            SCOPED_TRACE(fmt::format("{} closed by {}", window, backKey ? "the back key" : closeButton));
            // The start panel enters the room afresh, which takes the home screen away: here nothing brings it
            // back as the game's entry into the home does.
            if (HomeScreenState() == "gone")
                UIManager::Instance().OpenWindow("UIDecorationMain");
            // The home screen steps aside for the window, as its buttons make it do.
            EventBusManager::Fire(EventManagerType::ShowUIDecorationMain,
                                  std::string{UIDecorationMainController::kDisappear});
            RunSeconds(1);
            ASSERT_EQ(HomeScreenState(), UIDecorationMainController::kDisappear);
            open();
            RunSeconds(1.5f);
            ASSERT_TRUE(IsOpen(window));
            CommonUtil::allowClickItem = false;
            const int heard = TimesCalledBack([&] {
                if (backKey) {
                    Input::PressKey(Key::Escape);
                    RunFrames();
                    Input::ReleaseKey(Key::Escape);
                } else {
                    Click(UIManager::Instance().GetUIWindow(window)->Child(closeButton));
                }
            });
            EXPECT_FALSE(IsOpen(window));
            EXPECT_EQ(heard, backKey ? byBackKey : byButton);
            EXPECT_TRUE(CommonUtil::allowClickItem);
            EXPECT_NE(HomeScreenState(), UIDecorationMainController::kDisappear);
        }
    }
}

} // namespace
} // namespace lorimel
