/*
 * Opens and closes the command menu from one button, which stays active in a development
 * application, and shows the test table panel when the menu asks for it.
 */
#include "debug/menu/DebugButtonController.h"

#include "debug/config/TestConfigController.h"
#include "debug/menu/DebugUiController.h"
#include "engine/host/Application.h"
#include "engine/ui/widgets/Button.h"
#include "gamedata/family/Sound.h"

namespace lorimel {

void DebugButtonController::OnStart()
{
    Owner().GetComponent<Button>()->onClick.Add(this, &DebugButtonController::OnClickRootButton);
    Owner().SetActive(Application::IsDevelopment());
}

void DebugButtonController::OnClickRootButton()
{
    if (m_DebugPanel->ActiveSelf()) {
        CloseUI();
        return;
    }
    // A tap on an open menu has returned by now, so the sound and the rebuilding of the list
    // belong to opening.
    PlaySound(Sound::Toggle);
    m_DebugPanel->SetActive(true);
    m_DebugPanel->GetComponent<DebugUiController>()->OnOpenWindow();
}

void DebugButtonController::CloseUI()
{
    m_DebugPanel->SetActive(false);
}

void DebugButtonController::ShowTestConfigPanel()
{
    m_TestConfig->SetActive(true);
    m_TestConfig->GetComponent<TestConfigController>()->OnWindowOpen();
}

} // namespace lorimel
