/*
 * Takes its starting layer from the level's content, shows what is left after each loss with a
 * clip, and at the end waits for the destroying animation.
 */
#include "match/pieces/obstacles/covers/Glass.h"

#include "match/board/content/ContentAnimator.h"

namespace lorimel {

void Glass::OnSetupByContentInfo(const Handle<Slot>&, const SlotContent& info)
{
    layer_ = ReadCount(info, "layer", GetLayerCount());
    ShowLayer(layer_);
}

void Glass::OnChangeLayer(int layer)
{
    PlayClip("LayerDown");
    ShowLayer(layer);
}

Routine Glass::Destroying()
{
    co_yield animator->PlayAndWait("Destroying");
}

} // namespace lorimel
