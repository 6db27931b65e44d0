#include "server/services/ActivityCalendar.h"

namespace lorimel::server {

std::vector<RepeatingActivity> ActivityCalendar()
{
    // TODO(ActivityCalendar): list the win streak, the pass and the piggy bank.
    return {};
}

} // namespace lorimel::server
