#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "gamedata/inventory/GoodId.h"
#include "ui/window/UIView.h"

namespace lorimel {

/// One booster on the bar. A tap selects it, and a second calls it off; with none left, it offers them for sale.
class BoosterItem final : public UIView, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Takes a row of the coin shop.
    void setData(int packageId);

    /// Selects or deselects. True when that called the booster off.
    bool UseBooster();
    bool OnBack() { return selected_ && UseBooster(); }

    // A locked booster gives a little under the finger.
    void OnPointerDown(const PointerEvent&) override { Press(true); }
    void OnPointerUp(const PointerEvent&) override { Press(false); }

private:
    void Select();
    bool Deselect();
    void Withdraw();
    void SetSelected(bool selected);
    void Refresh();
    void Press(bool down);

    void OnBoosterClick();
    void BoosterOver() { SetSelected(false); }
    void BoosterLaunch();
    void BoosterFailed();
    void BuyBoosterSuccess(int goodsId);

    GoodId boosterId_{};
    int packageId_ = 0;
    bool selected_ = false;
};

} // namespace lorimel
