/*
 * Puts sprites on images and turns amounts into text. The look-up by object ends in the overload
 * for an image, where a name is resolved to a sprite. Reward texts build on the number format,
 * except for a timed reward.
 */
#include "ui/widgets/UIUtils.h"

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/inventory/GoodId.h"
#include "sdk/online/bundles/ResourcesManager.h"

#include <fmt/format.h>

namespace lorimel {

void UIUtils::SetImage(const Handle<Image>& img, std::string_view name)
{
    if (!img)
        return;
    if (name.empty())
        img->SetSprite({});
    else if (const AssetRef<Sprite> sprite = ResourcesManager::Instance().LoadResource<Sprite>(name))
        img->SetSprite(sprite);
}

void UIUtils::SetImage(const Handle<SceneObject>& go, std::string_view name)
{
    if (go)
        SetImage(go->GetComponent<Image>(), name);
}

void UIUtils::SetImage(const Handle<Image>& img, const AssetRef<Sprite>& sprite)
{
    if (img)
        img->SetSprite(sprite);
}

std::string UIUtils::FormatNumber(std::int64_t number)
{
    constexpr int kGroup = 3;
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Commas go in from the right, so the places still to come do not shift. "-1234567" has 8
    // characters: places 5 and 2 give "-1,234,567", and -1 ends the loop. For "-123456" the second
    // place is 1, the first digit, so no comma follows the sign.
    for (int place = static_cast<int>(text.size()) - kGroup; place > firstDigit; place -= kGroup)
        text.insert(place, 1, ',');
    return text;
}

std::string UIUtils::FormatReward(GoodId goods, int amount)
{
    // Here the amount is a length of time, not a count.
    return goods == GoodId::InfiniteEnergy ? CommonUtil::TimeFormat(amount) : "x" + FormatNumber(amount);
}

} // namespace lorimel
