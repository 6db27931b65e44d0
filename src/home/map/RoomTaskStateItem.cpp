/*
 * Runs one room card: its state badges, the download of its bundles and the tap that leads in.
 * SetStatus has to come first, since the download checks go by roomId_. checkDownloadStatus sets
 * the download part from what AutoResDownloader and LevelResVisiter report, and starts a polling
 * routine while a download runs; that routine calls it once more at the end. As long as the
 * download part is visible, the select button does nothing.
 */
#include "home/map/RoomTaskStateItem.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/ui/widgets/Slider.h"
#include "home/resources/AutoResDownloader.h"
#include "sdk/online/api/APIManager.h"
#include "ui/feedback/ToastManager.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

// Shared by the lookups below and by kBoundChildren, so that both name the same children.
constexpr char kDownloadState[] = "Background/StateGroup/DownloadState";
constexpr char kDownloadButton[] = "Background/StateGroup/DownloadState/DownloadButton";
constexpr char kDownloadSlider[] = "Background/StateGroup/DownloadState/Slider";
constexpr char kDownloadText[] = "Background/StateGroup/DownloadState/Slider/DownloadProgressText";

// Each slider tween takes 0.1 seconds and so ends well before the next poll, 0.5 seconds on.
constexpr float kProgressPollSeconds = 0.5f;
constexpr float kProgressStepSeconds = 0.1f;
// A quick, slight rattle about every axis.
constexpr Vec3 kRattleDegrees{3, 3, 3};
constexpr float kRattleSeconds = 0.5f;
constexpr int kRattleSwings = 15;
constexpr Vec3 kTipOffset{0, 100, 0};

} // namespace

const BoundChildren RoomTaskStateItem::kBoundChildren{
    "GameLevelSelectionItem", {kDownloadState, kDownloadButton, kDownloadSlider, kDownloadText}};

void RoomTaskStateItem::OnCreate()
{
    OnClick("Background/MainGroup/SelectButton", &RoomTaskStateItem::SelectButtonClicked);
    OnClick(kDownloadButton, &RoomTaskStateItem::DownloadButtonClicked);
}

void RoomTaskStateItem::SetStatus(int roomId, RoomTaskState state, std::string_view roomName)
{
    // Set before checkDownloadStatus runs below, which asks by this id.
    roomId_ = roomId;
    state_ = state;
    SetVisible("Background/StateGroup/LockState", state == RoomTaskState::Lock);
    SetVisible("Background/StateGroup/ProcessingState", state == RoomTaskState::Propressing);
    SetVisible("Background/StateGroup/CompleteState", state == RoomTaskState::Completed);
    SetText("Background/StateGroup/ProcessingState/ProgressGroup/ProgressText", "decorating");
    SetText("Background/StateGroup/CompleteState/Background/CompleteText", "Completed");
    SetText("Background/StateGroup/LockState/Background/LockText", "Locked");
    SetText("Background/MainGroup/NameText", roomName);
    checkDownloadStatus();
}

void RoomTaskStateItem::checkDownloadStatus()
{
    // Ends an earlier poll, so that repeated calls do not leave two running.
    StopAllRoutines();
    const bool downloading = AutoResDownloader::Instance().IsDownloading(roomId_);
    // The button lies inside this part, so a ready room hides it as well, although the next line
    // switches it on.
    SetVisible(kDownloadState, downloading || !LevelResVisiter::Instance().IsRoomResReady(roomId_));
    SetVisible(kDownloadButton, !downloading);
    SetVisible(kDownloadText, downloading);
    // Full shade, until the routine lowers it.
    Child<Slider>(kDownloadSlider)->SetValue(1);
    if (downloading)
        StartRoutine(updateDownLoadProgress());
}

void RoomTaskStateItem::DownloadButtonClicked()
{
    // Without a network nothing is started and the card stays as it is, so the button can be
    // tapped again.
    if (!APIManager::Instance().HasNetwork()) {
        ToastManager::Instance().ShowCustomMessage("&key.UI_NTWORKOVERTIME_Content", kTipOffset, OwnerHandle());
        return;
    }
    AutoResDownloader::Instance().DownLoadRoomRes(roomId_);
    // Asked after the request, so that the card turns to showing progress if the download has
    // begun.
    checkDownloadStatus();
}

// Polls until the downloader no longer reports the room, whether the files arrived or not; the
// last check then shows either a ready room or the button. At a progress of 0.25 the slider heads
// for 0.75 and the text says 25%.
Routine RoomTaskStateItem::updateDownLoadProgress()
{
    const AutoResDownloader& downloader = AutoResDownloader::Instance();
    while (downloader.IsDownloading(roomId_)) {
        // The slider is the shade over the room's picture, which lifts as the files arrive.
        Tweens::Field(Child<Slider>(kDownloadSlider), "value", 1 - downloader.GetProgress(), kProgressStepSeconds);
        // The cast drops the fraction, so 0.999 still reads 99%.
        SetText(kDownloadText, fmt::format("{}%", static_cast<int>(downloader.GetProgress() * 100)));
        co_yield Seconds{kProgressPollSeconds};
    }
    checkDownloadStatus();
}

void RoomTaskStateItem::SelectButtonClicked()
{
    if (Child(kDownloadState)->ActiveSelf())
        return;
    if (state_ != RoomTaskState::Lock) {
        // Whoever made the card must have set this, since calling an empty std::function throws.
        selectAction();
        return;
    }

    const Handle<SceneObject> padlock = Child("Background/StateGroup/LockState/Background/LockImage");
    // A tap during the rattle is dropped, so that one rattle brings one message box.
    if (Tweens::IsTweening(padlock))
        return;
    Tweens::PunchRotation(padlock, kRattleDegrees, kRattleSeconds, kRattleSwings).OnComplete([] {
        PopWindowBuilder::Instance().ShowMsgBox("&key.UI_POPUP_IAPFAILED_Title", "need to finished the last room!",
                                                "&key.UI_BUTTON_OK");
    });
}

} // namespace lorimel
