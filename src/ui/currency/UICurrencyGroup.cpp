/*
 * Looks up the image of each counter's icon, and ties the three buttons to virtual handlers that a
 * derived bar overrides.
 */
#include "ui/currency/UICurrencyGroup.h"

#include "engine/ui/graphics/Image.h"

namespace lorimel {

Handle<Image> UICurrencyGroup::EnergyIcon() const
{
    return HeartButton()->GetComponent<Image>();
}

Handle<Image> UICurrencyGroup::CoinIcon() const
{
    return CoinButton()->GetComponent<Image>();
}

Handle<Image> UICurrencyGroup::StarIcon() const
{
    return StarButton()->GetComponent<Image>();
}

// An override has to call this one, or the buttons stay without handlers.
void UICurrencyGroup::Initialize()
{
    OnClick("EnergyButton", &UICurrencyGroup::EnergyButtonClicked);
    OnClick("CoinButton", &UICurrencyGroup::CoinButtonClicked);
    OnClick("StarButton", &UICurrencyGroup::StarButtonClicked);
}

} // namespace lorimel
