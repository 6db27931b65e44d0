#pragma once

#include "match/board/content/IBlock.h"
#include "match/pieces/obstacles/Peelable.h"

namespace lorimel {

/// One length of a wall, with a lamp that the first hit puts out. When the last lamp of a group is out, all its walls
/// fall together, wherever they stand. The layer counts the lamps still lit in the group, plus one.
class BalloonWall final : public IBlock, public Peelable {
    LORIMEL_DESCRIBE(BalloonWall, IBlock, wallSceneObjects_, ball_)

public:
    void Initialize() override;
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;
    int Hit(HitReason reason, const Handle<ILiveContent>& from, bool ancestor) override;
    bool CanItContainChip() const override { return false; }
    void OnChangeLayer(int layer) override;

    static int GetBalloonWallCountByGroupID(int groupId);

private:
    void SlotContentGenerated();
    void BalloonWallLayerChange(int groupId);
    void BalloonWallDestroy(int groupId);

    /// The shapes, of which the level chooses one.
    std::vector<Handle<SceneObject>> wallSceneObjects_;
    Handle<SceneObject> ball_;
    int groupId_ = 0;
    bool ballAlreadyHide_ = false;
    /// Its group is falling, and the next hit is its last.
    bool destroyAllGroupIdSame_ = false;
};

} // namespace lorimel
