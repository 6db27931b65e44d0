/*
 * Turns three shapes of JSON, an object of labelled times, a list or a single value, into keys in
 * order of time. Values are not parsed here: each key points at its piece of the JSON, which must
 * outlive the result.
 */
#include "engine/animation/Keyframes.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeInfo.h"

namespace lorimel {

namespace {

Keyframe<const Json*> ReadKey(const std::string& label, const Json& value, Ease defaultEase)
{
    const std::vector<std::string> words = Split(label, ' ');
    const std::optional<float> time = ParseNumber<float>(words.front());
    // A label of one word takes the default ease. An unknown ease name gives no value and is
    // refused below, as are negative times and a third word.
    const std::optional<Ease> ease = words.size() > 1 ? ParseEnum<Ease>(words.back()) : defaultEase;
    if (!time || *time < 0 || !ease || words.size() > 2)
        throw ReadError("\"" + label + "\" is not a time with an optional ease, such as \"0.3 OutBack\"");
    return {*time, &value, *ease};
}

} // namespace

std::vector<Keyframe<const Json*>> ReadKeyframes(const Json& json, float span, Ease defaultEase)
{
    std::vector<Keyframe<const Json*>> keys;
    if (json.is_object()) {
        for (auto key = json.begin(); key != json.end(); ++key)
            keys.push_back(ReadKey(key.key(), *key, defaultEase));
        // Labels need not arrive in order of their numbers, since as text "10" sorts before "2".
        std::ranges::sort(keys, {}, &Keyframe<const Json*>::time);
    } else if (json.is_array()) {
        // A single value sits at time 0, so it needs no span.
        if (json.size() > 1 && span <= 0)
            throw ReadError("a list of values needs a \"length\" to be spread over");
        // Three values have two gaps, so over a span of 1 they land at 0, 0.5 and 1. The minimum
        // of two keeps a single value from dividing by zero.
        const auto gaps = static_cast<float>(std::max<std::size_t>(json.size(), 2) - 1);
        for (const Json& value : json)
            keys.push_back({span * (static_cast<float>(keys.size()) / gaps), &value, defaultEase});
    } else {
        keys.push_back({0, &json, defaultEase});
    }
    // Reached with an empty object or list. Callers such as BlendAt need at least one key.
    if (keys.empty())
        throw ReadError("expected at least one key");
    return keys;
}

} // namespace lorimel
