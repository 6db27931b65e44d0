/*
 * Carries out a tap, from the first checks to the end of the move. Match decides whether the
 * tapped cell holds a bomb, a group or nothing to play, and hands over to TapBomb or ClearGroup;
 * TapBomb goes on to Mix when FindPair finds a pair among the touching bombs. A MoveInProgress
 * object spans the work, so matching stays raised and further taps are turned away until it goes;
 * its end puts the session into Matching mode.
 */
#include "match/session/tap/MatchClickRule.h"

#include "debug/DebugConfig.h"
#include "engine/core/Log.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/family/MatchCue.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/board/Project.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/pieces/chips/SimpleChip.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/mixes/BombMix.h"
#include "match/pieces/mixes/IChipMix.h"
#include "match/session/DogAnimation.h"
#include "match/session/SessionInfo.h"
#include "match/session/rule/RaisedFlag.h"
#include "match/session/rule/Settling.h"
#include "match/session/tap/MatchClickRuleHelper.h"
#include "match/session/tap/TapEffects.h"
#include "match/session/tap/TapGroups.h"

namespace lorimel {
namespace {

/// Larger groups have the sound of their power-up.
constexpr std::size_t kLargestPoppingGroup = 4;
constexpr MatchCue kGroupPops = MatchCue::Named("MatchClickRuleTaps.GroupPops");
constexpr MatchCue kPowerUpFlash = MatchCue::Named("MatchClickRuleTaps.PowerUpFlash");
constexpr MatchCue kPowerUpSound = MatchCue::Named("MatchClickRuleTaps.PowerUpSound");
constexpr float kPowerUpFlashSeconds = 1;
/// Where the bombs of a mix go while their mix takes over.
constexpr Vec3 kOutOfSight{100, 0, 0};

void TellGuide(const Handle<Slot>& slot)
{
    const bool hidden = DebugConfig::HasInstance() && DebugConfig::Instance().hideGuide;
    if (!hidden && GuideManager::HasInstance() && GuideManager::Instance().HasGuide(SessionInfo::current->Level()))
        GuideManager::Instance().NextGuideAfterClickSlot(slot);
}

} // namespace

class MatchClickRule::MoveInProgress {
public:
    explicit MoveInProgress(MatchClickRule& rule) : rule_(rule), matching_(rule.matching)
    {
        SessionInfo::current->beginGravity = true;
        SessionInfo::current->BurnMove();
    }

