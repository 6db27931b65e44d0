/*
 * Carries the streak from the server's activity list to the boosters queued at a level's start.
 * SetAcitivityConfigs adopts, ends or keeps a running and writes its window to the save;
 * LoadWindow copies that into the base class's fields, which the time checks read. Active and
 * DisActive switch the streak and reset its level. Two levels are kept, the current one in the
 * save and the last one at stake in Preferences, and comparing them reveals a level that was left.
 * GenerateWinStreekBoosters turns the level into an ordered list through sortBoosters.
 */
#include "liveops/streak/WinStreekMgr.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeOf.h"
#include "engine/ui/graphics/LabelBase.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/MatchCue.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/CachedTable.h"
#include "match/board/kit/KitUtils.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/flow/boosters/AddBombBooster.h"
#include "match/session/RestartConfig.h"
#include "match/session/SessionInfo.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageWinstreakData.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace lorimel {

namespace {

constexpr char kLastStreakLevel[] = "lastStreakLevel";
constexpr MatchCue kBoosterPlaced = MatchCue::Named("WinStreekMgr.BoosterPlaced");
/// The two boosters that take turns when both are given twice or more.
constexpr int kTakingTurns[] = {100, 101};

/// Decimal numbers separated by bars.
std::vector<int> BarList(std::string_view text)
{
    std::vector<int> numbers;
    for (const std::string& part : Split(text, '|')) {
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // "2|3" gives 2 and 3; an empty part, "2x" or a number too large for int throws, which
        // IsConfigReadable turns into false.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size())
            throw std::invalid_argument{fmt::format("not a bar list of numbers: \"{}\"", text)};
        numbers.push_back(number);
    }
    return numbers;
}

std::int64_t NowMilliseconds()
{
    return CommonUtil::ServerTimeMillsecond();
}

} // namespace

void WinStreekMgr::Init()
{
    if (IsInit())
        return;
    BaseManager::Init();
    initActivity(EActivityType::OPS_EVENT_TYPE_WIN_STREAK);
    CurrentActivityId = m_WinStreekInfo.currentActivityId();
}

void WinStreekMgr::initActivity(EActivityType type)
{
    activityType = type;
    LoadWindow();
}

void WinStreekMgr::resetData()
{
    LoadWindow();
}

// Call it after changing the saved times or level, since needShowOpenPanel and the countdown read
// the copies made here and not the save.
void WinStreekMgr::LoadWindow()
{
    SetWindow(static_cast<std::uint64_t>(m_WinStreekInfo.StartTime()),
              static_cast<std::uint64_t>(m_WinStreekInfo.EndTime()));
    StartMinLevel = m_WinStreekInfo.OpenLevel();
}

void WinStreekMgr::SetAcitivityConfigs(const std::vector<ActivityServerConfig>& activityConfigs, bool)
{
    const std::int64_t now = NowMilliseconds();
    // An empty list says nothing about a running that still has time left, so that one is kept.
    if (activityConfigs.empty()) {
        if (now >= m_WinStreekInfo.EndTime())
            checkFinished();
        return;
    }

    const auto isRunningHere = [this] { return hasCurrentOpened() && !hasCurrentStoped(); };
    // The first entry that is the current running, or another one still to end, decides and stops
    // the search. Entries of other runnings that are over or ended by hand are passed by.
    for (const ActivityServerConfig& config : activityConfigs) {
        if (config.ActivityId == currentActId()) {
            if (config.ManualEnd) {
                // An end by hand moves the end to now, in the save and in the base's copy, so the
                // day for the end notice counts from here.
                m_WinStreekInfo.SetEndTime(now);
                m_EndTime = CommonUtil::Millisecond2Datetime(static_cast<std::uint64_t>(now));
                if (isRunningHere()) {
                    NotShowEndActivityId = config.ActivityId;
                    DisActive();
                    return;
                }
            } else if (now >= static_cast<std::int64_t>(config.EndTime) && isRunningHere()) {
                CloseCurrent();
                return;
            }
            Adopt(config, false);
            return;
        }
        // The start is not tested, so a running yet to begin is taken too; needShowOpenPanel holds
        // its notice back while the time is outside the window.
        if (static_cast<std::int64_t>(config.EndTime) > now && !config.ManualEnd) {
            if (currentActId().empty() || !isRunningHere())
                Adopt(config, true);
            else
                CloseCurrent(); // the new running is taken once this one is stopped
            return;
        }
    }
}

