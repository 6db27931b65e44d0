/*
 * Shows an orb at the anchor, stretches a beam from it to each target, and lights a glow and
 * sparks where a beam arrives. The effects that last are kept in one shared list, which the
 * callbacks of travelling beams hold too, so a beam may finish after this object has gone. An
 * empty list is the sign that the show is over.
 */
#include "match/pieces/bombs/ColorBeams.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "engine/object/Scene.h"
#include "match/board/Slot.h"
#include "match/board/kit/FloatRange.h"
#include "match/pieces/chips/SimpleChip.h"
#include "match/pieces/color/SetSpriteColor.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {
namespace {

constexpr MatchCue kOrb = MatchCue::Named("ColorBeams.Orb");
constexpr MatchCue kBeam = MatchCue::Named("ColorBeams.Beam");
constexpr MatchCue kGlow = MatchCue::Named("ColorBeams.Glow");
constexpr MatchCue kSparks = MatchCue::Named("ColorBeams.Sparks");
constexpr float kSparksSeconds = 0.7f;
/// Of the beam's template, which points up.
constexpr float kBeamLength = 4;
constexpr FloatRange kBeamSeconds{0.1f, 0.3f};

/// Degrees clockwise from straight up.
float GetAngle(Vec2 way)
{
    // The arguments are swapped from the usual y, x so that zero points up: (0, 1) gives 0 and (1,
    // 0) gives 90.
    return glm::degrees(std::atan2(way.x, way.y));
}

// With the default time the effect stays until someone destroys it, so the caller must keep the
// handle. The result may be empty, and then nothing is painted.
Handle<SceneObject> ShowPainted(MatchCue cue, const Handle<Slot>& cell, ItemColor color,
                                float seconds = kUntilDestroyed)
{
    const Handle<SceneObject> effect = ShowEffect(cue, cell, seconds);
    if (effect)
        SetSpriteColor::PaintTree(*effect, color);
    return effect;
}

} // namespace

ColorBeams::ColorBeams(Handle<Slot> anchor, ItemColor color) : anchor_(std::move(anchor)), color_(color)
{
    kOrb.PlaySound();
    shown_->push_back(ShowPainted(kOrb, anchor_, color_));
}

void ColorBeams::ThrowAt(const Handle<Slot>& target)
{
    const Handle<SceneObject> beam = ShowPainted(kBeam, anchor_, color_);
    if (!beam)
        return;
    shown_->push_back(beam);

    const Vec2 way{target->Owner().Position() - anchor_->Owner().Position()};
    // The beam starts with no length and grows along its own y axis. At a distance of 6 it ends at
    // scale 6 / 4 = 1.5. The angle is negated because `GetAngle` counts clockwise.
    beam->SetLocalScale({1, 0, 1});
    beam->SetLocalEuler({0, 0, -GetAngle(way)});
    Tweens::Scale(beam, Vec3{1, glm::length(way) / kBeamLength, 1}, Random::Range(kBeamSeconds.min, kBeamSeconds.max))
        .OnComplete([target, color = color_, shown = shown_] {
            // The constructor's entry keeps the list filled until `Clear`, so a beam that arrives
            // later adds no glow that nobody would remove.
            if (target && !shown->empty())
                Impact(target, color, *shown);
        });
}

void ColorBeams::Impact(const Handle<Slot>& target, ItemColor color, Effects& shown)
{
    if (target->Chip().Is<SimpleChip>())
        target->Chip()->PlayClip("NodeGrayFlashing");
    shown.push_back(ShowPainted(kGlow, target, color));
    ShowPainted(kSparks, target, color, kSparksSeconds);
}

void ColorBeams::Clear()
{
    // The shared list is emptied before the first effect is destroyed, and a second call finds
    // nothing to do.
    for (const Handle<SceneObject>& effect : std::exchange(*shown_, {}))
        Destroy(effect);
}

} // namespace lorimel