    // The mode is set while matching is still raised, as the members are destroyed only after this
    // body. Lowering the flag first would leave a moment in which Match could see Wait and accept
    // a tap.
    ~MoveInProgress() { rule_.SetMode(PlayingMode::Matching); }

private:
    MatchClickRule& rule_;
    RaisedFlag matching_;
};

Routine MatchClickRule::Match(Handle<Slot> slot)
{
    if (GetMode() != PlayingMode::Wait || matching) {
        Log("Match Fail,PlayingMode:{},matching:{}", EnumName(GetMode()), matching);
        co_return;
    }
    const Handle<ISlotContent> top = slot->GetCurrentContent();
    if (!top || Slot::IsOccupied(slot)) {
        Log("Match Fail,Slot IsOccupied:{}", Slot::IsOccupied(slot));
        Log("Match Fail,Slot CurrentContent is {}", top ? top->Owner().Name() : "null");
        co_return;
    }
    if (slot->Block()) {
        Log("Match Fail,for click block");
        top->InvalidClick();
        co_return;
    }

    TellGuide(slot);
    if (IsLeaving(*slot) || AreaIsFalling({slot})) {
        top->InvalidClick();
    } else if (top->Bomb()) {
        co_yield TapBomb(slot);
    } else if (const SlotGroup group = Matcher(slot); group.size() < 2) {
        // A lone chip is no move, and nothing has been spent yet: the move is burnt only in
        // ClearGroup and TapBomb.
        top->InvalidClick();
    } else if (!AreaIsFalling(group)) {
        co_yield ClearGroup(slot, group);
    }
}

Routine MatchClickRule::ClearGroup(Handle<Slot> tapped, SlotGroup group)
{
    if (group.size() <= kLargestPoppingGroup)
        kGroupPops.PlaySound();
    // Lives until the routine ends, so with a power-up the turn is passed on only after the
    // gathering and the new piece.
    const MoveInProgress move{*this};
    Log::Info("A group of {} is cleared in level {}", group.size(), SessionInfo::current->Level());
    Log("Start SimpleChip Destroy or Combine");

    // Taken from the slots before the hits, as the gathering and the colour below need the chips
    // themselves. Other content in the group is hit too, but does not count towards a power-up.
    std::vector<Handle<ISlotContent>> plainChips;
    for (const Handle<Slot>& slot : group) {
        if (const Handle<ISlotContent> top = slot->GetCurrentContent(); top.Is<SimpleChip>())
            plainChips.push_back(top);
    }
    const Checked<const Combination> powerUp = combinations_.For(plainChips.size());
    for (const Handle<ISlotContent>& chip : plainChips)
        chip->combinating = static_cast<bool>(powerUp);

    // Declared after move, so combinating is lowered before the mode changes.
    const RaisedFlag frozen{combinating};
    for (const Handle<Slot>& slot : group)
        slot->Hit(HitReason::Matching);
    if (!powerUp)
        co_return;

    ++(BIMatchLevel::Info.*powerUp->tally);
    // The smallest row of the table asks for five chips, so the list has a front here.
    const ItemColor color = plainChips.front()->Colored()->GetColor();
    Log("start combination effect:{}", powerUp->bombTemplateName);
    co_yield CombineAnimator(plainChips, tapped, Gathering::Glowing);
    if (const auto made = FieldAssistant::main->Add<ISlotContent>(powerUp->bombTemplateName, tapped, color)) {
        // A failing flash is only logged; the new piece stays and its sound still plays.
        try {
            ShowEffect(kPowerUpFlash, made->OwnerHandle(), kPowerUpFlashSeconds);
        } catch (const std::exception& error) {
            Log("Play Combination Effect fail :{}", error.what());
        }
    }
    kPowerUpSound.PlaySound();
    Log("finish combination effect:{}", powerUp->bombTemplateName);
}

Routine MatchClickRule::TapBomb(Handle<Slot> tapped)
{
    ++BIMatchLevel::Info.totalBoostUsed;
    SessionInfo::current->beginGravity = true;
    PlaySound(Sound::GroupCleared);

    const SlotGroup bombArea = MatcherBomb(tapped);
    Log("bombArea Count:{}", bombArea.size());
    // Left before MoveInProgress is made, so a tap on an area in motion costs no move.
    if (AreaIsFalling(bombArea)) {
        Log("bombArea invalid,reason:falling area");
        co_return;
    }
    std::vector<Handle<IChip>> bombs;
    for (const Handle<Slot>& slot : bombArea)
        bombs.push_back(slot->Chip());
    Log("bombMixes Count:{}", MatchClickRuleHelper::GetBombMixes().size());
    // FindPair reorders its own copy; bombs keeps the tapped one in front, which Mix relies on.
    const std::optional<BombPair> pair = MatchClickRuleHelper::FindPair(bombs);
    if (pair) {
        Log("Find a mix");
        Log("Find a mix,mix.mix.name:{}", pair->mix->Owner().Name());
    }

    EventBusManager::Fire(EventManagerType::DogAnimationChange, DogAnimation::amazed);
    const MoveInProgress move{*this};
    if (pair) {
        co_yield Mix(bombArea, bombs, *pair);
    } else {
        Log("Explod Bomb,{}", bombs.front()->Owner().Name());
        // Only the tapped cell is hit, even when touching bombs were found, as they gave no mix.
        tapped->HitAndScore(HitReason::Matching);
        // A piece takes its gravity lock a frame after the hit.
        co_yield NextFrame{};
        co_yield Settling::WaitForLockers();
        Log("Finish Explod Bomb");
        co_return;
    }
    co_yield Settling::WaitForLockers();
}

Routine MatchClickRule::Mix(SlotGroup bombArea, std::vector<Handle<IChip>> bombs, BombPair pair)
{
    const Handle<Slot> tapped = bombArea.front();
    const std::string mixName = pair.mix->Owner().Name();
    Log("Trigger Mix:{}", mixName);
    const Handle<IChipMix> chipMix = Content::Emit(pair.mix);
    {
        // Raised from the gathering to the strike. It falls with this block, while matching stays
        // raised through the wait for the mix below.
        const RaisedFlag frozen{combinating};
        // All bombs of the area are gathered, not only the pair that chose the mix.
        co_yield CombineAnimator({bombs.begin(), bombs.end()}, tapped, Gathering::Plain);
        chipMix->Owner().SetPosition(tapped->Owner().Position());
        const float secondsToStrike = PlayMixEffect(mixName, tapped, *this);

        // Out of sight at once. Hidden bombs can still be read until the frame ends.
        for (const Handle<IChip>& bomb : bombs)
            bomb->Owner().SetPosition(bomb->Owner().Position() + kOutOfSight);
        for (const Handle<IChip>& bomb : bombs) {
            Project::onSlotContentPrepareToDestroy.Raise(bomb);
            bomb->Hide();
        }
        // The tapped bomb is passed apart from the pair, as it need not belong to it: a tapped
        // rocket beside two bombs sets off the mix of the bombs.
        chipMix->Prepare(pair.second, pair.first, bombArea, bombs.front());
        if (secondsToStrike > 0)
            co_yield Seconds{secondsToStrike};
        Log("Mix effect over");
        chipMix->Activate();
    }
    co_yield NextFrame{};
    // The handle turns false when the mix object is gone, so that object has to go away once the
    // mix is done, or the turn is never passed on.
    co_yield While{[chipMix] { return static_cast<bool>(chipMix); }};
    Log("Finish Mix:{}", mixName);
}

} // namespace lorimel
