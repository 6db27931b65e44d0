/*
 * Logs events in a booted game and reads them back from BIManager's queue, or from the stored
 * totals and preferences that the analytics code writes. Each queue entry is an envelope whose
 * payload type names the message to parse its bytes as. The queue belongs to a singleton and may
 * hold events before a test body starts, so tests compare with an earlier count or look at the
 * newest entry. Damaged preferences must be there before the boot, hence their own fixture.
 */
#include "analytics/BIDecoration.h"
#include "analytics/BIGameEvent.h"
#include "analytics/BIManager.h"
#include "analytics/DecoBI.h"
#include "analytics/OnboardingFunnel.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Screen.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "platform/store/StoreProduct.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "support/GameTest.h"

namespace lorimel {
namespace {

/// The game's own events in the queue, oldest first.
std::vector<proto::BiEventLorimel> QueuedGameEvents()
{
    std::vector<proto::BiEventLorimel> events;
    for (const auto& event : BIManager::Instance().EventQueue()) {
        // The queue also carries BiEventCommon payloads, whose bytes must not be parsed as the
        // game's own message.
        if (event->payload_type() == "BiEventLorimel")
            events.push_back(proto::Parse<proto::BiEventLorimel>(event->payload()).value());
    }
    return events;
}

// The number ends up as text in data1, which shows later which events are left.
void LogNumbered(int count)
{
    for (int i = 0; i < count; ++i)
        BIGameEvent::LogEvent(bi::GameEventType::GameEventOpenShop, false, "", 0, {std::to_string(i)});
}

using AnalyticsTest = GameTest;

TEST_F(AnalyticsTest, TheQueueStopsAtItsLimitAndDropsTheOldest)
{
    // Numbers 0 to limit + 4 are logged. Whatever was queued earlier is older and goes first, then
    // 0 to 4, so the oldest one left is 5.
    LogNumbered(BIManager::kMaxQueueSize + 5);
    EXPECT_EQ(BIManager::Instance().EventQueue().size(), BIManager::kMaxQueueSize);
    EXPECT_EQ(QueuedGameEvents().front().game_event().data1(), "5");
}

TEST_F(AnalyticsTest, AtMostTenErrorsPassInTenSeconds)
{
    BIManager& uploader = BIManager::Instance();
    const std::size_t before = uploader.EventQueue().size();
    for (int window = 0; window < 2; ++window) {
        for (int i = 0; i < 12; ++i)
            uploader.SendErrorEvent({});
        // Without this step the second dozen would fall into the first window, and 10 events would
        // pass instead of 20.
        TheClock().Advance(10);
    }
    EXPECT_EQ(uploader.EventQueue().size(), before + 20);
}

TEST_F(AnalyticsTest, AnExceptionIsReportedByItsInnermostCauseWithItsFullTypeName)
{
    try {
        try {
            throw std::out_of_range("no such row");
        } catch (...) {
            // Has to run inside the handler, where it attaches the out_of_range to the
            // runtime_error as its cause. The report must carry the inner text, not "loading
            // failed".
            std::throw_with_nested(std::runtime_error("loading failed"));
        }
    } catch (const std::exception& exception) {
        BIManager::Instance().SendException(exception);
    }
    const auto& envelope = *BIManager::Instance().EventQueue().back();
    ASSERT_EQ(envelope.payload_type(), "BiEventCommon");
    const auto error = proto::Parse<proto::BiEventCommon>(envelope.payload()).value().error_event();
    EXPECT_EQ(error.errno_(), "std::out_of_range");
    EXPECT_EQ(error.errmsg(), "no such row");
    EXPECT_EQ(error.log_type(), "Exception");
}

TEST_F(AnalyticsTest, AnItemChangeIsExplainedByItsPosition)
{
    using Reason = bi::ItemChangeReason;
    const std::tuple<AubrellPosData, Reason, std::string> kCases[] = {
        // position and parameters, reason, "data|extra data"
        {{AubrellPos::CompleteLevelGotCoin}, Reason::PassLevel, "11|"},
        {{AubrellPos::PurchaseForCoinsOrItems, {3001}}, Reason::Iap, "3001|level"},
        {{AubrellPos::UseCoinPlayOn}, Reason::PlayOn, "12|"},
        {{AubrellPos::ForceQuitAppCostEnergy}, Reason::Ads, "|"},
    };
    // At level 12 a completed level is reported as 11 and a play-on as 12, so the two cannot be
    // mixed up unnoticed.
    MUserInfoManager::Instance().SetLevel(12);
    for (const auto& [position, reason, details] : kCases) {
        const int before = MUserInfoManager::Instance().GetCoins();
        MUserInfoManager::Instance().AddCoin(7, position);
        // Copied, because the vector that QueuedGameEvents returns is gone at the end of this
        // statement.
        const proto::BiEventLorimel::ItemChange change = QueuedGameEvents().back().item_change();
        EXPECT_EQ(change.reason(), ToWire(reason));
        EXPECT_EQ(change.data() + "|" + change.extra_data(), details);
        EXPECT_EQ(change.amount(), 7);
        // The balance from before the change: 50 coins and 7 added give current 50 and amount 7.
        EXPECT_EQ(change.current(), static_cast<std::uint64_t>(before));
    }
    EXPECT_EQ(BIManager::Instance().EventQueue().back()->common().device_screen_resolution(),
              fmt::format("{} x {} @ 60Hz", Screen::Width(), Screen::Height()));
}

TEST_F(AnalyticsTest, AnItemChangeReportsWhatWasTakenWhenTheStockRunsOut)
{
    MUserInfoManager::Instance().SetGoodsCount(GoodId::Rocket, 2);
    // Five are asked for and two are there, so the event says -2, and current is the stock from
    // before.
    MUserInfoManager::Instance().ConsumeGoods(GoodId::Rocket, 5, {AubrellPos::UseItemInLevel});
    const proto::BiEventLorimel::ItemChange change = QueuedGameEvents().back().item_change();
    EXPECT_EQ(change.item(), ToWire(bi::Item::BoostRocket));
    EXPECT_EQ(change.amount(), -2);
    EXPECT_EQ(change.current(), 2u);
}

TEST_F(AnalyticsTest, AFunnelStepIsSentOnceAndRoomVisitsAreCounted)
{
    const std::size_t before = QueuedGameEvents().size();
    OnboardingFunnel::Reach({AubrellPos::CropperInstruction, {1}});
    OnboardingFunnel::Reach({AubrellPos::CropperInstruction, {1}});
    // This position adds no event, so three calls raise the count by one.
    OnboardingFunnel::Reach(AubrellPos::RateUsPop);
    ASSERT_EQ(QueuedGameEvents().size(), before + 1);
    EXPECT_EQ(QueuedGameEvents().back().game_event().game_event_type(),
              ToWire(bi::GameEventType::GameEventLv13RakeTips));

    restore.Set(BIDecoration::Info, DecorationRecord{.feature = "enter_room", .roomId = 20002});
    // Each Commit of the same record counts one more visit, so the second reports 2.
    BIDecoration::Commit();
    BIDecoration::Commit();
    EXPECT_EQ(QueuedGameEvents().back().decoration().room_enter_time(), 2u);
}

TEST_F(AnalyticsTest, RevenueIsCountedInWholeCentsWithHalvesToTheEvenOne)
{
    // 0.125 and 0.375 are exact in binary and give true halves: 12.5 goes down to 12 and 37.5 up
    // to 38. Rounding halves up would make the first 13; cutting off would make the last 37.
    const struct {
        float price;
        std::uint64_t cents;
    } kCases[] = {{1.99f, 199}, {0.125f, 12}, {0.375f, 38}};
    StorageCommon& common = *StorageManager::Instance().GetStorage<StorageCommon>();
    DecoBI slot;
    for (const auto& [price, cents] : kCases) {
        const std::uint64_t before = common.revenueUSDCents;
        const std::uint32_t purchases = common.revenueCount;
        slot.IAPSucceedEvent(false, "coins", price, 1, StoreProduct{});
        EXPECT_EQ(common.revenueUSDCents - before, cents) << price;
        EXPECT_EQ(common.revenueCount, purchases + 1);
    }
}

class DamagedAnalyticsTest : public GameTest {
    void BeforeBoot() override
    {
        // The space and the exclamation mark are outside the base64 alphabet, and the text below
        // is no complete JSON object.
        Preferences::SetString("local_bi", "not base64!");
        Preferences::SetString("session_state", "{broken");
    }
};

TEST_F(DamagedAnalyticsTest, UnreadableBackupsAreDiscarded)
{
    LogNumbered(1);
    RunSeconds(3);
    EXPECT_TRUE(Preferences::GetString("session_state").starts_with(R"({"sessionStartTime":1)"));
    EXPECT_NE(Preferences::GetString("local_bi"), "not base64!");
}

} // namespace
} // namespace lorimel
