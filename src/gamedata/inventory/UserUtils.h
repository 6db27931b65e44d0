/// Experience levels, and whether the player has ever paid.
#pragma once

#include <cstdint>

namespace lorimel {

namespace UserUtils {

/// The total experience that the level needs; 0 for an unknown level.
std::int64_t GetExpOfLevel(unsigned level);
unsigned GetMaxLevel();
bool IsUserPayed();

} // namespace UserUtils

} // namespace lorimel