void WinStreekMgr::Adopt(const ActivityServerConfig& config, bool isNew)
{
    // Read first, so that settings which throw leave the saved running as it was.
    const int level = GetLevelFromJson(config.Config);
    // Flags left over from the previous running would keep the opening notice hidden and make this
    // one look finished.
    if (isNew) {
        m_WinStreekInfo.SetIsShowOpenPanel(false);
        m_WinStreekInfo.SetIsShowClosePanel(false);
        m_WinStreekInfo.SetCurrentActivityId(config.ActivityId);
        CurrentActivityId = config.ActivityId;
    }
    // A current running ended by hand keeps the end that SetAcitivityConfigs has just saved.
    if (isNew || !config.ManualEnd)
        m_WinStreekInfo.SetEndTime(static_cast<std::int64_t>(config.EndTime));
    m_WinStreekInfo.SetStartTime(static_cast<std::int64_t>(config.StartTime));
    m_WinStreekInfo.SetOpenLevel(level);
    LoadWindow();
}

// For example, 200 seconds after the end the running is just switched off and may still show its
// notice; after 400 it is also recorded as finished, which lets the next list bring in a new one.
void WinStreekMgr::CloseCurrent()
{
    if (needCloseActivityWithShowEnd()) {
        // Too late for its end notice: it counts as seen, and the streak stops giving boosters.
        NotShowEndActivityId.reset();
        m_WinStreekInfo.SetIsShowClosePanel(true);
        DisActive();
        return;
    }
    NotShowEndActivityId = currentActId();
    DisActive();
}

int WinStreekMgr::GetLevelFromJson(const std::string& config)
{
    // Leaves winstreekConfig as it was, while settings that are read replace it for sortBoosters.
    if (config.empty())
        return kNobody;
    std::vector<std::optional<ActivityConfig>> elements;
    ReadJson(elements, ParseJson(config).at("activityconfig"));
    winstreekConfig = elements.at(0);
    return winstreekConfig ? winstreekConfig->playerMinLevel : kNobody;
}

