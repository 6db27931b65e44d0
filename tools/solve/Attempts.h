#pragma once

#include "match/session/bot/BareMatch.h"

#include <memory>
#include <span>

namespace lorimel::solve {

struct Attempt {
    std::shared_ptr<const LevelDesign> design;
    std::uint64_t seed;
    Playthrough result;
};

/// Lets the bot play the attempts, `jobs` at a time. Each is played in a fork of this process, so that all start from
/// the same state, whatever their order; one that crashes or hangs counts as a stall.
void PlayAttempts(const BareMatch& match, std::span<Attempt> attempts, int jobs, BareMatch::End end);

} // namespace lorimel::solve
