/*
 * Finds a level's file by its number and the player's trial arm, parses it into a design, and
 * hands a copy to the match. Parsed designs stay in `designs_`, while `current_` is what the next
 * start uses. Starting by number ends in the overload that takes a design, which either opens a
 * session or switches scene. In test mode the text comes from the level server instead, and
 * replaces the design kept under that number.
 */
#include "match/flow/LevelsManager.h"

#include "debug/DebugConfig.h"
#include "engine/http/Http.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "framework/shell/GameBase.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/LevelTables.h"
#include "match/board/MatchPropertyConfig.h"
#include "match/board/kit/FormatError.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/level/LevelFile.h"
#include "match/session/SessionAssistant.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"

namespace lorimel {

namespace {

int PlayersLevel()
{
    return MUserInfoManager::Instance().GetLevel();
}

bool IsInFirstArm()
{
    const auto& groups = StorageManager::Instance().GetStorage<StorageCommon>()->abtests;
    // A player with no group recorded counts as being in the first arm.
    return groups.GetOr(LevelsManager::Level_AB_Test_Key, LevelsManager::A_Group) == LevelsManager::A_Group;
}

template <class Row>
std::optional<int> FileIdIn(int levelNumber)
{
    const auto row = CachedTable<Row>::Find(levelNumber);
    return row ? std::optional{row->fileId} : std::nullopt;
}

} // namespace

std::shared_ptr<LevelDesign> LevelsManager::CurrLevelDesign()
{
    // Loading may fail and leave `current_` null, so callers have to check the result.
    if (!current_)
        loadLevel(PlayersLevel());
    return current_;
}

bool LevelsManager::loadLevel(int levelNumber)
{
    const auto cached = designs_.find(levelNumber);
    if (cached == designs_.end())
        return loadLevel(levelNumber, GetABTestLevelContent(levelNumber));
    current_ = cached->second;
    return true;
}

bool LevelsManager::loadLevel(int levelNumber, const std::string& levelStr)
{
    if (levelStr.empty())
        return false;
    try {
        // A file that cannot be read throws before the assignment, so the previous design stays
        // current.
        current_ = std::make_shared<LevelDesign>(LevelFile::Read(levelStr));
    } catch (const FormatError& error) {
        DebugUtil::LogError("Level {} cannot be read: {}", levelNumber, error.what());
        return false;
    }
    current_->number = levelNumber;
    // The map and `current_` share this one object. It overwrites an earlier entry, which lets a
    // freshly fetched file take effect.
    designs_[levelNumber] = current_;
    return true;
}

std::string LevelsManager::GetABTestLevelContent(int levelNumber) const
{
    // The arm picks the table, and the row maps the level to a file: if level 12 has `fileId` 40,
    // the name is the prefix followed by 40.
    const std::optional<int> fileId =
        IsInFirstArm() ? FileIdIn<TableLevelInfo>(levelNumber) : FileIdIn<TableLevelInfo_B>(levelNumber);
    if (!fileId)
        return {};
    return AssetLoaderUtils::Instance().GetText(MatchPropertyConfig::Instance().level_prefix,
                                                LevelDesign::Level_prefix + std::to_string(*fileId));
}

void LevelsManager::StartLevel(int levelNumber)
{
    if (levelNumber < 1)
        levelNumber = PlayersLevel();

    if (DebugConfig::Instance().TestLevel)
        GameBase::Instance().StartRoutine(StartLeveAsync(levelNumber));
    else
        StartIfLoaded(loadLevel(levelNumber));
}

void LevelsManager::StartLevel(const LevelDesign& design)
{
    // The copy keeps play from altering the kept design. `design` may be the very object
    // `current_` pointed to, so from here on only `current_` is used.
    current_ = LevelDesign::selected = design.Clone();
    if (GameBase::InGame())
        SessionAssistant::main->StartSession(*current_);
    else
        GameBase::Instance().SwitchScene(GameBase::Scenes::Game);
}

Routine LevelsManager::StartLeveAsync(int level)
{
    const std::string url =
        fmt::format("{}/match3/Levels/{}{}.json", ConfigurationController::Instance().ResServerURL(),
                    LevelDesign::Level_prefix, level);
    const auto call = Http::Send({.url = url});
    // The lambda holds its own copy of `call`, and the routine resumes once the request is done.
    co_yield Until{[call] { return call->IsDone(); }};

    if (!call->Succeeded()) {
        DebugUtil::LogError("{}: status {} {}", url, call->Response().status, call->Error());
        co_return;
    }
    // An empty file from the level server leaves the design that was current, and that one is played; with none
    // current, the player's level is.
    loadLevel(level, call->Response().body);
    StartIfLoaded(CurrLevelDesign() != nullptr);
}

void LevelsManager::NextLevel()
{
    // The result is not tested: if this load fails, a design that is still current is played.
    loadLevel(PlayersLevel());
    StartIfLoaded(CurrLevelDesign() != nullptr);
}

void LevelsManager::StartIfLoaded(bool loaded)
{
    // `current_` is dereferenced only on true, so callers pass true only when it is set.
    if (loaded)
        StartLevel(*current_);
    else
        DebugUtil::LogError("No Design");
}

} // namespace lorimel
