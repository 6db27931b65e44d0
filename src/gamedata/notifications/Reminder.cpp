/*
 * Gives reminders a shared look and runs their scheduling or clearing inside one catch. The caller
 * supplies the scheduling as a function that runs on pausing.
 */
#include "gamedata/notifications/Reminder.h"

#include "ads/Util.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/device/QuorvinNativeBridge.h"

namespace lorimel {

LocalNotification MakeReminder(int id, std::chrono::milliseconds delay, std::string title, std::string message)
{
    constexpr int kFirstSdkWithEmoji = 23;
    // At SDK 22 the message is filtered, at 23 it stays as written. The title goes through as
    // given.
    if (QuorvinNativeBridge::GetAndroidSDKVersion() < kFirstSdkWithEmoji)
        message = Util::RemoveEmojiFromString(message);

    return {.id = id,
            .delay = delay,
            .title = std::move(title),
            .message = std::move(message),
            .color = {255, 68, 68, 255},
            .bigIcon = "app_icon"};
}

void UpdateReminders(bool paused, const std::function<void()>& schedule)
{
    try {
        if (paused)
            schedule();
        else
            LocalNotifications::ClearAll();
    } catch (const std::exception& error) {
        // The text follows the path taken, so the log tells a failed scheduling from a failed
        // clearing.
        DebugUtil::Log("{} ({})",
                       paused ? "测试在Android 8.0 以上的设备会调用原生的设置通知的接口会报异常，需要catch"
                              : "Caused by: android.os.DeadSystemException, 需要catch",
                       error.what());
    }
}

} // namespace lorimel
