/*
 * Runs the piggy bank on top of the saved record. A server entry is read into onePassConfig,
 * Active puts the first box in place with its starting coins, AddCoin2Saved fills it after each
 * win, and CashIn pays out a purchase and steps to the next box. The saved state is a position in
 * the sequence table and a coin count; the position gives a box id, and breakThroughRewardById
 * turns the id into a row, from the settings first and the table second. Active has to run before
 * coins are added, since AddCoin2Saved leaves the box alone while the bank is off.
 */
#include "liveops/piggy/PiggyBankActivityMgr.h"

#include "analytics/BIItemChange.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/CachedTable.h"
#include "liveops/piggy/BtnPiggyBank.h"
#include "liveops/piggy/GamePigBankEndGamePanelController.h"
#include "match/flow/LevelHelper.h"
#include "sdk/core/storage/records/StoragePiggyBankData.h"
#include "shop/purchase/ShopCatalogue.h"
#include "ui/window/UIManager.h"

#include <algorithm>
#include <limits>

namespace lorimel {

namespace {

// Send puts this in place of the activity id when none is set and the caller allows it.
constexpr char kFallbackEventId[] = "OPS_EVENT_TYPE_PIGGY_BANK";

// Row ids of the shop are kept as text in a box. Text that is no number throws, so the callers
// that need the current box's product fail loudly instead of comparing with a made-up id.
int ShopIdOf(const TableProofBox& box)
{
    const std::optional<int> id = ParseNumber<int>(box.boxPriceId);
    if (!id)
        throw std::invalid_argument("A piggy bank is sold by no shop row: " + box.boxPriceId);
    return *id;
}

} // namespace

void PiggyBankActivityMgr::Init()
{
    if (IsInit())
        return;
    initActivity(EActivityType::OPS_EVENT_TYPE_PIGGY_BANK);
    BaseManager::Init();
}

// Checks an entry without keeping it, unlike GetLevelFromJson. Empty text passes, and so does an
// empty reward list, for which all_of is true; otherwise one box that the shop does not sell as a
// piggy bank rejects the whole entry.
bool PiggyBankActivityMgr::IsConfigReadable(const std::string& customConfig) const
{
    if (!CanReadSettings<PiggyBankConfig>(customConfig))
        return false;
    if (customConfig.empty())
        return true;
    // A box that no piggy bank of the shop sells could be paid for and never opened.
    const std::optional<PiggyBankConfig> settings = ReadSettings<PiggyBankConfig>(customConfig);
    const auto sold = [](const TableProofBox& box) {
        const std::optional<int> shopId = ParseNumber<int>(box.boxPriceId);
        return shopId && ShopCatalogue::IsPiggyBank(*shopId);
    };
    return !settings || std::ranges::all_of(settings->rewardList, sold);
}

int PiggyBankActivityMgr::GetLevelFromJson(const std::string& customConfig)
{
    if (customConfig.empty())
        return kNobody;
    // Replaces the earlier settings, even with none. References to boxes of the old list, such as
    // CurrentBox hands out, do not outlive this line.
    onePassConfig = ReadSettings<PiggyBankConfig>(customConfig);
    return onePassConfig ? onePassConfig->playerMinLevel : kNobody;
}

void PiggyBankActivityMgr::SetAcitivityConfigId(const std::string& activityId)
{
    if (activityId == currentActId())
        return;
    m_PiggyBankInfo.SetIsShowOpenPanel(false);
    m_PiggyBankInfo.SetIsShowClosePanel(false);
    // Switching off comes before the new id is stored. Without it the bank would stay active, and
    // Active would return early and carry the old box and coins into the new activity. Both notice
    // flags are cleared so that the new activity can show its own.
    DisActive();
    m_PiggyBankInfo.SetCurrentActivityId(activityId);
}

void PiggyBankActivityMgr::Active()
{
    if (isActiveStart())
        return;
    m_PiggyBankInfo.SetIsActived(true);
    m_PiggyBankInfo.SetPlayCount(0);
    m_PiggyBankInfo.SetRewardTotalCount(0);
    // The position goes back to 0 before CurrentBox is read below, since the starting coins are
    // those of the box at that position.
    m_PiggyBankInfo.SetCurrentSaveBoxIndex(0);
    m_PiggyBankInfo.SetIsShowAnim(false);
    m_PiggyBankInfo.SetRewardTotalCount(CurrentBox().rewardBegin);
    // Fired after the whole state is written, so a handler that reads the bank finds the first box
    // and its coins.
    EventBusManager::Fire(EventManagerType::PiggyBankActivityEvent, true);
}

void PiggyBankActivityMgr::DisActive()
{
    if (!isActiveStart())
        return;
    m_PiggyBankInfo.SetIsActived(false);
    m_PiggyBankInfo.SetPlayCount(0);
    EventBusManager::Fire(EventManagerType::PiggyBankActivityEvent, false);
}

bool PiggyBankActivityMgr::isActiveEnd() const
{
    // Settings with an empty list count as no settings, and the table's rows are used. With no
    // rows there either the answer is false, and back() is not called on an empty list.
    const std::vector<TableProofBox>& boxes = onePassConfig && !onePassConfig->rewardList.empty()
                                                  ? onePassConfig->rewardList
                                                  : CachedTable<TableProofBox>::Rows();
    return !boxes.empty() && m_PiggyBankInfo.RewardTotalCount() >= boxes.back().rewardUp;
}

bool PiggyBankActivityMgr::needShowOpenPanel() const
{
    if (m_PiggyBankInfo.IsShowOpenPanel())
        return false;
    return MUserInfoManager::Instance().GetLevel() >= StartMinLevel &&
           CommonUtil::IsActivityTimeZone(m_StartTime, m_EndTime);
}

bool PiggyBankActivityMgr::needShowEndPanel() const
{
    if (!hasCurrentOpened() || hasCurrentStoped())
        return false;
    return MUserInfoManager::Instance().GetLevel() >= StartMinLevel && CommonUtil::IsActivityEndZone(m_EndTime);
}

int PiggyBankActivityMgr::CurrentSaveBoxId() const
{
    const std::vector<TableProofBoxList>& sequence = CachedTable<TableProofBoxList>::Rows();
    if (sequence.empty())
        throw std::runtime_error("The piggy banks have no sequence");
    const int last = static_cast<int>(sequence.size()) - 1;
    // The saved position keeps growing with each purchase, so it is clamped: with 3 rows,
    // positions 2, 3 and 7 all give the third row, and the last box is sold again and again.
    return sequence[std::clamp(m_PiggyBankInfo.currentSaveBoxIndex(), 0, last)].proofBoxId;
}

// The settings win over the table for the same id. An id missing from the settings still resolves
// through the table, so a server entry may override just some of the boxes.
Checked<const TableProofBox> PiggyBankActivityMgr::breakThroughRewardById(int tableId) const
{
    if (onePassConfig) {
        const auto& boxes = onePassConfig->rewardList;
        if (const auto box = std::ranges::find(boxes, tableId, &TableProofBox::id); box != boxes.end())
            return &*box;
    }
    return CachedTable<TableProofBox>::Find(tableId);
}

const TableProofBox& PiggyBankActivityMgr::CurrentBox() const
{
    return *breakThroughRewardById(CurrentSaveBoxId());
}

int PiggyBankActivityMgr::CurrentShopId() const
{
    return ShopIdOf(CurrentBox());
}

bool PiggyBankActivityMgr::isFillFull() const
{
    return m_PiggyBankInfo.RewardTotalCount() >= CurrentBox().rewardUp;
}

// A box with coinBasic 10 and coinMoves 2 gives 10 + 5 * 2 = 20 coins for 5 moves. The result is
// held between 0 and the largest int, so it never takes coins away.
int PiggyBankActivityMgr::AddRewardCount(int retryCount, int saveboxId) const
{
    const TableProofBox& box = *breakThroughRewardById(saveboxId);
    // Counted in 64 bits, since the server's settings may give each number up to the most that a counter holds.
    const std::int64_t amount = std::int64_t{box.coinBasic} + std::int64_t{retryCount} * box.coinMoves;
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

void PiggyBankActivityMgr::AddCoin2Saved()
{
    // Noted before the coins are added, and also while the bank is off, so that it holds the count
    // from before this win.
    LevelHelper::Instance().CachePiggyBankCoin = m_PiggyBankInfo.RewardTotalCount();
    if (!isActiveStart())
        return;
    const int boxId = CurrentSaveBoxId();
    const int amount = AddRewardCount(LevelHelper::Instance().lastMoveCount, boxId);
    const int total = m_PiggyBankInfo.RewardTotalCount();
    const int cap = breakThroughRewardById(boxId)->rewardUp;
    // A box that is already full still reports a change of 0 and its readiness, once for each
    // further win.
    if (total == cap) {
        itemchange(total, 0);
        Report(OpsEventAction::RewardReadyPopup, true);
        return;
    }
    // Widened before adding, since amount may be as large as an int holds. With a cap of 1500,
    // 1400 and 20 give 1420 and stop here; reaching exactly 1500 goes on below, so that filling
    // the box is reported as ready.
    if (std::int64_t{total} + amount < cap) {
        itemchange(total, amount);
        m_PiggyBankInfo.SetRewardTotalCount(total + amount);
        return;
    }
    // Only the part that fits is added and reported: 1490 coins and a win of 20 under a cap of
    // 1500 count as 10.
    itemchange(total, cap - total);
    m_PiggyBankInfo.SetRewardTotalCount(cap);
    Report(OpsEventAction::RewardReadyPopup, true);
}

bool PiggyBankActivityMgr::OpenNextBox(int shopId)
{
    // Guards against emptying a box that this product did not pay for.
    if (shopId != CurrentShopId())
        return false;
    const int total = m_PiggyBankInfo.RewardTotalCount();
    // Reported before the position moves, because itemchange reads the current box id and should
    // name the box being emptied. The negative amount also selects the draw reason there.
    itemchange(total, -total);
    m_PiggyBankInfo.SetCurrentSaveBoxIndex(m_PiggyBankInfo.currentSaveBoxIndex() + 1);
    m_PiggyBankInfo.SetPlayCount(m_PiggyBankInfo.PlayCount() + 1);
    m_PiggyBankInfo.SetRewardTotalCount(0);
    // CurrentBox is the next box by now, so this gives its starting coins; past the end of the
    // sequence it is the last box once more.
    m_PiggyBankInfo.SetRewardTotalCount(CurrentBox().rewardBegin);
    return true;
}

int PiggyBankActivityMgr::CashIn(int shopId)
{
    const TableProofBox& current = CurrentBox();
    int coins = m_PiggyBankInfo.RewardTotalCount();
    // Two things must hold to sell the box as it stands: the product matches and the coins reach
    // rewardDown. With a rewardDown of 500, 800 coins pay 800 and move on, while 300 coins pay 500
    // and leave the bank untouched.
    if (ShopIdOf(current) != shopId || coins < current.rewardDown) {
        // The bank has moved on or begun again since this box was sold, so what it held then is gone from the save.
        // It held at least what a sale asks for, and the bank as it stands now is the player's to fill and sell.
        const Checked<const TableProofBox> sold = BoxSoldBy(shopId);
        // A product that no box names pays 0.
        coins = sold ? sold->rewardDown : 0;
        Report(OpsEventAction::ClaimPurchase, true, std::to_string(coins));
        return coins;
    }
    // The count was read above and the report is sent here, both before OpenNextBox, which
    // overwrites the coins, the box and the round.
    Report(OpsEventAction::ClaimPurchase, true, std::to_string(coins));
    OpenNextBox(shopId);
    return coins;
}

Checked<const TableProofBox> PiggyBankActivityMgr::BoxSoldBy(int shopId) const
{
    // A price id that is no number parses to an empty optional, which equals no shopId, so such a
    // row is passed over without throwing. The first matching row is taken.
    const auto soldHere = [shopId](const TableProofBox& box) { return ParseNumber<int>(box.boxPriceId) == shopId; };
    if (onePassConfig) {
        const auto& boxes = onePassConfig->rewardList;
        if (const auto box = std::ranges::find_if(boxes, soldHere); box != boxes.end())
            return &*box;
    }
    return CachedTable<TableProofBox>::FindIf(soldHere);
}

void PiggyBankActivityMgr::itemchange(int origin, int amount) const
{
    // The sign picks the reason: below 0 is a draw, while 0 and above count as coins from a level.
    const AubrellPosData tag{amount < 0 ? AubrellPos::ItemChangeReason_PiggyDraw
                                        : AubrellPos::ItemChangeReason_PassLevel,
                             {AubrellCommon::CurrentLevel(), CurrentSaveBoxId()}};
    BIItemChange::ItemChange_BI(bi::Item::EventPiggyBankCoin, origin, amount, tag);
}

void PiggyBankActivityMgr::checkIconInMain(const Handle<SceneObject>& column) const
{
    // The component is added on the first call and found again on later ones, so this may be
    // called repeatedly.
    column->Require("BtnPiggyBank")->GetOrAddComponent<BtnPiggyBank>()->checkBtnShow();
}

void PiggyBankActivityMgr::ShowLevelEnd(std::function<void()> next) const
{
    if (!isActiveStart()) {
        next();
        return;
    }
    // The window takes over the continuation. Whoever waits for the level end goes on through it,
    // or through the direct call above when the bank is off.
    UIManager::Instance().OpenWindow<GamePigBankEndGamePanelController>(
        {GamePigBankEndGamePanelController::Continuation{std::move(next)}});
}

void PiggyBankActivityMgr::Report(OpsEventAction action, bool isAuto, std::string data2, bool fallbackId) const
{
    Send(action, isAuto, std::to_string(CurrentSaveBoxId()), std::move(data2), fallbackId);
}

void PiggyBankActivityMgr::ReportWithoutBox(OpsEventAction action, bool isAuto) const
{
    // Does not look up the current box, so it works even when the sequence is empty, where Report
    // would throw.
    Send(action, isAuto, {}, {}, true);
}

void PiggyBankActivityMgr::Send(OpsEventAction action, bool isAuto, std::string data1, std::string data2,
                                bool fallbackId) const
{
    std::string eventId = currentActId();
    // A real activity id is kept whatever fallbackId says. With no id and fallbackId false, the
    // event goes out with an empty one.
    if (eventId.empty() && fallbackId)
        eventId = kFallbackEventId;
    AubrellCommon::Instance().m_BI->OpsEventActionBI({.action = action,
                                                      .round = m_PiggyBankInfo.PlayCount(),
                                                      .eventType = OpsEventType::PiggyBank,
                                                      .data1 = std::move(data1),
                                                      .data2 = std::move(data2),
                                                      .isAuto = isAuto,
                                                      .eventId = std::move(eventId)});
}

} // namespace lorimel
