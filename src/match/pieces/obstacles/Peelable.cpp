/*
 * Sets the layer count from the level, shows the look that belongs to it, and reports the end of
 * the piece as a change to layer 0.
 */
#include "match/pieces/obstacles/Peelable.h"

#include "engine/core/Log.h"
#include "match/board/level/SlotContent.h"
#include "match/pieces/GuardDestroying.h"

namespace lorimel {

// A recorded layer below 1 is raised to 1, but there is no upper limit here.
void Peelable::OnSetupByContentInfo(const Handle<Slot>&, const SlotContent& info)
{
    // A piece that was drawn by chance has no layers on record, and keeps its own.
    if (info.HasParameter("layer"))
        layer_ = std::max(1, info["layer"].Int());
    ShowLayer(layer_);
}

Routine Peelable::Destroying()
{
    GuardDestroying([this] { OnChangeLayer(0); });
    co_return;
}

void Peelable::ShowLayer(int layer)
{
    // Looks are stored from 0 and layers count from 1, so layer 2 shows `layerObjects_[1]` and
    // hides the others.
    for (int i = 0; i < std::ssize(layerObjects_); ++i)
        layerObjects_[i]->SetActive(i + 1 == layer);
}

int ReadCount(const SlotContent& info, std::string_view parameter, int most)
{
    const int count = info.HasParameter(parameter) ? info[parameter].Int() : 1;
    if (count < 1 || count > most)
        Log::Error("The level gives a {} the {} {}, which must be from 1 to {}", info.name, parameter, count, most);
    // With a `most` of 3, a level's 5 becomes 3 and its 0 becomes 1. `most` must be at least 1, or
    // the clamp has no valid range.
    return std::clamp(count, 1, most);
}

} // namespace lorimel
