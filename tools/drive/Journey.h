#pragma once

#include "drive/DriveOptions.h"

#include <optional>

namespace lorimel::drive {

/// Starts the game, plays the script from where its progress stands, and shuts the game down. Gives the progress to
/// go on from when the script asked for a restart. Throws, with the script's line, at the first failure.
std::optional<Progress> PlayJourney(const DriveOptions& options);

} // namespace lorimel::drive
