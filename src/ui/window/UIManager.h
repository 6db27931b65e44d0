#pragma once

#include "sdk/core/Manager.h"
#include "ui/window/UIWindow.h"

namespace lorimel {

/// Opens and closes windows by name. A window is made at its first opening and kept, shown or hidden, until it is
/// closed with `destroy`. Higher layers lie in front, and within a layer the window that was opened last.
class UIManager final : public Manager<UIManager> {
public:
    /// Empty, after a log line, when the name is unknown or lacks its template or class.
    Handle<UIWindow> OpenWindow(const std::string& uipath, const IntentData& objs = {});

    /// Opens the window that is named after the class.
    template <class T>
    Handle<T> OpenWindow(const IntentData& objs = {})
    {
        return OpenWindow(NameOf(typeid(T)), objs).template As<T>();
    }

    /// False when there is no such window.
    bool CloseWindow(const std::string& windowName, bool destroy = true);
    void ClearAllWindows();

    /// Runs the back action of the frontmost window that is shown, takes taps and is not `Fixed`.
    bool Back();

    static constexpr int LayerMask(UIWindowLayer layer) { return 1 << static_cast<int>(layer); }

    /// The frontmost window outside the banned layers, even if it is hidden; empty when there is none.
    Handle<UIWindow> GetTopWindow(int banLayerMask = 0) const;

    /// These give a hidden window too.
    template <class T>
    Handle<T> GetOpenedWindow() const
    {
        const Handle<UIWindow> window = GetUIWindow(NameOf(typeid(T)));
        return window ? Handle<T>{&dynamic_cast<T&>(*window)} : nullptr;
    }

    template <class T>
    Handle<T> GetUIWindow(std::string_view uipath) const
    {
        return GetUIWindow(uipath).template As<T>();
    }

    Handle<UIWindow> GetUIWindow(std::string_view uipath) const;

    /// Shown and hidden, from back to front.
    std::vector<Handle<UIWindow>> Windows() const;

private:
    static std::string NameOf(const std::type_info& controller);

    void BringToFrontOfLayer(const Handle<UIWindow>& window);
    void Restack();

    std::vector<Handle<UIWindow>> windows_;
};

} // namespace lorimel
