#pragma once

#include "match/board/content/IChip.h"
#include "match/pieces/PieceRoles.h"
#include "match/pieces/reactions/OncePerMove.h"

namespace lorimel {

class Animator;

/// A clam that one hit opens and the next takes. Left alone for a whole move, it shuts again.
class Shell final : public IChip,
                    public IDestroyable,
                    public INeedToBeSetup,
                    public IGeneratedWithProbability,
                    public ISetRandomElementData {
    LORIMEL_DESCRIBE(Shell, IChip, openLayers_, closeLayers_, hinge_)

public:
    void Initialize() override;
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;
    void OnSetupRandomElementInfo(const Handle<Slot>& cell, const SlotContent* data) override;
    int Hit(HitReason reason, const Handle<ILiveContent>& from, bool ancestor) override;
    Routine Destroying() override;
    int DestroyReward() const override { return 1; }
    void OnMoveEnded();

    bool IsOpen() const { return open_; }

private:
    void OnAdjacentMatch();
    void SetOpen(bool open);

    Handle<SceneObject> openLayers_;
    Handle<SceneObject> closeLayers_;
    Handle<Animator> hinge_;
    bool open_ = false;
    /// It opened in this move, whose matches therefore cannot take it, and whose end leaves it open.
    bool newOpen_ = false;
    /// A hydrant opened it. That is a booster's hit, but belongs to the move that is ending.
    bool isHydrantAttack_ = false;
};

using ShellReaction = MoveEndReaction<Shell>;

} // namespace lorimel
