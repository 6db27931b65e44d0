#pragma once

#include "framework/singleton/BaseManager.h"
#include "gamedata/family/AubrellBIBase.h"
#include "gamedata/tables/ActivityTables.h"
#include "liveops/BaseActivityMgr.h"
#include "liveops/streak/WinStreekInfo.h"

#include <optional>
#include <vector>

namespace lorimel {

class LabelBase;

/// The win streak's settings: who takes part, and the boosters of each level of the streak, from the first.
struct ActivityConfig {
    int playerMinLevel = 0;
    std::vector<TableWinStreak> rewardList;

    LORIMEL_DESCRIBE(ActivityConfig, void, playerMinLevel, rewardList)
};

/// The win streak, which starts each level with more free boosters the longer the player has gone without a loss.
/// Its state lies in the save; a level that is left without a win loses the streak.
class WinStreekMgr final : public BaseActivityMgr, public BaseManager<WinStreekMgr> {
public:
    static constexpr int kMaxLevel = 3;
    /// The most of one booster that a level of the streak places on the board at a level's start. Settings that give
    /// more are not read: each booster is placed on its own, and a server's count could ask for billions.
    static constexpr int kMostBoostersOfAKind = 9;
    static constexpr char WINSTREAK_ACTIVITY_ID_ManualEnd[] = "WINSTREAK_ACTIVITY_ID_ManualEnd";
    /// A running whose end is this far gone is closed without its end notice.
    static constexpr std::int64_t kLateCloseSeconds = 300;
    /// How long after its end the end notice may still be shown.
    static constexpr std::int64_t kEndNoticeSeconds = 86'400;

    /// What this run read and did goes with it.
    ~WinStreekMgr() override
    {
        CurrentActivityId.clear();
        winstreekConfig.reset();
        clickMatchTile = false;
    }

    void Init() override;

    void initActivity(EActivityType type) override;
    void resetData() override;
    void SetAcitivityConfigs(const std::vector<ActivityServerConfig>& activityConfigs, bool server) override;
    /// Another way of applying the list, which switches the streak on and off itself. Nothing calls it.
    void SetAcitivityConfigs1(const std::vector<ActivityServerConfig>& activityConfigs, bool server);
    /// Makes one running of that list the current one.
    void ActiveCheck(const ActivityServerConfig& lconfig);
    int GetLevelFromJson(const std::string& config) override;
    bool IsConfigReadable(const std::string& config) const override;
    std::string currentActId() const override;
    bool hasCurrentOpened() const override;
    bool hasCurrentStoped() const override;
    bool isActiveStart() const override;
    void Active() override;
    void DisActive() override;
    bool needShowOpenPanel() const override;
    bool needShowEndPanel() const override;

    int CurrentWinStreekLevel() const;
    /// The level flow's own setting, which neither rises nor counts a round.
    void SetStreakLevel(int level) const;

    /// The streak level that was at stake when the current or last level began.
    static int LastStreakLevel();
    static void SetLastStreakLevel(int level);

    /// A won level raises the streak, up to its top; a lost one ends it.
    void SetWinStreekLevel(bool success);
    /// Counts the round that a level lost by leaving it has cost.
    void updateCountWhenExcepQuit();

    /// Queues the streak level's free boosters in the session that is starting.
    void GenerateWinStreekBoosters();
    /// Those of the attempt that a same-level restart repeats.
    void GenerateBoosters();
    /// The boosters of a streak level, in the order in which they are placed.
    static std::vector<int> sortBoosters(int level);

    bool IsActivityTimeZone(DateTime startTime, DateTime endTime) const;
    /// From the end, for as long as its notice may be shown.
    bool IsActivityEndZone(DateTime endTime) const;
    bool needCloseActivityWithShowEnd() const;

    /// Shows the time left on `label`; at the end, "Finished", and the streak is switched off. True at the end.
    bool ShowCountdown(LabelBase& label);
    /// To the live events' analytics, with the streak level.
    void Report(OpsEventAction action, std::string data1, std::string eventId = {}) const;

    WinStreekInfo m_WinStreekInfo;

    /// The running being handled.
    static inline std::string CurrentActivityId;
    /// The settings read last.
    static inline std::optional<ActivityConfig> winstreekConfig;
    /// The first move has been made, so the boosters that were held back may run.
    static inline bool clickMatchTile = false;

private:
    /// Makes a running of the list the current one, or brings the current one up to date.
    void Adopt(const ActivityServerConfig& config, bool isNew);
    void CloseCurrent();
    void LoadWindow();
    void PlaceBoosters(int streakLevel) const;
};

} // namespace lorimel
