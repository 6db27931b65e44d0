/*
 * Clears an ordinary cube in one of two ways: it pops with a score and coloured shards, or it
 * waits quietly while its group is mixed into something else.
 */
#include "match/pieces/chips/SimpleChip.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/effects/Burst.h"
#include "match/session/SessionInfo.h"

namespace lorimel {
namespace {

constexpr MatchCue kPop = MatchCue::Named("SimpleChip.Pop");
constexpr float kPopSeconds = 1.25f;

/// In the order of ItemColor.
constexpr std::array kShardColors{Color::FromBytes(255, 73, 73),  Color::FromBytes(55, 188, 78),
                                  Color::FromBytes(88, 163, 255), Color::FromBytes(239, 242, 59),
                                  Color::FromBytes(236, 84, 255), Color::FromBytes(255, 144, 59)};

} // namespace

void SimpleChip::HideCanClickTip()
{
    IChip::HideCanClickTip();
    // White is the neutral tint, so the picture shows its own colours again.
    if (IconRenderer)
        IconRenderer->SetColor(Color::White());
}

Routine SimpleChip::Destroying()
{
    // A chip that is being combined gives no point, sound or burst here; it only stays for as long
    // as the mixing takes.
    if (combinating) {
        co_yield Seconds{Project::chip_mix_waiting_time};
        co_return;
    }
    GuardDestroying([this] { Pop(); });
    co_yield NextFrame{};
}

void SimpleChip::Pop()
{
    SessionInfo::current->AddScorePoint(1);
    const Handle<SceneObject> burst = ShowEffect(kPop, slot, kPopSeconds);
    // The shard table has entries for chip colours only, and at() would throw for a colour beyond
    // them. The point is already scored by then.
    if (!burst || !IsPhysicalColor(color_))
        return;
    for (const Handle<ParticleSystem>& shards : burst->Require("lizi")->GetComponentsInChildren<ParticleSystem>())
        shards->SetStartColor(kShardColors.at(static_cast<int>(color_)));
}

} // namespace lorimel
