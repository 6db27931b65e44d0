/*
 * Reads a controller from JSON and answers which clip a state plays. ReadJson fills the clips,
 * states and transitions first and then checks the names among them, so that a wrong name fails at
 * load and not in play. Lookups go through both the clip set and the list of extra states.
 */
#include "engine/animation/clip/AnimatorController.h"

#include "engine/core/Json.h"
#include "engine/reflect/TypeOf.h"

#include <map>

namespace lorimel {

namespace {

/// A controller as it is written out in full.
struct ControllerText {
    std::string name;
    ClipSet clips;
    std::map<std::string, std::string> states;
    std::optional<std::string> start;
    std::vector<AnimatorController::Transition> transitions;

    LORIMEL_DESCRIBE(ControllerText, void, name, clips, states, start, transitions)
};

} // namespace

bool AnimatorController::Condition::HoldsFor(float actual) const
{
    switch (test) {
    case Test::Equal:
        return actual == value;
    case Test::Unequal:
        return actual != value;
    case Test::Above:
        return actual > value;
    case Test::Below:
        return actual < value;
    }
    return false;
}

void AnimatorController::Condition::ReadJson(const Json& json, const ReadContext&)
{
    static const std::map<std::string, Test> kTests = {
        {"==", Test::Equal}, {"!=", Test::Unequal}, {">", Test::Above}, {"<", Test::Below}};

    const std::vector<std::string> words = Split(json.get<std::string>(), ' ');
    // A lone word tests a switch: "open" becomes open != 0, and "!open" becomes open == 0.
    if (words.size() == 1) {
        const bool negated = words.front().starts_with('!');
        *this = {words.front().substr(negated ? 1 : 0), negated ? Test::Equal : Test::Unequal, 0};
        return;
    }
    const std::optional<float> number = ParseNumber<float>(words.back());
    // Three words separated by spaces: "speed > 0.5" gives the name speed, the test Above and the
    // number 0.5.
    if (words.size() != 3 || !kTests.contains(words[1]) || !number)
        throw ReadError(R"(expected a condition such as "open", "!open" or "State == 1")");
    *this = {words.front(), kTests.at(words[1]), *number};
}

AnimatorController::AnimatorController(ClipSet clips) : clips_(std::move(clips))
{
    if (!clips_.All().empty())
        defaultState_ = clips_.All().front()->Name();
}

bool AnimatorController::HasState(std::string_view state) const
{
    return clips_.Find(state) || std::ranges::any_of(states_, [&](const auto& each) { return each.first == state; });
}

AssetRef<AnimationClip> AnimatorController::ClipOfState(std::string_view state) const
{
    // The list is searched first, so a state "Idle" listed with the clip "Breathe" plays that,
    // even if there is a clip "Idle" too.
    const auto other = std::ranges::find_if(states_, [&](const auto& each) { return each.first == state; });
    return clips_.Find(other == states_.end() ? state : other->second);
}

void AnimatorController::ReadJson(const Json& json, const ReadContext& context)
{
    ControllerText text;
    // The key "clips" marks the full form. Without it the whole JSON is the set of clips, and
    // there are no transitions.
    if (json.contains("clips"))
        lorimel::ReadJson(text, json, context);
    else
        text.clips.ReadJson(json, context);

    clips_ = std::move(text.clips);
    states_.assign(text.states.begin(), text.states.end());
    transitions_ = std::move(text.transitions);
    defaultState_ = text.start.value_or(clips_.All().empty() ? "" : clips_.All().front()->Name());

    for (const auto& [state, clip] : states_) {
        // A state may have no clip, but a clip that is named must exist.
        if (!clip.empty() && !clips_.Find(clip))
            throw ReadError::Within(state, ReadError("there is no clip \"" + clip + "\""));
    }
    RequireState(defaultState_);
    for (const Transition& transition : transitions_) {
        RequireState(transition.from);
        RequireState(transition.to);
    }
}

void AnimatorController::RequireState(const std::string& state) const
{
    // An empty name passes, as it stands for any state in `from` and for no default state when
    // there are no clips.
    if (!state.empty() && !HasState(state))
        throw ReadError("there is no state \"" + state + "\"");
}

} // namespace lorimel
