/*
 * Shows a style by setting materials on a renderer of the room's model. The constructor looks up
 * the object and the renderer and remembers the original materials; a change of style then goes
 * through ApplyMaterials, which loads the listed materials or puts the originals back.
 */
#include "home/room/nodes/RoomNodeMat.h"

#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/systems/GameplayInfoManager.h"
#include "gamedata/constants/PathManager.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "ui/wrappers/Unit.h"

namespace lorimel {

RoomNodeMat::RoomNodeMat(const Unit& room, const TableRoom_Node& cfg)
    : RoomNode(cfg), node_(room.GetSkeleton().GetBone(cfg.Nod_Name))
{
    const Handle<SceneObject> surface = room.GetSkeleton().GetBone(cfg.RoomMat_Res);
    const Handle<MeshRenderer> renderer = surface ? surface->GetComponent<MeshRenderer>() : nullptr;
    // If either is missing, meshRenderer_ stays null and ApplyMaterials does nothing, while the
    // node still keeps track of its style.
    if (!renderer || !node_) {
        DebugUtil::LogError("RoomNodeMat exception: cfg.id:{} cfg.RoomMat_Res:{} Nod_Room_ID:{}", cfg.id,
                            cfg.RoomMat_Res, cfg.Nod_Room_ID);
        return;
    }
    meshRenderer_ = renderer;
    originalMaterials_ = renderer->Materials();
    using Info = GameplayInfoManager::GameplayInfo;
    GameplayInfoManager::Instance().Register(node_.Id(), {cfg.id, Info::GameInfoType::MatNode});
}

RoomNodeMat::~RoomNodeMat()
{
    if (GameplayInfoManager::HasInstance())
        GameplayInfoManager::Instance().UnRegister(node_.Id());
}

void RoomNodeMat::ShowCurrentItem(const OnItemUpdate& onItemUpdate)
{
    ApplyMaterials();
    // Needs a callable: an empty std::function would throw here.
    onItemUpdate();
}

void RoomNodeMat::ApplyMaterials()
{
    if (!meshRenderer_)
        return;
    if (!HasItem()) {
        meshRenderer_->SetMaterials(originalMaterials_);
        return;
    }

    const std::vector<std::string> names = Split(Cfg().Nod_Item_Res3D[CurrentItemIndex()], ';');
    std::vector<AssetRef<Material>> materials(names.size());
    // One name for each slot, parted by semicolons: given three names and two original slots, the
    // first two are loaded and the third stays null.
    for (std::size_t slot = 0; slot < std::min(names.size(), originalMaterials_.size()); ++slot) {
        const std::string path = PathManager::GetItem3DRes(Cfg().Nod_Room_ID, names[slot]);
        materials[slot] = ResourcesManager::Instance().LoadResource<Material>(path);
    }
    meshRenderer_->SetMaterials(std::move(materials));
}

} // namespace lorimel
