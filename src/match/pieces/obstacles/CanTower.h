#pragma once

#include "match/board/content/IBlock.h"

namespace lorimel {

/// A stack of cans that are knocked off one at a time.
// TODO(CanTower): all of it.
class CanTower : public IBlock {
public:
    /// The picture of the can that the current layer stands for; the last one at layer 0.
    Handle<SceneObject> CurrentLayerObject() const { return {}; }
};

} // namespace lorimel
