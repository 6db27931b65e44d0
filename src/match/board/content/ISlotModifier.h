#pragma once

#include "match/board/content/ISlotContent.h"

namespace lorimel {

/// A piece that belongs to a cell beside its layers: a generator, glass, a bubble. It is hit along with the chip.
class ISlotModifier : public ISlotContent {};

} // namespace lorimel
