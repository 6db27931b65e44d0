#pragma once

#include "drive/Driver.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel::drive {

/// The words after a command's name. There are as many as its usage asks for.
class Arguments {
public:
    explicit Arguments(std::span<const std::string> words) : words_(words) {}

    bool Has(std::size_t index) const { return index < words_.size(); }
    const std::string& Text(std::size_t index) const { return words_[index]; }
    /// The words from `index` on, with a blank between each two.
    std::string Rest(std::size_t index) const;
    /// Throws a Failure for a word that is no number.
    float Number(std::size_t index) const;
    int Integer(std::size_t index) const;

private:
    std::span<const std::string> words_;
};

struct Command {
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    bool Accepts(std::size_t argumentCount) const;

    /// Its name and a word for each argument: in brackets when optional, with "..." when it takes the rest of the line.
    std::string_view usage;
    std::string_view help;
    void (*run)(Driver& driver, const Arguments& arguments);
};

/// Each file of this folder gives one list; Commands.cpp joins them.
std::vector<Command> DiskCommands();
/// Brings back what `disk-free` said before a restart.
void KeepDiskFreeAcrossRestart();
std::vector<Command> GuideTapCommands();
std::vector<Command> HomeCommands();
std::vector<Command> InputCommands();
std::vector<Command> LevelCommands();
std::vector<Command> LookCommands();
std::vector<Command> PlayerCommands();
std::vector<Command> ReaderCommands();
std::vector<Command> StoryCommands();
std::vector<Command> StoryTapCommands();
std::vector<Command> PlayCommands();
std::vector<Command> ServerCommands();
std::vector<Command> StageCommands();
std::vector<Command> StartCommands();
std::vector<Command> TimeCommands();
std::vector<Command> ToolCommands();
std::vector<Command> TreatCommands();
std::vector<Command> WindowCommands();
std::vector<Command> WindowTapCommands();
std::vector<Command> ServiceCommands();
std::vector<Command> StoreCommands();

const std::vector<Command>& AllCommands();

/// Does to the data folder what `damage` asked for, once the game has let go of it.
void DamageFiles();

/// The command that a line names. Throws a Failure for an unknown one, or for the wrong number of arguments.
const Command& CommandFor(const std::vector<std::string>& words);

} // namespace lorimel::drive
