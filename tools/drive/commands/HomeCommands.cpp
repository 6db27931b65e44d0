#include "drive/Driver.h"
#include "drive/commands/Command.h"
#include "engine/render/Screen.h"
#include "framework/util/CommonUtil.h"
#include "home/room/Room.h"
#include "home/room/RoomManager.h"
#include "home/screen/RoomTapArea.h"

namespace lorimel::drive {
namespace {

/// A point of the screen at which the node is seen, as near the middle as a coarse search finds one.
std::optional<Vec2> PointOn(int nodeId)
{
    constexpr int kSteps = 40;
    const auto room = RoomManager::Instance().GetCurrentRoom();
    std::optional<Vec2> best;
    const auto offCentre = [](Vec2 point) { return glm::distance(point, Screen::Size() / 2.0f); };
    for (int cell = 0; room && cell < kSteps * kSteps; ++cell) {
        const Vec2 point = (Vec2{cell % kSteps, cell / kSteps} + 0.5f) / float{kSteps} * Screen::Size();
        const auto node = RoomTapArea::NodeAt(*room, point);
        if (node && node->ID() == nodeId && (!best || offCentre(point) < offCentre(*best)))
            best = point;
    }
    return best;
}

void TapNode(Driver& driver, const Arguments& arguments)
{
    driver.Insist([] { return CommonUtil::allowClickItem ? "" : "the room takes no taps"; });
    const std::optional<Vec2> point = PointOn(arguments.Integer(0));
    if (!point)
        throw Failure("nothing of that node can be seen");
    driver.Tap(*point);
}

void ExpectNode(Driver& driver, const Arguments& arguments)
{
    driver.Insist([&]() -> std::string {
        const auto room = RoomManager::Instance().GetCurrentRoom();
        const auto node = room ? room->GetRoomNode(arguments.Integer(0)) : nullptr;
        if (!node)
            return "no room with that node is shown";
        const int shown = node->CurrentItemIndex();
        return shown == arguments.Integer(1) ? "" : fmt::format("it shows style {}", shown);
    });
}

} // namespace

std::vector<Command> HomeCommands()
{
    return {
        {"tap-node ID", "taps the furniture, wall or floor of a room node", TapNode},
        {"expect-node ID STYLE", "the node shows that style; -1 is cleared and -2 untouched", ExpectNode},
    };
}

} // namespace lorimel::drive
