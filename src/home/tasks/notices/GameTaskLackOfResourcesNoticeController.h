#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;

/// Tells a player who cannot pay for a task that levels give stars. Until the very first task is done, playing one is
/// the only way on.
class GameTaskLackOfResourcesNoticeController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;

    void CloseButtonClicked();
    void GreenImageClicked();
};

} // namespace lorimel
