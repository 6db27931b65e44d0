#include "analytics/BIDecoration.h"

namespace lorimel {

void BIDecoration::Commit()
{
    // TODO(BIDecoration): fill in the counters and send the record.
}

int BIDecoration::AddRoomEnterCountAfterFinished(int)
{
    // TODO(BIDecoration): count in the save.
    return 0;
}

int BIDecoration::AddNodeChangeCountAfterFinished(int)
{
    // TODO(BIDecoration): count in the save.
    return 0;
}

} // namespace lorimel
