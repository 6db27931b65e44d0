/*
 * Puts the Dear ImGui overlay and the console window in place, then registers LightSettings with
 * the engine's class registry.
 */
#include "debug/gui/RegisterDevTools.h"

#include "debug/console/ConsoleWindow.h"
#include "debug/console/LightSettings.h"
#include "debug/gui/DevGui.h"
#include "engine/core/Immortal.h"
#include "engine/reflect/ClassRegistry.h"

namespace lorimel {

void RegisterDevTools()
{
    DevGui::Install();
    DebugConsole::Install(Immortal<ConsoleWindow>());
    RegisterClasses<LightSettings>();
}

} // namespace lorimel
