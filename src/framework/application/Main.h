#pragma once

#include "engine/object/Component.h"
#include "framework/application/Game.h"

namespace lorimel {

/// The boot component of the first scene. It makes the application object and passes the engine's calls on to it.
class Main : public Component {
public:
    /// Throws before the first scene has been loaded.
    static lorimel::Game& Game();
    static bool HasGame();

protected:
    virtual std::unique_ptr<lorimel::Game> CreateGame() = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
};

} // namespace lorimel
