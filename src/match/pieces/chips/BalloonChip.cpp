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
/// With fewer looks, the template's own choice of them stands.
constexpr int kLooksToSortOut = 3;

} // namespace

void BalloonChip::Initialize()
{
    IChip::Initialize();
    BreakAtAdjacentMatches(*this, WhenCaged::Ignore);
}

void BalloonChip::OnSetupByContentInfo(const Handle<Slot>&, const SlotContent& info)
{
    layer_ = std::max(1, info["layer"].Int());
    ShapeLooks();
}

void BalloonChip::ShapeLooks()
{
    const int count = static_cast<int>(layerObjects_.size());
    for (int i = count - 1; i >= layer_; --i)
        Destroy(layerObjects_[i]);
    if (count < kLooksToSortOut)
        return;
    for (int i = 0; i < std::min(layer_, count); ++i)
        layerObjects_[i]->SetActive(i == layer_ - 1);
}

void BalloonChip::OnChangeLayer(int layer)
{
    PlayClip("LayerDown");
    if (layer == 0)
        ShowEffect(kPop, slot, kPopSeconds);
    // Each look that goes hands over to the one below it, so the looks show again only once they are reached from
    // above.
    for (int i = static_cast<int>(layerObjects_.size()) - 1; i >= layer; --i) {
        if (!layerObjects_[i] || layerObjects_[i]->IsDoomed())
            continue;
        if (i > 0)
            layerObjects_[i - 1]->SetActive(true);
        Destroy(layerObjects_[i]);
    }
}

Routine BalloonChip::Destroying()
{
    GuardDestroying([this] {
        kPop.PlaySound();
        OnChangeLayer(0);
    });
    co_return;
}

} // namespace lorimel
