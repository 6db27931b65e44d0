/*
 * Lets a chip's picture catch up with the cell that holds it. Initialize starts ChipPhysics, which
 * runs for the chip's whole life: in each frame that MayFall allows, it asks the gravity of the
 * cell for a move, then hands over to Fall or calls OnRest. Fall shares velocity, falling and
 * toLand with the rest of the class, and ends in OnLand when a landing is owed. The other methods
 * keep the bomb chain glow and hide the chip's renderers while it is outside the board.
 */
#include "match/board/content/IChip.h"

#include "engine/object/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "gamedata/family/MatchCue.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/board/content/ContentAnimator.h"
#include "match/board/outline/BoardOutline.h"
#include "match/pieces/effects/EffectManager.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"

namespace lorimel {
namespace {

constexpr MatchCue kBombChain = MatchCue::Named("IChip.BombChain");
constexpr int kChainOrdersPerRow = 10;
constexpr int kChainBaseOrder = 20;

// Slower landings play no clip. From 1 up to just under 10.7 it is "Landing", and from 10.7 on
// "Landing2".
constexpr float kSoftLandingSpeed = 1;
constexpr float kHardLandingSpeed = 10.7f;
/// On squared distances: a centre that is just beyond this frame's step counts as within reach.
constexpr float kApproachMargin = 1.1f;
/// Farther off than this along an axis, a chip moves along it at full weight.
constexpr float kAxisThreshold = 0.1f;

// An axis that is far off gets weight 1 whatever its distance, so an offset of (1, 2) gives an
// exact diagonal, about (-0.71, -0.71). Within the threshold the weight shrinks with the distance,
// so (0.05, 2) leads almost straight along y.
Vec3 DirectionHome(Vec3 offset)
{
    const auto along = [](float distance) {
        return std::abs(distance) > kAxisThreshold ? std::copysign(1.0f, -distance) : -distance;
    };
    return Normalized(Vec3{along(offset.x), along(offset.y), 0});
}

} // namespace

// Each call starts another ChipPhysics, so a chip must be initialised once.
void IChip::Initialize()
{
    ISlotContent::Initialize();
    iconTransform_ = Owner().Find("Icon");
    StartRoutine(ChipPhysics());
}

Routine IChip::ChipPhysics()
{
    for (;;) {
        // The wait comes first, so that every path through the loop gives up the frame, and a new
        // chip can get its cell before the check for one below.
        co_yield NextFrame{};
        prepareFalling = false;
        if (!MayFall())
            continue;
        // MayFall has already turned away a chip with destroying_ set, so this matters to a piece
        // that overrides IsDestroying.
        if (Destroyable() && IsDestroying())
            co_return;
        if (!slot) {
            Kill();
            co_return;
        }
        // Gravity is asked first, even while the picture is still off its place.
        if (Slot::GravityReaction2(slot) || Owner().LocalPosition() != kZero) {
            prepareFalling = true;
            co_yield Fall();
        } else {
            OnRest();
        }
    }
}

Routine IChip::Fall()
{
    // Once set it stays set: the speed is then fixed, gravity is not asked again, and even a chip
    // being destroyed finishes its way.
    bool closingIn = false;
    while (Owner().LocalPosition() != kZero) {
        falling = true;
        // A chip that is destroyed on its way stops where it is, unless it is already closing in on its cell.
        if (!closingIn && Destroyable() && IsDestroying())
            co_return;

        if (!closingIn) {
            const float speed = velocity == 0 ? Project::chip_start_velosity : velocity;
            velocity = std::min(speed + Project::chip_acceleration * Time::Delta(), Project::chip_max_velocity);
        }
        const float step = velocity * Time::Delta();
        if (!closingIn) {
            const Vec2 way{Owner().LocalPosition()};
            // With a step of 0.5 the limit is 0.25 * 1.1 = 0.275, so a distance of 0.52 (0.2704
            // squared) is within reach and 0.53 (0.2809) is not.
            const bool withinReach = step * step * kApproachMargin > glm::dot(way, way);
            // Gravity is asked only when the cell is within reach. If it reacts, the chip keeps
            // falling at speed instead of stopping here.
            closingIn = withinReach && !Slot::GravityReaction2(slot);
        }

        // Read only now, since a further gravity step measures it from another cell.
        const Vec3 offset{Vec2{Owner().LocalPosition()}, 0};
        // MoveTowards ends on exactly zero, which the loop's exact comparison needs; adding steps
        // could overshoot for ever.
        Owner().SetLocalPosition(closingIn ? MoveTowards(offset, kZero, step) : offset + DirectionHome(offset) * step);
        ShowOnlyWithinTheBoard();
        co_yield NextFrame{};
    }
    ShowOnlyWithinTheBoard();

    falling = false;
    // Speed and debt are cleared before OnLand, so the next fall begins at the start speed.
    const float landingSpeed = std::exchange(velocity, 0);
    if (std::exchange(toLand, false))
        OnLand(landingSpeed);
}

void IChip::ShowOnlyWithinTheBoard()
{
    bool outside = false;
    if (slot && SessionInfo::current) {
        // In units of cells: a local y of one slot_offset adds 1 to the cell's y.
        const Vec2 centre = slot->position.ToVec2() + Vec2{Owner().LocalPosition()} / Project::slot_offset;
        outside = !BoardOutline::Holds(centre, [](int2 cell) {
            const Handle<Slot> found = Slot::HasSlot(cell);
            return found && found->isActiveSlot;
        });
    }
    // A list that is not empty doubles as the sign that the chip is hidden, so work is done only
    // on a change.
    if (outside == !hiddenOutside_.empty())
        return;
    if (outside) {
        for (const Handle<Renderer>& each : Owner().GetComponentsInChildren<Renderer>())
            if (each->Enabled()) {
                // Renderers that were already off are not recorded, and so stay off when the chip
                // is shown again.
                each->SetEnabled(false);
                hiddenOutside_.push_back(each);
            }
    } else {
        for (const Handle<Renderer>& each : std::exchange(hiddenOutside_, {}))
            if (each)
                each->SetEnabled(true);
    }
}

bool IChip::MayFall() const
{
    const auto& session = SessionInfo::current;
    return session && session->isPlaying && session->beginGravity && session->rule && !session->rule->shuffling &&
           !session->rule->combinating && !otherMoving && !destroying_;
}

void IChip::OnLand(float speed)
{
    if (iconTransform_)
        iconTransform_->SetLocalRotation(kNoRotation);
    if (speed >= kSoftLandingSpeed)
        PlayClip(speed < kHardLandingSpeed ? "Landing" : "Landing2");
}

void IChip::RefreshChainLayer()
{
    if (!bombChainEffect_ || !slot)
        return;
    // A chip in row 3 gets 3 * 10 + 20 = 50.
    for (const auto& particles : bombChainEffect_->GetComponentsInChildren<ParticleSystem>())
        particles->SetSortingOrder(slot->Y() * kChainOrdersPerRow + kChainBaseOrder);
}

void IChip::AddBombChainEffect()
{
    ClearBombChainEffect();
    bombChainEffect_ = EffectManager::Instance().GetFightEffect(kBombChain.EffectName());
    if (!bombChainEffect_)
        return;
    bombChainEffect_->SetParent(OwnerHandle());
    bombChainEffect_->ResetLocalPose();
    RefreshChainLayer();
}

void IChip::ClearBombChainEffect()
{
    Destroy(std::exchange(bombChainEffect_, {}));
}

void IChip::ParentRemove()
{
    if (slot)
        slot->SetChip({});
}

void IChip::StopFlashing()
{
    if (animator)
        animator->Complete("Flashing");
}

} // namespace lorimel
