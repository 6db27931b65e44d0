#pragma once

#include "engine/object/SceneObject.h"
#include "framework/application/GlobalSystem.h"

namespace lorimel {

/// Shows the login window and the two loading screens for the application's states, and hands the back key to the
/// front window when nothing on the screen took it first and the busy overlay does not cover it.
class UISubSystem final : public GlobalSystem<UISubSystem>, public IInitable {
public:
    /// The packaged template of both loading screens.
    static constexpr const char* kLoadingScreen = "UI/UIGameLoad";

    /// Has the loading screen's pictures decoded while the game starts up, before anything shows the screen: its
    /// first frame, which is the game's, need not wait for them.
    static void PrepareLoadingScreen();

    void Init() override;
    void Release() override;

    /// Both loading screens are the packaged "UI/UIGameLoad", each with a controller of its own. They lie behind the
    /// windows, so that an error can be shown over them.
    void StartLoading1();
    void EndLoading1();
    void StartLoading2();
    void EndLoading2();

    void ShowLogin();
    void HideLogin();

private:
    bool OnBack();

    Handle<SceneObject> gameLoad1_;
    Handle<SceneObject> gameLoad2_;
};

} // namespace lorimel