bool WinStreekMgr::IsConfigReadable(const std::string& config) const
{
    if (!BaseActivityMgr::IsConfigReadable(config))
        return false;
    try {
        if (config.empty())
            return true;
        std::vector<std::optional<ActivityConfig>> elements;
        ReadJson(elements, ParseJson(config).at("activityconfig"));
        const auto fits = [](int count) { return count <= kMostBoostersOfAKind; };
        for (const std::optional<ActivityConfig>& element : elements) {
            for (const TableWinStreak& row : element ? element->rewardList : std::vector<TableWinStreak>{}) {
                // "9|3" passes and "10|3" fails; text that is no bar list throws and ends in the
                // catch below.
                if (!std::ranges::all_of(BarList(row.rewardCount), fits))
                    return false;
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string WinStreekMgr::currentActId() const
{
    return m_WinStreekInfo.currentActivityId();
}

bool WinStreekMgr::hasCurrentOpened() const
{
    return m_WinStreekInfo.hasOpenActivity();
}

bool WinStreekMgr::hasCurrentStoped() const
{
    return m_WinStreekInfo.hasShowFinish();
}

bool WinStreekMgr::isActiveStart() const
{
    return m_WinStreekInfo.IsWinStreekActived();
}

void WinStreekMgr::Active()
{
    // Setting up the opening notice calls Active, so without this check a second opening would set
    // a streak in progress back to 0.
    if (isActiveStart())
        return;
    m_WinStreekInfo.SetIsWinStreekActived(true);
    m_WinStreekInfo.SetWinStreekLevel(0);
    m_WinStreekInfo.SetPlayWinStreekCount(0);
    SetLastStreakLevel(0);
    EventBusManager::Fire(EventManagerType::WinSteakStart);
}

// The round count is kept, so later reports still name it; Active sets it to 0 when the streak is
// next switched on.
void WinStreekMgr::DisActive()
{
    if (!isActiveStart())
        return;
    m_WinStreekInfo.SetIsWinStreekActived(false);
    m_WinStreekInfo.SetWinStreekLevel(0);
    SetLastStreakLevel(0);
    EventBusManager::Fire(EventManagerType::WinSteakEnd);
}

bool WinStreekMgr::needShowOpenPanel() const
{
    if (m_WinStreekInfo.IsShowOpenPanel())
        return false;
    return MUserInfoManager::Instance().GetLevel() >= StartMinLevel && IsActivityTimeZone(m_StartTime, m_EndTime);
}

bool WinStreekMgr::needShowEndPanel() const
{
    if (!hasCurrentOpened() || hasCurrentStoped())
        return false;
    return MUserInfoManager::Instance().GetLevel() >= StartMinLevel && IsActivityEndZone(m_EndTime);
}

int WinStreekMgr::CurrentWinStreekLevel() const
{
    return m_WinStreekInfo.WinStreekLevel();
}

void WinStreekMgr::SetStreakLevel(int level) const
{
    m_WinStreekInfo.SetWinStreekLevel(level);
}

int WinStreekMgr::LastStreakLevel()
{
    return Preferences::GetInt(kLastStreakLevel, 0);
}

void WinStreekMgr::SetLastStreakLevel(int level)
{
    Preferences::SetInt(kLastStreakLevel, level);
}

void WinStreekMgr::SetWinStreekLevel(bool success)
{
    if (success) {
        m_WinStreekInfo.SetWinStreekLevel(std::min(CurrentWinStreekLevel() + 1, kMaxLevel));
        return;
    }
    m_WinStreekInfo.SetWinStreekLevel(0);
    if (LastStreakLevel() != 0)
        m_WinStreekInfo.SetPlayWinStreekCount(m_WinStreekInfo.PlayWinStreekCount() + 1);
}

void WinStreekMgr::updateCountWhenExcepQuit()
{
    // A current level of 0 with a last one of 2 counts as a level that was left: the round is
    // added and the last level cleared, so a repeated call does nothing. Equal levels, or a
    // current one above 0, change nothing.
    if (LastStreakLevel() == CurrentWinStreekLevel() || CurrentWinStreekLevel() != 0)
        return;
    SetLastStreakLevel(0);
    m_WinStreekInfo.SetPlayWinStreekCount(m_WinStreekInfo.PlayWinStreekCount() + 1);
}

void WinStreekMgr::GenerateWinStreekBoosters()
{
    const int level = CurrentWinStreekLevel();
    if (level == 0 || !isActiveStart()) {
        GenerateBoosters();
        return;
    }
    PlaceBoosters(level);
}

void WinStreekMgr::GenerateBoosters()
{
    if (RestartConfig::IsSameLevelRestart())
        PlaceBoosters(RestartConfig::StreakLevel);
}

void WinStreekMgr::PlaceBoosters(int streakLevel) const
{
    const std::string sound = std::to_string(static_cast<int>(kBoosterPlaced.SoundId()));
    // sortBoosters finishes before the first push, so if it throws nothing is queued. An id that
    // is missing or no AddBombBooster is logged and left out, and the rest still go in.
    for (const int id : sortBoosters(streakLevel)) {
        const Handle<IBooster> booster = GetValue(TemplateAssistant::main->gameBoosters, id);
        if (!booster || !booster.As<AddBombBooster>()) {
            DebugUtil::LogError("win streak booster {} is no bomb of the start", id);
            continue;
        }
        booster->boosterSoundName = sound;
        SessionInfo::current->mBooster.push_back(booster);
    }
}

std::vector<int> WinStreekMgr::sortBoosters(int level)
{
    const TableWinStreak* row = nullptr;
    // The server's settings come before the cached table, with level 1 at index 0. The table is
    // asked when no settings were read or they have no row for the level.
    if (winstreekConfig && level >= 1 && level <= std::ssize(winstreekConfig->rewardList))
        row = &winstreekConfig->rewardList[level - 1];
    else if (const auto table = CachedTable<TableWinStreak>::Find(level))
        row = &*table;
    if (!row)
        throw std::out_of_range{fmt::format("no win streak reward for level {}", level)};

    const std::vector<int> ids = BarList(row->rewardType);
    const std::vector<int> counts = BarList(row->rewardCount);
    std::vector<int> order;
    // Boosters are paired with the counts by position; one left over without a count is not given.
    if (ids.size() < counts.size())
        throw std::invalid_argument{fmt::format("win streak reward {} has counts without boosters", row->id)};
    // A count below zero places nothing rather than wrapping into an endless list.
    const auto times = [](int count) { return static_cast<std::size_t>(std::max(count, 0)); };
    // One count gives just the first booster: id 100 with 3 gives 100, 100, 100.
    if (counts.size() == 1) {
        order.assign(times(counts[0]), ids.at(0));
        return order;
    }

    std::map<int, int> countOf;
    for (std::size_t j = 0; j < counts.size(); ++j)
        countOf[ids.at(j)] = counts[j];
    const int turns = std::min(countOf[kTakingTurns[0]], countOf[kTakingTurns[1]]);
    const int alternated = turns >= 2 ? turns : 0;
    for (int turn = 0; turn < alternated; ++turn)
        order.insert(order.end(), std::begin(kTakingTurns), std::end(kTakingTurns));
    for (std::size_t j = 0; j < counts.size(); ++j) {
        const bool tookTurns = std::ranges::find(kTakingTurns, ids[j]) != std::end(kTakingTurns);
        // Places what the turns left over. Ids 100|101|102 with counts 3|2|1 give two turns, then
        // one more 100, no 101 and one 102: 100, 101, 100, 101, 100, 102.
        order.insert(order.end(), times(counts[j] - (tookTurns ? alternated : 0)), ids[j]);
    }
    return order;
}

bool WinStreekMgr::IsActivityTimeZone(DateTime startTime, DateTime endTime) const
{
    return CommonUtil::IsActivityTimeZone(startTime, endTime);
}

bool WinStreekMgr::IsActivityEndZone(DateTime endTime) const
{
    // Negative before the end, so the answer is false; 3600 seconds after it is within the day,
    // and 86400 is the last second that counts.
    const std::int64_t since = CommonUtil::ServerTimeSecond() - CommonUtil::DateTime2Seconds(endTime);
    return since >= 0 && since <= kEndNoticeSeconds;
}

bool WinStreekMgr::needCloseActivityWithShowEnd() const
{
    return CommonUtil::ServerTimeSecond() - CommonUtil::DateTime2Seconds(m_EndTime) > kLateCloseSeconds;
}

bool WinStreekMgr::ShowCountdown(LabelBase& label)
{
    bool ended = false;
    label.SetText(CommonUtil::CountDown(m_EndTime, ended));
    if (ended)
        DisActive();
    return ended;
}

// Takes the level at the moment of the call, so a report made after DisActive carries level 0.
void WinStreekMgr::Report(OpsEventAction action, std::string data1, std::string eventId) const
{
    AubrellCommon::Instance().m_BI->OpsEventActionBI({.action = action,
                                                      .round = m_WinStreekInfo.PlayWinStreekCount(),
                                                      .eventType = OpsEventType::WinStreak,
                                                      .data1 = std::move(data1),
                                                      .data2 = std::to_string(CurrentWinStreekLevel()),
                                                      .eventId = std::move(eventId)});
}

} // namespace lorimel
