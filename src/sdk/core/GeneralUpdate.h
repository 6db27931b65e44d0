#pragma once

#include "sdk/core/Manager.h"

namespace lorimel {

/// Gives plain objects a call each frame, for the rest of the run.
class GeneralUpdate final : public Manager<GeneralUpdate> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.GeneralUpdate";

    void Register(std::function<void()> callback)
    {
        if (callback)
            updates_.Add(std::move(callback));
    }

private:
    void OnUpdate() override { updates_.Raise(); }

    Signal<> updates_;
};

} // namespace lorimel
