#pragma once

#include "liveops/ActivityEntryButton.h"

namespace lorimel {

class LabelBase;

/// The home screen's way into the win streak, with the time that it has left. It stands there while the streak is on,
/// and says "Finished" once it has ended, until the end notice has been seen.
class BtnWinStreakController final : public ActivityEntryButton {
public:
    static constexpr float kCountdownSeconds = 0.3f;

    void checkBtnShow() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnDestroy() override;

    void clickBtn();

    Handle<LabelBase> CounDownLabel;
    float timetap = 0;
};

} // namespace lorimel
