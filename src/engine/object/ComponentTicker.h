#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Gives running components their start hook and their ticks, in the order in which they were enabled.
class ComponentTicker {
public:
    static void Add(Component& component);

    /// Starts the components that wait for it, then ticks. One enabled meanwhile waits for the next round.
    static void Run(Tick tick);

    /// Calls a hook on every running component, in tree order.
    static void Notify(void (Component::*hook)(bool), bool argument);

private:
    static void StartWaiting();
};

} // namespace lorimel
