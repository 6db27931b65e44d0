#pragma once

#include "shop/ShopPanelSource.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

/// The coin shop. Opened with a ShopPanelSource, and optionally an int that says why.
// TODO(GameShopPanelController): the window, and the notice in its place when there is no network.
class GameShopPanelController final : public PopWindow {
public:
    static void Show(ShopPanelSource source) { PopWindowBuilder::Instance().Pop(PopName::GameShopPanel, {source}); }

private:
    void Show(const IntentData& objs) override {}
};

} // namespace lorimel
