#pragma once

#include "gamedata/family/AubrellBIBase.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;

/// Offered when a level is lost while the medal pass runs: extra moves for coins, or giving up, which loses the
/// medals that this try could still earn. Opened with the attempt count. However it goes, the level has its answer.
class GameOnePassRecommentPanelController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    bool OnBack() override;

    static constexpr int kPlayOnItem = 1010;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnRelease() override;

    void showWinStreakRewards();
    Handle<SceneObject> CreateOnePassItem(int index, int tableId, const Handle<SceneObject>& parent) const;
    void ShowOnly(int situation) const;
    void closePanel();
    void continueBuyStep();
    void Report(OpsEventAction action) const;

    int retryCount_ = 0;
    int reEnterCount_ = 0;
    int coin_ = 0;
    int moves_ = 0;
    bool answered_ = false;
};

} // namespace lorimel
