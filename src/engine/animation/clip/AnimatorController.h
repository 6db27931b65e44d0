#pragma once

#include "engine/animation/clip/ClipSet.h"

namespace lorimel {

/// States that each play a clip, and the transitions between them. Every clip is a state of its own name, and the
/// first is where an Animator starts, so a plain set of clips is a whole controller.
class AnimatorController final : public Asset {
public:
    /// Switches and triggers are the numbers 0 and 1.
    struct Condition {
        enum class Test { Equal, Unequal, Above, Below };

        std::string parameter;
        Test test = Test::Unequal;
        float value = 0;

        bool HoldsFor(float actual) const;

        /// "open", "!open", "State == 1", "State != 1", "speed > 0.5" or "speed < 0.5".
        void ReadJson(const Json& json, const ReadContext& context);
    };

    struct Transition {
        /// Empty for any state but `to` itself.
        std::string from;
        std::string to;
        std::optional<Condition> when;
        /// Waits for the clip's end, as one without a condition always does.
        bool atEnd = false;

        LORIMEL_DESCRIBE(Transition, void, from, to, when, atEnd)
    };

    AnimatorController() = default;
    explicit AnimatorController(ClipSet clips);

    const ClipSet& Clips() const { return clips_; }
    const std::string& DefaultState() const { return defaultState_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    bool HasState(std::string_view state) const;

    /// Empty for a state without a clip.
    AssetRef<AnimationClip> ClipOfState(std::string_view state) const;

    void ReadJson(const Json& json, const ReadContext& context);

private:
    void RequireState(const std::string& state) const;

    ClipSet clips_;
    /// The states that are not named after their clip, each with the clip's name or none.
    std::vector<std::pair<std::string, std::string>> states_;
    std::string defaultState_;
    std::vector<Transition> transitions_;
};

} // namespace lorimel
