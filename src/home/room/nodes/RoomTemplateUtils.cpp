/*
 * Places an item's model at its node and then pushes it off a neighbour, working from box
 * colliders alone. AttachUnit sets the local position from the node's box and the item's box;
 * AdjustUnitPosition then corrects the world position against the neighbour, so parenting and
 * placing have to come before pushing. Nothing is kept between calls, and a box that cannot be
 * found leaves out the step that needs it.
 */
#include "home/room/nodes/RoomTemplateUtils.h"

#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "sdk/core/DebugUtil.h"
#include "ui/wrappers/Unit.h"

namespace lorimel {

namespace {

float GetDirection(float coordinate)
{
    return std::abs(coordinate) > RoomTemplateUtils::ItemBoxColliderFloatZero ? glm::sign(coordinate) : 0;
}

/// The unit vector along the axis on which `vector` reaches furthest. A tie goes to y, then to z.
Vec3 DominantAxis(Vec3 vector)
{
    // Starting at y and giving way only to a strictly greater reach settles the ties: (3, -3, 1)
    // stays on y and gives (0, -1, 0). A zero vector gives zero, as the sign of 0 is 0.
    int axis = 1;
    for (const int other : {2, 0}) {
        if (std::abs(vector[other]) > std::abs(vector[axis]))
            axis = other;
    }
    Vec3 direction = kZero;
    direction[axis] = glm::sign(vector[axis]);
    return direction;
}

} // namespace

Handle<BoxCollider> RoomTemplateUtils::GetItemBox(const Unit& unit)
{
    if (!unit.IsLoaded())
        return {};
    for (const Handle<BoxCollider>& box : unit.Parts().BoxColliders) {
        if (box && GetItemBox(box->OwnerHandle()))
            return box;
    }
    return {};
}

Handle<BoxCollider> RoomTemplateUtils::GetItemBox(const Handle<SceneObject>& object)
{
    return object && object->Layer() == Layers::Id(kItemLayer) ? GetRoomNodeBox(object) : nullptr;
}

Handle<BoxCollider> RoomTemplateUtils::GetRoomNodeBox(const Handle<SceneObject>& object)
{
    return object ? object->GetComponent<BoxCollider>() : nullptr;
}

void RoomTemplateUtils::AttachUnit(Unit& item, const Handle<SceneObject>& node, Checked<Unit> affectUnit)
{
    item.GetNode().SetParent(node, false);
    const Handle<BoxCollider> nodeBox = GetRoomNodeBox(node);
    const Handle<BoxCollider> itemBox = GetItemBox(item);
    Vec3 position = kZero;
    if (!itemBox) {
        DebugUtil::LogError("AttachUnit, {} has no item box", item.Path());
    } else if (!nodeBox) {
        DebugUtil::LogError("AttachUnit, {} has no node box", item.Path());
    } else {
        const Vec3 centre = nodeBox->Center();
        // With a node box centred at (0, 0.5, 0) and an item of size (1, 2, 1), side is (0, 1, 0)
        // and the item moves up by 1.
        const Vec3 side{GetDirection(centre.x), GetDirection(centre.y), GetDirection(centre.z)};
        position = side * itemBox->Size() / 2.0f;
    }
    item.GetNode().SetPosition(position, Space::Self);
    if (affectUnit)
        AdjustUnitPosition(item, *affectUnit);
}

void RoomTemplateUtils::AdjustUnitPosition(Unit& slave, Unit& master)
{
    const Handle<BoxCollider> slaveBox = GetItemBox(slave);
    const Handle<BoxCollider> masterBox = GetItemBox(master);
    if (!slaveBox || !masterBox)
        return;
    Node& slaveNode = slave.GetNode();
    const Node& masterNode = master.GetNode();

    // From here on, everything is in the master's space.
    const Vec3 slaveCentre = slaveNode.TransformPoint(slaveBox->Center());
    const Vec3 normal = DominantAxis(masterNode.InverseTransformPoint(slaveCentre) - masterBox->Center());
    const Vec3 face = masterBox->Center() + masterBox->Size() / 2.0f * normal;

    const Vec3 size = slaveNode.TransformVector(slaveBox->Size());
    // Starts at the wanted gap, so the loop can only lower it. If the nearest corner lies 0.02
    // behind the face, clearance is -0.02 and the push becomes 0.07.
    float clearance = adjustSpace;
    for (const Vec3& side : kBoxCorners) {
        const Vec3 point = masterNode.InverseTransformPoint(slaveCentre + size * side);
        clearance = std::min(clearance, glm::dot(point - face, normal));
    }

    if (clearance >= adjustSpace) {
        DebugUtil::Log("Unit: {},  no need adjust move.", slave.Path());
        return;
    }
    Vec3 move = masterNode.TransformVector(normal * (adjustSpace - clearance));
    // The item keeps its height. When the normal is an upright master's y axis, nothing of the
    // push is left.
    move.y = 0;
    DebugUtil::Log("Unit: {},  adjust Move = ({}, {}, {})", slave.Path(), move.x, move.y, move.z);
    slaveNode.SetPosition(slaveNode.GetPosition(Space::World) + move, Space::World);
}

} // namespace lorimel
