#pragma once

#include "engine/render/Camera.h"
#include "sdk/core/Manager.h"

namespace lorimel {

/// The root canvas of all windows, with the UI camera and the loading curtain.
// TODO(UIRoot): the canvas, the creation of windows and the curtain.
class UIRoot final : public Manager<UIRoot> {
public:
    static constexpr int kFirstCanvasOrder = 10;

    /// Calls back once the curtain covers the screen.
    void ShowLoadingAni(std::function<void()> callback) { callback(); }

    /// Screen pixels per canvas unit.
    Vec2 GetScreenCanvasScale() const { return {1, 1}; }

    Handle<Camera> mUICamera;
    int mCanvasOrder = kFirstCanvasOrder;
};

} // namespace lorimel
