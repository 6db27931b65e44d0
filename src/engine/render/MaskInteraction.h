#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// How a sprite reacts to the scene's sprite masks.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
LORIMEL_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

} // namespace lorimel
