#pragma once

#include "engine/render/Screen.h"
#include "framework/singleton/CommonSingleton.h"

namespace lorimel {

/// The part of the screen that shows the room.
// TODO(RoomView): the other queries.
class RoomView final : public CommonSingleton<RoomView> {
public:
    Vec2 GetViewportRectSize() const { return Screen::Size(); }
};

} // namespace lorimel
