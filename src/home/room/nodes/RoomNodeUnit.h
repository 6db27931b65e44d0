#pragma once

#include "engine/core/Checked.h"
#include "home/room/nodes/RoomNode.h"

namespace lorimel {

class Unit;

/// A node whose styles are models. Changing it calls back when the last model has gone, and again when the new one
/// stands. A model that cannot be loaded leaves the node bare.
class RoomNodeUnit final : public RoomNode {
public:
    explicit RoomNodeUnit(const TableRoom_Node& cfg);
    ~RoomNodeUnit() override;

    bool HasItem() const override { return itemUnit_ != nullptr; }
    bool IsItemLoaded() const override;
    Checked<Unit> GetCurrentItem() const { return itemUnit_.get(); }

    /// The id of the item's unit, or -1.
    int GetItemInstanceID() const;

    /// A hidden item is parked outside the model that carried it, which is about to go.
    void SetHideWithoutParent(bool hide);
    void SetLit(bool on);

private:
    void ShowCurrentItem(const OnItemUpdate& onItemUpdate) override;
    void DropItem();

    std::unique_ptr<Unit> itemUnit_;
};

} // namespace lorimel
