/*
 * Runs a subclass's steps in turn while a bar follows at its own pace. RunLogic and the steps
 * raise the target, loadingProgress_, and OnUpdate moves displayProgress_ towards it; it is the
 * bar reaching full, not the last step ending, that leads to OnLoadFinish. An error aborts the
 * downloads, holds the bar and shows one box, whose answer goes to OnChooseRetry.
 */
#include "screens/loading/UILoadBase.h"

#include "engine/core/Log.h"
#include "engine/http/PeerLimits.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Slider.h"
#include "gamedata/text/FileErrorText.h"
#include "gamedata/text/Localize.h"
#include "screens/UIInterface.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/download/DownloadManager.h"

namespace lorimel {

void UILoadBase::OnStart()
{
    loadingText_ = Owner().Require<LabelBase>("LoadingObj/Slider/Fill Area/TipText");
    slider_ = Owner().Require<Slider>("LoadingObj/Slider");
    StartRoutine(RunLogic());
}

void UILoadBase::OnUpdate()
{
    if (!pause_)
        UpdateSliderProgress();
}

void UILoadBase::Reset()
{
    loadingProgress_ = 0;
    displayProgress_ = 0;
    fakeCurrentTime_ = 0;
    pause_ = false;
}

Routine UILoadBase::RunLogic()
{
    Reset();
    for (const Step& step : Steps()) {
        // The target reached so far is where the next step begins: after a step that ends at 20,
        // one that ends at 50 is given 20 and 50.
        co_yield CocurrentStepFunctions(step.routineSteps, loadingProgress_, step.progress);
        SetLoadingProgress(step.progress);
    }
}

Routine UILoadBase::CocurrentStepFunctions(std::vector<StepFunction> functions, float start, float end)
{
    std::vector<RoutineHandle> started;
    for (const StepFunction& function : functions)
        started.push_back(StartRoutine(function(start, end)));
    // All have been started by now, so waiting for them in turn takes only as long as the slowest.
    // One that has already ended is passed over.
    for (const RoutineHandle& routine : started) {
        if (routine.IsRunning())
            co_yield routine;
    }
}

void UILoadBase::UpdateSliderProgress()
{
    // A target of 20 is passed at 24, after three frames, and the count then rests. Once it has
    // passed full, this return also keeps LoadFinish from being started again before a Reset.
    if (displayProgress_ >= std::min(loadingProgress_, SliderFullValue))
        return;

    displayProgress_ += kProgressPerFrame;
    slider_->SetValue(std::max(slider_->Value(), static_cast<float>(displayProgress_) / SliderFullValue));
    loadingText_->SetText(fmt::format("{}%", RoundToInt(slider_->Value() * 100)));
    if (displayProgress_ >= SliderFullValue)
        StartRoutine(LoadFinish());
}

Routine UILoadBase::LoadFinish()
{
    co_yield EndOfFrame{};
    OnLoadFinish();
}

unsigned UILoadBase::GetNewFakeProgress()
{
    // Each call adds a frame's time, so a second call in one frame would count it twice. With a
    // total of 10 seconds, 5 seconds give 50, and 10 seconds or more give 99.
    fakeCurrentTime_ = std::min(fakeCurrentTime_ + Time::Delta(), fakeTotalTime_);
    return std::min(SliderFullValue - 1, static_cast<unsigned>(fakeCurrentTime_ * SliderFullValue / fakeTotalTime_));
}

void UILoadBase::AbortDownloads()
{
    DownloadManager::Instance().AbortAllDownloadTask();
}

void UILoadBase::TipNetworkError(DownloadResult downloadResult)
{
    // A failure that comes while the box is up is not the one that the player was told of.
    if (isShowNetErrorWithRetry_)
        return;
    if (downloadResult != DownloadResult::Unknown)
        DebugLog(fmt::format("net work error : {}", EnumName(downloadResult)));
    TipError("&key.UI_NTWORKXNET_TItle", Localize("&key.UI_NTWORKXNET_Content"));
}

void UILoadBase::TipError(std::string_view titleKey, std::string content)
{
    // The flag goes up before the downloads are aborted, so that a failure reported because of the
    // abort is dropped here and opens no second box.
    if (std::exchange(isShowNetErrorWithRetry_, true))
        return;
    AbortDownloads();
    Pause();

    UIMsgBoxController::PopupInfo box;
    box.title = Localize(titleKey);
    box.content = std::move(content);
    box.txtOk = Localize(UIMsgBoxController::COMMON_BUTTON_OK);
    // There is nothing else to do on this screen, so closing the box counts as OK.
    box.onButtonOk = box.onButtonCancel = WhileAlive(this, [this] {
        // Lowered before the retry, or an error in the new attempt would be ignored.
        isShowNetErrorWithRetry_ = false;
        OnChooseRetry();
    });
    UIInterface::Instance().ShowMsgBox(std::move(box));
}

void UILoadBase::TipDownloadFailure(const DownloadInfo& download)
{
    if (download.fileFailure)
        TipError("&key.UI_POPUP_FAILED_Title", FileErrorText(*download.fileFailure));
    else
        TipNetworkError(download.result);
}

Routine UILoadBase::AwaitDownloads(std::function<bool()> done, std::function<void()> progress)
{
    // Unscaled time keeps the limit the same whatever the game's time scale. It runs from the
    // start of this wait, so a new attempt has the full time again.
    const double deadline = Time::UnscaledNow() + peer_limits::kMaxStartDownloadSeconds;
    while (!done()) {
        progress();
        if (Time::UnscaledNow() > deadline) {
            Log::Warning("the downloads took more than {} seconds, and are ended",
                         peer_limits::kMaxStartDownloadSeconds);
            TipNetworkError(DownloadResult::ServerUnreachable);
            // Returning would let RunLogic carry on as though the files had come. The routine
            // therefore idles here until OnChooseRetry stops it or leaves the screen.
            while (true)
                co_yield EndOfFrame{};
        }
        co_yield EndOfFrame{};
    }
}

void UILoadBase::DebugLog(std::string_view text)
{
    DebugUtil::Log("loadingController=> {}", text);
}

} // namespace lorimel
