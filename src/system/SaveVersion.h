/// What the game and its server agree on about the version that dates a save.
#pragma once

#include <cstdint>

namespace lorimel {

/// The highest version of the save that a game counts to, or takes from a server: more changes than any player makes,
/// and so far below the top of its 64 bits that counting on from it, or outranking it by one, can never wrap round.
inline constexpr std::uint64_t kMaxSaveVersion = std::uint64_t{1} << 53;

} // namespace lorimel
