// Level files as the game reads them, and the source form in which they are written, played on a real board.
#include "FuzzInput.h"

#include "app/HeadlessGame.h"
#include "engine/host/Application.h"
#include "match/board/level/LevelFile.h"
#include "match/board/source/LevelSource.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/BareMatch.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace lorimel;

// Only a limit on the wait: a level that is still not playing after these frames is no finding,
// and the frames below run all the same.
constexpr int kMostFramesToStart = 600;
constexpr int kFramesOnTheBoard = 20;

struct Match {
    // The data folder has to be set before the game is built and booted, so that its files go to
    // the temporary one. The match comes last, as it advances by running the game's frames.
    Match()
    {
        Application::SetDataFolder(folder.Path());
        game.emplace(ServerChoice{.offline = true});
        game->Boot();
        match.emplace([this] { game->RunFrame(); });
    }

    TemporaryFolder folder;
    std::optional<HeadlessGame> game;
    std::optional<BareMatch> match;
};

// Booted once and kept for the whole run, so every input plays on the same game.
Match* theMatch = nullptr;

std::optional<LevelDesign> Read(fuzz::FuzzInput& input)
{
    const bool isSource = input.Byte() % 2 == 1;
    try {
        return isSource ? LevelSource::Parse(input.Rest()) : LevelFile::Read(input.Rest());
    } catch (const FormatError&) {
        // Only a FormatError counts as a proper refusal; an exception of another type escapes and
        // ends the run as a finding.
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    theMatch = new Match;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input{data, size};
    const std::uint64_t seed = input.Byte();
    const std::optional<LevelDesign> design = Read(input);
    if (!design)
        return 0;

    // What was read is written so that it reads the same.
    const std::string written = LevelFile::Write(*design);
    // The texts are compared, not the designs, so a level that came from the source form has to
    // survive the file format too.
    if (LevelFile::Write(LevelFile::Read(written)) != written)
        fuzz::Broken("a level file does not read back as it was written");

    theMatch->match->Start(*design, seed);
    for (int frame = 0; frame < kMostFramesToStart && !(SessionInfo::current && SessionInfo::current->isPlaying);
         ++frame)
        theMatch->game->RunFrame();
    for (int frame = 0; frame < kFramesOnTheBoard; ++frame)
        theMatch->game->RunFrame();
    fuzz::RequireNoFault("level");
    return 0;
}
