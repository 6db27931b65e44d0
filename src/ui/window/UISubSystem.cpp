#include "ui/window/UISubSystem.h"

#include "engine/assets/Resources.h"
#include "engine/ui/graphics/PreparePictures.h"
#include "framework/systems/BackEventManager.h"
#include "framework/util/Global.h"
#include "sdk/core/DebugUtil.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

namespace {

/// After the handlers of the screen itself (a booster that is called off, say), before the catch-all.
constexpr int kWindowsBackPriority = BackEventManager::kLastPriority - 1;

/// `screen` is set before the controller starts, which may end the loading at once.
void ShowLoadingScreen(Handle<SceneObject>& screen, std::string_view controller)
{
    try {
        screen = Instantiate(Resources::Load<SceneObject>(UISubSystem::kLoadingScreen), UIRoot::Instance().mRoot);
        // Decoded while the screen's controller starts the loading, the pictures are ready for its first frame.
        PreparePicturesOf(*screen);
        if (!screen->AddComponent(controller))
            DebugUtil::LogError("The class {} is not registered", controller);
    } catch (const std::exception& error) {
        DebugUtil::LogError("{}", error.what());
    }
}

void RemoveLoadingScreen(const Handle<SceneObject>& screen)
{
    if (!screen)
        return;
    // Its large pictures would otherwise wait their idle seconds beside those of the screen after it, or, decoded
    // ahead and never drawn, from the moment that a frame is first drawn.
    LetGoOfPicturesOf(*screen);
    screen->SetActive(false);
    Destroy(screen);
}

} // namespace

void UISubSystem::PrepareLoadingScreen()
{
    try {
        if (const Handle<SceneObject> screen = Resources::Load<SceneObject>(kLoadingScreen))
            PreparePicturesOf(*screen);
    } catch (const std::exception&) {
        // Told when the screen is shown.
    }
}

void UISubSystem::Init()
{
    UIManager::Instance();
    BackEventManager::Subscribe(this, &UISubSystem::OnBack, kWindowsBackPriority, "Windows");
}

void UISubSystem::Release()
{
    if (BackEventManager::HasInstance())
        BackEventManager::UnSubscribe(this, &UISubSystem::OnBack, kWindowsBackPriority);
}

bool UISubSystem::OnBack()
{
    // Nor may the key reach what the spinner covers, such as a shop waiting for its purchase.
    return Global::IsUIWaiting() || PopWindowBuilder::Instance().OnBack();
}

void UISubSystem::StartLoading1()
{
    ShowLoadingScreen(gameLoad1_, "UIGameLoadController");
}

void UISubSystem::EndLoading1()
{
    RemoveLoadingScreen(gameLoad1_);
}

void UISubSystem::StartLoading2()
{
    ShowLoadingScreen(gameLoad2_, "UIGameLoadController2");
    if (gameLoad2_)
        gameLoad2_->SetAsFirstSibling();
}

void UISubSystem::EndLoading2()
{
    RemoveLoadingScreen(gameLoad2_);
}

void UISubSystem::ShowLogin()
{
    UIManager::Instance().ClearAllWindows();
    UIManager::Instance().OpenWindow(UINameConst::UILogin);
}

void UISubSystem::HideLogin()
{
    UIManager::Instance().CloseWindow(UINameConst::UILogin, true);
}

} // namespace lorimel
