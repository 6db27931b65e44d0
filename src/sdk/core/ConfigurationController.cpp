/*
 * Fills each settings object from its JSON text on first use and returns the same instance from
 * then on.
 */
#include "sdk/core/ConfigurationController.h"

#include "engine/core/Json.h"
#include "engine/reflect/TypeOf.h"
#include "settings/ConfigurationController.json.h"
#include "settings/DebugConfigController.json.h"

namespace lorimel {

namespace {

template <class Settings>
Settings& LoadOnce(std::string_view json)
{
    // A static local is initialized once per Settings type, even when several threads arrive
    // together. If reading throws, it stays uninitialized and the next call tries again.
    static Settings& settings = [json]() -> Settings& {
        ReadJson(Immortal<Settings>(), ParseJson(json), {.rejectUnknownKeys = true});
        return Immortal<Settings>();
    }();
    return settings;
}

} // namespace

ConfigurationController& ConfigurationController::Instance()
{
    return LoadOnce<ConfigurationController>(settings::kConfigurationController);
}

DebugConfigController& DebugConfigController::Instance()
{
    return LoadOnce<DebugConfigController>(settings::kDebugConfigController);
}

} // namespace lorimel
