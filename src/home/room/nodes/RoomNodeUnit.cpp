/*
 * Loads a node's style as a model of its own and disposes of the one before. A change of style
 * takes the old item out, calls back, destroys it, loads the new one and calls back again, so a
 * node with an item calls back twice and a bare one once.
 */
#include "home/room/nodes/RoomNodeUnit.h"

#include "gamedata/constants/PathManager.h"
#include "gamedata/tables/DataUtils.h"
#include "sdk/core/DebugUtil.h"
#include "ui/wrappers/Unit.h"

namespace lorimel {

RoomNodeUnit::RoomNodeUnit(const TableRoom_Node& cfg) : RoomNode(cfg) {}

RoomNodeUnit::~RoomNodeUnit()
{
    DropItem();
}

bool RoomNodeUnit::IsItemLoaded() const
{
    return itemUnit_ && itemUnit_->IsLoaded();
}

int RoomNodeUnit::GetItemInstanceID() const
{
    return itemUnit_ ? itemUnit_->GetID() : DataUtils::kInvalidId;
}

void RoomNodeUnit::ShowCurrentItem(const OnItemUpdate& onItemUpdate)
{
    // The room is told first, so that it can take off what stands on the item before that is destroyed.
    if (const std::unique_ptr<Unit> last = std::move(itemUnit_)) {
        onItemUpdate();
        last->Dispose();
    }
    if (IsIndexLegal(CurrentItemIndex())) {
        itemUnit_ = std::make_unique<Unit>();
        itemUnit_->Load(PathManager::GetItem3DRes(Cfg().Nod_Room_ID, Cfg().Nod_Item_Res3D[CurrentItemIndex()]));
        // A failed load leaves the node bare but keeps the index, so SetItem with the same index
        // does not try again.
        if (!itemUnit_->IsLoaded())
            DropItem();
    }
    onItemUpdate();
}

void RoomNodeUnit::DropItem()
{
    if (const std::unique_ptr<Unit> item = std::move(itemUnit_))
        item->Dispose();
}

// A hidden item moves to the root, so that it is not destroyed along with its parent. Showing it
// again only switches it on and does not attach it anywhere.
void RoomNodeUnit::SetHideWithoutParent(bool hide)
{
    if (!itemUnit_)
        return;
    itemUnit_->GetNode().SetActive(!hide);
    if (hide)
        Node::Root().AttachChild(itemUnit_->GetNode());
}

void RoomNodeUnit::SetLit(bool on)
{
    const std::string& effect = Cfg().ItemEffect_Res;
    if (!itemUnit_ || effect.empty())
        return;
    if (const Handle<SceneObject> light = itemUnit_->GetSkeleton().GetBone(effect))
        light->SetActive(on);
    else
        DebugUtil::LogError("RoomNodeUnit.SetLit, unit({}) can not find game object : {}", itemUnit_->Path(), effect);
}

} // namespace lorimel
