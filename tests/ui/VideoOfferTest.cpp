#include "support/BoardTest.h"

#include "ads/AubrellAdConfig.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {
namespace {

/// Always has a video, which never ends.
struct EndlessVideos final : AubrellAdBase {
    bool ShouldShowRV(AubrellPos) override { return true; }

    bool TryShowRewardedVideo(AubrellPos, Callback) override
    {
        ++started;
        return true;
    }

    static inline int started = 0;
};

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
    const Case kCases[] = {{-1, 0, 0, Answer::UnUse}, {0, 1, 0, Answer::UnUse}, {0, 0, 1, Answer::Wait}};

    Start("R R G");
    AubrellCommon::Instance().m_Ads = std::make_unique<EndlessVideos>();
    for (const Case& test : kCases) {
        Session().selectMoveBoosterResult = Answer::Wait;
        MUserInfoManager::Instance().SetLevel(AubrellAdConfig::Instance().m_RewardConfig.unlock_level +
                                              test.levelsPastUnlock);
        PopWindowBuilder::Instance().ShowWatchVideoAddMoves(test.retryCount);
        EXPECT_EQ(EndlessVideos::started, test.videos);
        EXPECT_EQ(Session().selectMoveBoosterResult, test.answer);
    }
}

} // namespace
} // namespace lorimel
