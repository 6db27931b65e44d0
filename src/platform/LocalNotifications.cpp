/*
 * Keeps the notifications in one list in memory, which Send, Cancel and ClearAll change. Nothing
 * here takes one out when its delay has passed.
 */
#include "platform/LocalNotifications.h"

#include "engine/core/Log.h"

namespace lorimel {

namespace LocalNotifications {

namespace {

std::vector<LocalNotification> pending;

} // namespace

void Send(LocalNotification notification)
{
    Log::Info("Simulated notification {} in {} s: {}", notification.id,
              std::chrono::duration_cast<std::chrono::seconds>(notification.delay).count(), notification.message);
    // Removing before adding keeps ids unique and moves a replaced one to the end: 1, 2 becomes 2,
    // 1.
    Cancel(notification.id);
    pending.push_back(std::move(notification));
}

void Cancel(int id)
{
    std::erase_if(pending, [id](const LocalNotification& notification) { return notification.id == id; });
}

void ClearAll()
{
    pending.clear();
}

const std::vector<LocalNotification>& Pending()
{
    return pending;
}

} // namespace LocalNotifications

} // namespace lorimel
