/// Every name that can be opened, with its layer, and the way for a module to add its windows.
#pragma once

#include "engine/reflect/ClassRegistry.h"
#include "ui/window/BoundChildren.h"
#include "ui/window/UIWindow.h"

#include <optional>

namespace lorimel {

struct WindowInfo {
    UIWindowType windowType = UIWindowType::PopupTip;
    UIWindowLayer windowLayer = UIWindowLayer::Normal;
};

/// It starts with the names of UINameConst, ColorUINameConst and PopName.
class WindowRegistry {
public:
    /// A name that has a different entry already is an error.
    static void Add(const std::string& name, WindowInfo info);
    static std::optional<WindowInfo> Find(std::string_view name);
    /// Every name, in alphabetical order.
    static std::vector<std::string> Names();

    /// "UILogin" for the class UILoginController.
    static std::string NameOf(const std::type_info& controller);
};

/// For windows whose names the registry has from the start.
template <std::derived_from<UIWindow>... Controllers>
void RegisterWindows()
{
    RegisterClasses<Controllers...>();
    DeclareBoundChildren<Controllers...>();
}

/// For all others.
template <std::derived_from<UIWindow>... Controllers>
void RegisterWindows(UIWindowLayer layer)
{
    RegisterClasses<Controllers...>();
    DeclareBoundChildren<Controllers...>();
    (WindowRegistry::Add(WindowRegistry::NameOf(typeid(Controllers)), {.windowLayer = layer}), ...);
}

} // namespace lorimel
