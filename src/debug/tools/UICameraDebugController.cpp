/*
 * Lets held buttons fly the main camera and restores it afterwards. PrivateAwake saves the
 * camera's pose and switches, turns it on and binds each entry of kMoves to its button. While a
 * button is held, MoveCamera applies that entry scaled by the frame's time. The back action and
 * the exit button both end in Exit, the one place that writes the saved state back.
 */
#include "debug/tools/UICameraDebugController.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "framework/render/CameraManager.h"
#include "sdk/core/DebugUtil.h"
#include "ui/widgets/ButtonLongPress.h"

namespace lorimel {
namespace {

/// What a held button does in one second, in the camera's own axes.
struct CameraMove {
    const char* button;
    Vec3 travel{};
    float turnDegrees = 0;
};

// Degrees for each second of holding, so half a second turns the camera by 50.
constexpr float kTurnDegrees = 100;

// The click handlers keep references to these entries, which works because the array lives as long
// as the program.
const CameraMove kMoves[] = {
    {"ButtonLeft", -kRight},
    {"ButtonRight", kRight},
    {"ButtonForward", kForward},
    {"ButtonBack", -kForward},
    {"ButtonDown", -kUp},
    {"ButtonUp", kUp},
    {"ButtonRotateLeft", kZero, -kTurnDegrees},
    {"ButtonRotateRight", kZero, kTurnDegrees},
};

void MoveCamera(const CameraMove& move)
{
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!camera)
        return;
    SceneObject& object = camera->Owner();
    // Rotating the travel turns it from the camera's axes into the world's, so "forward" follows
    // the view. Scaling by the frame's time makes the speed, one length of travel a second,
    // independent of the frame rate.
    object.SetPosition(object.Position() + object.Rotation() * move.travel * Time::Delta());
    // Multiplying on the right turns the camera about its own up axis; on the left it would be the
    // world's.
    object.SetRotation(object.Rotation() * AngleAxis(move.turnDegrees * Time::Delta(), kUp));
}

} // namespace

void UICameraDebugController::PrivateAwake()
{
    if (const Handle<Camera> camera = CameraManager::MainCamera()) {
        // These must be read before the camera is switched on below, or Exit would restore the
        // forced values.
        cameraActive_ = camera->Owner().ActiveSelf();
        cameraEnable_ = camera->Enabled();
        cameraPos_ = camera->Owner().Position();
        cameraRot_ = camera->Owner().Rotation();
        camera->Owner().SetActive(true);
        camera->SetEnabled(true);
    }
    for (const CameraMove& move : kMoves)
        BindLongPress(move.button, OwnerHandle(), [&move](Handle<SceneObject>) { MoveCamera(move); });
    OnClick("ButtonExit", &UICameraDebugController::Exit);
}

Handle<SceneObject> UICameraDebugController::BindLongPress(std::string_view target, const Handle<SceneObject>& parent,
                                                           std::function<void(Handle<SceneObject>)> action)
{
    const Handle<SceneObject> found = FindObj(target, parent);
    if (!found)
        DebugUtil::LogError("未找到　{}/{}", Owner().Name(), target);
    else if (const auto button = found->GetComponent<ButtonLongPress>())
        button->onPress.Add(this, [found, action = std::move(action)] { action(found); });
    return found;
}

bool UICameraDebugController::OnBack()
{
    Exit();
    return true;
}

void UICameraDebugController::Exit()
{
    // The camera is looked up again, as it may have gone while the window was open; then the
    // window just closes.
    if (const Handle<Camera> camera = CameraManager::MainCamera()) {
        camera->Owner().SetPosition(cameraPos_);
        camera->Owner().SetRotation(cameraRot_);
        camera->Owner().SetActive(cameraActive_);
        camera->SetEnabled(cameraEnable_);
    }
    CloseWindowWithinUIMgr();
}

} // namespace lorimel
