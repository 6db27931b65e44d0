/*
 * Ties a copy of the bubble template to one room node, taking its icon from the node's item type
 * and serving the layout as a node with an id, a place and a size.
 */
#include "home/screen/bubbles/UIBubble2.h"

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "gamedata/tables/DataVisiter.h"
#include "home/room/Room.h"
#include "home/room/RoomManager.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "ui/widgets/UIUtils.h"

namespace lorimel {

UIBubble2::UIBubble2(int nodeId, const Handle<SceneObject>& view, std::string_view iconKey, std::string_view buttonKey,
                     std::function<void()> onClick)
    : UISceneObjectWrapper(view), id_(nodeId), button_(GetItem<Button>(buttonKey))
{
    // Adds the node id to the name, so that copies of one template can be told apart: "Bubble" for
    // node 12 becomes "Bubble_12".
    SetName(fmt::format("{}_{}", Name(), nodeId));
    if (iconKey.empty())
        return;
    img_ = GetItem<Image>(iconKey);

    const auto room = RoomManager::Instance().GetCurrentRoom();
    if (!room)
        return;
    if (const auto node = room->GetRoomNode(nodeId)) {
        // An item type without a table row leaves the template's own picture in place and
        // dragSprite_ unset.
        if (const auto type = DataVisiter::Instance().GetTableItemType(node->ItemType()); type && img_) {
            UIUtils::SetImage(img_, type->Item_RoomRes);
            dragSprite_ = ResourcesManager::Instance().LoadResource<Sprite>(type->Item_RoomRes + "_drag");
        }
    }
    BindButton(buttonKey, std::move(onClick));
}

// Only the height goes to the layout, so a change of width alone does not move the neighbours.
float UIBubble2::Size() const
{
    return RectTransform::Of(*GetSceneObject()).Height();
}

AssetRef<Sprite> UIBubble2::GetIconSprite() const
{
    return img_ ? img_->GetSprite() : nullptr;
}

} // namespace lorimel
