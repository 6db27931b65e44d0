#pragma once

#include "engine/object/Component.h"

#include <optional>

namespace lorimel {

/// A call that a template wires up: a described method, by name, on the components of an object.
struct UiMessage {
    LORIMEL_DESCRIBE(UiMessage, void, to, method, argument)

    /// The sender's own object when empty.
    Handle<SceneObject> to;
    std::string method;
    std::optional<double> argument;

    void Send(SceneObject& sender) const
    {
        SceneObject& receiver = to ? *to : sender;
        receiver.SendMessage(method, argument ? std::vector<Scalar>{*argument} : std::vector<Scalar>{});
    }
};

} // namespace lorimel
