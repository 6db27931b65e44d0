#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// The coarse drawing order within a camera, from the back. A layer's number is its id.
enum class SortingLayer { Background = -1, Default, Chips, Effects, UI, Top };
LORIMEL_ENUM(SortingLayer, Background, Default, Chips, Effects, UI, Top)

} // namespace lorimel
