#include "liveops/RegisterLiveOps.h"

namespace lorimel {

void RegisterLiveOps() {}

} // namespace lorimel
