#pragma once

#include "engine/object/Asset.h"
#include "ui/window/UIView.h"

namespace lorimel {

class BoundChildren;

enum class RoomTaskState { Lock, Propressing, Completed };

/// A room's card on the map. While the room's bundles are missing, it offers their download instead of the way in.
class RoomTaskStateItem final : public UIView {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    void SetStatus(int roomId, RoomTaskState state, std::string_view roomName);
    void SetIcon(const AssetRef<Sprite>& picture) const { SetSprite("Background/MainGroup/IconImage", picture); }

    /// The stretch of path that leads here from the card before.
    Handle<SceneObject> DecoImage() const { return Child("Background/DecorationImage"); }

    void checkDownloadStatus();

    /// For a tap on a room that is unlocked and at hand.
    std::function<void()> selectAction;

private:
    void OnCreate() override;
    void SelectButtonClicked();
    void DownloadButtonClicked();
    Routine updateDownLoadProgress();

    int roomId_ = 0;
    RoomTaskState state_ = RoomTaskState::Lock;
};

} // namespace lorimel
