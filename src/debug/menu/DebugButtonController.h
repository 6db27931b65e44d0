#pragma once

#include "framework/singleton/SceneSingleton.h"

namespace lorimel {

/// The floating button that opens the command menu. It stands in the first scene, and hides itself in a release build.
class DebugButtonController final : public SceneSingleton<DebugButtonController> {
    LORIMEL_DESCRIBE(DebugButtonController, Component, m_DebugPanel, m_TestConfig)

public:
    /// Shows the menu, or hides it when it is shown.
    void OnClickRootButton();
    void CloseUI();
    void ShowTestConfigPanel();

    /// Hides the button itself, for the rest of the run.
    void CloseButton() { Owner().SetActive(false); }

private:
    void OnStart() override;

    Handle<SceneObject> m_DebugPanel;
    Handle<SceneObject> m_TestConfig;
};

} // namespace lorimel
