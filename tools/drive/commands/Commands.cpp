/*
 * Matches the words of a line to a command and hands out its arguments. CommandFor looks the first
 * word up in the joined list, then lets the command check the word count against its own usage
 * text, which is thus both help and rule. Arguments only views the words, so they must outlive it,
 * and converts one when asked.
 */
#include "drive/commands/Command.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace lorimel::drive {
namespace {

template <class Number>
Number Parse(const std::string& word)
{
    const std::optional<Number> number = ParseNumber<Number>(word);
    if (!number)
        throw Failure("\"" + word + "\" is not a number");
    return *number;
}

} // namespace

const std::vector<Command>& AllCommands()
{
    // Built on the first call and kept, so the references that CommandFor returns stay valid.
    static const std::vector<Command> all = [] {
        const std::vector<Command> lists[] = {
            InputCommands(),    LevelCommands(), ServiceCommands(), StoreCommands(),    LookCommands(),
            PlayerCommands(),   HomeCommands(),  StoryCommands(),   PlayCommands(),     ServerCommands(),
            StageCommands(),    TimeCommands(),  ToolCommands(),    TreatCommands(),    WindowCommands(),
            DiskCommands(),     StartCommands(), ReaderCommands(),  GuideTapCommands(), WindowTapCommands(),
            StoryTapCommands(),
        };
        std::vector<Command> commands;
        for (const std::vector<Command>& list : lists)
            commands.insert(commands.end(), list.begin(), list.end());
        return commands;
    }();
    return all;
}

const Command& CommandFor(const std::vector<std::string>& words)
{
    // The words must not be empty, since front() needs one.
    const auto command = std::ranges::find(AllCommands(), words.front(), &Command::Name);
    if (command == AllCommands().end())
        throw Failure("there is no such command; see --help");
    if (!command->Accepts(words.size() - 1))
        throw Failure(fmt::format("write it as: {}", command->usage));
    return *command;
}

bool Command::Accepts(std::size_t argumentCount) const
{
    // Each blank stands for one argument: "damage FILE [HOW] [now|downloading]" has three blanks
    // and two brackets, so it takes one to three.
    const std::size_t most = std::ranges::count(usage, ' ');
    const std::size_t least = most - std::ranges::count(usage, '[');
    return argumentCount >= least && (argumentCount <= most || usage.find("...") != std::string_view::npos);
}

std::string Arguments::Rest(std::size_t index) const
{
    return fmt::format("{}", fmt::join(words_.subspan(index), " "));
}

float Arguments::Number(std::size_t index) const
{
    return Parse<float>(Text(index));
}

int Arguments::Integer(std::size_t index) const
{
    return Parse<int>(Text(index));
}

} // namespace lorimel::drive
