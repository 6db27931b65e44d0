#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/animation/Property.h"

namespace lorimel {

struct ReadContext;

/// Keyframed properties of an object and its descendants, and events that call methods by name.
/// docs/content/animation.md shows how one is written.
class AnimationClip final : public Asset {
public:
    struct Track {
        /// What the keys do to the value that the property has at rest.
        enum class Mode { Replace, Add, Multiply };

        std::string path;
        std::string property;
        Mode mode = Mode::Replace;
        glm::bvec4 axes{true};
        std::vector<Keyframe<PropertyValue>> keys;

        PropertyValue At(float time) const;
    };

    struct Event {
        float time = 0;
        std::string path;
        std::string method;
        std::vector<Scalar> arguments;
    };

    /// In seconds; of one cycle when it loops.
    float Length() const { return length_; }
    bool Loops() const { return loop_; }

    /// The clip or state that follows this one's end; empty for none.
    const std::string& Next() const { return next_; }
    const std::vector<Track>& Tracks() const { return tracks_; }

    /// In order of time.
    const std::vector<Event>& Events() const { return events_; }

    void ReadJson(const Json& json, const ReadContext& context);

private:
    void ReadModels(const Json& json, const ReadContext& context);
    void Include(const AnimationClip& model, const std::string& path, float delay);
    void ReadEvents(const Json& json);

    float length_ = 0;
    bool loop_ = false;
    std::string next_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

} // namespace lorimel
