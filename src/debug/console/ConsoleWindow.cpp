/*
 * Draws the console's two tabs. The options page walks the entries of DebugOptions, one
 * collapsible section for each run of equal categories, with a number field or a button for each
 * entry.
 */
#include "debug/console/ConsoleWindow.h"

#include "debug/console/DebugOptions.h"
#include "debug/gui/DevGui.h"
#include "engine/core/Fault.h"

#include <imgui.h>

namespace lorimel {
namespace {

constexpr int kColumns = 3;
constexpr float kNumberWidth = 70;

void DrawEntry(const DebugOptions::Entry& entry)
{
    const std::string name{entry.displayName};
    if (const auto* number = std::get_if<DebugOptions::Entry::Number>(&entry.target)) {
        // The entry holds a pointer to a member, applied here to the one shared DebugOptions, so
        // typing changes the very value that the actions read.
        int& value = DebugOptions::Current().**number;
        ImGui::SetNextItemWidth(kNumberWidth);
        // ImGui does not show what follows "##" but still uses it as the field's identity; the
        // visible name is drawn after the field.
        ImGui::InputInt(("##" + name).c_str(), &value, 0, 0, ImGuiInputTextFlags_AutoSelectAll);
        DevGui::Name(name, std::to_string(value));
        ImGui::SameLine();
        ImGui::TextUnformatted(name.c_str());
    } else if (DevGui::Button(name, {ImGui::GetContentRegionAvail().x, 0})) {
        // A cheat that fails must not leave the page's tables open.
        Guard(std::get<DebugOptions::Entry::Action>(entry.target));
    }
}

// Needs at least one entry, since the title comes from the first.
void DrawCategory(std::span<const DebugOptions::Entry> entries)
{
    const std::string category{entries.front().category};
    if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen) ||
        !ImGui::BeginTable((category + "/entries").c_str(), kColumns, ImGuiTableFlags_SizingStretchSame))
        return;
    for (const DebugOptions::Entry& entry : entries) {
        ImGui::TableNextColumn();
        DrawEntry(entry);
    }
    ImGui::EndTable();
}

void DrawOptions()
{
    // Cuts off the leading run of one category each time round. A category that came back later in
    // the list would get a second section with the same title.
    for (std::span rest = DebugOptions::Entries(); !rest.empty();) {
        const auto end =
            std::ranges::find_if(rest, [&](const auto& entry) { return entry.category != rest[0].category; });
        DrawCategory({rest.begin(), end});
        rest = {end, rest.end()};
    }
}

void DrawTab(const char* name, bool select, const std::function<void()>& drawPage)
{
    const bool shown = ImGui::BeginTabItem(name, nullptr, select ? ImGuiTabItemFlags_SetSelected : 0);
    DevGui::Name(name);
    if (!shown)
        return;
    if (ImGui::BeginChild(name))
        drawPage();
    // ImGui wants EndChild even when BeginChild returns false, unlike EndTabItem, which is due
    // only for a tab that is shown.
    ImGui::EndChild();
    ImGui::EndTabItem();
}

} // namespace

void ConsoleWindow::ShowOptions()
{
    turnToOptions_ = true;
    window_.Open();
}

void ConsoleWindow::Draw()
{
    if (!ImGui::BeginTabBar("Pages"))
        return;
    // The request is used up by this one frame; were it to stay set, the reader could not turn to
    // the log.
    DrawTab("Options", std::exchange(turnToOptions_, false), DrawOptions);
    DrawTab("Log", false, [this] { log_.Draw(); });
    ImGui::EndTabBar();
}

} // namespace lorimel
