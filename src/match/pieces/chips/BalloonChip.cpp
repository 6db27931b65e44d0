#include "match/pieces/chips/BalloonChip.h"

#include "match/board/Slot.h"
#include "match/board/level/SlotContent.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {
namespace {

constexpr MatchCue kPop = MatchCue::Named("BalloonChip.Pop");
constexpr float kPopSeconds = 2;

} // namespace

void BalloonChip::Initialize()
{
    IChip::Initialize();
    BreakAtAdjacentMatches(*this, WhenCaged::Ignore);
}

void BalloonChip::OnSetupByContentInfo(const Handle<Slot>&, const SlotContent& info)
{
    layer_ = std::max(1, info["layer"].Int());
    ShowLayer(layer_);
}

void BalloonChip::OnChangeLayer(int layer)
{
    PlayClip("LayerDown");
    if (layer == 0)
        ShowEffect(kPop, slot, kPopSeconds);
    ShowLayer(layer);
}

Routine BalloonChip::Destroying()
{
    GuardDestroying([this] {
        kPop.PlaySound();
        OnChangeLayer(0);
    });
    co_return;
}

void BalloonChip::ShowLayer(int layer)
{
    const int count = static_cast<int>(layerObjects_.size());
    for (int i = 0; i < count; ++i)
        layerObjects_[i]->SetActive(i + 1 == std::min(layer, count));
}

} // namespace lorimel
