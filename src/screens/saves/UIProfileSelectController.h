#pragma once

#include "protocol/Fwd.h"
#include "ui/window/UIWindowController.h"
#include "ui/wrappers/UISceneObjectWrapper.h"

namespace lorimel {

/// One of the two rows of `UIProfileSelectController`.
class UIProfileInfo final : public UISceneObjectWrapper {
public:
    UIProfileInfo(Handle<SceneObject> cell, std::function<void()> onSelect);

    void SetWordLevel(int level) const;
    void SetHomeLevel(std::optional<int> rooms) const;
    void SetCoin(int count) const;
    void SetGem(int count) const;
};

/// The save choice as two rows, of which it fills in the device's. The game itself uses `ProfileSelectPanelController`.
class UIProfileSelectController final : public UIWindowController {
public:
    static void PopUp(std::shared_ptr<const proto::Profile> serverProfile);

private:
    void PrivateAwake() override;
    void OnOpenWindow(const IntentData& objs) override { UpdateUI(); }
    void UpdateUI() const;
    void Choose(bool useServer);

    std::shared_ptr<const proto::Profile> serverProfile_;
    std::optional<UIProfileInfo> uiServerProfile_;
    std::optional<UIProfileInfo> uiLocalProfile_;
};

} // namespace lorimel
