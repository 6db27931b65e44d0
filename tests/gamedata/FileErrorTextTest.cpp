#include "gamedata/GameDataTest.h"

#include "engine/core/SetAside.h"
#include "gamedata/text/FileErrorText.h"
#include "gamedata/text/LocalizationManager.h"

#include <gmock/gmock.h>

#include <cstring>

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
    const Case kCases[] = {
        {ENOSPC, folder / "preferences.db", {"free some space"}},
        {EDQUOT, folder / "preferences.db", {"free some space"}},
        {EACCES, folder / "preferences.db", {"cannot write to its folder", folder.string()}},
        {EROFS, folder / "preferences.db", {"cannot write to its folder", folder.string()}},
        {ENOTDIR, there, {there.string(), "move it away"}},
        {EIO, folder / "server.db", {(folder / "server.db").string(), std::strerror(EIO)}},
        {ENOTDIR, folder / "gone", {(folder / "gone").string(), std::strerror(ENOTDIR)}},
    };
    for (const Case& test : kCases) {
        const std::string text = FileErrorText({test.path, {test.error, std::system_category()}});
        for (const std::string& part : test.says)
            EXPECT_THAT(text, testing::HasSubstr(part)) << test.error;
        if (test.error != ENOSPC && test.error != EDQUOT)
            EXPECT_THAT(text, testing::Not(testing::HasSubstr("space"))) << test.error;
    }
    std::filesystem::remove(there);
}

} // namespace
} // namespace lorimel
