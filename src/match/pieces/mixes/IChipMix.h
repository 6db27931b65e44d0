#pragma once

#include "match/board/content/ILiveContent.h"

namespace lorimel {

/// What two bombs do together.
// TODO(IChipMix): all of it.
class IChipMix : public ILiveContent {};

} // namespace lorimel
