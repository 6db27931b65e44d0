#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "sdk/core/Manager.h"

namespace lorimel {

class UIWindow;

/// The root canvas of all windows, with the UI camera and the loading curtain. It stands in the first scene.
class UIRoot final : public Manager<UIRoot> {
    LORIMEL_DESCRIBE(UIRoot, Component, mRoot, mUICamera, mUILoading)

public:
    static constexpr int kFirstCanvasOrder = 10;

    /// A window's template may use the sorting orders below this, and still lies wholly behind the next window.
    static constexpr int kOrdersPerWindow = 10;

    /// Added to `mCanvasOrder` for what flies across all windows.
    static constexpr int kFlyingOrder = 1500;

    /// Makes the window's object, and attaches the class "<name>Controller". Empty, after a log line, without either.
    Handle<UIWindow> CreateWindow(const std::string& windowName);

    /// Lifts the canvases of an object that is no window in front of the windows that are open.
    void SetCanvasOrder(const Handle<SceneObject>& obj);

    /// Of every canvas in the tree, and of every renderer that has an order of its own.
    static void RaiseSortingOrders(const SceneObject& tree, int amount);

    /// Screen pixels per canvas unit.
    Vec2 GetScreenCanvasScale() const;
    Vec2 CanvasSize() const;

    /// Whether any of a box in the world is within the UI camera's picture.
    bool IsInView(const Bounds& bounds) const;

    /// Draws the curtain, calls back while it covers the screen, and opens it again.
    void ShowLoadingAni(std::function<void()> callback);
    void VisitLoadingAppear(std::function<void()> callback);
    void VisitLoadingDisappear(std::function<void()> callback = {});
    bool IsCurtainShown() const { return mUILoading && mUILoading->ActiveSelf(); }

    /// Moves an object, whose position is taken as its centre, until it lies within the screen's margins.
    void FitUIPos(const Handle<SceneObject>& ui, float marginTop, float marginBottom, float marginLeft,
                  float marginRight) const;
    void FitUIPos(const Handle<SceneObject>& ui, const Handle<SceneObject>& safeArea = {}) const;

    /// The parent of every window.
    Handle<SceneObject> mRoot;
    Handle<Camera> mUICamera;
    Handle<SceneObject> mUILoading;

    /// The first sorting order in front of all windows.
    int mCanvasOrder = kFirstCanvasOrder;

private:
    void OnCreate() override;

    Routine HideLoading();

    /// Tells the end of an earlier curtain from that of the one now drawn.
    int curtainsDrawn_ = 0;
};

} // namespace lorimel
