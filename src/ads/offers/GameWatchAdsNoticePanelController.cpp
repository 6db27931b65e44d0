/*
 * Keeps a success panel and a failure panel with the same inner layout, writes the same texts into
 * both, and then shows the one that `data_.success` picks. Since both are filled, the choice comes
 * down to visibility alone.
 */
#include "ads/offers/GameWatchAdsNoticePanelController.h"

#include "ads/AubrellAdConfig.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {
namespace {

constexpr char kCloseButton[] = "BaseBoard/CloseButton";
constexpr char kSuccess[] = "BaseBoard/StateWatchAdsSuccess";
constexpr char kFailure[] = "BaseBoard/StateWatchAdsFailed";

} // namespace

const BoundChildren GameWatchAdsNoticePanelController::kBoundChildren{"GameWatchAdsNoticePanel",
                                                                      {kCloseButton, kSuccess, kFailure}};

void GameWatchAdsNoticePanelController::Initialize()
{
    // The two panels each have their own confirm button, at the same path below their root, and
    // both lead to `OnOk`.
    for (const std::string state : {kSuccess, kFailure})
        OnClick(state + "/QuitButton/GreenImage", [this] { OnOk(); });
    // Closes directly, without passing through `OnClose`, so this button runs no listener of
    // `data_`.
    OnClick(kCloseButton, &PopWindow::CloseButtonClick);
}

void GameWatchAdsNoticePanelController::Fill()
{
    // The number comes from the advert configuration and not from the dialog's data: 5 is shown as
    // "+5".
    const int moves = AubrellAdConfig::Instance().m_RewardConfig.failrewardmatchmoves_account;
    for (const std::string state : {kSuccess, kFailure}) {
        SetText(state + "/TitleText", data_.title);
        SetText(state + "/Text", data_.message);
        SetText(state + "/QuitButton/GreenImage/QuitText", data_.okBtnName);
        SetText(state + "/RewardGroup/IconImage/StepText", fmt::format("+{}", moves));
    }
    SetVisible(kSuccess, data_.success);
    SetVisible(kFailure, !data_.success);
    SetVisible(kCloseButton, data_.displayCloseBtn);
}

} // namespace lorimel
