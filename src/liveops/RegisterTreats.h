#pragma once

namespace lorimel {

/// The windows of the live features that need no server: the wheel, the cat feeder and the treasure run.
void RegisterTreats();

} // namespace lorimel
