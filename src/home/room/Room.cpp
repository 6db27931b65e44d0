/*
 * Builds a room's scene from its table rows: the model, a node for each row, and the old furniture
 * that stands at the nodes. ChangeItem exchanges that furniture for an item; when the node reports
 * the change, the item and those that depend on it are attached again, and their ids are gathered
 * until Update raises one event for them. A node's place is a bone of the room's model or of its
 * parent's item, so places can change whenever a parent's item does.
 */
#include "home/room/Room.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gamedata/constants/PathManager.h"
#include "gamedata/family/Sound.h"
#include "gamedata/tables/DataUtils.h"
#include "gamedata/tables/DataVisiter.h"
#include "home/room/nodes/RoomNodeCreator.h"
#include "home/room/nodes/RoomTemplateUtils.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageHome.h"
#include "ui/wrappers/Unit.h"

namespace lorimel {

namespace {

constexpr int kFirstRoomId = 20001;

// An unknown id yields the row of room 20001, so the table must hold that room.
const TableRoom& RowOf(int roomId)
{
    DebugUtil::Log("new room id ={}", roomId);
    if (const auto row = DataVisiter::Instance().GetRoomCfg(roomId))
        return *row;
    DebugUtil::LogError("RoomInstance fail, id = {},加载房间错误，读第一个房间", roomId);
    return *DataVisiter::Instance().GetRoomCfg(kFirstRoomId);
}

// The unit is returned even if its model did not load, so callers have to ask IsLoaded.
std::unique_ptr<Unit> LoadModel(const TableRoom& room, const std::string& name)
{
    auto unit = std::make_unique<Unit>();
    unit->Load(PathManager::GetRoom3DRes(room.RoomRes_id, name));
    return unit;
}

} // namespace

Room::Room(int id) : Room(RowOf(id)) {}

Room::Room(const TableRoom& cfg) : Room(cfg, DataVisiter::Instance().GetRoomNodeCfg(cfg.id)) {}

Room::Room(const TableRoom& cfg, const std::vector<TableRoom_Node>& nodes)
    : cfg_(cfg), room_(LoadModel(cfg, cfg.Room_Mod_Res))
{
    for (const TableRoom_Node& row : nodes) {
        curRoomNode_[row.id] = RoomNodeCreator::Create(*room_, row);
        // The table names for each node the one it comes after; this turns the relation round. If
        // rows 5 and 6 both name 4, the entry of 4 becomes {5, 6}.
        if (DataUtils::IsIdValid(row.Nod_After_ID))
            curRoomNodeTree_[row.Nod_After_ID].push_back(row.id);
    }
    ResetCamera();
    // This has to follow the loop, because GetNodeTransform looks nodes up in the finished list
    // and takes its depth limit from the list's size.
    LoadRoomNodeOldItem();
    LoadAmbientSettings();
}

Room::~Room()
{
    if (cameraAnimated_)
        StopCameraAnimation();
    // The nodes were created on the room's unit, so they go before it is disposed of.
    curRoomNode_.clear();
    for (const auto& [path, effect] : gfxItem_)
        effect->Dispose();
    if (roomDirty_)
        roomDirty_->Dispose();
    room_->Dispose();
}

void Room::LoadRoomNodeOldItem()
{
    for (const auto& [id, node] : curRoomNode_) {
        // With onlyRoom set, a node that has a parent gives nothing, so old furniture is sought
        // only in the room's own model.
        const Handle<SceneObject> point = GetNodeTransform(id, true);
        if (point && point->ChildCount() > 0)
            roomNodeOldItem_.emplace(id, point->Child(0));
    }
}

void Room::SetEnable(bool enable)
{
    room_->GetNode().SetActive(enable);
}

void Room::SetCleaned(bool cleaned)
{
    // The dirty model is loaded when it is first needed and then kept, hidden or shown, so later
    // calls do not load it again.
    if (!cleaned && !roomDirty_ && !cfg_.Clear_Room_Obj.empty())
        roomDirty_ = LoadModel(cfg_, cfg_.Clear_Room_Obj);

    // Without its dirty model, a room is better seen clean than not at all.
    const bool dirty = !cleaned && roomDirty_ && roomDirty_->IsLoaded();
    SetEnable(!dirty);
    if (roomDirty_)
        roomDirty_->GetNode().SetActive(dirty);
}

bool Room::IsCurrentRoomReady(bool includeItem) const
{
    // A node without an item is not waited for; otherwise a room with an undecorated node would
    // never be ready.
    const auto isLoading = [](const auto& node) { return node.second->HasItem() && !node.second->IsItemLoaded(); };
    return room_->IsLoaded() && (!includeItem || std::none_of(curRoomNode_.begin(), curRoomNode_.end(), isLoading));
}

bool Room::IsItemReady(int nodeId) const
{
    const auto node = GetRoomNode(nodeId);
    return node && node->IsItemLoaded();
}

void Room::ChangeItem(int nodeId, int itemIndex, const RoomNode::OnItemUpdate& onItemUpdate, bool fromInit)
{
    DebugUtil::Log("Room.ChangeItem, node id({}),  item index({}).", nodeId, itemIndex);
    const auto node = GetRoomNode(nodeId);
    if (!node)
        return;

    // Index -2 brings the old furniture back. Every other one removes it, also -1, which leaves
    // the place empty.
    if (const auto old = roomNodeOldItem_.find(nodeId); old != roomNodeOldItem_.end()) {
        if (itemIndex == RoomLevel::NodeOpenItemIndex)
            old->second.Restore();
        else
            old->second.Remove(!fromInit);
    }
    DebugUtil::Log("Room.ChangeItem, room({}), node({}), index({}), node has oldItem, set active: false)", GetId(),
                   nodeId, itemIndex);
    // The callback refers to this call's own variables, so SetItem must run it before it returns
    // and must not keep it. The item is attached first and the caller told afterwards, which is
    // how ChangeItems sets the light on the new item.
    node->SetItem(itemIndex, [&] {
        OnNodeItemUpdate(*node, fromInit);
        if (onItemUpdate)
            onItemUpdate();
    });
}

void Room::ChangeItems(const RoomLevel::NodeItems& items, bool fromInit)
{
    // The light goes with the item: a node that keeps its item keeps its light as it is.
    for (const auto& item : items) {
        const int nodeId = item->id;
        const bool lit = item->isLit;
        ChangeItem(nodeId, item->itemIndex, [this, nodeId, lit] { LitItem(nodeId, lit); }, fromInit);
    }
}

void Room::OnNodeItemUpdate(RoomNode& node, bool fromInit)
{
    if (const auto carrier = UnitNode(node.ID())) {
        ReAttachItem(*carrier, nodeAffectLevel);
        // The nodes that come after this one are hidden while its item is not loaded, and attached
        // again once it is. So a child may be given its item before its parent, and still ends up
        // in the right place.
        for (const int childId : curRoomNodeTree_[node.ID()]) {
            oneFrameUpdateNodeIds_.insert(childId);
            const auto child = UnitNode(childId);
            if (child)
                child->SetHideWithoutParent(!carrier->IsItemLoaded());
            if (child && carrier->IsItemLoaded())
                ReAttachItem(*child, nodeAffectLevel);
        }
    }
    oneFrameUpdateNodeIds_.insert(node.ID());
    if (!fromInit)
        PlaySound(Sound::RoomItemPlaced);
}

void Room::ReAttachItem(RoomNodeUnit& node, int affectLevel)
{
    if (GetRoomNode(node.AffectedByNode()))
        DebugUtil::Log("_ReAttachItem, node({}) affected by node{}", node.ID(), node.AffectedByNode());
    if (!node.IsItemLoaded())
        return;
    const auto affecting = UnitNode(node.AffectedByNode());
    RoomTemplateUtils::AttachUnit(*node.GetCurrentItem(), GetNodeTransform(node.ID(), false),
                                  affecting ? affecting->GetCurrentItem() : nullptr);
    // The level bounds the recursion, also where nodes affect each other in a ring. With level 2
    // the node is attached, then those it affects with level 1, and there it stops.
    if (affectLevel <= 1)
        return;
    for (const auto& [id, other] : curRoomNode_) {
        if (const auto affected = UnitNode(id); affected && affected->AffectedByNode() == node.ID())
            ReAttachItem(*affected, affectLevel - 1);
    }
}

void Room::LitItem(int nodeId, bool on)
{
    DebugUtil::Log("Room.LitItem, node id({}),  on({}).", nodeId, on);
    if (const auto node = UnitNode(nodeId))
        node->SetLit(on);
}

Checked<RoomNode> Room::GetRoomNode(int nodeId) const
{
    const auto node = curRoomNode_.Find(nodeId);
    return node ? node->get() : nullptr;
}

Checked<RoomNodeUnit> Room::UnitNode(int nodeId) const
{
    // A node of another kind gives null, just as an unknown id does, so callers need a single
    // check for both.
    return dynamic_cast<RoomNodeUnit*>(GetRoomNode(nodeId).Get());
}

Checked<RoomNode> Room::GetNodeByItemUnitId(int unitId) const
{
    for (const auto& [id, any] : curRoomNode_) {
        if (const auto node = UnitNode(id); node && node->GetItemInstanceID() == unitId)
            return node;
    }
    return {};
}

Handle<SceneObject> Room::GetRoomOldItem(int nodeId) const
{
    const auto old = roomNodeOldItem_.find(nodeId);
    return old == roomNodeOldItem_.end() ? nullptr : old->second.Object();
}

Handle<BoxCollider> Room::GetRoomNodeBox(int nodeId) const
{
    const Handle<BoxCollider> box = RoomTemplateUtils::GetRoomNodeBox(GetNodeTransform(nodeId, false));
    if (!box)
        DebugUtil::LogError("GetRoomNodeBox, can't find box collider on node ({})", nodeId);
    return box;
}

Handle<SceneObject> Room::GetNodeTransform(int nodeId, bool onlyRoom, int depth) const
{
    // A chain longer than the list of nodes is a ring of parents.
    const auto node = depth < std::ssize(curRoomNode_) ? GetRoomNode(nodeId) : nullptr;
    if (!node) {
        DebugUtil::LogError("_GetRoomNode, no node cfg({}) in room({})", nodeId, GetId());
        return {};
    }

    const Unit* model = room_.get();
    // A node with a parent sits on a bone of the parent's item. While that item is not loaded, the
    // parent's own place stands in: with 7 on 5 and 5 on 3, an unloaded 5 gives 7 the place of 5
    // on the item of 3.
    if (const int parentId = node->ParentID(); DataUtils::IsIdValid(parentId)) {
        if (onlyRoom)
            return {};
        if (!IsItemReady(parentId)) {
            DebugUtil::LogError("_GetRoomNode, node({}) has a parent node({}), which not loading yet.", nodeId,
                                parentId);
            return GetNodeTransform(parentId, onlyRoom, depth + 1);
        }
        if (const auto parent = UnitNode(parentId))
            model = parent->GetCurrentItem().Get();
    }

    const Handle<SceneObject> bone = model->GetSkeleton().GetBone(node->Name());
    if (!bone)
        DebugUtil::LogError("_GetRoomNode, {} has no bone({})", model->Path(), node->Name());
    return bone;
}

Vec2 Room::GetRoomNodeScreenPos(int nodeId) const
{
    const Handle<SceneObject> point = GetNodeTransform(nodeId, false);
    // The result {0, 0} also stands for a missing place or camera, so it does not prove that the
    // node is in that corner.
    if (!point || !camera_)
        return {0, 0};
    const Handle<BoxCollider> box = point->GetComponent<BoxCollider>();
    return camera_->WorldToScreenPoint(point->TransformPoint(box ? box->Center() : kZero));
}

Rect Room::GetItemScreenRect(int nodeId) const
{
    const auto node = UnitNode(nodeId);
    const auto box = node && node->HasItem() ? RoomTemplateUtils::GetItemBox(*node->GetCurrentItem()) : nullptr;
    if (!box || !camera_)
        return {};

    // The limits start reversed so that the first corner can replace both. Corners at (200, 300)
    // and (400, 100) give low (200, 100) and high (400, 300).
    Vec2 low = Screen::Size();
    Vec2 high{0};
    for (const Vec3& side : RoomTemplateUtils::kBoxCorners) {
        // Each corner is taken to world space by itself, since the item may be turned and its box
        // then no longer lies along the axes.
        const Vec3 corner = box->Owner().TransformPoint(box->Center() + box->Size() * side);
        const Vec2 pixel = camera_->WorldToScreenPoint(corner);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return Rect::FromCorners(low, high);
}

void Room::Update()
{
    // A running animation has the camera to itself; a changed screen size is dealt with once it is
    // over.
    if (!cameraAnimated_ && fittedScreen_ != Screen::Size())
        ResetCamera();
    // The set is emptied before the event is raised, so a listener that changes an item adds to a
    // fresh set, which is told in the next Update. A node that changed twice since the last one is
    // named once.
    if (!oneFrameUpdateNodeIds_.empty())
        onNodesChange.Raise(std::exchange(oneFrameUpdateNodeIds_, {}));
}

} // namespace lorimel
