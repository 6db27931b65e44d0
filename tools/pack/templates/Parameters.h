#pragma once

#include "engine/core/Json.h"

namespace lorimel::pack {

/// Replaces "$name", "text ${name}" and "= formula" throughout a value by what `parameters`, an object, holds.
/// In an array, an object with a "repeat" becomes its copies, and one whose "if" is false goes.
/// Throws std::runtime_error for an unknown name.
Json Substitute(const Json& value, const Json& parameters);

} // namespace lorimel::pack
