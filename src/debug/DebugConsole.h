#pragma once

namespace lorimel {

/// The console of development builds, with its log and its options page.
// TODO(DebugConsole): all of it.
class DebugConsole {
public:
    /// Before any subsystem exists.
    static void Init() {}

    /// Opens the console on its options page.
    static void ShowOptions() {}
};

} // namespace lorimel
