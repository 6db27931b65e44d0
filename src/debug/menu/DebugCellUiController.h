/*
 * Declares the menu cell, which keeps its own entry and a handle to the menu whose fields supply
 * the command's arguments.
 */
#pragma once

#include "debug/menu/DebugCfg.h"
#include "ui/window/UIView.h"

namespace lorimel {

class DebugUiController;

/// The button of one command.
class DebugCellUiController final : public UIView {
public:
    void SetData(Handle<DebugUiController> parent, DebugCfg itemData);

private:
    void OnStart() override;
    void OnClickRootButton();

    Handle<DebugUiController> parent_;
    DebugCfg itemData_;
};

} // namespace lorimel
