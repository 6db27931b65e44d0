// The operations of the family facade that concern adverts and the store.
#include "gamedata/family/AubrellCommon.h"

namespace lorimel {

void AubrellCommon::UpdateAdConfigs(std::function<void()> callback)
{
    // TODO(AubrellAdConfig): fetch the server's configuration and apply its advert entries first.
    if (callback)
        callback();
}

std::string AubrellCommon::GetLocalePriceStringByID(int id) const
{
    // TODO(IAPManager): ask the store for the price of the row's product.
    return {};
}

} // namespace lorimel
