/*
 * Puts itself in front of the log's current handler, keeps a copy of the latest lines, and draws
 * them coloured by level. Logging threads and the drawing share the list of lines under one mutex.
 */
#include "debug/console/ConsoleLog.h"

#include "engine/core/BoundedQueue.h"

#include <imgui.h>

namespace lorimel {
namespace {

ImVec4 ColorOf(LogLevel level)
{
    const ImVec4 kWarning{1, 0.77f, 0.19f, 1};
    const ImVec4 kError{1, 0.45f, 0.38f, 1};
    if (level == LogLevel::Info)
        return ImGui::GetStyleColorVec4(ImGuiCol_Text);
    return level == LogLevel::Warning ? kWarning : kError;
}

} // namespace

void ConsoleLog::Start()
{
    if (next_)
        return;
    // SetHandler gives back the handler it replaces, and each line is passed on to that one, so
    // the log still reaches its former place. Add has let go of the mutex by then.
    next_ = Log::SetHandler([this](LogLevel level, std::string_view text) {
        Add(level, text);
        if (next_)
            next_(level, text);
    });
}

void ConsoleLog::Add(LogLevel level, std::string_view text)
{
    const std::scoped_lock lock{mutex_};
    PushDroppingOldest(lines_, kMostLines, Line{level, std::string{text}});
}

void ConsoleLog::Draw()
{
    const std::scoped_lock lock{mutex_};
    for (const Line& line : lines_) {
        ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(line.level));
        ImGui::TextWrapped("%s", line.text.c_str());
        ImGui::PopStyleColor();
    }
    // It follows new lines until the reader scrolls away from the end.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1);
}

} // namespace lorimel
