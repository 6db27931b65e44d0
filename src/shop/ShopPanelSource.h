#pragma once

namespace lorimel {

/// Where the coin shop was opened from: its first intent datum.
enum class ShopPanelSource {
    None,
    GameBuyItemPanel,
    GameBuySuccessPanel,
    GameFailPanel,
    GameLifePanel,
    PublicTitleBar,
    CurrencyGroup,
    KittyFeeder,
    Spin,
    GameOnePassPanel,
    GameOnePassRecommentPanel,
    GameWinStreekRecommentPanel,
    GameLifeSimplePanel,
};

} // namespace lorimel
