/*
 * Turns a box row into the texts and pictures that the piggy bank's windows display.
 */
#include "liveops/piggy/PiggyBankLook.h"

#include "engine/core/Strings.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "gamedata/tables/ActivityTables.h"

#include <fmt/format.h>

namespace lorimel::PiggyBankLook {

std::string DiscountText(const TableProofBox& box)
{
    const float percent = ParseNumber<float>(box.boxPriceDiscount).value_or(0) * 100.0f;
    // Seven significant digits hide the float's rounding, so 0.6 times 100 prints as 60. Text that
    // is no number gives 0% OFF.
    return fmt::format("{:.7g}% OFF", percent);
}

void ShowDiscount(const ChildBinder& window, const std::string& badge, const TableProofBox& box)
{
    // Needs both a discount above 0 and a picture name; missing either, the badge is hidden and
    // left unfilled.
    const bool cut = ParseNumber<float>(box.boxPriceDiscount).value_or(0) > 0 && !box.iconPriceDiscount.empty();
    window.SetVisible(badge, cut);
    if (!cut)
        return;
    window.SetSprite(badge, Picture(box.iconPriceDiscount));
    window.SetText(badge + "/Text", DiscountText(box));
}

AssetRef<Sprite> Picture(const std::string& name)
{
    return AssetLoaderUtils::Instance().GetSpriteFromAtals(AssetLoaderUtils::publictexture_prefix, name);
}

std::string Fill(int coins, int cap)
{
    return fmt::format("{}/{}", coins, cap);
}

} // namespace lorimel::PiggyBankLook
