/*
 * Builds a clip from JSON and works out its values between keys. ReadJson reads length and ease
 * ahead of the other entries because tracks need them. Then "like" copies in the tracks and events
 * of other clips, "events" lists method calls by time, and an entry without a reserved name
 * becomes a track. Last, events are put in order of time and the length is worked out and checked.
 */
#include "engine/animation/clip/AnimationClip.h"

#include "engine/core/Json.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/Sprite.h"

namespace lorimel {

namespace {

using Track = AnimationClip::Track;

constexpr int kAxes = 4;
constexpr int kDepthAxis = 2;

/// "Panel/Icon:scale" is a path and a name; without a colon the path is empty.
std::pair<std::string, std::string> SplitTarget(const std::string& text)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return {"", text};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

std::string JoinPaths(const std::string& first, const std::string& second)
{
    return first.empty() || second.empty() ? first + second : first + "/" + second;
}

/// Takes a closing ".x" or ".a" off the name.
std::optional<int> TakeAxis(std::string& property)
{
    // The caller must rule out an empty name, since back() needs a letter. Both spellings share
    // four axes: "position.y" gives 1, and "color.a" is letter 7, so 7 % 4 = 3.
    const std::size_t letter = std::string_view{"xyzwrgba"}.find(property.back());
    if (property.size() < 3 || property[property.size() - 2] != '.' || letter == std::string_view::npos)
        return std::nullopt;
    property.resize(property.size() - 2);
    return static_cast<int>(letter) % kAxes;
}

PropertyValue ReadValue(const Json& json, const std::string& property, const ReadContext& context)
{
    if (json.is_boolean())
        return Vec4{json.get<bool>() ? 1.0f : 0.0f};
    if (!json.is_string()) {
        Vec4 numbers{0};
        ReadJson(numbers, json);
        return numbers;
    }
    // For a string, the ending of the property's name decides: a sprite asset, a colour such as
    // "Image.color", or plain text.
    if (ToLower(property).ends_with("sprite")) {
        AssetRef<Sprite> sprite;
        ReadJson(sprite, json, context);
        return AssetRef<Asset>{sprite};
    }
    if (!ToLower(property).ends_with("color"))
        return json.get<std::string>();
    Color color;
    ReadJson(color, json);
    return Vec4{color.r, color.g, color.b, color.a};
}

Track ReadTrack(const std::string& target, const Json& json, float span, Ease ease, const ReadContext& context)
{
    Track track;
    std::tie(track.path, track.property) = SplitTarget(target);
    if (track.property.empty())
        throw ReadError("expected a property after the colon");
    const std::optional<int> onlyAxis = TakeAxis(track.property);
    // Comes after the axis is taken off, so that "offset.y" also works: it adds to the y of
    // "position".
    if (track.property == "offset" || track.property == "zoom") {
        track.mode = track.property == "offset" ? Track::Mode::Add : Track::Mode::Multiply;
        track.property = track.property == "offset" ? "position" : "scale";
    }

    int axesGiven = kAxes;
    for (const auto& key : ReadKeyframes(json, span, ease)) {
        PropertyValue value = ReadValue(*key.value, track.property, context);
        // A single number turns about z: 90 becomes (0, 0, 90, 0). With an axis in the name, as in
        // "rotation.x", the number has to stay on that axis.
        if (track.property == "rotation" && !onlyAxis && key.value->is_number())
            value = Vec4{0, 0, std::get<Vec4>(value)[kDepthAxis], 0};
        // The shortest array decides which axes the track drives: keys [1, 2] and [3, 4, 5] give
        // 2, so z and w are left out. Numbers without an array count as four.
        if (key.value->is_array())
            axesGiven = std::min(axesGiven, static_cast<int>(key.value->size()));
        // At takes both neighbours of a moment to hold the same kind, and would throw on a number
        // followed by a text.
        if (!track.keys.empty() && value.index() != track.keys.front().value.index())
            throw ReadError("the keys hold different kinds of value");
        // A switch steps, or it would pass through values between 0 and 1.
        track.keys.push_back({key.time, std::move(value), key.value->is_boolean() ? Ease::Step : key.ease});
    }
    for (int axis = 0; axis < kAxes; ++axis)
        track.axes[axis] = onlyAxis ? axis == *onlyAxis : axis < axesGiven;
    return track;
}

Scalar ReadArgument(const Json& json)
{
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_boolean())
        return json.get<bool>();
    return json.get<double>();
}

template <class T>
void ReadOption(T& value, const Json& json, const char* key)
{
    try {
        if (json.contains(key))
            ReadJson(value, json.at(key));
    } catch (const std::exception& error) {
        throw ReadError::Within(key, error);
    }
}

} // namespace

