/*
 * Keeps a shared list of tags, each with a symbol, colours, a priority and a visibility test.
 * Declare inserts into the list that Extract returns, already in order of priority.
 */
#include "match/board/editor/SlotTagRendererAttribute.h"

#include "engine/core/Immortal.h"

#include <algorithm>

namespace lorimel {
namespace {

using Tags = std::vector<SlotTagRendererAttribute>;

// Indexed by the value of ConsoleColor, so the order here must follow that enum.
constexpr Color kConsoleColors[] = {
    {0, 0, 0},
    {0, 0, 0.5f},
    {0, 0.5f, 0},
    {0, 0.5f, 0.5f},
    {0.5f, 0, 0},
    {0.5f, 0, 0.5f},
    {0.5f, 0.46f, 0.008f},
    {0.5f, 0.5f, 0.5f},
    {0.25f, 0.25f, 0.25f},
    {0, 0, 1},
    {0, 1, 0},
    {0, 1, 1},
    {1, 0, 0},
    {1, 0, 1},
    Color::FromBytes(255, 235, 4),
    {1, 1, 1},
};

} // namespace

SlotTagRendererAttribute::SlotTagRendererAttribute(char symbol, ConsoleColor color, Test isTagVisible,
                                                   ConsoleColor background, int priority)
    : symbol_(symbol),
      color_(GetColor(color)),
      background_(GetColor(background)),
      priority_(priority),
      conditionMethod_(isTagVisible)
{
}

void SlotTagRendererAttribute::Declare(const SlotTagRendererAttribute& tag)
{
    Tags& tags = Immortal<Tags>();
    // Highest priority first, and equals in order of declaration: a new 3 goes into 5, 3, 1 after
    // the old 3.
    tags.insert(std::ranges::upper_bound(tags, tag.priority_, std::greater{}, &SlotTagRendererAttribute::priority_),
                tag);
}

const Tags& SlotTagRendererAttribute::Extract()
{
    return Immortal<Tags>();
}

Color SlotTagRendererAttribute::GetColor(ConsoleColor color)
{
    // A negative value turns into a huge index, so it too ends up as Clear.
    const auto index = static_cast<std::size_t>(color);
    return index < std::size(kConsoleColors) ? kConsoleColors[index] : Color::Clear();
}

} // namespace lorimel
