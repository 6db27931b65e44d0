#include "gamedata/GameDataTest.h"

#include "engine/core/SetAside.h"
#include "gamedata/text/FileErrorText.h"
#include "gamedata/text/LocalizationManager.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <set>

namespace lorimel {

namespace {

using FileErrorTextTest = GameDataTest;

TEST_F(FileErrorTextTest, SaysWhatIsTrueAndNamesThePath)
{
    ASSERT_TRUE(LocalizationManager::LoadText("global_localization", true));
    LocalizationManager::Instance().InitConfig(true);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path there = folder / "lorimel-in-the-way";
    ASSERT_TRUE(WriteFile(there, "a file"));

    struct Case {
        int error;
        std::filesystem::path path;
        std::vector<std::string> says;
    };
    const std::filesystem::path file = folder / "preferences.db";
    const Case kCases[] = {
        {ENOSPC, file, {file.string(), "free some space"}},
        {EDQUOT, file, {file.string(), "free some space"}},
        {EACCES,
         folder / "lorimel-locked" / "server.db",
         {"cannot write to its folder", (folder / "lorimel-locked").string()}},
        {EACCES, there, {there.string(), "permissions do not let it"}},
        {EPERM, file, {file.string(), "marked immutable"}},
        {EROFS, file, {file.string(), "mounted read-only"}},
        {ENOENT, file, {file.string(), "cannot find"}},
        {ENOTDIR, there, {there.string(), "move it away"}},
        {EIO, folder / "server.db", {(folder / "server.db").string(), std::strerror(EIO)}},
        {EFBIG, folder / "server.db", {(folder / "server.db").string(), std::strerror(EFBIG)}},
        {ENOTDIR, folder / "gone", {(folder / "gone").string(), std::strerror(ENOTDIR)}},
    };
    std::set<std::string> sentences;
    for (const Case& test : kCases) {
        const std::string text = FileErrorText({test.path, {test.error, std::system_category()}});
        for (const std::string& part : test.says)
            EXPECT_THAT(text, testing::HasSubstr(part)) << test.error;
        if (test.error != ENOSPC && test.error != EDQUOT)
            EXPECT_THAT(text, testing::Not(testing::HasSubstr("space"))) << test.error;
        if (test.path == file)
            sentences.insert(text);
    }
    // A full disk, an immutable file, a read-only disk and a missing file are told apart.
    EXPECT_EQ(sentences.size(), 4u);
    std::filesystem::remove(there);
}

/// What `write-as-the-game` said of a write whose calls under `folder` failed with `reason` from the `failAt`th on
/// (none for 0), and how many calls it made there.
struct Written {
    std::string said;
    int calls = 0;
};

Written WriteFailing(const std::string& how, const std::filesystem::path& folder, const std::string& reason, int failAt)
{
    const std::filesystem::path log = folder.parent_path() / (folder.filename().string() + ".calls");
    std::filesystem::remove(log);
    const std::string command = fmt::format(
        "LD_PRELOAD='{}' LORIMEL_FAIL_FOLDER='{}' LORIMEL_FAIL_AT={} LORIMEL_FAIL_ON=1 LORIMEL_FAIL_ERROR={} "
        "LORIMEL_FAIL_LOG='{}' "
        "LORIMEL_LOG=off '{}' {} '{}' 2>/dev/null",
        LORIMEL_FAIL_ONCE, folder.string(), failAt, reason, log.string(), LORIMEL_WRITE_AS_THE_GAME, how,
        (folder / "file").string());
    Written run;
    FILE* output = ::popen(command.c_str(), "r");
    char line[4096];
    while (output && std::fgets(line, sizeof line, output))
        run.said += line;
    if (output)
        ::pclose(output);
    for (const char c : ReadFile(log).value_or(""))
        run.calls += c == '\n';
    return run;
}

// Each way the game writes a file (whole, as the ledger, the device id and the local manifest are; into the
// preferences, as the save is) meets a disk that refuses from each of its calls on, for each reason a disk gives. The
// system's reason reaches the player unchanged: "free some space" only on a full disk or a quota used up, and the path
// named.
TEST_F(FileErrorTextTest, TellsThePlayerTheSystemsReasonForEachFailedWrite)
{
    ASSERT_TRUE(LocalizationManager::LoadText("global_localization", true));
    LocalizationManager::Instance().InitConfig(true);
    const struct {
        const char* name;
        int number;
    } kReasons[] = {
        {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EFBIG", EFBIG}, {"EROFS", EROFS},
        {"EACCES", EACCES}, {"EPERM", EPERM},   {"EIO", EIO},     {"ENAMETOOLONG", ENAMETOOLONG},
    };
    for (const char* how : {"whole", "preferences"}) {
        const int calls = [&] {
            const TemporaryFolder folder;
            const Written clean = WriteFailing(how, folder.Path(), "EIO", 0);
            EXPECT_EQ(clean.said, "written\n") << how;
            return clean.calls;
        }();
        ASSERT_GT(calls, 0) << how;
        for (const auto& reason : kReasons) {
            for (int failAt = 1; failAt <= calls; ++failAt) {
                SCOPED_TRACE(fmt::format("{}, call {} of {} failing with {}", how, failAt, calls, reason.name));
                const TemporaryFolder folder;
                const Written run = WriteFailing(how, folder.Path(), reason.name, failAt);
                char named[4096] = {};
                int number = 0;
                if (std::sscanf(run.said.c_str(), "failed %4095s %d", named, &number) != 2) {
                    // What is refused once the value is written, as the folding of the preferences' log into the
                    // file, costs the player nothing: the value is kept.
                    EXPECT_EQ(run.said, "written\n");
                    continue;
                }
                EXPECT_EQ(number, reason.number) << "the system's reason is not the one told";
                const std::filesystem::path path = named;
                EXPECT_TRUE(path == folder / "file" || path == folder.Path()) << path;
                const std::string text = FileErrorText({path, {number, std::system_category()}});
                const bool full = reason.number == ENOSPC || reason.number == EDQUOT;
                EXPECT_EQ(text.find("free some space") != std::string::npos, full) << text;
                // Where the permissions are at fault, it may be the folder's that are.
                const std::string shown = reason.number == EACCES ? path.parent_path().string() : path.string();
                EXPECT_THAT(text, testing::HasSubstr(shown)) << text;
            }
        }
    }
}

} // namespace
} // namespace lorimel
