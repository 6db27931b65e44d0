#pragma once

#include "engine/animation/Keyframes.h"

namespace lorimel {

struct ReadContext;

/// A keyframed number, usually over a time from 0 to 1. In JSON: an ease's name, a constant, a list of values spread
/// evenly from 0 to 1, or keys such as `{"0": 0, "0.7 OutQuad": 1.1, "1": 1}`.
class Curve {
public:
    /// Rises evenly from 0 to 1.
    Curve() : Curve(Ease::Linear) {}
    Curve(Ease ease) : keys_{{0, 0}, {1, 1, ease}} {}

    /// Throws without a key.
    explicit Curve(std::vector<Keyframe<float>> keys);

    static Curve Constant(float value) { return Curve{std::vector<Keyframe<float>>{{0, value}}}; }

    float Evaluate(float time) const;

    /// The time of the last key.
    float Length() const { return keys_.back().time; }

    void ReadJson(const Json& json, const ReadContext& context);

private:
    std::vector<Keyframe<float>> keys_;
};

} // namespace lorimel
