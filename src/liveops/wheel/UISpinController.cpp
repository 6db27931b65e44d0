/*
 * Shows the wheel window and leads a spin from payment to settlement. A tap pays, draws the cell
 * and turns the wheel; then PresentPrize hands over the prize, CheckSpinProgressReward any gift,
 * and FinishSpin settles the record. `animating_` is set all that while and blocks another spin,
 * closing and a fresh set-up. If the window opens on an unsettled spin, it joins this path at
 * PresentPrize, without paying or drawing again.
 */
#include "liveops/wheel/UISpinController.h"

#include "engine/animation/clip/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/systems/AudioSubSystem.h"
#include "framework/text/StringUtils.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/inventory/UserData.h"
#include "home/screen/UIDecorationMainController.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "liveops/wheel/PrizeWheel.h"
#include "sdk/core/storage/records/StorageSpin.h"
#include "shop/GameShopPanelController.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/reward/UIPublicRewardController.h"
#include "ui/widgets/AnimationEventReceiver.h"
#include "ui/widgets/UIUtils.h"
#include "ui/window/BoundChildren.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

constexpr char kWheel[] = "SpinGroup/SpinContentGroup";
constexpr char kSlider[] = "ScheduleGroup/GiftSliderGroup/Slider";
constexpr char kSpinButton[] = "InteracterbaleGroup/SpinButton";

// 45 degrees for eight cells. This is integer division, so the cell count has to divide 360 evenly
// or the wheel stops off centre.
constexpr int kCellDegrees = 360 / PrizeWheel::kCellCount;
// Five whole turns. It must stay a multiple of 360, or the wheel would stop at another cell than
// the one drawn.
constexpr int kRunUpDegrees = 5 * 360;
constexpr float kSpinSeconds = 6;
constexpr float kPaySeconds = 1;
// Also the wait before a gift box opens, so that the bar has filled by then.
constexpr float kProgressSeconds = 0.5f;

// Indexes count from 0 but the stages in the window from 1: index 0 gives the path that ends in
// "Stage1Group".
std::string StagePath(int gift)
{
    return fmt::format("{}/Stage{}Group", kSlider, gift + 1);
}

void PlayNamedSound(const std::string& name)
{
    AudioSubSystem::Instance().PlayTinyGameSoundByName(name);
}

} // namespace

const BoundChildren UISpinController::kBoundChildren{"UISpin", {kWheel, kSlider, kSpinButton}};

void UISpinController::InitSpinData()
{
    // BeginDay stands first so that the day's count starts over even for a player who has not
    // finished the guide. With the operands swapped, `&&` would skip it.
    const bool isOffered = PrizeWheel::BeginDay() && GuideSubSystem::Instance().IsFinished(GuideId::Spin);
    // An unsettled spin opens the window on any day, so that its prize can be claimed.
    if (isOffered || PrizeWheel::IsUnsettled())
        Show();
}

void UISpinController::Show()
{
    UIManager::Instance().OpenWindow<UISpinController>();
}

void UISpinController::PrivateAwake()
{
    // Only shows the amounts: the window refreshes it as the player pays and as goods land.
    currencyGroup_ = Child("UICurrencyGroup")->AddComponent<PublicTitleBar>();
    OnClick(kSpinButton, &UISpinController::OnSpinButtonClick);
    OnClick("CloseButton", &UISpinController::OnClose);
    // The sound hangs on an event of this name, not on PlayGift, and the callback captures nothing
    // of the window.
    AnimationEventReceiver::AddCallback("OnGiftOpen", [] { PlayNamedSound("box_open"); });
    StillGifts();
}

// Sets up the whole window from the save, then takes up an unsettled spin if there is one.
void UISpinController::OnOpenWindow(const IntentData&)
{
    // A spin is under way in this window; setting up again would snap the wheel back to zero in
    // mid-turn and present the prize a second time.
    if (animating_)
        return;

    // Midnight may have passed since the home was entered.
    PrizeWheel::BeginDay();
    // Has to follow BeginDay, because the price depends on today's count.
    RefreshCost();
    InitGift();
    InitSpinSpell();
    currencyGroup_->UpdateAllLabel();
    RefreshHomeCurrency();

    // Set before PresentPrize, so that the button and the close are already blocked when the
    // reward shows.
    animating_ = PrizeWheel::IsUnsettled();
    if (animating_)
        PresentPrize();
}

// Returns true even during a spin, when OnClose does nothing.
bool UISpinController::OnBack()
{
    OnClose();
    return true;
}

void UISpinController::OnClose()
{
    if (animating_)
        return;
    CloseWindowWithinUIMgr();
    RefreshHomeCurrency();
}

// The home may not be open, and then there is nothing to refresh.
void UISpinController::RefreshHomeCurrency()
{
    if (const auto home = UIManager::Instance().GetOpenedWindow<UIDecorationMainController>())
        home->currencyGroup->UpdateAllLabel();
}

