#pragma once

#include "gamedata/tables/HomeTables.h"
#include "home/progress/RoomLevel.h"

#include <functional>

namespace lorimel {

/// A place in a room that can be decorated, and the style that it shows now, which need not be the saved one.
class RoomNode {
public:
    /// Only a `Selection` can be restyled by tapping it.
    enum class NodeInstallType { Selection, OnlyOne };
    using OnItemUpdate = std::function<void()>;

    explicit RoomNode(const TableRoom_Node& cfg) : cfg_(cfg) {}
    RoomNode(const RoomNode&) = delete;
    RoomNode& operator=(const RoomNode&) = delete;
    virtual ~RoomNode() = default;

    const TableRoom_Node& Cfg() const { return cfg_; }
    int ID() const { return cfg_.id; }
    const std::string& Name() const { return cfg_.Nod_Name; }
    int ParentID() const { return cfg_.Nod_After_ID; }
    int AffectedByNode() const { return cfg_.Nod_Effect; }
    int ItemType() const { return cfg_.Nod_Type_ItemType; }
    NodeInstallType InstallType() const { return NodeInstallType{cfg_.Item_InstallType}; }

    int CurrentItemIndex() const { return currentItemIndex_; }
    bool IsIndexLegal(int index) const { return index >= 0 && index < std::ssize(cfg_.Nod_Item_Res3D); }

    /// An index that is no style leaves the node bare. The present index changes nothing, and does not call back.
    void SetItem(int index, const OnItemUpdate& onItemUpdate)
    {
        if (std::exchange(currentItemIndex_, index) != index)
            ShowCurrentItem(onItemUpdate);
    }

    virtual bool HasItem() const = 0;
    virtual bool IsItemLoaded() const = 0;

protected:
    virtual void ShowCurrentItem(const OnItemUpdate& onItemUpdate) = 0;

private:
    const TableRoom_Node& cfg_;
    int currentItemIndex_ = RoomLevel::NodeOpenItemIndex;
};

} // namespace lorimel
