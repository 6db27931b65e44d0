#pragma once

#include "gamedata/inventory/GoodId.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

/// Sells a pack of one booster for coins. Opened with the id of a `TableGlobal_Gameshop` row.
class GameBuyItemPanelController final : public PopWindow {
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void RefreshPanel(const std::string& title, const std::string& des) const;
    void buy();

    int price_ = 0;
    int count_ = 0;
    GoodId itemId_{};
};

} // namespace lorimel
