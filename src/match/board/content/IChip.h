#pragma once

#include "match/board/content/ISlotContent.h"

#include <vector>

namespace lorimel {

class Renderer;

/// A piece that falls. The cell moves it to its new place at once; the chip's own routine then lets its picture
/// catch up. Every chip's template has a child "Icon".
class IChip : public ISlotContent {
public:
    /// An override calls this first.
    void Initialize() override;

    /// It has come to rest in another cell.
    virtual void OnLand(float speed);
    /// In every frame in which it could fall but has nowhere to go. An ingredient looks for its collector here.
    virtual void OnRest() {}
    virtual void RefreshChainLayer();

    /// The glow of bombs that will go off together.
    void AddBombChainEffect();
    void ClearBombChainEffect();
    bool IsHasBombChainEffect() const { return static_cast<bool>(bombChainEffect_); }

    /// Takes it out of its cell. Unless it has another by the time that chips may fall, it dies.
    void ParentRemove();

    /// A chip on its way is drawn only while it lies within the board's outline (BoardOutline): coming down from
    /// above, past a notch or across a gap it is not. Called as it is placed, and then as it falls.
    void ShowOnlyWithinTheBoard();

    void Flashing() { PlayClip("Flashing"); }
    void StopFlashing();

    /// The level rule sets this on every chip; a chip clears it once it has found that it stays where it is.
    bool prepareFalling = false;
    /// Its picture is on the way to its cell.
    bool falling = false;
    /// It has changed cells, and owes a landing.
    bool toLand = false;
    float velocity = 0;

protected:
    Handle<SceneObject> iconTransform_;

private:
    Routine ChipPhysics();
    Routine Fall();
    bool MayFall() const;

    Handle<SceneObject> bombChainEffect_;
    /// What it hides while outside the board, to show again.
    std::vector<Handle<Renderer>> hiddenOutside_;
};

} // namespace lorimel
