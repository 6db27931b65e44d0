/*
 * Runs a Dear ImGui frame over the game and lists its controls for scripts. Each Update empties
 * the list and, if a tool window is open, feeds the engine's input in, draws the windows and
 * renders; then it settles who gets the input. Draw later hands the finished draw data to the
 * renderer. The static methods of DevGui share one ControlList with the overlay: Name and
 * NamePoint fill it during the frame, and Reveal leaves a request that the frame consumes.
 */
#include "debug/gui/DevGui.h"

#include "debug/gui/DevGuiLook.h"
#include "debug/gui/DevGuiRenderer.h"
#include "debug/gui/ToolWindow.h"
#include "engine/core/Immortal.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace lorimel {
namespace {

// Dear ImGui requires a time step above zero, which a frame without elapsed time would not give.
constexpr float kShortestFrameSeconds = 0.0001f;
constexpr float kLargestScale = 2;

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},       {ImGuiKey_LeftArrow, Key::Left},      {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},    {ImGuiKey_DownArrow, Key::Down},      {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},       {ImGuiKey_Delete, Key::Delete},       {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape}, {ImGuiKey_Backspace, Key::Backspace},
};

struct ControlList {
    std::vector<DevControl> controls;
    std::string wanted;
};

/// Screen pixels to each of Dear ImGui's units. It moves in halves, because each change renders the font anew.
float ScreenScale()
{
    // A screen 1.8 times the default height gives floor(3.6) / 2 = 1.5; one below the default
    // height stays at 1.
    return std::clamp(std::floor(2.0f * Screen::Height() / Screen::kDefaultHeight) / 2, 1.0f, kLargestScale);
}

Vec2 ToScreen(Vec2 point)
{
    return {point.x * ScreenScale(), Screen::Height() - point.y * ScreenScale()};
}

class DevGuiOverlay final : public Overlay {
public:
    void Update() override
    {
        Immortal<ControlList>().controls.clear();
        visible_ = ToolWindow::IsAnyOpen();
        if (visible_)
            RunFrame();
        WithholdInput();
    }

    bool IsVisible() const override { return visible_; }

    void Draw(const GlTarget& screen) override
    {
        if (!renderer_ || !renderer_->FitsContext())
            renderer_.emplace();
        renderer_->Draw(*ImGui::GetDrawData(), screen);
    }

private:
    void RunFrame()
    {
        if (!ImGui::GetCurrentContext())
            CreateContext();
        // scale_ starts at 0 and ScreenScale is at least 1, so the first frame loads the font. The
        // renderer goes too, because its texture holds the old atlas.
        if (std::exchange(scale_, ScreenScale()) != ScreenScale()) {
            LoadDevGuiFont(scale_);
            renderer_.reset();
        }
        FeedInput(ImGui::GetIO());
        ImGui::NewFrame();
        ToolWindow::DrawAll();
        ImGui::Render();
        // A request lasts one frame, whether or not a control matched it.
        Immortal<ControlList>().wanted.clear();
    }

    static void CreateContext()
    {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Null keeps Dear ImGui from saving window positions to a file.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        // The engine's keys repeat by themselves.
        io.KeyRepeatDelay = FLT_MAX;
        for (const auto& [theirs, ours] : kKeys)
            io.KeyMap[theirs] = static_cast<int>(ours);
        ApplyDevGuiStyle();
    }

    void FeedInput(ImGuiIO& io) const
    {
        io.DisplaySize = {Screen::Width() / scale_, Screen::Height() / scale_};
        io.DisplayFramebufferScale = {scale_, scale_};
        io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrameSeconds);
        io.MousePos = {Input::PointerPosition().x / scale_, (Screen::Height() - Input::PointerPosition().y) / scale_};
        io.MouseDown[ImGuiMouseButton_Left] = Input::PointerHeld();
        io.MouseWheel = Input::Wheel().y;
        io.MouseWheelH = -Input::Wheel().x;
        for (const auto& [theirs, ours] : kKeys)
            io.KeysDown[static_cast<int>(ours)] = Input::KeyDown(ours);
        io.AddInputCharactersUTF8(Input::TypedText().c_str());
    }

    /// A press belongs to whoever it began on, until it ends.
    void WithholdInput()
    {
        // visible_ comes first because GetIO needs a context, and there is none before the first
        // window opens.
        const bool overTool = visible_ && ImGui::GetIO().WantCaptureMouse;
        if (Input::PointerDown())
            ownsPress_ = overTool;
        // The frame of the release still counts, so a drag that began on the game ends there even
        // over a tool window.
        const bool pressing = Input::PointerHeld() || Input::PointerUp();
        Input::Withhold(pressing ? ownsPress_ : overTool, visible_ && ImGui::GetIO().WantTextInput);
    }

    std::optional<DevGuiRenderer> renderer_;
    float scale_ = 0;
    bool visible_ = false;
    bool ownsPress_ = false;
};

} // namespace

void DevGui::Install()
{
    Overlay::Install(std::make_unique<DevGuiOverlay>());
}

void DevGui::Name(std::string name, std::string text)
{
    ControlList& list = Immortal<ControlList>();
    // The rectangle is that of the last item, so Name must directly follow the item it names.
    const ImVec2 center = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()).GetCenter();
    const bool inSight = ImGui::GetCurrentWindow()->ClipRect.Contains(center);
    // The scroll takes effect in the next frame, so this time the control is still listed without
    // a point.
    if (!inSight && name == list.wanted)
        ImGui::SetScrollHereY();
    list.controls.push_back(
        {std::move(name), std::move(text), inSight ? std::optional(ToScreen({center.x, center.y})) : std::nullopt});
}

void DevGui::NamePoint(std::string name, Vec2 point)
{
    Immortal<ControlList>().controls.push_back({std::move(name), {}, ToScreen(point)});
}

bool DevGui::Button(const std::string& label, Vec2 size)
{
    const bool pressed = ImGui::Button(label.c_str(), {size.x, size.y});
    Name(label);
    return pressed;
}

const std::vector<DevControl>& DevGui::Controls()
{
    return Immortal<ControlList>().controls;
}

void DevGui::Reveal(std::string name)
{
    Immortal<ControlList>().wanted = std::move(name);
}

} // namespace lorimel
