#pragma once

#include "gamedata/inventory/GoodId.h"
#include "ui/window/UIView.h"

namespace lorimel {

/// A booster on the start panel, which the player may pick for the coming level. It is paid for when the level starts.
class FrontBoosterView final : public UIView {
public:
    /// Takes a row of the coin shop, and the booster's template.
    void SetData(int shopItemId, std::string templateName);

private:
    void Pick();
    void PutBack();
    void Refresh();
    void BuyBoosterSuccess(int goodsId);

    int itemId_ = 0;
    GoodId goods_{};
    std::string templateName_;
    bool selected_ = false;
};

} // namespace lorimel
