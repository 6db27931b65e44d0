/// Reports what became of a purchase.
#pragma once

#include "protocol/Enums.h"

#include <string>

namespace lorimel {

enum class GoodId;

class BIMonetizationIAP {
public:
    using Placement = bi::MonetizationIAPEventPlacement;
    using Reason = bi::MonetizationIAPEventReason;

    static void LogClickEvent(const std::string& productId, Placement placement);
    /// Once for each kind of goods granted.
    static void LogSuccessEvent(const std::string& productId, const std::string& transactionId, Placement placement,
                                int rewardCount, bi::Item itemType);
    static void LogFailEvent(const std::string& productId, const std::string& transactionId, Placement placement,
                             Reason reason);

    static bi::Item ConvertGoodToItem(GoodId goodId);
};

} // namespace lorimel
