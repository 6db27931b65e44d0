#pragma once

namespace lorimel {

/// The win streak's windows and button, and its place among the timed activities.
void RegisterWinStreak();

} // namespace lorimel
