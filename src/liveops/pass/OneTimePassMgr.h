#pragma once

#include "engine/core/Checked.h"
#include "engine/object/SceneObject.h"
#include "framework/singleton/BaseManager.h"
#include "gamedata/family/AubrellBIBase.h"
#include "gamedata/tables/ActivityTables.h"
#include "liveops/SavedActivityMgr.h"
#include "liveops/pass/OneTimePassInfo.h"
#include "ui/reward/AddGoodData.h"

#include <limits>
#include <optional>
#include <vector>

namespace lorimel {

/// The one-time pass: while it runs, each won level pays medals, the fewer the attempts the more, and the medals climb
/// five steps that each pay a reward group once. With every step reached, coins set the medals back to zero for
/// another round. The pass lives from its save record; the server's list only adopts, refreshes and ends it.
class OneTimePassMgr final : public BaseManager<OneTimePassMgr>, public SavedActivityMgr<OneTimePassInfo> {
public:
    /// The settings of one pass, as its server entry carries them.
    struct OnePassConfig {
        int playerMinLevel = 0;
        int resetCoinCount = 0;
        std::vector<TableMakeBreakthrough> breakThroughList;
        std::vector<TableMakeBreakthroughReward> rewardList;

        LORIMEL_DESCRIBE(OnePassConfig, void, playerMinLevel, resetCoinCount, breakThroughList, rewardList)
    };

    /// The steps, and the medal rows of the first try and of the fourth and later.
    static constexpr int kTierCount = 5;
    static constexpr int kFirstTierId = 1001;
    static constexpr int kFirstMedalRow = 1001;
    static constexpr int kLastMedalRank = 4;
    /// What a new round costs while no settings were read in this run.
    static constexpr int kDefaultResetCoins = 100;

    void Init() override;
    /// Reads a pass's settings and keeps them for the run; the largest int for an empty text.
    /// Throws on text that is no such settings.
    int GetLevelFromJson(const std::string& customConfig) override;
    bool IsConfigReadable(const std::string& customConfig) const override;
    void SetAcitivityConfigId(const std::string& activityId) override;
    void ResetActivity(const std::string& lastId) override;

    /// Switches the pass on, once for each pass: the medals and steps start from nothing.
    void Active() override;
    void DisActive() override;
    /// Every step is reached.
    bool isActiveEnd() const override;
    bool needShowOpenPanel() const override;
    bool needShowEndPanel() const override;

    /// The attempts at a level, which the level's start counts.
    int EnterCount(int level) const;
    /// The medals for a win after that many attempts.
    int AddRewardCount(int retryCount) const;
    /// 1 to 4: the medal of a win after that many attempts.
    static int MedalRank(int retryCount);
    /// What leaving the level loses, said before the medals: the win streak as well or not, and the life only when
    /// the level took one.
    static const char* AtStakeText(bool streakToo);

    Checked<const TableMakeBreakthrough> breakThroughById(int tableId) const;
    Checked<const TableMakeBreakthroughReward> breakThroughRewardById(int tableId) const;
    /// The steps in order: those of the settings read in this run, or else the table's.
    std::vector<TableMakeBreakthroughReward> Tiers() const;

    /// Steps count from 1.
    bool hasReceiveReward(int level) const { return m_OneTimePassInfo.IsClaimed(level); }
    /// Marks the step as paid, and then pays its reward group; nothing for a step that was paid. Gives what was paid.
    RewardList SendReward(int level, bool showAnim);
    /// Pays every step that was reached and not paid, then empties the medals.
    void AddWardByFinish();
    /// The position of the highest step reached, or -1.
    int checkShowRewardAnim() const;
    int NotReceivedrewardCount() const;

    /// What a new round costs.
    int ResetPrice() const;
    /// Pays for a new round: no medals and no paid steps. False, and nothing changed, when the coins do not suffice.
    bool ResetByCoin();

    int OneTimePlayCount() const { return m_OneTimePassInfo.OneTimePlayCount(); }
    std::string CurrentActivityId() const { return currentActId(); }
    void Report(OpsEventAction action, std::string data1, bool isAuto = false) const;

    /// Shows or hides the pass's button among the home screen's entries.
    void checkIconInMain(const Handle<SceneObject>& column) const;
    /// The banner of a level's start, while the pass runs.
    void ShowLevelBanner() const;
    /// Offers extra moves for a lost level while the pass runs. False when it does not run.
    bool ShowContinueOffer(int retryCount) const;

    OneTimePassInfo m_OneTimePassInfo;
    /// The settings read last; none until a server entry has been read in this run.
    static inline std::optional<OnePassConfig> onePassConfig;

    ~OneTimePassMgr() override { onePassConfig.reset(); }

private:
    const OneTimePassInfo& TheInfo() const override { return m_OneTimePassInfo; }
    /// Another pass that is over ends this one too.
    void OnOtherEnded() override { DisActive(); }
};

} // namespace lorimel
