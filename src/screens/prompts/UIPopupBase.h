#pragma once

#include "engine/reflect/TypeInfo.h"
#include "screens/prompts/UIPopupManager.h"
#include "sdk/core/DebugUtil.h"
#include "ui/window/UIWindowController.h"

namespace lorimel {

/// The base for a window that serves an entry of the prompt queue, and tells its opener when it has closed.
class UIPopupBase : public UIWindowController {
public:
    void SetPopupInfo(const UIPopupManager::PopupData& data, std::function<void()> onClose)
    {
        DebugUtil::Log("{0}.SetPopupInfo, data = {1}", Type() ? Type()->Name() : "UIPopupBase", data.ToString());
        onClose_ = std::move(onClose);
        popupType_ = data.type;
        OnPopupInfo(data);
    }

    /// Whether the game opened it by itself.
    virtual void MarkAutoPopup(bool automatic) = 0;

protected:
    virtual void OnPopupInfo(const UIPopupManager::PopupData& data) = 0;

    void OnCloseWindow(bool destroy) override
    {
        UIWindowController::OnCloseWindow(destroy);
        if (onClose_)
            onClose_();
    }

    PopupSubSystem::PopupType popupType_{};

private:
    std::function<void()> onClose_;
};

} // namespace lorimel
