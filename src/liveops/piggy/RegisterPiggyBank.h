#pragma once

namespace lorimel {

/// The piggy bank's windows, and its place among the timed activities.
void RegisterPiggyBank();

} // namespace lorimel
