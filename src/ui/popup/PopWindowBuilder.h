#pragma once

#include "framework/singleton/CommonSingleton.h"
#include "ui/popup/CommonPanelData.h"
#include "ui/popup/PopName.h"
#include "ui/reward/AddGoodData.h"
#include "ui/window/IntentData.h"

namespace lorimel {

/// The way to open pop-up windows, and the offers of moves and lives that follow a failed level.
class PopWindowBuilder final : public CommonSingleton<PopWindowBuilder> {
public:
    static constexpr int PopWindowCount = static_cast<int>(PopName::GameExitGamePanel) + 1;

    /// Among the ids of a shop item: so many extra moves.
    static constexpr int AddMoveId = 300;

    void Pop(PopName pop, const IntentData& intentData = {});
    /// Whether that window is open and not on its way out. Opening it again would put new content in its place.
    bool IsShowing(PopName pop) const;

    void ShowDialog(CommonPanelData dialog) { Pop(PopName::CommonDialogPanel, {std::move(dialog)}); }
    void ShowMsgBox(std::string title, std::string content, std::string sureBtnTxt,
                    std::function<void()> clickSure = {}, bool showBtnClose = true,
                    std::function<void()> clickClose = {}, bool canBackClose = true);

    /// Opens the common reward window, which credits the goods.
    void ShowRewards(RewardList rewards, RewardCallback callback = {});

    void ShowGameRetryPanel();

    /// Shows the retry panel if `needReOpenRetryPanel` asks for it.
    void checkShowRetryPanel();
    void showQuitMatch() { Pop(PopName::GameQuitPanel); }
    void ShowCrossPromote();
    bool OnBack();

    /// Plays a video for extra moves if one is on offer, and otherwise lets the failed level end.
    void ShowWatchVideoAddMoves(int retryCount);
    void WatchVideoClose(bool success);

    /// Looks, a second later, for a video that was started and never paid.
    void CheckVideoFailed();

    void ShowWatchVideoAddEnergy(int retryCount);
    void WatchAddEnergyVideoClose(bool success);

    /// The moves that a shop item for playing on gives.
    int GetMoveCount(int boosterId) const;

    /// Queues the item's booster, with those moves, for the running level, once it has been paid for. The item's first
    /// goods names the booster.
    void AddItem(int boosterId);

    /// Set by a panel that sends the player to the shop for coins.
    bool needReOpenRetryPanel = false;
    bool WatchVideoRewardMoves = false;
    bool WatchVideoRewardMoveSuccess = false;
    bool WatchVideoRewardEnergy = false;
    bool WatchVideoRewardEnergySuccess = false;
};

} // namespace lorimel
