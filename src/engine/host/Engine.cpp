#include "engine/host/Engine.h"

#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/host/RegisterEngine.h"
#include "engine/object/Scene.h"
#include "engine/ui/events/EventSystem.h"

namespace lorimel {

Engine::Engine() : lock_(Application::DataFolder())
{
    // Before anything opens them: what is not of its kind is set aside, and made again by the code that writes it.
    DataFolderEntries::MendAll(Application::DataFolder());
    RegisterEngine();
    EventSystem::StopSwallowingTaps();
}

Engine::~Engine()
{
    Guard([] { Application::Quitting().Raise(); });
    Scene::DestroyEverything();
}

} // namespace lorimel
