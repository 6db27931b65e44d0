#pragma once

namespace lorimel::MatchWarmUp {

/// While the curtain closes on the home, loads the match's main templates, one a frame, and has their pictures decoded
/// on other threads: the frames that then open the level need only copy them to the device.
void Start();
/// Once the home has gone, and before the chips fall in under the goal banner.
void PrepareChips();
/// The sounds of every turn, decoded before the first, so that none of them waits for its decoding then.
void PrepareSounds();

} // namespace lorimel::MatchWarmUp
