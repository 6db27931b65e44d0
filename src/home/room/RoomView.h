#pragma once

#include "engine/render/Screen.h"
#include "framework/singleton/CommonSingleton.h"

namespace lorimel {

/// The part of the screen that shows the room, which is all of it.
class RoomView final : public CommonSingleton<RoomView> {
public:
    /// A room has a camera placement for each.
    enum class ScreenAspect { Pad, Normal };

    /// In pixels.
    Vec2 GetViewportRectSize() const { return Screen::Size(); }
    Vec2 GetViewportPosition() const { return {0, 0}; }
    int CalculateDecorationBottomScreenHeight() const { return 0; }

    Rect GetNormalizedViewportRect() const { return {0, 0, 1, 1}; }
    Rect GetBluePrintNormalizedViewportRect() const { return {0, 0, 1, 1}; }
    Vec2 GetNormalizedPosition(Vec2 screenPosition) const { return screenPosition / GetViewportRectSize(); }

    /// `Pad` is a landscape screen narrower than 16:9.
    ScreenAspect GetScreenAspect() const
    {
        const bool narrow = Screen::IsLandscape() && Screen::Width() * 9 < Screen::Height() * 16;
        return narrow ? ScreenAspect::Pad : ScreenAspect::Normal;
    }
};

} // namespace lorimel
