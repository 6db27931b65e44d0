#pragma once

#include "engine/core/Log.h"
#include "engine/object/Component.h"

namespace lorimel {

/// Whose line it is.
enum class DevLogOwner { Developer0, Developer1, Developer2, Developer3, Developer4 };

/// Takes over the engine's log for the rest of the run, and drops every line. Never leave one in a scene.
class DevLog final : public Component {
public:
    static Handle<DevLog> Ins() { return instance_; }

    template <class... Args>
    void Log(DevLogOwner, fmt::format_string<Args...>, Args&&...) const
    {
    }

    template <class... Args>
    void LogError(DevLogOwner, fmt::format_string<Args...>, Args&&...) const
    {
    }

    DevLogOwner currOwner = DevLogOwner::Developer3;

private:
    void OnCreate() override
    {
        instance_ = this;
        originalLogHandler_ = lorimel::Log::SetHandler([](LogLevel, std::string_view) {});
    }

    static inline Handle<DevLog> instance_;
    lorimel::Log::Handler originalLogHandler_;
};

} // namespace lorimel
