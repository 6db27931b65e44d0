#pragma once

#include "engine/object/Asset.h"
#include "engine/object/Handle.h"
#include "home/room/nodes/RoomNode.h"

namespace lorimel {

class Material;
class Renderer;
class SceneObject;
class Unit;

/// A node whose styles are materials for a part of the room's own model, such as its walls.
class RoomNodeMat final : public RoomNode {
public:
    RoomNodeMat(const Unit& room, const TableRoom_Node& cfg);
    ~RoomNodeMat() override;

    bool HasItem() const override { return IsIndexLegal(CurrentItemIndex()); }
    bool IsItemLoaded() const override { return HasItem(); }

    /// The object that takes the taps.
    const Handle<SceneObject>& GetNode() const { return node_; }

    /// Puts the current style's materials on, also after something else has replaced them.
    void ApplyMaterials();

private:
    void ShowCurrentItem(const OnItemUpdate& onItemUpdate) override;

    Handle<Renderer> meshRenderer_;
    std::vector<AssetRef<Material>> originalMaterials_;
    Handle<SceneObject> node_;
};

} // namespace lorimel
