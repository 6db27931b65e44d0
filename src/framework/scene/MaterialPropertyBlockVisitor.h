#pragma once

#include "engine/core/Immortal.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace lorimel {

class MaterialPropertyBlockVisitor {
public:
    /// One scratch block for everybody, emptied at each call.
    static MaterialPropertyBlock& Instance()
    {
        auto& block = Immortal<MaterialPropertyBlock>();
        block.Clear();
        return block;
    }
};

} // namespace lorimel
