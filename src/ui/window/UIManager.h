#pragma once

#include "sdk/core/Manager.h"
#include "ui/window/IntentData.h"
#include "ui/window/UIWindow.h"

namespace lorimel {

/// Opens and closes windows by name.
// TODO(UIManager): the registry, the cache and the layers.
class UIManager final : public Manager<UIManager> {
public:
    void Init() {}
    Handle<UIWindow> OpenWindow(const std::string& uipath, const IntentData& objs = {}) { return {}; }
    bool CloseWindow(const std::string& windowName, bool destroy) { return false; }
    void ClearAllWindows() {}

    template <class T>
    Handle<T> GetOpenedWindow() const
    {
        return {};
    }
};

} // namespace lorimel
