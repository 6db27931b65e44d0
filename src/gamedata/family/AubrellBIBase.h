/// The analytics slot of `AubrellCommon`. The base reports nothing.
#pragma once

#include "gamedata/inventory/AubrellPosData.h"
#include "protocol/Enums.h"

#include <cstdint>
#include <string>

namespace lorimel {

struct StoreProduct;

/// The kinds of live event, numbered as in the analytics record.
enum class OpsEventType {
    GameFeature,
    Tcollection,
    Challenge,
    Install,
    Retention,
    Sale,
    Poll,
    Recall,
    Endless,
    Announcement,
    WinStreak,
    OneTimePass,
    PiggyBank,
};

/// What the player did in a live event, numbered as in the analytics record.
enum class OpsEventAction {
    ShowIcon,
    PopMain,
    Play,
    ViewReward,
    ClaimReward,
    PopHelp,
    PopRank,
    Purchase,
    ClaimPurchase,
    RefreshReward = 13,
    RefreshConfirm,
    PopEventPromotion,
    PopEventEnd,
    QuitPopup,
    QuitNo,
    QuitYes,
    RewardReadyPopup,
};

/// A step in decorating a room.
struct DecorationReport {
    int roomID = 0;
    int enterRoomTime = 0;
    int uncompletePositionNumber = 0;
    int itemID = 0;
    int itemStyle = 0;
    int changeStypeTimesBeforeConfirm = 0;
    int changeStyleTimes = 0;
};

/// A step in a live event.
struct OpsEventReport {
    OpsEventAction action{};
    int round = 0;
    OpsEventType eventType{};
    std::string data1;
    std::string data2;
    bool isAuto = false;
    std::string eventId;
};

class AubrellBIBase {
public:
    virtual ~AubrellBIBase() = default;

    virtual void BI_Login(bool bindFacebook) {}
    virtual void GeneralGameEvent_BI(bi::GameEventType type, const std::string& data, const std::string& data2,
                                     const std::string& data3)
    {
    }
    virtual void DownloadFile_BI(bi::GameEventType type, const std::string& fileName, const std::string& downloadBytes,
                                 const std::string& reason)
    {
    }
    /// The player has reached that position.
    virtual void BIListening(const AubrellPosData& pos) {}
    virtual void Ads_BI(AubrellPos pos, const std::string& type, std::uint32_t placement) {}
    virtual void IAPSucceedEvent(bool isPackage, const std::string& productId, float price, int amount,
                                 const StoreProduct& product)
    {
    }
    virtual void Decoration_BI(AubrellPos pos, const DecorationReport& report) {}
    virtual void OpsEventActionBI(const OpsEventReport& report) {}
};

} // namespace lorimel
