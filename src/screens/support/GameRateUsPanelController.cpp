/*
 * Takes one rating per window: a tap lights the stars up to the chosen one, then five stars open
 * the app store and fewer open support if there is a network. Both of these mark the game as rated
 * and finish the popup, while a low rating without a network only shows a message and marks
 * nothing. The callback given at opening is run from the back key's handler, not by the close
 * button or a rating.
 */
#include "screens/support/GameRateUsPanelController.h"

#include "analytics/BIGameEvent.h"
#include "framework/shell/GameBase.h"
#include "gamedata/family/AubrellCommon.h"
#include "screens/UIInterface.h"
#include "screens/prompts/PopupSubSystem.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/online/api/APIManager.h"

namespace lorimel {

namespace {

constexpr int kStarCount = 5;

std::string StarPath(int index)
{
    // Numbers start at 0, so index 4 names StarButton4, the fifth star.
    return fmt::format("BaseBoard/StartsBackgroundGroup/StarButton{}", index);
}

void MarkRated()
{
    GameBase::mStorageDeco().commonData.rateUs = true;
    PopupSubSystem::Instance().Finished(PopupSubSystem::PopupType::RateUs);
}

void FiveStarFunc()
{
    AubrellCommon::Instance().OpenAppStore();
    MarkRated();
    BIGameEvent::LogEvent(bi::GameEventType::GameEventRateUs5, true);
}

void OneToFourStarFunc()
{
    if (APIManager::Instance().HasNetwork()) {
        MarkRated();
        UIInterface::Instance().ShowContactUS(true);
    } else {
        UIInterface::Instance().ShowMsgBox("&key.UI_NTWORKOVERTIME_TItle", "&key.UI_NTWORKOVERTIME_Content",
                                           "&key.UI_GENERAL_BUTTON_Ok");
    }
}

} // namespace

void GameRateUsPanelController::Initialize()
{
    OnClick("BaseBoard/CloseButton", &PopWindow::CloseButtonClick);
    for (int index = 0; index < kStarCount; ++index)
        OnClick(StarPath(index), [this, index] { Rate(index + 1); });
    // The title is not a text of the language tables.
    SetText("BaseBoard/TitleText", "RATE US");
}

void GameRateUsPanelController::Show(const IntentData& objs)
{
    callback_ = objs.GetOr<std::function<void()>>(0);
    BIGameEvent::LogEvent(bi::GameEventType::GameEventRateUsPop, true);
}

void GameRateUsPanelController::Rate(int stars)
{
    // The flag is set by the first tap and not cleared again here, so later taps light no stars
    // and open nothing.
    if (std::exchange(rated_, true))
        return;
    // A rating of 3 lights StarLight0 to StarLight2, each under the button of the same number.
    for (int index = 0; index < stars; ++index)
        SetVisible(fmt::format("{}/StarLight{}", StarPath(index), index), true);
    // Five stars are reported before the window's closing is; fewer close it first.
    if (stars == kStarCount) {
        FiveStarFunc();
        CloseButtonClick();
    } else {
        CloseButtonClick();
        OneToFourStarFunc();
    }
}

bool GameRateUsPanelController::OnBack()
{
    CloseButtonClick();
    // The callback is moved out of the member before it runs, so another back press cannot run it
    // twice. An empty one is skipped.
    if (const std::function<void()> callback = std::exchange(callback_, nullptr))
        callback();
    return true;
}

void GameRateUsPanelController::OnCloseWindow(bool destroy)
{
    BIGameEvent::LogEvent(bi::GameEventType::GameEventRateUsClose, true);
    PopWindow::OnCloseWindow(destroy);
}

} // namespace lorimel
