/// Reports each change of coins, stars, lives and goods, with where in the game it happened.
#pragma once

#include "protocol/Enums.h"

namespace lorimel {

enum class GoodId;
struct AubrellPosData;

class BIItemChange {
public:
    /// `originCount` is the amount before the change. A change of 0 is not reported.
    static void ItemChange_BI(bi::Item type, int originCount, int addCount, const AubrellPosData& data, GoodId id = {});
};

} // namespace lorimel
