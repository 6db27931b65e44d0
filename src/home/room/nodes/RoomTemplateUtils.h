#pragma once

#include "engine/core/Checked.h"
#include "engine/core/Math.h"
#include "engine/object/Handle.h"

namespace lorimel {

class BoxCollider;
class SceneObject;
class Unit;

/// Puts an item in its place, by the boxes of the item, of its node and of its neighbour.
class RoomTemplateUtils {
public:
    /// The layer of the boxes that take taps.
    static constexpr char kItemLayer[] = "Item";
    static constexpr float ItemBoxColliderFloatZero = 0.001f;
    /// The clearance between neighbours.
    static constexpr float adjustSpace = 0.05f;

    /// Of a box of size 1, from its middle.
    static constexpr Vec3 kBoxCorners[] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                                           {0.5f, 0.5f, -0.5f},   {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                                           {-0.5f, 0.5f, 0.5f},   {0.5f, 0.5f, 0.5f}};

    /// The first box on the item layer, or nothing.
    static Handle<BoxCollider> GetItemBox(const Unit& unit);
    static Handle<BoxCollider> GetItemBox(const Handle<SceneObject>& object);
    static Handle<BoxCollider> GetRoomNodeBox(const Handle<SceneObject>& object);

    /// The item stands at the node's origin. If the node has a box, the item moves by half its own size towards the
    /// side on which that box lies, along each axis; this suits a model that is built around its middle.
    static void AttachUnit(Unit& item, const Handle<SceneObject>& node, Checked<Unit> affectUnit);

    /// Pushes `slave` along the floor until it is clear of the side of `master` that faces it.
    static void AdjustUnitPosition(Unit& slave, Unit& master);
};

} // namespace lorimel
