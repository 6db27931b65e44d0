#include "engine/input/Input.h"
#include "framework/events/EventBusManager.h"
#include "framework/shell/GameBase.h"
#include "framework/util/CommonUtil.h"
#include "home/HomeTest.h"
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
};

TEST_F(ClosingTest, EachWindowCallsTheHomeScreenBackOnceHoweverItIsClosed)
{
    PopWindowBuilder& popups = PopWindowBuilder::Instance();
    const struct {
        const char* window;
        std::function<void()> open;
        const char* closeButton;
    } kCases[] = {
        {"GameSettingPanel", [&] { popups.Pop(PopName::GameSettingPanel); }, "Btnclose"},
        {"GameFreeCoinsPanel", [&] { popups.Pop(PopName::GameFreeCoinsPanel, {CommonPanelData{}}); },
         "BaseBoard/CloseButton"},
        {"GameFreeEnergyPanel", [&] { popups.Pop(PopName::GameFreeEnergyPanel, {CommonPanelData{}}); },
         "BaseBoard/CloseButton"},
        {"CommonDialogPanel", [&] { popups.ShowMsgBox("&key.Tips", "&key.Tips", "&key.UI_BUTTON_OK"); },
         "BaseBoard/CloseButton"},
        {"GameTobecontinuePanel", [&] { popups.Pop(PopName::GameTobecontinuePanel); }, "Panel/CloseButton"},
        {"GameCommonReward", [&] { popups.ShowRewards({AddGoodData::Of(GoodId::Coin, 5)}); },
         "ContinueGroup/ContinueButton"},
        {"CashTipsPanel", [&] { popups.Pop(PopName::CashTipsPanel); }, "ContinueGroup/ContinueButton"},
        {"GameLifeSimplePanel", [&] { popups.Pop(PopName::GameLifeSimplePanel, {RewardCallback{[](int) {}}}); },
         "BaseBoard/CloseButton"},
        {"GameShopPanel", [&] { popups.Pop(PopName::GameShopPanel, {ShopPanelSource::None}); }, "UIShop/ReturnButton"},
        {"GameStartPanel", [&] { popups.Pop(PopName::GameStartPanel, {1}); }, "content1/BaseBoard/CloseButton"},
    };
    for (const auto& [window, open, closeButton] : kCases) {
        for (const bool byBackKey : {false, true}) {
            SCOPED_TRACE(fmt::format("{} closed by {}", window, byBackKey ? "the back key" : closeButton));
            open();
            RunSeconds(1.5f);
            ASSERT_TRUE(IsOpen(window));
            CommonUtil::allowClickItem = false;
            const int heard = TimesCalledBack([&] {
                if (byBackKey) {
                    Input::PressKey(Key::Escape);
                    RunFrames();
                    Input::ReleaseKey(Key::Escape);
                } else {
                    Click(UIManager::Instance().GetUIWindow(window)->Child(closeButton));
                }
            });
            EXPECT_FALSE(IsOpen(window));
            EXPECT_EQ(heard, 1);
            EXPECT_TRUE(CommonUtil::allowClickItem);
        }
    }
}

} // namespace
} // namespace lorimel
