#include "analytics/BIItemChange.h"

namespace lorimel {

void BIItemChange::ItemChange_BI(bi::Item, int, int, const AubrellPosData&, GoodId)
{
    // TODO(BIItemChange): derive the reason from the position and commit.
}

} // namespace lorimel
