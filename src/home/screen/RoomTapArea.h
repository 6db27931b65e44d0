#pragma once

#include "engine/core/Checked.h"
#include "engine/core/Signal.h"
#include "engine/object/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace lorimel {

class Room;
class RoomNode;

/// Lies behind all else on the home screen, and so gets just the taps that were meant for the room.
class RoomTapArea final : public Component, public IPointerClickHandler {
public:
    /// The node whose item or surface is seen at that point of the screen, if any.
    static Checked<RoomNode> NodeAt(const Room& room, Vec2 screenPosition);

    void OnPointerClick(const PointerEvent& event) override;

    /// With the point on the screen.
    Signal<Vec2> onTap;
};

} // namespace lorimel
