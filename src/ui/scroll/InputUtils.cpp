/*
 * Reads the engine's pointer and lays a fake press over it, which OnPressed and GetTouchPosition
 * report for any index, while OnHeld and OnReleased take no notice of it.
 */
#include "ui/scroll/InputUtils.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace lorimel {

bool InputUtils::OnPressed(int index)
{
    return IsFaked() || (index == 0 && Input::PointerDown());
}

bool InputUtils::OnHeld(int index)
{
    return index == 0 && Input::PointerHeld();
}

bool InputUtils::OnReleased(int index)
{
    return index == 0 && Input::PointerUp();
}

Vec2 InputUtils::GetTouchPosition(int index)
{
    if (IsFaked())
        return fakePosition_;
    return index == 0 ? Input::PointerPosition() : Vec2{0};
}

Vec2 InputUtils::GetTouchDeltaPosition(int index)
{
    return OnHeld(index) ? Input::PointerPosition() - Instance().lastPosition_ : Vec2{0};
}

void InputUtils::SetFakeOnPress(Vec2 pos)
{
    fakeFrame_ = Time::FrameCount();
    fakePosition_ = pos;
}

bool InputUtils::IsFaked()
{
    // The stamp runs out by itself when the frame count moves on, so nothing has to clear it.
    return fakeFrame_ == Time::FrameCount();
}

void InputUtils::OnCreate()
{
    lastPosition_ = Input::PointerPosition();
}

void InputUtils::OnLateUpdate()
{
    // Noted late, so that updates in the next frame still have this position to subtract.
    lastPosition_ = Input::PointerPosition();
}

} // namespace lorimel
