#include "ui/window/UIManager.h"

#include "engine/core/ScopeExit.h"
#include "sdk/core/DebugUtil.h"
#include "ui/window/UIRoot.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

Handle<UIWindow> UIManager::OpenWindow(const std::string& uipath, const IntentData& objs)
{
    const std::optional<WindowInfo> info = WindowRegistry::Find(uipath);
    if (!info) {
        Log::Error("Create ui fail: {}, no windows info inited", uipath);
        return {};
    }

    Handle<UIWindow> window = GetUIWindow(uipath);
    if (!window || window->closing_ || window->IsDoomed()) {
        window = UIRoot::Instance().CreateWindow(uipath);
        if (!window) {
            Log::Error("Create ui fail: {}", uipath);
            return {};
        }
        window->mWindowName = uipath;
        window->m_WindowType = info->windowType;
        window->uiWindowLayer = info->windowLayer;
    }

    BringToFrontOfLayer(window);
    DebugUtil::Log("{0} sibling index is {1}", uipath, window->Owner().SiblingIndex());
    Log::Info("The window {} opens", uipath);
    window->OpenWindow(objs);
    return window;
}

bool UIManager::CloseWindow(const std::string& windowName, bool destroy)
{
    const Handle<UIWindow> window = GetUIWindow(windowName);
    if (!window || window->closing_)
        return false;
    // The tap or key that closed a window, and those that follow it at once, were meant for the window.
    window->SwallowTapsWhileLeaving(0);
    if (!destroy) {
        window->CloseWindow(false);
        return true;
    }

    // The window goes even if its own last step fails.
    window->closing_ = true;
    const ScopeExit forget{[&] {
        window->DestroyUI();
        std::erase(windows_, window);
        Restack();
    }};
    window->CloseWindow(true);
    return true;
}

void UIManager::ClearAllWindows()
{
    for (const Handle<UIWindow>& window : Windows())
        window->CloseWindowWithinUIMgr(true);

    // Those that were opened by the others as they closed.
    for (const Handle<UIWindow>& window : Windows())
        window->DestroyUI();
    windows_.clear();
    Restack();
}

bool UIManager::Back()
{
    const std::vector<Handle<UIWindow>> windows = Windows();
    // A window that a tap would pass through cannot be the one that the player means to close.
    const auto front = std::find_if(windows.rbegin(), windows.rend(), [](const Handle<UIWindow>& window) {
        return window->mIsOpen && window->m_WindowType != UIWindowType::Fixed && window->TakesTaps();
    });
    return front != windows.rend() && (*front)->OnBack();
}

Handle<UIWindow> UIManager::GetTopWindow(int banLayerMask) const
{
    const auto top = std::find_if(windows_.rbegin(), windows_.rend(), [&](const Handle<UIWindow>& window) {
        return window && !(banLayerMask & LayerMask(window->uiWindowLayer));
    });
    return top == windows_.rend() ? nullptr : *top;
}

Handle<UIWindow> UIManager::GetUIWindow(std::string_view uipath) const
{
    // From the front, where a window stands that was opened while its namesake closed.
    const auto found = std::find_if(windows_.rbegin(), windows_.rend(), [&](const Handle<UIWindow>& window) {
        return window && window->mWindowName == uipath;
    });
    return found == windows_.rend() ? nullptr : *found;
}

std::vector<Handle<UIWindow>> UIManager::Windows() const
{
    std::vector<Handle<UIWindow>> living = windows_;
    std::erase(living, nullptr);
    return living;
}

std::string UIManager::NameOf(const std::type_info& controller)
{
    return WindowRegistry::NameOf(controller);
}

void UIManager::BringToFrontOfLayer(const Handle<UIWindow>& window)
{
    std::erase_if(windows_, [&](const Handle<UIWindow>& other) { return !other || other == window; });
    const auto above = std::ranges::find_if(
        windows_, [&](const Handle<UIWindow>& other) { return other->uiWindowLayer > window->uiWindowLayer; });
    windows_.insert(above, window);
    Restack();
}

void UIManager::Restack()
{
    // The first places under the root are for what lies behind all windows.
    constexpr int kFirstPosition = 2;

    int position = kFirstPosition;
    int order = UIRoot::kFirstCanvasOrder;
    for (const Handle<UIWindow>& window : Windows()) {
        window->Owner().SetSiblingIndex(std::min(position++, window->Owner().Parent()->ChildCount() - 1));
        const int former = std::exchange(window->orderOffset_, order);
        UIRoot::RaiseSortingOrders(window->Owner(), order - former);
        order += UIRoot::kOrdersPerWindow;
    }
    if (UIRoot::HasInstance())
        UIRoot::Instance().mCanvasOrder = order;
}

} // namespace lorimel
