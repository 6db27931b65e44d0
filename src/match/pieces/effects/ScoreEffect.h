#pragma once

#include "match/pieces/effects/AnimationEffect.h"

namespace lorimel {

class LabelBase;

/// A score that floats over the board. Every scoring hit is offered to it, but this game shows none of them.
class ScoreEffect final : public AnimationEffect {
    LORIMEL_DESCRIBE(ScoreEffect, AnimationEffect, label_)

public:
    static void ShowScore(Vec3 position, int score, ItemColor color, float scale = 1) {}

    void SetScore(const std::string& score);

private:
    Handle<LabelBase> label_;
};

} // namespace lorimel
