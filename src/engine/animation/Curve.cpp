/*
 * Evaluates a number over time from sorted keys, which the constructor or ReadJson supplies. Both
 * keep the list non-empty and in order of time, as BlendAt and Length rely on it.
 */
#include "engine/animation/Curve.h"

#include "engine/core/Json.h"
#include "engine/reflect/TypeOf.h"

namespace lorimel {

Curve::Curve(std::vector<Keyframe<float>> keys) : keys_(std::move(keys))
{
    if (keys_.empty())
        throw std::invalid_argument("a curve needs a key");
    // BlendAt finds its place by binary search, which needs this order.
    std::ranges::sort(keys_, {}, &Keyframe<float>::time);
}

float Curve::Evaluate(float time) const
{
    const KeyframeBlend<float> blend = BlendAt(keys_, time);
    // Unclamped, because an ease such as OutBack yields shares beyond 1 that must overshoot the
    // key's value.
    return LerpUnclamped(blend.from, blend.to, blend.share);
}

void Curve::ReadJson(const Json& json, const ReadContext&)
{
    // A string is taken as the name of an ease, not as a value.
    if (json.is_string()) {
        Ease ease{};
        lorimel::ReadJson(ease, json);
        *this = Curve{ease};
        return;
    }
    std::vector<Keyframe<float>> keys;
    // Each key is added with the value 0, which is then read in place. A list is spread over a
    // span of 1.
    for (const auto& key : ReadKeyframes(json, 1, Ease::Linear))
        lorimel::ReadJson(keys.emplace_back(key.time, 0.0f, key.ease).value, *key.value);
    // Replaced only after every key was read, so an error leaves the old curve whole.
    keys_ = std::move(keys);
}

} // namespace lorimel
