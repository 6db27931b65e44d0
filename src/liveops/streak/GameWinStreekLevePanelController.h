#pragma once

#include "ui/window/PopWindow.h"

#include <array>
#include <functional>

namespace lorimel {

class Image;
class LabelBase;

/// The win streak's main panel: its three levels with their boosters, a bar that climbs to the level reached or runs
/// down from the level lost, and the time left. Opened with a callback and who opened it: 0 for a panel that closes
/// and may lead to a level, 1 for one that only calls back, 2 for one that closes and calls back.
class GameWinStreekLevePanelController final : public PopWindow {
public:
    static constexpr int totalCount = 3;
    /// The share of the bar that each level fills, in percent.
    static constexpr float kPercentPerLevel = 30;

    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnUpdate() override;
    void OnFixedStep() override;

    void showWinStreakRewards();
    void ShowBoosters(int level) const;
    void closePanel(bool closeBtn);

    std::array<Handle<SceneObject>, totalCount> levelObjs;
    std::array<Handle<SceneObject>, totalCount> achieveLightBgs;
    std::array<Handle<SceneObject>, totalCount> AchieveBgs;
    Handle<LabelBase> TimeText;
    Handle<Image> levelSlider;
    float timetap = 0;
    int from = 0;
    std::function<void()> callback;
    float displayProgress = 0;
    float toProgress = 0;
};

} // namespace lorimel
