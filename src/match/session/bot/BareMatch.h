#pragma once

#include <cstdint>
#include <functional>

namespace lorimel {

class LevelDesign;

/// How the bot's attempt at a level went.
struct Playthrough {
    /// A stall is an attempt that never ended, or in which an exception reached the engine: always a bug.
    enum class Outcome { Stalled, Won, Lost };

    bool operator==(const Playthrough&) const = default;

    Outcome outcome = Outcome::Stalled;
    /// Tapped by the bot; those that the bonus spends do not count.
    int moves = 0;
    int frames = 0;
};

/// The match scene without its bars, panels and guides, for tools and tests: the real rules on a real board.
class BareMatch {
public:
    /// Where a won level is left.
    enum class End { AtGoals, AfterBonus };

    /// Loads the scene. The game must have been booted; `runFrame` advances it by a sixtieth of a second.
    explicit BareMatch(std::function<void()> runFrame);

    /// Starts a level, in place of any other.
    void Start(const LevelDesign& design, std::uint64_t seed) const;

    /// Lets the bot play the started level until it is won or lost. Nothing has been paid by then.
    Playthrough PlayOut(End end = End::AfterBonus) const;

private:
    std::function<void()> runFrame_;
};

} // namespace lorimel
