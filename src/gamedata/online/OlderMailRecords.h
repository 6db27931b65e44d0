/// The JSON records of the older mail and support service. The present server sends none of them.
#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <string>

namespace lorimel {

// One letter with its reward amounts and its text. The nested records are described on their own,
// before the outer description that takes them in as fields.
struct LetterRewards {
    struct RewardContent {
        int energy = 0;
        int diamond = 0;
        int coin = 0;

        LORIMEL_DESCRIBE(RewardContent, void, energy, diamond, coin)
    };

    struct Info {
        std::string title;
        std::string message;

        LORIMEL_DESCRIBE(Info, void, title, message)
    };

    std::string _id;
    std::string updatedAt;
    std::string createdAt;
    int playerId = 0;
    RewardContent content;
    Info info;
    int type = 0;
    int status = 0;
    int v = 0; ///< The record's revision.

    // The description names the members one by one. A member that is added or renamed must be
    // changed here as well.
    LORIMEL_DESCRIBE(LetterRewards, void, _id, updatedAt, createdAt, playerId, content, info, type, status, v)
};

// The id has no leading underscore here, unlike in the letter and the complaint.
struct ClaimRewards {
    std::string id;
    bool status = false;

    LORIMEL_DESCRIBE(ClaimRewards, void, id, status)
};

// A complaint and its reply, with details of player and device. The spelling differs from the
// letter's: updateAt here, updatedAt there. Memory size and level are text, not numbers, so they
// need converting before any arithmetic.
struct ComplainMsg {
    std::string _id;
    std::string updateAt;
    std::string createdAt;
    std::string user_message;
    std::string reply_message;
    std::string PT;
    std::string email;
    float IAP = 0;
    std::string LevelId;
    std::string FBID;
    std::string FBName;
    std::string DeviceModule;
    std::string OSVersion;
    std::string CPU;
    std::string MemorySize;
    int sourceType = 0;
    std::string _serverDate;
    std::int64_t _svrTs = 0;
    int PID = 0;
    int v = 0; ///< The record's revision.

    LORIMEL_DESCRIBE(ComplainMsg, void, _id, updateAt, createdAt, user_message, reply_message, PT, email, IAP, LevelId,
                     FBID, FBName, DeviceModule, OSVersion, CPU, MemorySize, sourceType, _serverDate, _svrTs, PID, v)
};

// A text with a coin amount; fields that are not filled in stay empty or 0.
struct ConsumeMsgInfo {
    std::string info;
    int coin = 0;
    int mid = 0;

    LORIMEL_DESCRIBE(ConsumeMsgInfo, void, info, coin, mid)
};

} // namespace lorimel
