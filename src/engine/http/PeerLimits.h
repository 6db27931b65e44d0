/// The most the game takes from a peer. Every number that a server, a file host or the socket channel sends and that
/// sizes memory, disk or time on this side (announced lengths, counts, timings, retry hints) is held to one of these,
/// so that the bounds can be read and changed in one place.
#pragma once

#include <cstddef>

namespace lorimel::peer_limits {

} // namespace lorimel::peer_limits
