/*
 * Tells a tap on the room from a swipe, and finds the node under a point of the screen.
 * OnPointerClick passes on just the position through onTap; NodeAt is a separate step that casts a
 * ray from the room's camera and keeps no state.
 */
#include "home/screen/RoomTapArea.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/systems/GameplayInfoManager.h"
#include "home/room/Room.h"
#include "home/room/nodes/RoomTemplateUtils.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

namespace {

constexpr float kRayLength = 100;
constexpr int kAncestorsAsked = 6;

/// A press that wanders further than this share of the screen's height is a swipe.
constexpr float kTapSlack = 0.03f;

} // namespace

std::optional<Checked<RoomNode>> RoomTapArea::NodeAt(const Room& room, Vec2 screenPosition)
{
    if (!room.GetCamera())
        return std::nullopt;
    const auto info = GameplayInfoManager::Instance().QueryByRaycast(room.GetCamera()->ScreenPointToRay(screenPosition),
                                                                     LayerMask::Of({RoomTemplateUtils::kItemLayer}),
                                                                     kRayLength, kAncestorsAsked);
    if (!info)
        return std::nullopt;
    // For a surface the id is that of a room node, otherwise that of an item's unit, so each kind
    // has its own lookup.
    const bool isSurface = info->type == GameplayInfoManager::GameplayInfo::GameInfoType::MatNode;
    return isSurface ? room.GetRoomNode(info->id) : room.GetNodeByItemUnitId(info->id);
}

void RoomTapArea::OnPointerClick(const PointerEvent& event)
{
    // On a screen 1000 pixels high the limit is 30, and exactly 30 still counts as a tap.
    if (glm::distance(event.position, event.pressPosition) > kTapSlack * Screen::Size().y)
        return;
    DebugUtil::Log("click screen:({}, {})", event.position.x, event.position.y);
    onTap.Raise(event.position);
}

} // namespace lorimel
