#pragma once

#include <optional>
#include <string>

namespace lorimel {

/// The numbers of an activity's settings, as a server sends them: coins, counts, levels and table ids, which the game
/// adds to the player's goods or counts with. Each must be at least 0 and at most `peer_limits::kMaxRewardAmount`, so
/// that no settings can take the player's goods away or make a sum wrap round. That holds for JSON numbers and for
/// the bar lists of whole numbers ("1|2|1") that settings write as texts.
class SettingsAmounts {
public:
    /// Why the settings cannot be used, or nothing. Text that is no JSON is left to the reader of the settings.
    static std::optional<std::string> Fault(const std::string& settings);
};

} // namespace lorimel
