#pragma once

#include "engine/animation/clip/AnimatorController.h"
#include "engine/animation/clip/ClipDriver.h"

namespace lorimel {

/// Plays the states of a controller, starting in its default one whenever the object is switched on.
/// A template gives either a `controller` or just `clips`. Switching the object off, or entering a state with an empty
/// clip, puts everything back to rest.
class Animator final : public ClipDriver {
    LORIMEL_DESCRIBE(Animator, ClipDriver, controller_, clips_, Play, SetTrigger)

public:
    const AssetRef<AnimatorController>& Controller() const { return controller_; }

    /// Starts over in the new controller's default state.
    void SetController(AssetRef<AnimatorController> controller);

    bool HasState(std::string_view state) const { return controller_ && controller_->HasState(state); }

    /// Empty while it is in none.
    const std::string& CurrentState() const { return state_; }

    /// From the start, though a loop that is already playing just goes on. False when there is no such state.
    bool Play(const std::string& state);
    bool PlayFrom(const std::string& state, float normalizedTime);

    /// Empty when the controller has no clip of that name.
    AssetRef<AnimationClip> Clip(std::string_view name) const;
    std::optional<float> ClipLength(std::string_view name) const;

    /// Parameters need no declaration, and are 0 until set. A trigger is cleared by the transition that it causes.
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

private:
    struct Parameter {
        std::string name;
        float value = 0;
        bool isTrigger = false;
    };

    void OnFieldsChanged() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClipEnded() override;
    bool Animate(float seconds) override;

    Parameter& ParameterNamed(const std::string& name);

    /// True when one was taken.
    bool TakeTransition();

    AssetRef<AnimatorController> controller_;
    ClipSet clips_;

    std::string state_;
    std::vector<Parameter> parameters_;
};

} // namespace lorimel
