#pragma once

#include "debug/DebugConsole.h"
#include "debug/console/ConsoleLog.h"
#include "debug/gui/ToolWindow.h"

namespace lorimel {

/// The console: the page of `DebugOptions` on one tab, and the log on another.
class ConsoleWindow final : public DebugConsole::Window {
public:
    void Start() override { log_.Start(); }
    void ShowOptions() override;

private:
    void Draw();

    ConsoleLog log_;
    bool turnToOptions_ = false;
    ToolWindow window_{"Console", {20, 90}, {640, 640}, [this] { Draw(); }};
};

} // namespace lorimel
