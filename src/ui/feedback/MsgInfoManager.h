/// The gift messages between players. No server carries them, so nothing is ever sent or received.
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/singleton/CommonSingleton.h"

#include <string>
#include <vector>

namespace lorimel {

struct MsgInfo {
    bool status = false;
    std::string info;
    std::string from;
    std::string to;
    int coin = 0;
    std::string type;
    int id = 0;

    LORIMEL_DESCRIBE(MsgInfo, void, status, info, from, to, coin, type, id)
};

class MsgInfoManager final : public CommonSingleton<MsgInfoManager> {
public:
    /// "[3,8]".
    std::string getMsgIds() const;

    /// The JSON array that a request would carry in its field "msgs".
    static std::string sendGift(const std::vector<MsgInfo>& msgs);

    /// Counts the time between two polls.
    void update();

    bool isReceiveGift = false;
    std::vector<MsgInfo> msgInfos;
    float frame = 0;
};

} // namespace lorimel
