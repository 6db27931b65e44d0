/*
 * Offers to download the files of the next room and follows the download to its end. The confirm
 * button starts the download, or joins one already running, and then starts updateProgress. That
 * routine polls the downloader and ends either by closing the window or by bringing the button
 * back with an error message. Completion is judged by the list of missing files, not by the
 * progress figure.
 */
#include "screens/loading/GameDownloadNoticePanelController.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/ui/widgets/Slider.h"
#include "gamedata/text/FileErrorText.h"
#include "home/progress/LevelManager.h"
#include "home/resources/AutoResDownloader.h"
#include "sdk/online/api/APIManager.h"
#include "ui/feedback/ToastManager.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

constexpr char kConfirmButton[] = "BottomGroup/ConfirmButton";
constexpr char kSlider[] = "BaseBoard/StateGroup/ProgressState/Slider";
constexpr char kProgressText[] = "BaseBoard/StateGroup/ProgressState/ProgressText";
constexpr float kPollSeconds = 0.5f;
// Shorter than the poll, so each bar movement ends before the next value arrives.
constexpr float kBarSeconds = 0.1f;
// Longer than the bar's movement, so the bar can reach its end before the window closes.
constexpr float kLingerSeconds = 0.15f;

// A room is up to date when no file is left to download for it.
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

void GameDownloadNoticePanelController::Show(const IntentData&)
{
    // Clears what an earlier showing may have left in the bar and the text.
    Child<Slider>(kSlider)->SetValue(0);
    SetText(kProgressText, "0%");
}

void GameDownloadNoticePanelController::onConfirmButtonClick()
{
    if (!APIManager::Instance().HasNetwork())
        return ShowTip("&key.UI_NTWORKOVERTIME_Content", Child(kProgressText));

    const LevelManager& levels = LevelManager::Instance();
    const int roomId = levels.GetNextRoomId(levels.GetCurrentChapterId(), levels.GetCurrentRoomId());
    // With nothing to download there is no progress to show, so the window just closes.
    if (IsUpToDate(roomId))
        return CloseButtonClick();

    AutoResDownloader& downloader = AutoResDownloader::Instance();
    // A download already under way is not started twice; the routine below simply follows it.
    // Otherwise AllowAgain comes first, so that a room the downloader gave up on can be requested
    // once more.
    if (!downloader.IsDownloading(roomId)) {
        downloader.AllowAgain(roomId);
        downloader.DownLoadRoomRes(roomId);
    }
    StartRoutine(updateProgress(roomId));
}

Routine GameDownloadNoticePanelController::updateProgress(int roomId)
{
    SetDownloading(true);
    while (!IsUpToDate(roomId)) {
        ShowProgress(AutoResDownloader::Instance().GetProgress());
        // The downloader has given up on a file: the player may ask again.
        if (!AutoResDownloader::Instance().IsDownloading(roomId)) {
            // Restores the button before the message, which uses it as its anchor.
            SetDownloading(false);
            const std::optional<FileFailure>& failure = AutoResDownloader::Instance().LastFileFailure();
            // A known file failure gets its own text, and the general key covers the rest.
            ShowTip(failure ? FileErrorText(*failure) : "&key.UI_DOWNLOAD_Failed", Child(kConfirmButton));
            co_return;
        }
        co_yield Seconds{kPollSeconds};
    }
    // The loop ends without drawing the last state, so it is drawn once more here.
    ShowProgress(AutoResDownloader::Instance().GetProgress());
    co_yield Seconds{kLingerSeconds};
    CloseButtonClick();
}

void GameDownloadNoticePanelController::ShowProgress(float progress) const
{
    const Handle<Slider> bar = Child<Slider>(kSlider);
    // The bar glides from its present value while the text jumps at once. The tween is bound to
    // the bar it writes to.
    Tweens::Value(bar->Value(), progress, kBarSeconds, [bar](float value) { bar->SetValue(value); }).BoundTo(bar);
    // The cast cuts off decimals: 0.996 shows as 99%, so 100% appears only when the progress is
    // complete.
    SetText(kProgressText, fmt::format("{}%", static_cast<int>(progress * 100)));
}

// The progress display takes the place of both the notice and the button, which prevents a second
// tap during a download.
void GameDownloadNoticePanelController::SetDownloading(bool downloading) const
{
    SetVisible("BaseBoard/StateGroup/ProgressState", downloading);
    SetVisible("BaseBoard/StateGroup/NoticeState", !downloading);
    SetVisible(kConfirmButton, !downloading);
}

void GameDownloadNoticePanelController::ShowTip(std::string_view key, const Handle<SceneObject>& below) const
{
    // The message is offset 100 upwards from the object it is anchored to.
    constexpr Vec3 kAbove{0, 100, 0};
    ToastManager::Instance().ShowCustomMessage(key, kAbove, below);
}

} // namespace lorimel