// Numbers are blended without a clamp, so an ease may overshoot its keys. Texts and assets keep
// the earlier key's value.
PropertyValue Track::At(float time) const
{
    const KeyframeBlend<PropertyValue> blend = BlendAt(keys, time);
    if (const auto* from = std::get_if<Vec4>(&blend.from))
        return LerpUnclamped(*from, std::get<Vec4>(blend.to), blend.share);
    return blend.from;
}

void AnimationClip::ReadJson(const Json& json, const ReadContext& context)
{
    if (!json.is_object())
        throw ReadError("expected a clip or a clip's name");
    std::optional<float> length;
    Ease ease = Ease::InOutSine;
    ReadOption(length, json, "length");
    ReadOption(ease, json, "ease");
    for (const auto& [key, value] : json.items()) {
        try {
            if (key == "like")
                ReadModels(value, context);
            else if (key == "events")
                ReadEvents(value);
            else if (key != "length" && key != "ease" && key != "loop" && key != "next" && key != "name")
                tracks_.push_back(ReadTrack(key, value, length.value_or(0), ease, context));
        } catch (const std::exception& error) {
            throw ReadError::Within(key, error);
        }
    }
    // After the entries, so that the clip's own "loop" wins over one taken from a model.
    ReadOption(loop_, json, "loop");
    ReadOption(next_, json, "next");

    std::ranges::sort(events_, {}, &Event::time);
    for (const Track& track : tracks_)
        length_ = std::max(length_, track.keys.back().time);
    const float lastEvent = events_.empty() ? 0 : events_.back().time;
    // A given length wins, even over later keys. Otherwise the latest of keys, models' ends and
    // events counts: 0.5, 1.2 and 1.5 give 1.5.
    length_ = length.value_or(std::max(length_, lastEvent));
    if (length_ < lastEvent)
        throw ReadError("the clip ends before its last event");
    if (loop_ && length_ <= 0)
        throw ReadError("a loop needs a length");
}

void AnimationClip::ReadModels(const Json& json, const ReadContext& context)
{
    const Json models = json.is_object() ? json : Json{{"", json}};
    for (const auto& [path, use] : models.items()) {
        AssetRef<AnimationClip> model;
        lorimel::ReadJson(model, use.is_array() ? use.at(0) : use, context);
        if (!model)
            throw ReadError("expected a clip's name");
        Include(*model, path == "." ? "" : path, use.is_array() ? use.at(1).get<float>() : 0);
        // A model given by bare name also passes on whether it loops; one with a path or a delay
        // does not.
        if (json.is_string())
            loop_ = model->loop_;
    }
}

void AnimationClip::Include(const AnimationClip& model, const std::string& path, float delay)
{
    // Works on copies, as the model must keep its own times. With path "Panel" and delay 0.2, a
    // key of "Icon" at 0.3 becomes one of "Panel/Icon" at 0.5.
    for (Track track : model.tracks_) {
        track.path = JoinPaths(path, track.path);
        for (auto& key : track.keys)
            key.time += delay;
        tracks_.push_back(std::move(track));
    }
    for (Event event : model.events_) {
        event.path = JoinPaths(path, event.path);
        event.time += delay;
        events_.push_back(std::move(event));
    }
    length_ = std::max(length_, model.length_ + delay);
}

void AnimationClip::ReadEvents(const Json& json)
{
    if (!json.is_object())
        throw ReadError("expected times with methods, such as {\"0.3\": \"Land\"}");
    for (const auto& key : ReadKeyframes(json, 0, Ease::Step)) {
        // A lone name is wrapped so that both forms read alike: ["Hand:Grab", 2, true] calls Grab
        // on "Hand" with 2 and true.
        const Json call = key.value->is_array() ? *key.value : Json::array({*key.value});
        Event& event = events_.emplace_back(key.time);
        std::tie(event.path, event.method) = SplitTarget(call.at(0).get<std::string>());
        for (std::size_t i = 1; i < call.size(); ++i)
            event.arguments.push_back(ReadArgument(call[i]));
    }
}

} // namespace lorimel
