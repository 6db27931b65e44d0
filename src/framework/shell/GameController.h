#pragma once

#include "engine/object/Asset.h"
#include "framework/singleton/SceneSingleton.h"
#include "sdk/core/events/SDKEvents.h"

namespace lorimel {

class Material;

/// The match module's ear to the application. It fills the ModuleCaller's slots, notes a new profile or an upgrade, and
/// has the reminders scheduled when the game goes to the background.
class GameController final : public SceneSingleton<GameController>,
                             public IEventHandler<ProfileCreatedEvent>,
                             public IEventHandler<NativeVersionChanged> {
    LORIMEL_DESCRIBE(GameController, Component, OnAction)

public:
    /// The Facebook button of the settings inside a level was tapped.
    static inline bool ClickFbLoginfromMatch = false;

    /// Opens the start panel for the player's own level, outside any treasure run.
    void ShowGameStartPanel();

    /// The player opened a notification.
    void OnAction(const std::string& identifier, const std::string& title);

    void OnNotify(const ProfileCreatedEvent& message) override;
    void OnNotify(const NativeVersionChanged& message) override;

    /// What effects put back on a sprite whose material they changed.
    AssetRef<Material> defaultMaterial;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
};

} // namespace lorimel
