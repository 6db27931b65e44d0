/*
 * Turns won levels into prompts. The table's rows are read into popupCfgs_, each finished level is
 * checked against them, and the rows that are due and allowed go into the queue of UIPopupManager.
 * The finished flag and the next time of a prompt live in the save, reached through SavedStateOf,
 * while the day's count of wins lives in Preferences. OnGameResReady has to run before levels are
 * counted, since without rows nothing falls due.
 */
#include "screens/prompts/PopupSubSystem.h"

#include "engine/preferences/Preferences.h"
#include "engine/time/DateTime.h"
#include "framework/systems/StorageSubSystem.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/PromptTables.h"
#include "screens/prompts/UIPopupManager.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "sdk/online/account/AccountManager.h"

namespace lorimel {

namespace {

using PopupType = PopupSubSystem::PopupType;

// The count means something only beside the day it was stored for, so the two are written
// together.
constexpr char kLevelsWonDayKey[] = "levelsWonDay";
constexpr char kLevelsWonKey[] = "levelsWonToday";

// Holds references into the live save, so assigning to a member changes the save itself.
struct SavedPrompt {
    SavedAtOnce<bool>& finished;
    SavedAtOnce<std::string>& nextTime;
};

/// A kind without a saved state of its own, as only a cast can make, is logged by the step that met it.
bool IsHandled(PopupType type, std::string_view step)
{
    if (type == PopupType::LikeUs || type == PopupType::RateUs || type == PopupType::BindFacebook)
        return true;
    DebugUtil::Log("PopupSubSystem.{}, unhandled popup type : {}", step, static_cast<int>(type));
    return false;
}

// LikeUs doubles as the fallback, so the methods that write through this check IsHandled first.
SavedPrompt SavedStateOf(PopupType type)
{
    StorageCommonData& save = StorageSubSystem::Instance().mStorageMain().commonData;
    if (type == PopupType::RateUs)
        return {save.rateUs, save.lastPopupRateUs};
    if (type == PopupType::BindFacebook)
        return {save.connectFacebook, save.lastPopupConnectFacebook};
    return {save.likeUs, save.lastPopupLikeUs};
}

// A name other than the two tested here becomes LikeUs.
PopupType TypeNamed(std::string_view name)
{
    if (name == "BindFB")
        return PopupType::BindFacebook;
    return name == "rate_us" ? PopupType::RateUs : PopupType::LikeUs;
}

} // namespace

void PopupSubSystem::OnGameResReady()
{
    // Emptied first, so that a second call does not double the rows.
    popupCfgs_.clear();
    for (const TableGlobal_Popup& row : CachedTable<TableGlobal_Popup>::Rows())
        popupCfgs_.push_back({TypeNamed(row.type), row.priority, row.place, row.limit_per_day});
}

void PopupSubSystem::OnLevelFinished()
{
    // The device's count, not the save's: the save's fields of that name keep what the save brought.
    const std::string today = DateTime::Now().Format("yyyyMMdd");
    // A stored day other than today counts as 0, so the day's first win gives 1. With 3 stored for
    // today, this win gives 4.
    const int earlierToday = Preferences::GetString(kLevelsWonDayKey) == today ? Preferences::GetInt(kLevelsWonKey) : 0;
    Preferences::SetString(kLevelsWonDayKey, today);
    Preferences::SetInt(kLevelsWonKey, earlierToday + 1);
    // The player's level has already risen, so at level 6 five levels are finished.
    OnWordLevelFinished(MUserInfoManager::Instance().GetLevel() - 1, earlierToday + 1);
}

// For a row with place 10 and limitPerDay 3, the prompt is due on finishing level 10, and again at
// a day's third win once 10 levels are done.
void PopupSubSystem::OnWordLevelFinished(int levelCount, int todayLevelCount)
{
    const auto enqueue = [this](auto isDue) {
        for (const PopupData& data : popupCfgs_) {
            if (isDue(data) && CanPopUp(data))
                UIPopupManager::Instance().Add({.type = data.type, .priority = data.priority});
        }
    };
    // Of two prompts with the same priority only the first is queued, so the order matters.
    enqueue([&](const PopupData& data) { return todayLevelCount == data.limitPerDay && levelCount >= data.place; });
    enqueue([&](const PopupData& data) { return levelCount == data.place; });
}

bool PopupSubSystem::CanPopUp(const PopupData& data) const
{
    // Text that does not parse counts as a default DateTime, the value that ClearPopupIntervalTime
    // stores.
    if (DateTime::Parse(SavedStateOf(data.type).nextTime.Get()).value_or(DateTime{}) > DateTime::Now())
        return false;

    const bool bound = AccountManager::Instance().HasBindFacebook();
    // The Facebook prompt depends on the binding alone, not on its finished flag. LikeUs needs a
    // bound account, RateUs does not.
    if (data.type == PopupType::BindFacebook)
        return !bound;
    return !HasFinished(data.type) && (bound || data.type != PopupType::LikeUs);
}

void PopupSubSystem::SetNextPopupTime(PopupType type, const DateTime& time)
{
    if (IsHandled(type, "_SetNextPopupTime()") && std::ranges::count(popupCfgs_, type, &PopupData::type) > 0)
        SavedStateOf(type).nextTime = time.Format("u");
}

void PopupSubSystem::ClearPopupIntervalTime()
{
    for (const PopupData& data : popupCfgs_)
        SetNextPopupTime(data.type, DateTime{});
}

void PopupSubSystem::Finished(PopupType type)
{
    if (IsHandled(type, "Finished()"))
        SavedStateOf(type).finished = true;
}

bool PopupSubSystem::HasFinished(PopupType type) const
{
    // An unhandled type counts as finished, which also keeps CanPopUp from allowing it.
    return !IsHandled(type, "HasFinished()") || SavedStateOf(type).finished;
}

} // namespace lorimel
