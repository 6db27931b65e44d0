#pragma once

#include <functional>

namespace lorimel {

/// The shows in which a room is presented.
// TODO(RoomModeController): all of it.
class RoomModeController {
public:
    static void FirstShowBluePrint(const std::function<void()>& onFinished) { onFinished(); }
};

} // namespace lorimel
