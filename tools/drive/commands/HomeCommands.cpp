#include "drive/Driver.h"
#include "drive/Stage.h"
#include "drive/commands/Command.h"
#include "engine/render/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/constants/PathManager.h"
#include "gamedata/tables/DataVisiter.h"
#include "home/room/Room.h"
#include "home/room/RoomManager.h"
#include "home/room/nodes/RoomNodeCreator.h"
#include "home/screen/RoomTapArea.h"
#include "sdk/online/bundles/ResourcesManager.h"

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
        const Checked<RoomNode> node = RoomTapArea::NodeAt(*room, point).value_or(Checked<RoomNode>{});
        if (node && node->ID() == nodeId && (!best || offCentre(point) < offCentre(*best)))
            best = point;
    }
    return best;
}

void TapNode(Driver& driver, const Arguments& arguments)
{
    driver.Insist([] {
        if (EventSystem::SwallowsTaps())
            return "taps are held by a layer that went away";
        return CommonUtil::allowClickItem ? "" : "the room takes no taps";
    });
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

/// Long enough for the camera to settle and the dust of a change to clear.
constexpr float kFurnishSettleSeconds = 1.5f;

/// A style for every node at once, as no player's save holds it: to look at a room's content, not to play it.
void FurnishRoom(Driver& driver, const Arguments& arguments)
{
    const int roomId = arguments.Integer(0);
    const std::string& state = arguments.Text(1);
    const bool neglected = state == "neglected";
    const int style = neglected ? RoomLevel::NodeOpenItemIndex : arguments.Integer(1);
    RoomManager::Instance().EnterRoom(roomId);
    driver.Insist([&] { return RoomManager::Instance().IsCurrentRoomReady(true) ? "" : "the room is not loaded"; });
    Room& room = *RoomManager::Instance().GetCurrentRoom();
    room.SetCleaned(!neglected);
    for (const auto& [id, node] : room.GetCurrentRoomNodes()) {
        // A node with fewer styles shows its last, so that every piece is in the picture.
        const int shown = node->IsIndexLegal(style) || neglected ? style : std::ssize(node->Cfg().Nod_Item_Res3D) - 1;
        room.ChangeItem(id, shown, {}, true);
        room.LitItem(id, !neglected);
    }
    driver.Insist(
        [&] { return RoomManager::Instance().IsCurrentRoomReady(true) ? "" : "the furniture is not loaded"; });
    driver.Wait(kFurnishSettleSeconds);
}

/// The styles of a piece of furniture side by side, to compare their forms. Walls and floors are seen in the room.
void ShowStyles(Driver& driver, const Arguments& arguments)
{
    const int roomId = arguments.Integer(0);
    const std::vector<TableRoom_Node>& nodes = DataVisiter::Instance().GetRoomNodeCfg(roomId);
    const auto node = std::ranges::find(nodes, arguments.Integer(1), &TableRoom_Node::id);
    if (node == nodes.end())
        throw Failure("the room has no such node");
    if (RoomNodeCreator::IsChangeMaterialNode(*node))
        throw Failure("the node's styles are materials; furnish the room to see them");
    std::vector<Handle<SceneObject>> models;
    for (const std::string& name : node->Nod_Item_Res3D) {
        models.push_back(
            ResourcesManager::Instance().LoadResource<SceneObject>(PathManager::GetItem3DRes(roomId, name)));
        if (!models.back())
            throw Failure("there is no model " + name);
    }
    // The stage stands where the room does.
    if (const auto room = RoomManager::Instance().GetCurrentRoom())
        room->SetEnable(false);
    Stage::ShowTemplates(models);
    driver.Step(2);
}

} // namespace

std::vector<Command> HomeCommands()
{
    return {
        {"tap-node ID", "taps the furniture, wall or floor of a room node", TapNode},
        {"expect-node ID STYLE", "the node shows that style; -1 is cleared and -2 untouched", ExpectNode},
        {"furnish-room ROOM STYLE", "enters a room and shows that style (0, 1, 2) on every node, or it neglected",
         FurnishRoom},
        {"show-styles ROOM NODE", "puts the models of a node's styles side by side on a stage", ShowStyles},
    };
}

} // namespace lorimel::drive
