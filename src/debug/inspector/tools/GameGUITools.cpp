/*
 * Draws the inspector's rows with Dear ImGui and returns what the user entered, so a caller learns
 * of an edit by comparing the result with the value it passed in. Every control asks
 * PlaceNextControl for its position, which depends on the indent level and on whether a row is
 * open. Foldouts, toggles and text fields use fixed ImGui ids, so the caller must hold a Node
 * scope with a path of its own around them. Scopes nest and must end in the reverse order of their
 * opening.
 */
#include "debug/inspector/tools/GameGUITools.h"

#include "debug/gui/DevGui.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

namespace lorimel::inspection {
namespace {

using GameTools = GUITools::GameGUITools;

constexpr int kIndentOffset = 15;
/// The room for a foldout's sign. Plain labels leave it free, so that all the names of a level line up.
constexpr float kSignWidth = 14;
/// However deep the tree goes, a label keeps this much.
constexpr int kNarrowestLabel = 150;
// InputText keeps this width free at its right, so that one button fits behind the field.
constexpr float kButtonWidth = 20;

ImVec2 LabelSize(int width)
{
    // The frame height makes a bare label as high as an input field, so a row keeps one height.
    return {static_cast<float>(std::max(width, kNarrowestLabel)), ImGui::GetFrameHeight()};
}

/// Writes over the item that was just laid out. A text that is cut short shows whole under the pointer.
void WriteLabel(const std::string& text)
{
    const ImVec2 min{ImGui::GetItemRectMin().x + kSignWidth,
                     ImGui::GetItemRectMin().y + ImGui::GetStyle().FramePadding.y};
    const ImVec2 max = ImGui::GetItemRectMax();
    const char* end = text.data() + text.size();
    ImGui::RenderTextEllipsis(ImGui::GetWindowDrawList(), min, max, max.x, max.x, text.data(), end, nullptr);
    if (ImGui::IsItemHovered() && ImGui::CalcTextSize(text.data(), end).x > max.x - min.x)
        ImGui::SetTooltip("%s", text.c_str());
}

} // namespace

void GameTools::PlaceNextControl()
{
    // The exchange reads whether the row already holds a control, and notes that it now does. In a
    // row, the first control takes the indent and the second goes on in the same line. Outside a
    // row the flag turns false, so each control starts a line.
    if (std::exchange(rowStarted_, inRow_))
        ImGui::SameLine();
    else
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + static_cast<float>(indentLevel_ * kIndentOffset));
}

void GameTools::LayoutIndentedLabel(const std::string& label)
{
    PlaceNextControl();
    // The label gives up what the indent takes, so that the values line up: at width 300 and level
    // 2 it starts 30 further right and is 270 wide. Once the minimum applies, deeper values move
    // right.
    ImGui::Dummy(LabelSize(labelWidth_ - indentLevel_ * kIndentOffset));
    WriteLabel(label);
}

bool GameTools::Foldout(bool foldout, const std::string& content, int width)
{
    // One sign width for the sign at the left, and one of slack at the right, so a fitted text is
    // not cut short.
    const int fitted = static_cast<int>(ImGui::CalcTextSize(content.c_str()).x + 2 * kSignWidth);
    PlaceNextControl();
    // The button has to come first: the hover test, the rectangles and WriteLabel all refer to the
    // last item.
    const bool clicked = ImGui::InvisibleButton("foldout", LabelSize(width == 0 ? fitted : width));
    DevGui::Name(path_, content);

    ImDrawList& drawList = *ImGui::GetWindowDrawList();
    if (ImGui::IsItemHovered()) {
        drawList.AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), ImGui::GetColorU32(ImGuiCol_Header),
                               ImGui::GetStyle().FrameRounding);
    }
    drawList.AddText(ImGui::GetItemRectMin(), ImGui::GetColorU32(ImGuiCol_CheckMark), foldout ? "-" : "+ ");
    WriteLabel(content);
    // A click flips the state: open and clicked gives false, closed and clicked gives true.
    return foldout != clicked;
}

