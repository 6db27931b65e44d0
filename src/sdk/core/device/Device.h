#pragma once

#include "engine/input/Input.h"
#include "platform/SimulatedDialog.h"
#include "sdk/core/Manager.h"

namespace lorimel {

/// Tells its listeners, in the order of adding, when the back key goes down and no system dialog has it.
class Device final : public Manager<Device> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.Device";

    template <class Listener, class Method>
    void AddBackButtonCallback(Listener* listener, Method method)
    {
        backButtonCallbacks_.Add(listener, method);
    }

    template <class Listener, class Method>
    void RemoveBackButtonCallback(Listener* listener, Method method)
    {
        backButtonCallbacks_.Remove(listener, method);
    }

private:
    void OnUpdate() override
    {
        if (Input::BackPressed() && !SimulatedDialog::IsAnyOpen())
            backButtonCallbacks_.Raise();
    }

    Signal<> backButtonCallbacks_;
};

} // namespace lorimel
