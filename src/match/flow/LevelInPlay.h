#pragma once

#include <string>

namespace lorimel {

/// What the bars and panels ask about the level being prepared or played, and do to it.
namespace LevelInPlay {

/// Its number or, on a treasure run, the progress through the run.
std::string Caption();
/// What each step of the base reward pays: more on a hard level.
int CoinsPerStep();

/// Whether the game waits for the player's move, with no booster queued.
bool IsPlayersTurn();
/// False once the level is as good as won or lost.
bool MayBeQuit();
/// Whether a video for extra moves can be offered.
bool HasMovesVideo();

/// Starts it from the home screen.
void Start();
/// Closes every window and starts it afresh, inside the match scene.
void Replay();
/// Reports it as quit, and offers another try.
void GiveUp();

} // namespace LevelInPlay

} // namespace lorimel
