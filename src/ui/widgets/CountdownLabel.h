#pragma once

#include "engine/core/Signal.h"
#include "engine/object/Component.h"

#include <optional>

namespace lorimel {

/// Keeps the label beside it showing a time that runs out. It asks for the time left in every frame, so it stays right
/// through pauses and changes of the clock.
///
///     CountdownLabel::On(Child("Timer/Text")).Follow([] { return MLifeManager::Instance().RemainRecoverSecond(); });
class CountdownLabel final : public Component {
public:
    using SecondsLeft = std::function<std::int64_t()>;
    using Format = std::function<std::string(int seconds)>;

    /// The one on a label's object, which is given one if need be.
    static CountdownLabel& On(const Handle<SceneObject>& label) { return *label->GetOrAddComponent<CountdownLabel>(); }

    /// "2d 05h" from a day on, else "01:02:05" or "01:05". The format unless another is given.
    static std::string DaysOrClock(int seconds);

    CountdownLabel& Follow(SecondsLeft secondsLeft, Format format = DaysOrClock);

    /// Counts down from now, by the device's clock.
    CountdownLabel& RunFor(std::int64_t seconds, Format format = DaysOrClock);

    /// Leaves the label to others.
    void Stop() { secondsLeft_ = nullptr; }

    /// Raised in the first frame that finds no time left, and again if there has been time since.
    Signal<> finished;

private:
    void OnUpdate() override;
    void Refresh();

    SecondsLeft secondsLeft_;
    Format format_;
    std::optional<int> shown_;
    bool announced_ = false;
};

} // namespace lorimel
