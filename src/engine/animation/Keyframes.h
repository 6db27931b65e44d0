#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/JsonFwd.h"

#include <algorithm>
#include <vector>

namespace lorimel {

template <class Value>
struct Keyframe {
    float time = 0;
    Value value{};
    /// Shapes the way to this key from the one before.
    Ease ease = Ease::Linear;
};

/// Two neighbouring keys, and how far a moment lies from the one to the other after easing.
template <class Value>
struct KeyframeBlend {
    const Value& from;
    const Value& to;
    float share;
};

/// `keys` are in order of time, and there is at least one. Outside their span the nearest holds.
template <class Value>
KeyframeBlend<Value> BlendAt(const std::vector<Keyframe<Value>>& keys, float time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
    if (next == keys.begin())
        return {next->value, next->value, 0};
    const Keyframe<Value>& last = *(next - 1);
    if (next == keys.end())
        return {last.value, last.value, 0};
    return {last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time))};
}

/// Reads `{"0": a, "0.3 OutBack": b}`, a list that is spread evenly over `span` seconds, or one constant value.
/// The keys come in order of time and point into `json`.
std::vector<Keyframe<const Json*>> ReadKeyframes(const Json& json, float span, Ease defaultEase);

} // namespace lorimel
