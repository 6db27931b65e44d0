#pragma once

#include "home/room/nodes/RoomNodeMat.h"
#include "home/room/nodes/RoomNodeUnit.h"

namespace lorimel {

/// Makes the kind of node that a row asks for.
class RoomNodeCreator {
public:
    static bool IsChangeMaterialNode(const TableRoom_Node& cfg) { return cfg.Items_ResType == kMaterialResType; }

    static std::unique_ptr<RoomNode> Create(const Unit& room, const TableRoom_Node& cfg)
    {
        if (IsChangeMaterialNode(cfg))
            return std::make_unique<RoomNodeMat>(room, cfg);
        return std::make_unique<RoomNodeUnit>(cfg);
    }

private:
    static constexpr int kMaterialResType = 2;
};

} // namespace lorimel
