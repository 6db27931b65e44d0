#pragma once

namespace lorimel {

/// Registers the boosters, the bars of the match screen and the panels around a level.
void RegisterFlow();

} // namespace lorimel
