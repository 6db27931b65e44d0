#include "ui/reward/UIPublicTextFlyController.h"

#include "engine/animation/tween/Tweens.h"
#include "ui/window/UIManager.h"
#include "ui/wrappers/UISceneObjectWrapper.h"

namespace lorimel {

namespace {

constexpr float kLateCloseSeconds = 5;
constexpr std::size_t kMaxMsgCount = 10;
constexpr float kLinePitch = 104;
constexpr float kMakeRoomSeconds = 0.25f;

} // namespace

void UIPublicTextFlyController::Popup(const std::string& msg)
{
    if (const auto window = UIManager::Instance().OpenWindow<UIPublicTextFlyController>())
        window->OnPopup(msg);
}

void UIPublicTextFlyController::OnPopup(const std::string& msg)
{
    if (lines_.size() >= kMaxMsgCount)
        return;

    // The clip moves a line within its holder, so that earlier lines can make room meanwhile.
    float height = static_cast<float>(lines_.size()) * kLinePitch;
    for (const Handle<SceneObject>& earlier : lines_) {
        Tweens::LocalMoveY(earlier, height, kMakeRoomSeconds);
        height -= kLinePitch;
    }
    const Handle<SceneObject> holder = lines_.emplace_back(SceneObject::Create("Line", OwnerHandle()));
    UISceneObjectWrapper line{Instantiate(Child("Animator"), holder)};
    line.SetText("TxtType", msg);
    line.SetActive(true);

    StopRoutine(lateClose_);
    lateClose_ = StartRoutine(LateClose());
}

Routine UIPublicTextFlyController::LateClose()
{
    co_yield Seconds{kLateCloseSeconds};
    CloseWindowWithinUIMgr(true);
}

} // namespace lorimel