void UISpinController::InitSpinSpell() const
{
    // Brings back the zero angle, undoing where the last spin stopped.
    Child(kWheel)->SetLocalRotation(kNoRotation);
    for (int index = 0; index < PrizeWheel::kCellCount; ++index) {
        // A row's position is its cell, and Draw returns the same position. The draw covers all
        // the table's rows but only the first eight are shown, so the table should hold exactly
        // eight.
        const TableWheel& cell = CachedTable<TableWheel>::Rows().at(index);
        const GoodId goods{cell.Item_ID};
        // Cells are named by their angle: index 3 is "SpinCell135".
        const std::string icon =
            fmt::format("{}/SpinCell{}/SpinCellImage/CommodityImage", kWheel, index * kCellDegrees);
        SetSprite(icon, UserData::GetResourceIcon(goods));
        // Infinite lives are counted in seconds, and show as the time they last.
        SetText(icon + "/QuantityText", goods == GoodId::InfiniteEnergy ? CommonUtil::TimeFormat(cell.Item_num)
                                                                        : fmt::format("x{}", cell.Item_num));
    }
}

// Order matters: the boxes are stilled first, then a finished round starts over, and only then are
// the bar and the opened boxes set from the counts.
void UISpinController::InitGift()
{
    StillGifts();
    CheckResetSpinProgress();
    Child<Slider>(kSlider)->SetValue(PrizeWheel::Progress());
    // The bar already has its value; this replaces a run that is still moving it, such as one the
    // reset has just begun.
    RefreshGiftProgress();

    const auto due = PrizeWheel::DueGift();
    for (int index = 0; index < PrizeWheel::kGiftCount; ++index) {
        const TableWheelProgress_Reward& gift = CachedTable<TableWheelProgress_Reward>::Rows().at(index);
        SetText(StagePath(index) + "/QuantityText", std::to_string(gift.Open_Required_Count));
        // In a resumed spin the due gift's count is already reached, but its box has yet to play
        // "open". It is left still here, and CheckSpinProgressReward opens it.
        const bool isYetToOpen = PrizeWheel::IsUnsettled() && due && due->id == gift.id;
        if (PrizeWheel::Record().totalCount >= gift.Open_Required_Count && !isYetToOpen)
            PlayGift(index, "opened");
    }
}

// A free spin hides the price and returns early, so the hidden amount and icon keep their old
// values.
void UISpinController::RefreshCost() const
{
    const TableWheel_Expend& cost = PrizeWheel::NextCost();
    const std::string button = kSpinButton;
    const bool isFree = cost.Expend_Item_num < 1;
    SetVisible(button + "/FlagGroup", isFree);
    SetVisible(button + "/PriceGroup", !isFree);
    if (isFree)
        return;
    SetText(button + "/PriceGroup/QuantityText", std::to_string(cost.Expend_Item_num));
    SetSprite(button + "/PriceGroup/Image", UserData::GetResourceIcon(GoodId{cost.Expend_Item_ID}));
}

void UISpinController::RefreshGiftProgress() const
{
    const Handle<Slider> bar = Child<Slider>(kSlider);
    // Stops an earlier run, so that two do not set the bar at once. The new one starts from the
    // value now shown, so the bar does not jump.
    Tweens::Kill(bar);
    Tweens::Value(bar->Value(), PrizeWheel::Progress(), kProgressSeconds, [bar](float value) {
        bar->SetValue(value);
    }).BoundTo(bar);
}

void UISpinController::CheckResetSpinProgress() const
{
    // False while a spin is unsettled or the last gift is not reached. Otherwise the counts are
    // now zero, so the bar runs back and both boxes go to "idle".
    if (!PrizeWheel::CheckResetSpinProgress())
        return;
    RefreshGiftProgress();
    for (int index = 0; index < PrizeWheel::kGiftCount; ++index)
        PlayGift(index, "idle");
}

void UISpinController::StillGifts() const
{
    for (int index = 0; index < PrizeWheel::kGiftCount; ++index)
        GiftAnimator(index)->SetEnabled(false);
}

Handle<Animator> UISpinController::GiftAnimator(int index) const
{
    return Child<Animator>(StagePath(index) + "/GiftGroup");
}

float UISpinController::PlayGift(int index, std::string_view state) const
{
    // StillGifts switched the animator off, so it has to be on before a clip can play.
    GiftAnimator(index)->SetEnabled(true);
    // The first box has no number in its clip names: index 0 plays "UISpin_Giftbox_open", and
    // index 1 "UISpin_Giftbox2_open".
    return PlayAnimation(fmt::format("UISpin_Giftbox{}_{}", index == 0 ? "" : "2", state),
                         StagePath(index) + "/GiftGroup");
}

// Both the price and whether the spin is free come from one row, read before Draw raises today's
// count and so moves NextCost on.
void UISpinController::OnSpinButtonClick()
{
    if (animating_)
        return;
    const TableWheel_Expend& cost = PrizeWheel::NextCost();
    // Too little to pay: the shop opens, and neither the goods nor the spin record has changed.
    if (!UserData::Instance().CanConsume(GoodId{cost.Expend_Item_ID}, cost.Expend_Item_num)) {
        GameShopPanelController::Show(ShopPanelSource::Spin);
        return;
    }
    ConsumeCost(cost);
    Spin(cost.Expend_Item_num == 0);
}

