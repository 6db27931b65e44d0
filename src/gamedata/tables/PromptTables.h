/// Rows of the tables of prompts, notifications and social rewards.
#pragma once

#include "gamedata/tables/TableBase.h"

#include <string>

namespace lorimel {

/// An entry of the prompt queue.
struct TableGlobal_Popup : TableBase {
    int priority = 0;      ///< The lower number shows first.
    std::string type;      ///< "like_us", "rate_us" or "BindFB".
    int place = 0;         ///< The level count at which the prompt is due.
    int limit_per_day = 0; ///< The number of levels finished in a day at which it is due.
    std::string desc;

    LORIMEL_DESCRIBE(TableGlobal_Popup, TableBase, priority, type, place, limit_per_day, desc)
};

/// A local reminder; `id` is also the id under which it is scheduled.
struct TableNotification : TableBase {
    int activate = 0; ///< 1 sends it.
    std::string desc;
    std::string type; ///< "First_Energy", "Full_Energy" or "nDay".
    std::string text; ///< The `TableNotificationGroup::type` of its texts.
    int timeInDay = 0;
    int timeInSecond = 0; ///< The delay of an "nDay" reminder.

    LORIMEL_DESCRIBE(TableNotification, TableBase, activate, desc, type, text, timeInDay, timeInSecond)
};

/// One of the texts that a reminder takes in turn.
struct TableNotificationGroup : TableBase {
    std::string type;
    std::string text;
    std::string desc;

    LORIMEL_DESCRIBE(TableNotificationGroup, TableBase, type, text, desc)
};

/// The reward for binding a Facebook account; row 1 is used.
struct TableFBLogin : TableBase {
    int UnlockLevel = 0;
    int IntervalHourEachTime = 0;
    int TheFirstPopLevelNumber = 0;
    std::string Reward; ///< Comma list.

    LORIMEL_DESCRIBE(TableFBLogin, TableBase, UnlockLevel, IntervalHourEachTime, TheFirstPopLevelNumber, Reward)
};

/// The reward for an invitation; row 1 is used.
struct TableInvite : TableBase {
    std::string Reward;
    int RewardLevel = 0; ///< The level that the invited player has to pass.

    LORIMEL_DESCRIBE(TableInvite, TableBase, Reward, RewardLevel)
};

} // namespace lorimel
