/*
 * With a slot offset of 1 the block lands at (0.5, -0.5), where its four cells meet.
 */
#include "match/pieces/obstacles/big/BigBlock.h"

#include "match/board/Project.h"

namespace lorimel {

void BigBlock::OnSetup(const Handle<Slot>&)
{
    Owner().SetLocalPosition(Vec3{Project::slot_offset / 2, -Project::slot_offset / 2, 0});
}

} // namespace lorimel
