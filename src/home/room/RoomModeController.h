#pragma once

#include <functional>

namespace lorimel {

/// The shows in which a room is presented: as a blueprint of what it may become, and as it stands, with a flight of
/// the camera. Every call returns at once, and every callback may be left out.
class RoomModeController {
public:
    using Callback = std::function<void()>;

    /// The outline material, among the packaged resources.
    static constexpr char BluePrint_Mat_Name[] = "xiankuang";

    /// These two end in the normal view, with the home screen open.
    static void StartAShowOfRoom(Callback onFinished = {});
    static void StartAShowBluePrint(Callback onFinished = {});

    /// Only marks the blueprint of the room in view as seen.
    static void FirstShowBluePrint(const Callback& onFinished);

    /// Once for each room. After that it does nothing, and does not call back.
    static void FirstWatchFinishShow(Callback onFinished = {});

    /// The single steps. `onEnd` is told whether there was a room.
    static void ChangeToBluePrint();
    static void ChangeToWatchShow();
    static void ChangeToNormal(std::function<void(bool)> onEnd = {});
};

} // namespace lorimel
