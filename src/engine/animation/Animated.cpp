/*
 * Keeps one list of the components that have something to play and calls Animate on them once a
 * frame. Wake puts a component on the list, and AnimateAll takes it off once its Animate answers
 * false and nothing has woken it again. The flag awake_ asks for another frame, while listed_
 * records membership and so prevents double entries.
 */
#include "engine/animation/Animated.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Immortal.h"
#include "engine/time/Time.h"

namespace lorimel {

namespace {

struct AwakeList {
    std::vector<Handle<Animated>> components;
    bool hooked = false;
};

} // namespace

void Animated::Wake()
{
    auto& list = Immortal<AwakeList>();
    // The first Wake of the run hooks AnimateAll into the frame loop; later ones find the flag
    // set.
    if (!std::exchange(list.hooked, true))
        FrameLoop::On(FramePhase::Animation, AnimateAll);
    awake_ = true;
    if (!std::exchange(listed_, true))
        list.components.emplace_back(this);
}

void Animated::AnimateAll()
{
    auto& components = Immortal<AwakeList>().components;
    // By index, and only those here now: a clip's event may wake others.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        // Takes the pointer out of the list, since a Wake during Animate may make the vector grow
        // and move its items.
        Animated* component = components[i].Get();
        // A component that is not running keeps awake_, so it stays listed and goes on when it
        // runs again.
        if (!component || !component->IsRunning())
            continue;
        // Cleared before the call, so that a Wake made inside Animate survives an answer of false.
        // If Animate throws, the component is left asleep.
        component->awake_ = false;
        Guard([&] {
            if (component->Animate(component->unscaled_ ? Time::UnscaledDelta() : Time::Delta()))
                component->awake_ = true;
        });
    }
    // Entries are removed only after the loop, which keeps its indices valid. Clearing listed_
    // lets a later Wake add the component again.
    std::erase_if(components, [](const Handle<Animated>& component) {
        if (component)
            component->listed_ = component->awake_;
        return !component || !component->listed_;
    });
}

} // namespace lorimel
