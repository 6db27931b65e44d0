#pragma once

#include "engine/object/Component.h"
#include "sdk/online/download/DownloadInfo.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

class LabelBase;
class Slider;
enum class DownloadResult;

/// What both loading screens do: run a list of steps, let a bar chase the progress that those report, and stop for a
/// message box when a download fails.
class UILoadBase : public Component {
public:
    static constexpr unsigned SliderFullValue = 100;

    /// The target of the bar. A lower value than the present one is ignored.
    unsigned LoadingProgress() const { return loadingProgress_; }
    void SetLoadingProgress(unsigned progress) { loadingProgress_ = std::max(loadingProgress_, progress); }

    /// A progress that follows the clock alone and never completes. Ask once a frame.
    unsigned GetNewFakeProgress();
    float FakeTotalTime() const { return fakeTotalTime_; }
    void SetFakeTotalTime(float seconds) { fakeTotalTime_ = std::max(seconds, 1.0f); }

    /// Starts the count anew. The bar stays where it is until the count overtakes it.
    void Reset();
    /// Holds the bar until the next Reset.
    void Pause() { pause_ = true; }

protected:
    static constexpr unsigned kProgressPerFrame = 8;

    /// Takes the progress at which its step begins and ends.
    using StepFunction = std::function<Routine(float start, float end)>;

    struct Step {
        /// Started together; the step is done when all have ended.
        std::vector<StepFunction> routineSteps;
        unsigned progress;
    };

    virtual std::vector<Step> Steps() = 0;
    /// Once the bar is full.
    virtual void OnLoadFinish() = 0;
    /// When the error box has been answered, by whichever button.
    virtual void OnChooseRetry() = 0;
    virtual void AbortDownloads();

    Routine RunLogic();

    /// One box at a time: further errors are ignored while it is open.
    void TipNetworkError(DownloadResult downloadResult);
    void TipError(std::string_view titleKey, std::string content);
    /// A download that ended for good: the disk or the folder named where either was at fault, or else the server.
    void TipDownloadFailure(const DownloadInfo& download);
    /// Waits until `done`, while the bar follows `progress`; past the time that a screen's downloads may take, shows
    /// the failed-download box and waits for it to be answered.
    Routine AwaitDownloads(std::function<bool()> done, std::function<void()> progress);

    static void DebugLog(std::string_view text);

private:
    void OnStart() final;
    void OnUpdate() final;

    Routine CocurrentStepFunctions(std::vector<StepFunction> functions, float start, float end);
    void UpdateSliderProgress();
    Routine LoadFinish();

    Handle<LabelBase> loadingText_;
    Handle<Slider> slider_;
    unsigned loadingProgress_ = 0;
    unsigned displayProgress_ = 0;
    float fakeCurrentTime_ = 0;
    float fakeTotalTime_ = 10;
    bool pause_ = false;
    bool isShowNetErrorWithRetry_ = false;
};

} // namespace lorimel
