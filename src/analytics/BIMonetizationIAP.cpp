#include "analytics/BIMonetizationIAP.h"

namespace lorimel {

void BIMonetizationIAP::LogClickEvent(const std::string&, Placement)
{
    // TODO(BIMonetizationIAP): commit.
}

void BIMonetizationIAP::LogSuccessEvent(const std::string&, const std::string&, Placement, int, bi::Item)
{
    // TODO(BIMonetizationIAP): commit.
}

void BIMonetizationIAP::LogFailEvent(const std::string&, const std::string&, Placement, Reason)
{
    // TODO(BIMonetizationIAP): commit.
}

bi::Item BIMonetizationIAP::ConvertGoodToItem(GoodId)
{
    // TODO(BIMonetizationIAP): map the goods.
    return bi::Item::BoostBomb;
}

} // namespace lorimel
