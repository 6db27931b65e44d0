#pragma once

#include "engine/routine/Routine.h"
#include "protocol/Enums.h"
#include "shop/ShopPanelSource.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;
struct TableGlobal_Shop_Ui;

/// The coin shop: a few offers, and all of them after "Show more". Opened with a ShopPanelSource, and optionally an int
/// that says why: after 1 (from the lives panel, while retrying) and 2 (from the fail panel) it leads to the retry
/// panel.
class GameShopPanelController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    /// Opens the shop, or says that there is no network.
    static void Show(ShopPanelSource source);

    /// Offers the free coins without a video.
    static void WatchVideoClose();

    /// A fixed bundle, after a log line, for a `TableShop` row that is missing.
    static std::string GetProductId(int pid);

    /// Where purchases are reported to happen: set by the last opening whose source names a place.
    static inline bi::MonetizationIAPEventPlacement Placement = bi::MonetizationIAPEventPlacement::PlacementHomeShop;

    bool OnBack() override;

private:
    using Rows = std::vector<const TableGlobal_Shop_Ui*>;

    void Initialize() override;
    void Show(const IntentData& objs) override;

    /// Makes a cell, not yet visible, for each of the first `most` rows.
    template <class Cell>
    void AddCells(const Rows& rows, std::size_t most, const std::string& group);
    /// A hidden copy of the cell's template, whose taps come to `BuyItemClick`.
    template <class Cell>
    Handle<Cell> initItem(const std::string& group);

    /// An empty id asks for all the offers.
    void BuyItemClick(const std::string& productId);
    void LoadMoreItem();
    Routine enerAnim();
    Routine LoadMoreAnim();
    Routine ShowCells(std::string group, float seconds);

    void CloseShop();
    void ClosClick();

    Rows bigList_;
    Rows smallList_;
    int showCause_ = 0;
    bool loadMore_ = false;
};

} // namespace lorimel