bool GameTools::Button(const std::string& label)
{
    PlaceNextControl();
    const bool pressed = ImGui::Button(label.c_str(), {kButtonWidth, 0});
    // The suffix tells the button from the control that is named by the node's path alone.
    DevGui::Name(path_ + "/" + label);
    return pressed;
}

bool GameTools::Toggle(const std::string& label, bool value)
{
    const GUIScope row = HorizontalScope();
    LayoutIndentedLabel(label);
    PlaceNextControl();
    ImGui::Checkbox("##toggle", &value);
    DevGui::Name(path_, fmt::to_string(value));
    return value;
}

void GameTools::LabelField(const std::string& label, const std::string& label2)
{
    const GUIScope row = HorizontalScope();
    LayoutIndentedLabel(label);
    DevGui::Name(path_, label2);
    PlaceNextControl();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label2.c_str());
}

void GameTools::Summary(const std::string& text)
{
    PlaceNextControl();
    ImGui::AlignTextToFramePadding();
    ImGui::TextDisabled("%s", text.c_str());
    DevGui::Name(path_ + "/Summary", text);
}

std::string GameTools::InputText(const std::string& label, const std::string& text, int flags)
{
    const GUIScope row = HorizontalScope();
    if (!label.empty())
        LayoutIndentedLabel(label);
    PlaceNextControl();
    // A negative width makes ImGui stretch the field to that distance from the right edge.
    ImGui::SetNextItemWidth(-(kButtonWidth + ImGui::GetStyle().ItemSpacing.x));
    std::string entry = text;
    const bool entered = ImGui::InputText("##text", &entry, flags | ImGuiInputTextFlags_AutoSelectAll);
    DevGui::Name(path_, text);
    // Until ImGui reports an entry, the caller gets its own text back, even while something else
    // is being typed.
    return entered ? entry : text;
}

std::string GameTools::TextField(const std::string& label, const std::string& text)
{
    // The new text arrives on Enter, so a half-typed number is never parsed or stored.
    return InputText(label, text, ImGuiInputTextFlags_EnterReturnsTrue);
}

std::string GameTools::SearchField(const std::string& label, const std::string& text)
{
    // Without the Enter flag ImGui reports each edit, so a search follows the typing.
    return InputText(label, text, ImGuiInputTextFlags_None);
}

template <class Number>
Number GameTools::PrimitiveField(const std::string& label, Number value)
{
    const std::string text = fmt::to_string(value);
    const std::string entry = TextField(label, text);
    // An untouched field returns the value itself and not a parsed copy of its text. An entry that
    // does not parse becomes 0.
    return entry == text ? value : ParseNumber<Number>(entry).value_or(0);
}

int GameTools::IntField(const std::string& label, int value)
{
    return PrimitiveField(label, value);
}

std::int64_t GameTools::LongField(const std::string& label, std::int64_t value)
{
    return PrimitiveField(label, value);
}

float GameTools::FloatField(const std::string& label, float value)
{
    return PrimitiveField(label, value);
}

double GameTools::DoubleField(const std::string& label, double value)
{
    return PrimitiveField(label, value);
}

GUIScope GameTools::Indent()
{
    ++indentLevel_;
    return GUIScope{[this] { --indentLevel_; }};
}

GUIScope GameTools::HorizontalScope()
{
    const bool outer = std::exchange(inRow_, true);
    return GUIScope{[this, outer] {
        inRow_ = outer;
        // A row inside another row goes on in it, so the flag survives if the outer row is still
        // open. When the outermost row ends it is cleared, and the next control starts a new line.
        rowStarted_ = rowStarted_ && outer;
    }};
}

GUIScope GameTools::Scroll()
{
    ImGui::BeginChild("scroll", {0, 0}, false, ImGuiWindowFlags_HorizontalScrollbar);
    // ImGui wants EndChild after every BeginChild, whatever that returned, so its result is not
    // tested.
    return GUIScope{ImGui::EndChild};
}

GUIScope GameTools::Node(const std::string& path)
{
    // The pushed id keeps equal control ids such as "##text" apart from node to node.
    ImGui::PushID(path.c_str());
    return GUIScope{[this, outer = std::exchange(path_, path)] {
        path_ = outer;
        ImGui::PopID();
    }};
}

} // namespace lorimel::inspection
