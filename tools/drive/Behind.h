/// What a tap aimed at a layer could reach behind it, for the walks that tap guides, windows and stories: the
/// moves, the goods, the board and the windows that are open, and the two places where a walk stands.
#pragma once

#include "drive/Driver.h"

#include <map>
#include <set>
#include <string>

namespace lorimel::drive {

/// Enough for a level or the home to open, and for what a tap set off to play out.
constexpr float kLayerPatienceSeconds = 60;
/// For whatever a tap that slipped past a layer would set off.
constexpr float kAftermathSeconds = 1;

struct Behind {
    int moves = 0;
    std::map<std::string, int> goods;
    /// Each cell of a level in play, with its piece and colour.
    std::string board;
    std::set<std::string> windows;
};

Behind Look();

/// Empty when they agree on the moves, the goods and the windows.
std::string Differences(const Behind& wanted, const Behind& found);

/// Also false from the moment that the game sets out for the home.
bool IsInLevel();
/// The home with its screen.
bool IsHome();
void GoHome(Driver& driver);

} // namespace lorimel::drive
