#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

/// The command menu: a cell for each command, and two fields whose texts the commands take.
class DebugUiController final : public UIView {
    LORIMEL_DESCRIBE(DebugUiController, Component, CellUi)

public:
    void OnOpenWindow();

    const std::string& InputText1() const;
    const std::string& InputText2() const;

private:
    void PrivateAwake();
    void ReloadUi();

    Handle<SceneObject> CellUi;
    Handle<SceneObject> content_;
};

} // namespace lorimel