void UISpinController::ConsumeCost(const TableWheel_Expend& spinCost) const
{
    if (spinCost.Expend_Item_num < 1)
        return;
    UserData& player = UserData::Instance();
    const GoodId goods{spinCost.Expend_Item_ID};
    // Read before Consume, so the counter can run down from the old amount: paying 100 out of 500
    // runs from 500 to 400.
    const int before = player.GetRes(goods);
    player.Consume(goods, spinCost.Expend_Item_num);
    // Only coins and stars have a counter to run here; other goods are simply taken.
    if (goods != GoodId::Coin && goods != GoodId::Star)
        return;

    // The home's bar lies beneath the window's own, which stands in for it while the wheel is up.
    std::vector<Handle<PublicTitleBar>> bars{currencyGroup_};
    if (const auto home = UIManager::Instance().GetOpenedWindow<UIDecorationMainController>())
        bars.push_back(home->currencyGroup);
    for (const Handle<PublicTitleBar>& bar : bars) {
        const Handle<LabelBase> counter = goods == GoodId::Coin ? bar->CoinText() : bar->StarText();
        // The counter's handle is captured by value because the tween goes on after this loop has
        // ended.
        Tweens::Value(before, player.GetRes(goods), kPaySeconds, [counter](int amount) {
            counter->SetText(UIUtils::FormatNumber(amount));
        }).BoundTo(counter);
    }
}

void UISpinController::Spin(bool isFree)
{
    animating_ = true;
    // The result is in the record before the wheel moves; the turn only shows it. A spin cut short
    // in mid-turn therefore keeps its prize.
    const int cell = PrizeWheel::Draw(isFree);
    PlayNamedSound("wheel");
    PlayAnimation("UISpinPointer_rotation", "SpinGroup/PointerGroup");
    // Cell 3 gives -135 - 1800 = -1935 degrees: five full turns, then a stop at -135, which brings
    // the cell at 135 to the top.
    Tweens::LocalRotate(Child(kWheel), {0, 0, -cell * kCellDegrees - kRunUpDegrees}, kSpinSeconds, Turn::Whole)
        .Eased(Ease::OutExpo)
        .OnComplete([this] { PresentPrize(); });
}

// Runs after the turn, or on opening with an unsettled spin. If the prize was already claimed,
// nothing is shown and it goes straight on to the gift check.
void UISpinController::PresentPrize()
{
    const auto goOn = [this] {
        currencyGroup_->UpdateAllLabel();
        RefreshGiftProgress();
        RefreshCost();
        StartRoutine(CheckSpinProgressReward());
    };
    if (const std::optional<ItemData> prize = PrizeWheel::UnclaimedPrize())
        Present({*prize}, PrizeWheel::OnPrizeClaimed, goOn);
    else
        goOn();
}

// `landed` works on the window, so WhileAlive guards it. `claimed` is passed unguarded: both
// callers give one that only writes the record, and that must not depend on the window.
void UISpinController::Present(const std::vector<ItemData>& goods, std::function<void()> claimed,
                               std::function<void()> landed)
{
    UIPublicRewardController::Data prize{.viewType = RewardViewType::Best, .claimed = std::move(claimed)};
    for (const ItemData& item : goods)
        prize.rewards.emplace_back(item.id, item.count);
    UIPublicRewardController::Show(std::move(prize), WhileAlive(this, std::move(landed)));
}

Routine UISpinController::CheckSpinProgressReward()
{
    // Asked once the prize is done. The total has not moved since the draw, as no new spin can
    // start, so the exact match on the count still holds.
    const auto gift = PrizeWheel::DueGift();
    if (!gift) {
        FinishSpin();
        co_return;
    }

    // Gift IDs count from 1 and boxes from 0, hence `id - 1` below. The callback keeps just this
    // number.
    const int id = gift->id;
    co_yield Seconds{kProgressSeconds};
    PlayNamedSound("box_fly");
    // Waits for the length of the opening clip before going to the "opened" state. Until the gift
    // is claimed the record stays unsettled, so a break here leads back to this gift.
    co_yield Seconds{PlayGift(id - 1, "open")};
    PlayGift(id - 1, "opened");
    Present(
        StringUtils::StringToAwards(gift->Reward_Item_ID), [id] { PrizeWheel::OnGiftClaimed(id); },
        [this] { FinishSpin(); });
}

void UISpinController::FinishSpin()
{
    currencyGroup_->UpdateAllLabel();
    // Must come before the reset check, which refuses while the spin is unsettled; the other way
    // round, a full bar would stay full until the window next opened.
    PrizeWheel::Settle();
    CheckResetSpinProgress();
    // Last, so that the next spin can start only once the record and the boxes are in order.
    animating_ = false;
}

} // namespace lorimel
