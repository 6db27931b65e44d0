#pragma once

#include "engine/object/Handle.h"

#include <vector>

namespace lorimel {

class ISlotContent;
class PowerUpTable;
struct Combination;

/// What the board tells the player about its moves: a group that would make a power-up wears its picture, bombs that
/// would mix glow, and the largest group can be made to stir.
class BoardHints {
public:
    /// Works the hints out anew, after the board has changed.
    void ShowHelpers(const PowerUpTable& powerUps);
    void HideHelpers();

    void ShowBestMove();
    void HideBestMove();

private:
    using Pieces = std::vector<Handle<ISlotContent>>;

    void Mark(const Pieces& group, const Combination& powerUp);
    static void CheckIsChainEffect();

    std::vector<Pieces> moves_;
    Pieces biggestMove_;
    /// The chips that wear the picture of a power-up.
    Pieces marked_;
};

} // namespace lorimel
