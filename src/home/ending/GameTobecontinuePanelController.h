#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// Tells a player who has won every level that there are no more yet, and offers the treasure run.
class GameTobecontinuePanelController final : public PopWindow {
public:
    bool OnBack() override;

private:
    void Initialize() override;
    void Close();
    void SearchForTreasure();
};

} // namespace lorimel
