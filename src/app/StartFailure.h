/// How the game tells its player that it cannot start: whatever ends it before its window can show is written to
/// stderr and shown in a message box, so that a player who started it from a desktop menu sees why. The texts are the
/// failures' own, which are written in the player's words where they arise.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace lorimel {

class StartFailure {
public:
    /// Shows a message with a title, without a window of the game's.
    using Box = std::function<void(const std::string& title, const std::string& message)>;

    /// Runs `play` and gives its exit code; a failure that escapes it is told, and gives EXIT_FAILURE.
    static int Guard(const std::function<int()>& play);

    /// The line on stderr, and the box.
    static void Tell(const std::string& message);

    /// Replaces the box, for tests. Gives the one before.
    static Box SetBox(Box box);

    static constexpr char kTitle[] = "Lorimel cannot start";
    /// The widest line of the box: long enough for a sentence, narrow enough for any desktop screen.
    static constexpr std::size_t kBoxColumns = 72;
};

} // namespace lorimel
