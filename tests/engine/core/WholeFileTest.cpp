#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

/// What `write-whole-file` printed, and the calls under the folder that the preloaded shim saw it make.
struct Watched {
    std::string said;
    std::vector<std::string> calls;
};

/// Writes `text` to `file` in a process of its own, whose `failAt`th call under `folder` fails with EIO (none for 0).
Watched WriteWatched(const fs::path& folder, const fs::path& file, const std::string& text, int failAt)
{
    const fs::path log = folder.parent_path() / (folder.filename().string() + ".calls");
    fs::remove(log);
    const std::string command = fmt::format(
        "LD_PRELOAD='{}' LORIMEL_FAIL_FOLDER='{}' LORIMEL_FAIL_AT={} LORIMEL_FAIL_LOG='{}' '{}' '{}' '{}'",
        LORIMEL_FAIL_ONCE, folder.string(), failAt, log.string(), LORIMEL_WRITE_WHOLE_FILE, file.string(), text);
    Watched run;
    FILE* output = ::popen(command.c_str(), "r");
    char line[4096];
    while (output && std::fgets(line, sizeof line, output))
        run.said += line;
    if (output)
        ::pclose(output);
    // "N kind path [to]": the kind and the names, each relative to the folder.
    const std::string prefix = fs::canonical(folder).string() + "/";
    for (const std::string& entry : Split(ReadFile(log).value_or(""), '\n')) {
        if (entry.empty())
            continue;
        std::string call = entry.substr(entry.find(' ') + 1);
        for (std::size_t at; (at = call.find(prefix)) != call.npos;)
            call.replace(at, prefix.size(), "");
        run.calls.push_back(call);
    }
    return run;
}

std::string WithoutDraftNumbers(std::string call)
{
    // "a.json.PID-N.part" is the draft's name, whatever the process.
    const std::size_t part = call.find(".part");
    if (part == call.npos)
        return call;
    const std::size_t start = call.rfind(".json.", part);
    return call.replace(start + 5, part - start - 5, ".N");
}

TEST(WholeFile, IsSyncedThenRenamedThenItsFolderSynced)
{
    const TemporaryFolder folder;
    folder.Write("save/a.json", "old");
    const Watched run = WriteWatched(folder.Path(), folder / "save/a.json", "new", 0);
    ASSERT_EQ(run.said, "written\n");
    std::vector<std::string> calls;
    for (const std::string& call : run.calls)
        calls.push_back(WithoutDraftNumbers(call));
    const std::vector<std::string> expected = {
        "write save/a.json.N.part",
        "sync save/a.json.N.part",
        "rename save/a.json.N.part save/a.json",
        "sync save",
    };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(ReadFile(folder / "save/a.json"), "new");
}

TEST(WholeFile, LeavesOneWholeFileAndNoDraftWhicheverStepFails)
{
    const struct Case {
        int failAt;
        const char* failed;
        const char* after;
    } kCases[] = {
        // step failing        what is named  what the file holds
        {1, "save/a.json", "old"}, // the write: the old file stays
        {2, "save/a.json", "old"}, // the draft's sync
        {3, "save/a.json", "old"}, // the rename
        {4, "save", "new"},        // the folder's sync, after the rename: the new file stands, and it is said
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.failAt);
        const TemporaryFolder folder;
        folder.Write("save/a.json", "old");
        const Watched run = WriteWatched(folder.Path(), folder / "save/a.json", "new", test.failAt);
        EXPECT_EQ(run.said, fmt::format("failed {} {}\n", (folder / test.failed).string(), std::strerror(EIO)));
        EXPECT_EQ(ReadFile(folder / "save/a.json"), test.after);
        EXPECT_EQ(std::distance(fs::directory_iterator{folder / "save"}, fs::directory_iterator{}), 1);
    }
}

} // namespace
} // namespace lorimel
