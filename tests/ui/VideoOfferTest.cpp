/*
 * Offers the rewarded video for failed moves to players at different levels and retry counts, and
 * checks who gets it. A fake ad source stands in for the game's own, so the popup builder's
 * decision can be read from three places. These are the number of videos started, the answer left
 * in the session and the analytics records still queued.
 */
#include "support/BoardTest.h"

#include "ads/AubrellAdConfig.h"
#include "analytics/BIManager.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "protocol/Enums.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {
namespace {

/// Always has a video, which never ends.
struct EndlessVideos final : AubrellAdBase {
    bool ShouldShowRV(AubrellPos) override { return true; }

    bool TryShowRewardedVideo(AubrellPos, Callback) override
    {
        // The callback is dropped without being called, so a started video never reports an end
        // and the session's answer stays at Wait.
        ++started;
        return true;
    }

    // Static, so the count outlives the object handed over to the game and can be read without a
    // pointer to it. Nothing resets it between cases.
    static inline int started = 0;
};

/// The queued records of failed-move videos shown, one letter a record: 'D' shown, 'N' not shown, 'R' rewarded.
std::string FailedMoveVideoRecords()
{
    std::string records;
    for (const auto& queued : BIManager::Instance().EventQueue()) {
        // Other kinds of record share the queue, so the type is checked before the payload is
        // parsed as this message.
        if (queued->payload_type() != "BiEventLorimel")
            continue;
        const auto event = proto::Parse<proto::BiEventLorimel>(queued->payload()).value();
        if (!event.has_monetization_ad_event() || event.monetization_ad_event().placement() !=
                                                      ToWire(bi::MonetizationAdEventPlacement::RewardvideoFailedMove))
            continue;
        const auto type = event.monetization_ad_event().monetization_event_type();
        records += type == ToWire(bi::MonetizationAdEventType::MonetizationEventRewardVideoDisplay)      ? 'D'
                   : type == ToWire(bi::MonetizationAdEventType::MonetizationEventRewardVideoNotDisplay) ? 'N'
                                                                                                         : 'R';
    }
    return records;
}

using VideoOfferTest = BoardTest;

TEST_F(VideoOfferTest, OnlyAFirstTryFromTheUnlockLevelOnGetsAVideoAndOthersEndTheLevel)
{
    using Answer = SessionInfo::SelectMoveBooster;
    struct Case {
        int levelsPastUnlock;
        int retryCount;
        int videos;
        Answer answer;
    };
    // One level below the unlock level, then a retry at that level, then a first try there. The
    // video counts are running totals, so the order matters: a case placed after the last one
    // would have to expect at least 1.
    const Case kCases[] = {{-1, 0, 0, Answer::UnUse}, {0, 1, 0, Answer::UnUse}, {0, 0, 1, Answer::Wait}};

    Start("R R G");
    restore.Replace(AubrellCommon::Instance().m_Ads, std::make_unique<EndlessVideos>());
    for (const Case& test : kCases) {
        // Set back before each call, so that an UnUse seen afterwards comes from this case and not
        // from the one before.
        Session().selectMoveBoosterResult = Answer::Wait;
        MUserInfoManager::Instance().SetLevel(AubrellAdConfig::Instance().m_RewardConfig.unlock_level +
                                              test.levelsPastUnlock);
        PopWindowBuilder::Instance().ShowWatchVideoAddMoves(test.retryCount);
        EXPECT_EQ(EndlessVideos::started, test.videos);
        EXPECT_EQ(Session().selectMoveBoosterResult, test.answer);
    }
    // Every offer is reported as shown, whether a video came of it or not.
    EXPECT_EQ(FailedMoveVideoRecords(), "DDD");
}

} // namespace
} // namespace lorimel
