#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

enum class OpsEventAction;

/// A quit panel that lays out all that is at stake: the life, the win streak, and the medals of the one-time pass.
class GameNewQuitPanelController final : public PopWindow {
    void Initialize() override;
    void Show(const IntentData& objs) override;

    void ShowMedals(const Handle<SceneObject>& row);
    void backHome();
    void stayGame();
    void ReportToPass(OpsEventAction action) const;

    /// How often this level has been entered during the pass.
    int retryCount_ = 1;
};

} // namespace lorimel
