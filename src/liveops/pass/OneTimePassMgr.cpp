/*
 * Runs the pass from its settings to its payouts. A server entry is checked, read into the shared
 * onePassConfig and tied to an activity id; Active then starts a round with no medals and no
 * claims. Wins add medals elsewhere, and the steps are judged by comparing the medal count with
 * each row's conditionArgument. SendReward pays one step, AddWardByFinish settles what is owed,
 * and ResetByCoin buys another round. Lookups fall back to the built-in tables when no settings
 * were read, so the pass can go on from its save record alone.
 */
#include "liveops/pass/OneTimePassMgr.h"

#include "engine/core/Json.h"
#include "engine/preferences/Preferences.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLife.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/LevelTables.h"
#include "liveops/pass/BtnOneTimePass.h"
#include "liveops/pass/GameOnePassRecommentPanelController.h"
#include "liveops/pass/GameOnePassTopPanelController.h"
#include "liveops/treasure/RandomLevelHelper.h"
#include "match/session/MatchRecord.h"
#include "match/session/RestartConfig.h"
#include "sdk/core/storage/records/StorageOneTimePassData.h"
#include "ui/window/UIManager.h"

#include <algorithm>

namespace lorimel {

namespace {

/// The row of the settings read in this run, or else of the table.
template <class Row>
Checked<const Row> RowOf(const std::vector<Row>* configured, int id)
{
    // The settings win over the table row by row: an id that they lack is still looked up in the
    // table.
    if (configured) {
        const auto row = std::ranges::find(*configured, id, &Row::id);
        if (row != configured->end())
            return &*row;
    }
    return CachedTable<Row>::Find(id);
}

} // namespace

void OneTimePassMgr::Init()
{
    // A repeated call must not set the activity up a second time.
    if (IsInit())
        return;
    initActivity(EActivityType::OPS_EVENT_TYPE_ONE_TIME_PASS);
    BaseManager::Init();
}

bool OneTimePassMgr::IsConfigReadable(const std::string& customConfig) const
{
    if (!CanReadSettings<OnePassConfig>(customConfig))
        return false;
    // Empty text is accepted here, and GetLevelFromJson answers it with kNobody, a level that no
    // player reaches.
    if (customConfig.empty())
        return true;
    // A step whose goods the tables do not know could never be paid.
    const std::optional<OnePassConfig> settings = ReadSettings<OnePassConfig>(customConfig);
    const auto known = [](const TableMakeBreakthroughReward& tier) {
        return static_cast<bool>(CachedTable<TableRewardGroup>::Find(tier.rewardGroupId));
    };
    // An empty reward list passes too, because Tiers then uses the table's steps.
    return !settings || std::ranges::all_of(settings->rewardList, known);
}

int OneTimePassMgr::GetLevelFromJson(const std::string& customConfig)
{
    // Returning this early leaves settings read before in place, while the read below replaces
    // them even when it yields none.
    if (customConfig.empty())
        return kNobody;
    onePassConfig = ReadSettings<OnePassConfig>(customConfig);
    if (!onePassConfig)
        return kNobody;
    // The price goes into the save record, where ResetPrice picks it up.
    m_OneTimePassInfo.SetResetCoinCount(onePassConfig->resetCoinCount);
    return onePassConfig->playerMinLevel;
}

void OneTimePassMgr::SetAcitivityConfigId(const std::string& activityId)
{
    // For the pass already known, only its dates and level are refreshed, so medals and claims
    // survive. The record holds milliseconds: 90 seconds are stored as 90000.
    if (activityId == currentActId()) {
        m_OneTimePassInfo.SetStartTime(CommonUtil::DateTime2Seconds(m_StartTime) * 1000);
        m_OneTimePassInfo.SetEndTime(CommonUtil::DateTime2Seconds(m_EndTime) * 1000);
        m_OneTimePassInfo.SetOpenLevel(StartMinLevel);
        return;
    }
    // For a new id, the old pass is switched off and its dates and level are cleared before the id
    // is replaced. Medals and claims stay until Active empties them.
    ResetActivity({});
    m_OneTimePassInfo.SetCurrentActivityId(activityId);
}

void OneTimePassMgr::ResetActivity(const std::string&)
{
    m_OneTimePassInfo.SetIsShowOpenPanel(false);
    m_OneTimePassInfo.SetIsShowClosePanel(false);
    m_StartTime = DateTime{};
    m_EndTime = DateTime{};
    // With kNobody as the level, both notice checks fail until a real level is set.
    StartMinLevel = kNobody;
    if (isActiveStart())
        DisActive();
}

void OneTimePassMgr::Active()
{
    // Without this check, a second call would wipe the medals and claims of a pass that was
    // already opened.
    if (hasCurrentOpened())
        return;
    m_OneTimePassInfo.SetIsActived(true);
    m_OneTimePassInfo.SetOneTimePlayCount(0);
    // Medals and claims have to be emptied together: old medals would reach steps at once, and old
    // claims would block their payment.
    MUserInfoManager::Instance().SetGoodsCount(GoodId::event_blueprint, 0);
    m_OneTimePassInfo.ForgetClaims();
    m_OneTimePassInfo.SetIsShowAnim(false);
    EventBusManager::Fire(EventManagerType::OneTimePass, true);
}

void OneTimePassMgr::DisActive()
{
    if (!isActiveStart())
        return;
    // Only the switch and the play count change. Medals and claims are kept, since AddWardByFinish
    // needs both to pay what is still owed.
    m_OneTimePassInfo.SetIsActived(false);
    m_OneTimePassInfo.SetOneTimePlayCount(0);
    EventBusManager::Fire(EventManagerType::OneTimePass, true);
}

bool OneTimePassMgr::isActiveEnd() const
{
    const std::vector<TableMakeBreakthroughReward> tiers = Tiers();
    // Only the last row is compared, so the rows must rise in conditionArgument. An empty list is
    // never finished.
    return !tiers.empty() && m_OneTimePassInfo.RewardTotalCount() >= tiers.back().conditionArgument;
}

bool OneTimePassMgr::needShowOpenPanel() const
{
    return MUserInfoManager::Instance().GetLevel() >= StartMinLevel &&
           CommonUtil::IsActivityTimeZone(m_StartTime, m_EndTime);
}

bool OneTimePassMgr::needShowEndPanel() const
{
    // The end notice is for a pass that this player opened and that has not been stopped yet.
    if (!hasCurrentOpened() || hasCurrentStoped())
        return false;
    return MUserInfoManager::Instance().GetLevel() >= StartMinLevel && CommonUtil::IsActivityEndZone(m_EndTime);
}

int OneTimePassMgr::EnterCount(int level) const
{
    return Preferences::GetInt(MatchRecord::EnterTimeKey(level));
}

int OneTimePassMgr::MedalRank(int retryCount)
{
    // Counts of 0 and 1 both give 1, 3 gives 3, and 9 gives 4.
    return std::clamp(retryCount, 1, kLastMedalRank);
}

const char* OneTimePassMgr::AtStakeText(bool streakToo)
{
    if (RestartConfig::LifeSpent)
        return streakToo ? "&key.UI_ONE_THROUGH_End_2" : "&key.UI_ONE_THROUGH_End_1";
    return streakToo ? "&key.UI_ONE_THROUGH_End_2_Endless" : "&key.UI_ONE_THROUGH_End_1_Endless";
}

int OneTimePassMgr::AddRewardCount(int retryCount) const
{
    // Rank 1 reads row 1001 and rank 4 reads row 1004. These rows must exist in the settings or
    // the table, because the result is used at once.
    return breakThroughById(kFirstMedalRow - 1 + MedalRank(retryCount))->rewardCount;
}

Checked<const TableMakeBreakthrough> OneTimePassMgr::breakThroughById(int tableId) const
{
    return RowOf(onePassConfig ? &onePassConfig->breakThroughList : nullptr, tableId);
}

Checked<const TableMakeBreakthroughReward> OneTimePassMgr::breakThroughRewardById(int tableId) const
{
    return RowOf(onePassConfig ? &onePassConfig->rewardList : nullptr, tableId);
}

std::vector<TableMakeBreakthroughReward> OneTimePassMgr::Tiers() const
{
    // The list is taken whole from one source, never mixed. Callers treat position plus one as the
    // step number, while SendReward looks up id 1000 plus the step, so the rows must stand in id
    // order from 1001.
    if (onePassConfig && !onePassConfig->rewardList.empty())
        return onePassConfig->rewardList;
    return CachedTable<TableMakeBreakthroughReward>::Rows();
}

RewardList OneTimePassMgr::SendReward(int level, bool)
{
    if (m_OneTimePassInfo.HasClaimEntry(level))
        return {};
    // Rolled before anything is recorded, so that a step whose goods cannot be had stays owed.
    const int tableId = level >= 1 && level <= kTierCount ? kFirstTierId - 1 + level : 0;
    // Step 3 reads row 1003, and a number outside 1 to 5 asks for id 0.
    const TableMakeBreakthroughReward& tier = *breakThroughRewardById(tableId);
    const std::vector<ItemData> goods =
        RandomLevelHelper::ParseGoods(RandomLevelHelper::Instance().RandomGroup(tier.rewardGroupId));
    // Recorded before paying, so that a failure while paying can never pay the step twice.
    m_OneTimePassInfo.SetClaimed(level);
    const AubrellPosData tag{AubrellPos::ItemChangeReason_ClaimEventReward,
                             {level, OneTimePlayCount(), currentActId()}};
    RewardList paid;
    for (const ItemData& item : goods) {
        // The returned list only tells the caller what was paid. Each entry is marked as credited
        // because this loop adds the goods itself, so showing the list must not add them again.
        paid.push_back(AddGoodData::Of(item.id, item.count, tag.m_Pos));
        paid.back().credited = true;
        // Infinite energy goes to MLife, not to the goods counts.
        if (item.id == GoodId::InfiniteEnergy)
            MLife::AddInfiniteLife(item.count, tag);
        else
            MUserInfoManager::Instance().AddGoods(item.id, item.count, tag);
    }
    return paid;
}

void OneTimePassMgr::AddWardByFinish()
{
    const std::vector<TableMakeBreakthroughReward> tiers = Tiers();
    const int medals = m_OneTimePassInfo.RewardTotalCount();
    // Capped at five, the steps that SendReward has ids for. With steps at 10, 20 and 30 and 25
    // medals, steps 1 and 2 are paid unless claimed earlier.
    for (int index = 0; index < std::min<int>(kTierCount, static_cast<int>(tiers.size())); ++index) {
        if (medals >= tiers[index].conditionArgument && !hasReceiveReward(index + 1))
            SendReward(index + 1, false);
    }
    // Emptied only after the loop, which needs both medals and claims to know what is owed.
    MUserInfoManager::Instance().SetGoodsCount(GoodId::event_blueprint, 0);
    m_OneTimePassInfo.ForgetClaims();
}

int OneTimePassMgr::checkShowRewardAnim() const
{
    const std::vector<TableMakeBreakthroughReward> tiers = Tiers();
    const int medals = m_OneTimePassInfo.RewardTotalCount();
    int reached = -1;
    // The loop does not stop early; the last match wins, which is the highest step as long as the
    // rows rise. With steps at 10, 20 and 30, 25 medals give position 1.
    for (int index = 0; index < static_cast<int>(tiers.size()); ++index) {
        if (medals >= tiers[index].conditionArgument)
            reached = index;
    }
    return reached;
}

int OneTimePassMgr::NotReceivedrewardCount() const
{
    const std::vector<TableMakeBreakthroughReward> tiers = Tiers();
    const int medals = m_OneTimePassInfo.RewardTotalCount();
    int count = 0;
    for (int index = 0; index < static_cast<int>(tiers.size()); ++index) {
        // The list counts from 0 and claims from 1, hence the plus one. Three steps reached with
        // one claimed give 2.
        if (medals >= tiers[index].conditionArgument && !hasReceiveReward(index + 1))
            ++count;
    }
    return count;
}

int OneTimePassMgr::ResetPrice() const
{
    // The saved price is used only once settings were read in this run; otherwise the default of
    // 100 applies.
    return onePassConfig ? m_OneTimePassInfo.ResetCoinCount() : kDefaultResetCoins;
}

bool OneTimePassMgr::ResetByCoin()
{
    // The tag is built before the play count rises, so the spending is booked on the round that
    // ends here.
    const AubrellPosData tag{AubrellPos::ItemChangeReason_RefreshEventReward,
                             {std::string{"0"}, OneTimePlayCount(), currentActId()}};
    MUserInfoManager& player = MUserInfoManager::Instance();
    // Nothing of the round is touched until the coins are really taken, so a refused payment
    // leaves medals and claims as they were.
    if (player.GetCoins() < ResetPrice() || !player.ConsumeCoin(ResetPrice(), tag))
        return false;
    player.SetGoodsCount(GoodId::event_blueprint, 0);
    m_OneTimePassInfo.ForgetClaims();
    m_OneTimePassInfo.SetOneTimePlayCount(OneTimePlayCount() + 1);
    return true;
}

void OneTimePassMgr::checkIconInMain(const Handle<SceneObject>& column) const
{
    // The component is added on the first call and reused afterwards, so this can be called each
    // time the home screen is refreshed.
    column->Require("BtnOneTimePass")->GetOrAddComponent<BtnOneTimePass>()->checkBtnShow();
}

void OneTimePassMgr::ShowLevelBanner() const
{
    if (isActiveStart())
        UIManager::Instance().OpenWindow<GameOnePassTopPanelController>();
}

bool OneTimePassMgr::ShowContinueOffer(int retryCount) const
{
    if (!isActiveStart())
        return false;
    UIManager::Instance().OpenWindow<GameOnePassRecommentPanelController>({retryCount});
    return true;
}

void OneTimePassMgr::Report(OpsEventAction action, std::string data1, bool isAuto) const
{
    AubrellCommon::Instance().m_BI->OpsEventActionBI({.action = action,
                                                      .round = OneTimePlayCount(),
                                                      .eventType = OpsEventType::OneTimePass,
                                                      .data1 = std::move(data1),
                                                      .isAuto = isAuto,
                                                      .eventId = currentActId()});
}

} // namespace lorimel
