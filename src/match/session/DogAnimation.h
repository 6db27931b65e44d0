#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// The moods of the dog beside the board; the argument of the bus event DogAnimationChange.
enum class DogAnimation { amazed, enjoy, fail, fear, happy, smile, stand };

LORIMEL_ENUM(DogAnimation, amazed, enjoy, fail, fear, happy, smile, stand)

} // namespace lorimel
