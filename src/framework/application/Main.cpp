#include "framework/application/Main.h"

#include "engine/core/Checked.h"
#include "engine/core/Immortal.h"
#include "engine/core/RunSingletons.h"
#include "engine/host/Application.h"

namespace lorimel {

namespace {

/// Outlives the component, so that the subsystems can be reached until the process ends.
std::unique_ptr<Game>& TheGame()
{
    return Immortal<std::unique_ptr<Game>>();
}

void ForgetGame()
{
    TheGame().reset();
}

} // namespace

Game& Main::Game()
{
    return *Checked{TheGame().get()};
}

bool Main::HasGame()
{
    return TheGame() != nullptr;
}

void Main::OnCreate()
{
    Owner().KeepAcrossScenes();

    // On quitting, the subsystems are released while the rest of the world still stands.
    Application::Quitting().Add(this, &Main::OnDestroy);
    TheGame() = CreateGame();
    RunSingletons::Enlist(ForgetGame);
    if (HasGame())
        Game().Init();
    else
        DebugUtil::LogError("Framework.Main: no game instance created");
}

void Main::OnStart()
{
    if (HasGame())
        Game().Start();
}

void Main::OnUpdate()
{
    if (HasGame())
        Game().Update();
}

void Main::OnPause(bool paused)
{
    if (HasGame())
        Game().OnApplicationPause(paused);
}

void Main::OnDestroy()
{
    if (HasGame())
        Game().Release();
}

} // namespace lorimel
