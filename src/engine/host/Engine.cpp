#include "engine/host/Engine.h"

#include "engine/host/Application.h"
#include "engine/host/RegisterEngine.h"
#include "engine/object/Scene.h"

namespace lorimel {

Engine::Engine() : lock_(Application::DataFolder())
{
    RegisterEngine();
}

Engine::~Engine()
{
    Guard([] { Application::Quitting().Raise(); });
    Scene::DestroyEverything();
}

} // namespace lorimel
