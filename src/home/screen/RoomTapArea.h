#pragma once

#include "engine/core/Checked.h"
#include "engine/core/Signal.h"
#include "engine/object/Component.h"
#include "engine/ui/events/PointerEvent.h"

#include <optional>

namespace lorimel {

class Room;
class RoomNode;

/// Lies behind all else on the home screen, and so gets just the taps that were meant for the room.
class RoomTapArea final : public Component, public IPointerClickHandler {
public:
    /// What is seen at that point of the screen: nothing when no item or surface is there, or else the node that holds
    /// it, which is empty when the room has no such node.
    static std::optional<Checked<RoomNode>> NodeAt(const Room& room, Vec2 screenPosition);

    void OnPointerClick(const PointerEvent& event) override;

    /// With the point on the screen.
    Signal<Vec2> onTap;
};

} // namespace lorimel
