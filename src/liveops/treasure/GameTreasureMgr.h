/// The daily treasure run, for players who have finished the main levels: fifteen of them drawn at random, with three
/// chests on the way. One may be started on each local day, and it stays open until it is finished.
#pragma once

#include "framework/singleton/BaseManager.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "liveops/treasure/TreasureInfo.h"

namespace lorimel {

class SceneObject;
enum class OpsEventAction;

class GameTreasureMgr final : public BaseManager<GameTreasureMgr> {
public:
    /// Whether the current or next match is a level of the run.
    bool IsTreasureMode() const { return m_TreasureInfo.isTreasureMode; }
    void SetTreasureMode(bool on) { m_TreasureInfo.isTreasureMode = on; }

    /// The position of the run's next level.
    int GetTreasureLevel() const;
    void SetTreasureLevel(int levelIndex);
    static constexpr int TotalLevelCount() { return RandomLevelHelper::kRunLength; }
    /// The next position and the length of the run, as "1/15".
    std::string TreasureLevelStr() const;
    /// The level at that position of the run; past its end, the player's level.
    int GetLevel(int index) const;

    /// The level being prepared or played: the run's in treasure mode, else the player's own.
    int LevelInPlay() const;

    /// How many runs the player has finished.
    int CompletedRuns() const;

    bool HasWonLastLevel() const;
    bool IsOpenTreasureTask() const;
    /// Whether today's run is over.
    bool isCountDownShow() const;
    /// A start time that cannot be read counts as none.
    static bool todayAlreadyOpen(std::string_view timeStrSaved);
    /// Forgets a start time that is not today's, and says whether the day is still without a start.
    bool ForgetPastStart();

    /// Whether there is a run to play. It starts today's, if that is yet to come.
    bool checkClickAble();
    /// False when no run could be drawn.
    bool startTreasureTask();
    void startTreasureTask(const RandomLevelHelper::Run& run);
    void finishTreasureTask();

    /// Opens the run's chest panel over the home.
    void OpenChestPanel();
    /// Brings the button "BtnChest" under that object up to date.
    void checkIconInMain(const Handle<SceneObject>& parent) const;

    void Report(OpsEventAction action, std::string data, bool isAuto = false) const;

    TreasureInfo m_TreasureInfo;

private:
    StorageTreasureData& Record() const { return m_TreasureInfo.GetTreasureStorageMgr(); }
};

} // namespace lorimel
