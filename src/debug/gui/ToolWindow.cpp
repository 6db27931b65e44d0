/*
 * Keeps one list of open windows, where being listed is what open means. Open adds a window, Close
 * and the destructor take it out, and DrawAll draws what is listed. The list holds plain pointers,
 * so a window must leave it before it dies.
 */
#include "debug/gui/ToolWindow.h"

#include "debug/gui/DevGui.h"
#include "engine/core/Fault.h"
#include "engine/core/Immortal.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace lorimel {
namespace {

std::vector<ToolWindow*>& OpenWindows()
{
    return Immortal<std::vector<ToolWindow*>>();
}

bool IsListed(const ToolWindow* window)
{
    return std::ranges::count(OpenWindows(), window) > 0;
}

} // namespace

ToolWindow::ToolWindow(std::string title, Vec2 position, Vec2 size, std::function<void()> drawContent)
    : title_(std::move(title)), position_(position), size_(size), drawContent_(std::move(drawContent))
{
}

ToolWindow::~ToolWindow()
{
    Close();
}

void ToolWindow::Open()
{
    wantsFocus_ = true;
    if (!IsOpen())
        OpenWindows().push_back(this);
}

void ToolWindow::Close()
{
    std::erase(OpenWindows(), this);
}

bool ToolWindow::IsOpen() const
{
    return IsListed(this);
}

bool ToolWindow::IsAnyOpen()
{
    return !OpenWindows().empty();
}

void ToolWindow::DrawAll()
{
    // One window may open, close or destroy another.
    for (ToolWindow* window : std::vector(OpenWindows())) {
        // IsListed compares addresses only, so a window destroyed earlier in this loop is skipped
        // untouched. After an exception, the recovery closes whatever Dear ImGui scopes were left
        // open.
        if (IsListed(window) && !Guard([window] { window->Draw(); }))
            ImGui::ErrorCheckEndFrameRecover(nullptr);
    }
}

void ToolWindow::Draw()
{
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const ImVec2 size = ImMin({size_.x, size_.y}, screen);
    ImGui::SetNextWindowSize(size, ImGuiCond_FirstUseEver);
    // On a screen 800 units wide, a window 430 wide that asks for x 680 appears at 800 - 430 =
    // 370.
    ImGui::SetNextWindowPos(ImMin({position_.x, position_.y}, {screen.x - size.x, screen.y - size.y}),
                            ImGuiCond_FirstUseEver);
    if (std::exchange(wantsFocus_, false))
        ImGui::SetNextWindowFocus();

    bool staysOpen = true;
    if (ImGui::Begin(title_.c_str(), &staysOpen)) {
        const ImRect bar = ImGui::GetCurrentWindow()->TitleBarRect();
        const float inset = bar.GetHeight() / 2;
        DevGui::NamePoint(title_ + "/Close", {bar.Max.x - inset, bar.Min.y + inset});
        drawContent_();
    }
    ImGui::End();

    // This stays last, because a handler may destroy the window.
    if (!staysOpen) {
        Close();
        dismissed_.Raise();
    }
}

} // namespace lorimel
