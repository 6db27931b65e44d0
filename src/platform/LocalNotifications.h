/// Notifications that the system shows while the game is away.
///
/// The desktop delivers none: it records what would be pending, and writes each to the log.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace lorimel {

struct LocalNotification {
    /// A button of the notification.
    struct Action {
        std::string identifier;
        std::string title;
        std::string handler; ///< The name of the scene object that is told.
    };

    int id = 0;
    std::chrono::milliseconds delay{};
    std::string title;
    std::string message;
    std::array<std::uint8_t, 4> color{}; ///< Red, green, blue, alpha.
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string bigIcon;
    std::string channel = "default";
    std::vector<Action> actions;
};

namespace LocalNotifications {

/// Replaces a pending notification of the same id.
void Send(LocalNotification notification);
void Cancel(int id);
void ClearAll();

/// In the order sent.
const std::vector<LocalNotification>& Pending();

} // namespace LocalNotifications

} // namespace lorimel
