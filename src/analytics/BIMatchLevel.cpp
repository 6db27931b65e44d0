#include "analytics/BIMatchLevel.h"

namespace lorimel {

void BIMatchLevel::Commit()
{
    // TODO(BIMatchLevel): send the record.
    ResetInfo();
}

} // namespace lorimel
