#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <functional>
#include <string>
#include <vector>

namespace lorimel {

/// A movable Dear ImGui window over the game. Keep one as a member of the tool, and open it:
///
///     ToolWindow window_{"Lamps", {20, 20}, {400, 300}, [this] { DrawLamps(); }};
///
/// While it is open, `drawContent` runs once a frame, before the game's updates. An exception from it is reported.
class ToolWindow {
public:
    /// `position` is from the screen's top left; both are where it first appears.
    ToolWindow(std::string title, Vec2 position, Vec2 size, std::function<void()> drawContent);
    ~ToolWindow();
    ToolWindow(const ToolWindow&) = delete;
    ToolWindow& operator=(const ToolWindow&) = delete;

    /// Also brings it to the front.
    void Open();
    void Close();
    bool IsOpen() const;

    /// Raised after its own close button has closed it.
    Signal<>& Dismissed() { return dismissed_; }

    static bool IsAnyOpen();
    /// Inside a Dear ImGui frame.
    static void DrawAll();

private:
    void Draw();

    std::string title_;
    Vec2 position_;
    Vec2 size_;
    std::function<void()> drawContent_;
    Signal<> dismissed_;
    bool wantsFocus_ = false;
};

} // namespace lorimel
