/*
 * Receives the game's login, position, purchase and decoration events and passes each to its
 * destination. Positions go to OnboardingFunnel, decoration reports through the shared
 * BIDecoration::Info, and logins and purchases to the SDK's data provider if there is one.
 * Purchases also add to the revenue totals in the save.
 */
#include "analytics/DecoBI.h"

#include "ads/SDK.h"
#include "analytics/BIBase.h"
#include "analytics/BIDecoration.h"
#include "analytics/OnboardingFunnel.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"

namespace lorimel {

void DecoBI::BI_Login(bool bindFacebook)
{
    if (bindFacebook)
        AdjustSocailLogin();
}

void DecoBI::BIListening(const AubrellPosData& pos)
{
    OnboardingFunnel::Reach(pos);
}

void DecoBI::IAPSucceedEvent(bool, const std::string&, float price, int, const StoreProduct&)
{
    constexpr float kCentsPerDollar = 100;
    StorageCommon& common = *StorageManager::Instance().GetStorage<StorageCommon>();
    // Rounding matters: 4.99 as a float times 100 falls just short of 499, and truncation would
    // count 498 cents.
    common.revenueUSDCents += RoundToInt(price * kCentsPerDollar);
    common.revenueCount += 1;
    Adjust_Purchase_BI(price);
}

void DecoBI::Decoration_BI(AubrellPos pos, const DecorationReport& report)
{
    // A shared record: fields that a case does not write go out with whatever they already hold.
    DecorationRecord& info = BIDecoration::Info;
    switch (pos) {
    case AubrellPos::EnterRoom:
    case AubrellPos::OpenBluePrint:
        info.feature = pos == AubrellPos::EnterRoom ? "enter_room" : "open_blueprint";
        info.roomEnterTime = report.enterRoomTime;
        info.roomTask = report.uncompletePositionNumber;
        break;
    case AubrellPos::ChangeStyle:
        // Only a change of style reports this count; the fields below are common to both style
        // events.
        info.itemChangeTime = report.changeStyleTimes;
        [[fallthrough]];
    case AubrellPos::FirstTimeBuyDecoStyle:
        info.feature = pos == AubrellPos::ChangeStyle ? "change_style" : "purchase_style";
        info.roomEnterTime = report.enterRoomTime;
        info.roomItemId = report.itemID;
        info.itemStyleId = report.itemStyle;
        info.itemDecisionTime = report.changeStypeTimesBeforeConfirm;
        break;
    case AubrellPos::CompleteRoom:
        info.feature = "complete_room";
        break;
    default:
        // Leaves before Commit, so other positions send nothing and leave Info untouched.
        return;
    }
    info.roomId = report.roomID;
    BIDecoration::Commit();
}

std::string DecoBI::GetLobbyOrLevel()
{
    return Scene::ActiveName() == "DecorationStart" ? "lobby" : "level";
}

void DecoBI::SetBICommon(proto::BiEventLorimel_Common& common)
{
    common.Clear();
    BIBase::SetPlayerState(common);
    // Must follow SetPlayerState, which fills in the level reached: at level 13, 12 have been won.
    common.set_max_match3_level(common.max_match3_level() - 1);
}

void DecoBI::AdjustSocailLogin()
{
    if (const auto provider = SDK::GetInstance().DataProvider())
        provider->TrackEvent("social_login", 0, "{}");
}

void DecoBI::Adjust_Purchase_BI(float price)
{
    // Doubled braces are fmt's escape for single ones, so 4.99 gives {"priceUS":4.99}.
    if (const auto provider = SDK::GetInstance().DataProvider())
        provider->TrackEvent("purchase", 0, fmt::format(R"({{"priceUS":{}}})", price));
}

} // namespace lorimel
