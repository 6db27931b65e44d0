#pragma once

#include <span>
#include <string_view>

namespace lorimel {

enum class GoodId;

/// Cheats that the table panel calls by name and the options page directly.
class DebugCmdExecute {
public:
    /// Whether the table `global_debug` may name this operation.
    static bool Has(std::string_view name);

    /// False, and nothing done, when there is no such operation or it takes another number of arguments.
    static bool Call(std::string_view name, std::span<const int> arguments);

    static void SetUserRes(GoodId resourceId, int count);
    /// Sets the stars.
    static void SetUserCoin(int count);
    /// Sets the coins.
    static void SetUserDiamond(int count);
    static void SetUserEnergy(int count);

    static void ShowOrHideID();
    static void ClearStorage();
    static void ControlCamera();
    static void ClearPopupInterval();
    /// Clears both the match game's record and the main one.
    static void RemoveTinyGameStorage();

    static void PurchaseProduct(int cfgId);
    static void initIap();

    static void SetRenderTextureAntiAliasing(int level);
    static void Logout();

    /// The step that every wipe of the save has: no goods, and level 1. It cannot be called by name.
    static void ResetGoodsAndLevel();
};

} // namespace lorimel
