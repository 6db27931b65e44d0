#include "gamedata/GameDataTest.h"

#include "engine/core/SetAside.h"
#include "gamedata/text/FileErrorText.h"
#include "gamedata/text/LocalizationManager.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace lorimel
