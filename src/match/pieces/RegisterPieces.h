#pragma once

namespace lorimel {

/// Makes the chips, bombs, mixes and effects known to templates.
void RegisterPieces();

} // namespace lorimel
