/*
 * Plays the pictures and sounds of gathering pieces and of a mix's opening. CombineAnimator draws
 * the pieces to one cell and ends when the set time is up; PlayMixEffect starts a mix's effect and
 * returns how many seconds the caller should wait before the mix strikes. That number comes from
 * kMixOpenings, and an effect that throws does not change it.
 */
#include "match/session/tap/TapEffects.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/core/ScopeExit.h"
#include "engine/object/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/routines/TimeSheduler.h"
#include "gamedata/family/MatchCue.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/board/scene/MoveAnimator.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/effects/EffectManager.h"
#include "match/session/LevelRule.h"

namespace lorimel {
namespace {

constexpr char kGlow[] = "UI/Match3Submodule/Export/Effect/MatchEffect/SimpleChipGlow-FX";
constexpr char kAboveBoardLayer[] = "Field2";
constexpr int kGatheredOrder = 100;

constexpr MatchCue kRowRocket = MatchCue::Named("TapEffects.RowRocket");
constexpr MatchCue kColumnRocket = MatchCue::Named("TapEffects.ColumnRocket");
constexpr float kRocketLaunchDelay = 1.5f;
constexpr float kRocketSeconds = 2.1f;

constexpr MatchCue kFullScreenBlast = MatchCue::Named("TapEffects.FullScreenBlast");
constexpr float kFullScreenBlastDelay = 0.8f;

struct MixOpening {
    std::string_view mixName;
    MatchCue cue;
    float effectSeconds;
    float secondsToStrike;
};

// In each row the effect outlasts the wait: BigExplosionMix shows for 2.8 seconds and strikes at
// 2.08, which leaves 0.72 for the aftermath.
constexpr MixOpening kMixOpenings[] = {
    {"BigExplosionMix", MatchCue::Named("TapEffects.BigExplosionMix"), 2.8f, 2.08f},
    {"CrossExplosionMix", MatchCue::Named("TapEffects.CrossExplosionMix"), 2.5f, 0.1f},
    {"CrossBigExplosionMix", MatchCue::Named("TapEffects.CrossBigExplosionMix"), 3.6f, 1.3f},
    {"FullScreenExplosionMix", MatchCue::Named("TapEffects.FullScreenExplosionMix"), 5, 1.94f},
};

void AddGlow(const ISlotContent& piece)
{
    const Handle<SceneObject> glow = EffectManager::Instance().GetFightEffect(kGlow);
    if (!glow)
        return;
    glow->SetParent(piece.OwnerHandle());
    glow->ResetLocalPose();
    // One below the gathered icons, so the glow at 99 lies behind the icon at 100.
    if (const Handle<SpriteRenderer> sprite = glow->Find<SpriteRenderer>("GlowSprite"))
        sprite->SetSortingOrder(kGatheredOrder - 1);
}

/// Three rockets each way, side by side.
Routine AddRocketLauntchEff(Handle<Slot> slot)
{
    // The slot is held by value, as the routine outlives the call that started it.
    co_yield Seconds{kRocketLaunchDelay};
    const auto launch = [&slot](MatchCue rocket, Vec3 offset) {
        if (const Handle<SceneObject> effect = ShowEffect(rocket, slot->OwnerHandle(), kRocketSeconds))
            effect->SetLocalPosition(offset);
    };
    const float a = Project::slot_offset;
    // Row rockets are stacked vertically and column rockets spread sideways, one lane at the cell
    // and one a slot_offset away on either side.
    for (const float lane : {-a, 0.0f, a})
        launch(kRowRocket, {0, lane, 0});
    for (const float lane : {a, 0.0f, -a})
        launch(kColumnRocket, {lane, 0, 0});
}

} // namespace

Routine CombineAnimator(std::vector<Handle<ISlotContent>> content, Handle<Slot> slot, Gathering look)
{
    for (const Handle<ISlotContent>& piece : content) {
        if (const Handle<SpriteRenderer> icon = piece->IconRenderer) {
            icon->SetSortingOrder(kGatheredOrder);
            icon->Owner().SetLayerOfTree(Layers::Id(kAboveBoardLayer));
        }
        if (look == Gathering::Glowing)
            AddGlow(*piece);
        piece->otherMoving = true;
        // The tweens all start in this frame and share one duration, so the single wait below
        // covers them, however many pieces there are.
        Tweens::Move(piece, slot->Owner().Position(), Project::chip_mix_waiting_time)
            .Eased(MoveAnimator::main->CombineCurve);
    }
    co_yield Seconds{Project::chip_mix_waiting_time};
}

float PlayMixEffect(std::string_view mixName, const Handle<Slot>& slot, Component& host)
{
    LevelRule::Log("Start PlayMixEffect:{}", mixName);
    const auto opening = std::ranges::find(kMixOpenings, mixName, &MixOpening::mixName);
    const float duration = opening == std::end(kMixOpenings) ? 0 : opening->secondsToStrike;
    // Logs on each way out, the early return for an unlisted name included.
    const ScopeExit finished{[&] { LevelRule::Log("Finish PlayMixEffect:{},duration:{}", mixName, duration); }};
    if (opening == std::end(kMixOpenings))
        return 0;

    // The mix goes off all the same.
    try {
        ShowBurst(opening->cue, slot->OwnerHandle(), opening->effectSeconds);
        // Started on the host, so that this call need not wait for it. The rockets launch at 1.5
        // seconds, about 0.2 after the strike at 1.3, and their 2.1 seconds end with the effect at
        // 3.6.
        if (mixName == "CrossBigExplosionMix")
            host.StartRoutine(AddRocketLauntchEff(slot));
        if (mixName == "FullScreenExplosionMix")
            TimeSheduler::Schedule(kFullScreenBlastDelay, WhileAlive(&host, [] { kFullScreenBlast.PlaySound(); }));
    } catch (const std::exception& error) {
        LevelRule::Log("Effect error:{} ", error.what());
    }
    return opening->secondsToStrike;
}

} // namespace lorimel
