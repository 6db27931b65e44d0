#pragma once

namespace lorimel {

/// The medal pass's windows, and its place among the timed activities.
void RegisterOneTimePass();

} // namespace lorimel
