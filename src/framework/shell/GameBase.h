#pragma once

#include "framework/singleton/SceneSingleton.h"

#include <functional>
#include <typeinfo>

namespace lorimel {

struct StorageDeco;

/// The only way between the home scene and the match scene. It clears what the old scene left, plays the curtain,
/// hands the screen from one set of cameras to the other, and on the way home enters the current room again.
class GameBase final : public SceneSingleton<GameBase> {
public:
    enum class Scenes { Init, Start, Home, Game, Newhouse, Newhouse1 };

    static constexpr char kInitScene[] = "Init";
    static constexpr char kHomeScene[] = "DecorationStart";
    static constexpr char kGameScene[] = "Game";
    static constexpr char kMainCameraPath[] = "Main/MainCamera";
    static constexpr char kUICameraPath[] = "Main/UICamera";

    /// The frame rate outside the rooms.
    static constexpr int kFrameRate = 60;

    void Init();
    void finishLoadBundles() { SwitchScene(Scenes::Start); }
    void InitializeGameBase() { SwitchScene(Scenes::Start); }
    void preparedStart() { SwitchScene(Scenes::Start); }

    /// Switching to the scene of the last switch does nothing. `anim` and `callback` matter only on the way home: the
    /// callback runs as soon as the load is asked for, and without the curtain no room is entered.
    void SwitchScene(Scenes scene, bool anim = true, std::function<void()> callback = {});

    /// These change at the call of SwitchScene, long before the scene does.
    Scenes CurScene() const { return curScene_; }
    Scenes PreScene() const { return preScene_; }

    /// Whether that scene is the one loaded now.
    static bool InGame();
    static bool InHome();

    /// The class of the match module's save record.
    static const std::type_info& GetStorageBase();
    static StorageDeco& mStorageDeco();

private:
    LORIMEL_DESCRIBE(GameBase, Component, Init, finishLoadBundles, InitializeGameBase, preparedStart)

    Routine Switch(Scenes scene, bool anim, std::function<void()> callback);
    void EnterMatch();
    void enterHome(const std::function<void()>& callback);
    void LoadHomeScene(const std::string& sceneName);
    void SetCamerasForMatch(bool match);

    Handle<SceneObject> decoCamera_;
    Handle<SceneObject> uiCamera_;
    bool uiCameraRaised_ = false;
    Scenes preScene_ = Scenes::Init;
    Scenes curScene_ = Scenes::Init;
};

LORIMEL_ENUM(GameBase::Scenes, Init, Start, Home, Game, Newhouse, Newhouse1)

} // namespace lorimel
