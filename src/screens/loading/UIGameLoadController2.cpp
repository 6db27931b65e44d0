/*
 * Fetches the files that the player's current room lacks, then enters that room. DownloadFile is
 * the screen's only step: it hands the files to the downloader and waits until the callback has
 * brought resCount_ down to zero. A failure goes to the base class, which aborts the downloads and
 * shows a box, and the answer to that box leads to the logout state.
 */
#include "screens/loading/UIGameLoadController2.h"

#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/states/StateLoginMain.h"
#include "framework/states/StateLogout.h"
#include "framework/systems/NetworkSubSystem.h"
#include "gamedata/tables/DataUtils.h"
#include "home/progress/LevelManager.h"
#include "match/board/MatchGameSystem.h"
#include "match/session/rule/LevelOutcome.h"
#include "sdk/online/bundles/AssetConfigController.h"
#include "sdk/online/download/DownloadInfo.h"

namespace lorimel {

std::vector<UILoadBase::Step> UIGameLoadController2::Steps()
{
    return {{{std::bind_front(&UIGameLoadController2::DownloadFile, this)}, SliderFullValue}};
}

Routine UIGameLoadController2::DownloadFile(float start, float end)
{
    const int room = LevelManager::Instance().GetCurrentRoomId();
    if (!NetworkSubSystem::Instance().UseNetwork() || !DataUtils::IsIdValid(room))
        co_return;
    const auto files = LevelResVisiter::Instance().GetRoomNeedDownloadRes(room, true);
    if (!AssetConfigController::Instance().UseAssetBundle || files.empty()) {
        DebugLog("No file need update");
        co_return;
    }

    // Set before any file is handed over, since each success lowers it. A failed file leaves it
    // above zero, so the step cannot end as if all had arrived.
    resCount_ = files.size();
    downloader_.StartWork([this](const DownloadInfo& info) {
        if (info.result == DownloadResult::Success)
            --resCount_;
        else
            TipDownloadFailure(info);
    });
    for (const LevelResVisiter::FileInfo& file : files) {
        DebugLog("start download file : " + file.key);
        downloader_.AddDownloadRes(file);
    }

    // The bar may run ahead of its target by a frame's worth, and must not fill before the last file has arrived.
    const float ceiling = end - kProgressPerFrame;
    co_yield AwaitDownloads(
        [this] { return resCount_ == 0; },
        [this, start, end, ceiling] {
            // With an end of 100 the ceiling is 92: the bar's count climbs by 8 to 96 and stops,
            // whereas a target of 97 would carry it to 104 and finish the screen.
            SetLoadingProgress(static_cast<unsigned>(std::min(Lerp(start, end, downloader_.GetProcess()), ceiling)));
        });
}

void UIGameLoadController2::AbortDownloads()
{
    downloader_.EndWork();
    UILoadBase::AbortDownloads();
}

void UIGameLoadController2::OnChooseRetry()
{
    Main::Game().ChangeState(StateLogout::Instance());
}

Routine UIGameLoadController2::CoEnterHome()
{
    MatchGameSystem::Instance().PreloadAsset();
    co_yield EndOfFrame{};
    LevelOutcome::SettleInterruptedWin();

    // Checked anew, as the download step also ends without fetching anything when there is no
    // network.
    const int room = LevelManager::Instance().GetCurrentRoomId();
    if (LevelResVisiter::Instance().IsRoomResReady(room))
        LevelManager::Instance().EnterRoomLevel(room);
    else
        Main::Game().ChangeState(StateLoginMain::Instance());
}

} // namespace lorimel
