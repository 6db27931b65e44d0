#include "screens/loading/GameDownloadNoticePanelController.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/ui/widgets/Slider.h"
#include "home/progress/LevelManager.h"
#include "home/resources/AutoResDownloader.h"
#include "sdk/online/api/APIManager.h"
#include "ui/feedback/ToastManager.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

constexpr char kConfirmButton[] = "BottomGroup/ConfirmButton";
constexpr float kPollSeconds = 0.5f;
constexpr float kBarSeconds = 0.1f;
constexpr float kLingerSeconds = 0.15f;

bool IsUpToDate(int roomId)
{
    return LevelResVisiter::Instance().GetRoomNeedDownloadRes(roomId, true).empty();
}

} // namespace

const BoundChildren GameDownloadNoticePanelController::kBoundChildren{"GameDownloadNoticePanel", {kConfirmButton}};

void GameDownloadNoticePanelController::Initialize()
{
    OnClick("BaseBoard/CloseButton", &PopWindow::CloseButtonClick);
    OnClick(kConfirmButton, &GameDownloadNoticePanelController::onConfirmButtonClick);
}

void GameDownloadNoticePanelController::onConfirmButtonClick()
{
    const LevelManager& levels = LevelManager::Instance();
    const int roomId = levels.GetNextRoomId(levels.GetCurrentChapterId(), levels.GetCurrentRoomId());
    if (IsUpToDate(roomId))
        return CloseButtonClick();
    if (!APIManager::Instance().HasNetwork())
        return ShowTip("&key.UI_NTWORKOVERTIME_Content");

    AutoResDownloader& downloader = AutoResDownloader::Instance();
    if (!downloader.IsDownloading(roomId)) {
        downloader.AllowAgain(roomId);
        downloader.DownLoadRoomRes(roomId);
    }
    StartRoutine(updateProgress(roomId));
}

Routine GameDownloadNoticePanelController::updateProgress(int roomId)
{
    SetDownloading(true);
    while (AutoResDownloader::Instance().IsDownloading(roomId)) {
        ShowProgress(AutoResDownloader::Instance().GetProgress());
        co_yield Seconds{kPollSeconds};
    }

    if (IsUpToDate(roomId)) {
        ShowProgress(1);
        co_yield Seconds{kLingerSeconds};
        CloseButtonClick();
    } else {
        SetDownloading(false);
        ShowTip("&key.UI_DOWNLOAD_Failed");
    }
}

void GameDownloadNoticePanelController::ShowProgress(float progress) const
{
    const Handle<Slider> bar = Child<Slider>("BaseBoard/StateGroup/ProgressState/Slider");
    Tweens::Value(bar->Value(), progress, kBarSeconds, [bar](float value) { bar->SetValue(value); }).BoundTo(bar);
    SetText("BaseBoard/StateGroup/ProgressState/ProgressText", fmt::format("{}%", static_cast<int>(progress * 100)));
}

void GameDownloadNoticePanelController::SetDownloading(bool downloading) const
{
    SetVisible("BaseBoard/StateGroup/ProgressState", downloading);
    SetVisible("BaseBoard/StateGroup/NoticeState", !downloading);
    SetVisible(kConfirmButton, !downloading);
}

void GameDownloadNoticePanelController::ShowTip(std::string_view key) const
{
    constexpr Vec3 kAboveButton{0, 100, 0};
    ToastManager::Instance().ShowCustomMessage(key, kAboveButton, Child(kConfirmButton));
}

} // namespace lorimel
