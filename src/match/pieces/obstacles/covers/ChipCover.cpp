#include "match/pieces/obstacles/covers/ChipCover.h"

#include "match/board/Slot.h"

namespace lorimel {

namespace {

/// Over a bomb, which is drawn as if it stood two rows higher, and under a cage.
constexpr int kRaisedRows = 2;
constexpr int kInnerLayer = 15;

} // namespace

void ChipCover::sortingLayer(int row)
{
    Slot::SetRenderOrderLayer(Owner(), row + kRaisedRows, kInnerLayer);
}

} // namespace lorimel
