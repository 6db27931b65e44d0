/*
 * Popup opens the window and passes the text on; OnPopup copies the model line "Animator" beside
 * the model, fills the copy and restarts the LateClose routine.
 */
#include "ui/reward/UIPublicTextFlyController.h"

#include "ui/window/UIManager.h"
#include "ui/wrappers/UISceneObjectWrapper.h"

namespace lorimel {

namespace {

constexpr float kLateCloseSeconds = 5;
constexpr int kMaxMsgCount = 10;

} // namespace

void UIPublicTextFlyController::Popup(const std::string& msg)
{
    if (const auto window = UIManager::Instance().OpenWindow<UIPublicTextFlyController>())
        window->OnPopup(msg);
}

void UIPublicTextFlyController::OnPopup(const std::string& msg)
{
    // The count is never lowered: a burst shows ten lines at most, however many have floated away.
    if (curCount_ >= kMaxMsgCount)
        return;

    ++curCount_;
    const Handle<SceneObject> model = Child("Animator");
    if (const Handle<SceneObject> clone = Instantiate(model, model->Parent())) {
        UISceneObjectWrapper line{clone};
        line.SetText("TxtType", msg);
        line.SetActive(true);
    }

    // The earlier wait has to stop, or it would close the window too soon for this line. A message
    // past the tenth returns above, so it does not put off the closing.
    StopRoutine(lateClose_);
    lateClose_ = StartRoutine(LateClose());
}

Routine UIPublicTextFlyController::LateClose()
{
    co_yield Seconds{kLateCloseSeconds};
    CloseWindowWithinUIMgr(true);
}

} // namespace lorimel
