#pragma once

#include "engine/core/Checked.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/object/Asset.h"
#include "home/room/nodes/OldItem.h"
#include "home/room/nodes/RoomNode.h"

#include <map>
#include <set>

namespace lorimel {

class BoxCollider;
class Camera;
class Material;
class RoomNodeUnit;
class Unit;

/// The room on the screen: its model, the items on its nodes, its camera and its effects. It shows what it is told and
/// saves nothing. A node that the room lacks is ignored, and whatever fails to load is done without.
/// docs/content/rooms.md says what it expects of the models.
class Room {
public:
    using Nodes = OrderedMap<int, std::unique_ptr<RoomNode>>;
    enum class AmbientMode { SkyBox, Color };

    static constexpr char ItemAnimatorControllerName[] = "Item_common_select";
    static constexpr char ItemConfirmAnimation[] = "Item_common_confirm_start";
    static constexpr char ItemSelectionAnimation[] = "Item_common_select_start";
    static constexpr char ItemConfirmGfx[] = "Effect_Item_confirm";
    static constexpr char ItemSelectionGfx[] = "Effect_Item_select";
    static constexpr char ItemTapGfx[] = "Effect_Item_tap";
    static constexpr char ItemDeleteGfx[] = "Effect_Item_delete";
    static constexpr char RoomAnimControllerName[] = "RoomShow";
    static constexpr char BluePrintAnimation[] = "BluePrintAnim";
    static constexpr char FinishAnimation[] = "FinishAnim";

    /// An id without a row gives the first room.
    explicit Room(int id);
    /// From rows that outlive the room.
    Room(const TableRoom& cfg, const std::vector<TableRoom_Node>& nodes);
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    ~Room();

    int GetId() const { return cfg_.RoomRes_id; }
    void SetEnable(bool enable);

    /// A dirty room shows its dirty model in place of the real one.
    void SetCleaned(bool cleaned);

    bool IsCurrentRoomReady(bool includeItem) const;
    bool IsItemReady(int nodeId) const;

    /// Takes the old furniture away, or brings it back for an open node. `onItemUpdate` is called as the node calls
    /// back. While the room is being set up (`fromInit`) there is no sound and no dust.
    void ChangeItem(int nodeId, int itemIndex, const RoomNode::OnItemUpdate& onItemUpdate = {}, bool fromInit = false);
    void ChangeItems(const RoomLevel::NodeItems& items, bool fromInit);
    void LitItem(int nodeId, bool on);

    const Nodes& GetCurrentRoomNodes() const { return curRoomNode_; }
    Checked<RoomNode> GetRoomNode(int nodeId) const;
    Checked<RoomNode> GetNodeByItemUnitId(int unitId) const;
    Handle<SceneObject> GetRoomOldItem(int nodeId) const;
    Handle<BoxCollider> GetRoomNodeBox(int nodeId) const;

    /// In pixels; zero for a node that has no place.
    Vec2 GetRoomNodeScreenPos(int nodeId) const;

    /// The pixels that the box of the node's item covers; empty for a node without one.
    Rect GetItemScreenRect(int nodeId) const;

    /// Raised at most once a frame, with the nodes whose items have changed.
    Signal<const std::set<int>&> onNodesChange;

    /// Each frame: tells of changed nodes, and keeps the camera fitted to the window.
    void Update();

    const Handle<Camera>& GetCamera() const { return camera_; }

    /// Gives the length in seconds; 0 when the room has no such move.
    float PlayCameraAnimation(const std::string& stateName);
    void StopCameraAnimation();

    void PlayAnimation(int nodeId, const std::string& stateName);

    /// There is one of each effect, which moves to wherever it was played last.
    void PlayGFX(int nodeId, const std::string& gfxPath);

    /// Puts one material on all that is opaque, and takes it off again.
    void ChangeMaterial(const AssetRef<Material>& material);
    void ResetMaterial();

private:
    /// How many nodes in a row may push each other aside.
    static constexpr int nodeAffectLevel = 3;

    explicit Room(const TableRoom& cfg);

    Checked<RoomNodeUnit> UnitNode(int nodeId) const;
    std::vector<Unit*> LoadedUnits() const;

    /// The node's attachment point. With `onlyRoom`, none for a node that hangs on another's item.
    Handle<SceneObject> GetNodeTransform(int nodeId, bool onlyRoom, int depth = 0) const;
    void LoadRoomNodeOldItem();
    void OnNodeItemUpdate(RoomNode& node, bool fromInit);
    void ReAttachItem(RoomNodeUnit& node, int affectLevel);
    void ResetCamera();
    void LoadAmbientSettings() const;
    Unit& GfxItem(const std::string& gfxPath);

    const TableRoom& cfg_;
    Handle<Camera> camera_;
    std::unique_ptr<Unit> room_;
    std::unique_ptr<Unit> roomDirty_;
    Nodes curRoomNode_;
    std::map<int, OldItem> roomNodeOldItem_;
    /// The nodes that hang on each node's item.
    std::map<int, std::vector<int>> curRoomNodeTree_;
    std::map<std::string, std::unique_ptr<Unit>> gfxItem_;
    std::set<int> oneFrameUpdateNodeIds_;
    Vec2 fittedScreen_{0};
    bool cameraAnimated_ = false;
};

} // namespace lorimel
