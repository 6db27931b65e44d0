#pragma once

#include "sdk/core/Manager.h"

namespace lorimel {

/// The pointer for code that reads it directly. The mouse is pointer 0, and there is no other.
class InputUtils final : public Manager<InputUtils> {
public:
    static bool OnPressed(int index = 0);
    static bool OnHeld(int index = 0);
    static bool OnReleased(int index = 0);
    static Vec2 GetTouchPosition(int index = 0);

    /// Since the last frame, while the pointer is held.
    static Vec2 GetTouchDeltaPosition(int index = 0);

    /// Pretends a press at a screen position, for the rest of this frame.
    static void SetFakeOnPress(Vec2 pos);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    static bool IsFaked();

    static inline std::int64_t fakeFrame_ = -1;
    static inline Vec2 fakePosition_{};
    Vec2 lastPosition_{};
};

} // namespace lorimel
