/*
 * Shares one picture from a temporary data folder three times, with different numbered copies
 * already in its Shared folder, and checks the name and contents of the new copy.
 */
#include "platform/ShareSheet.h"

#include "engine/host/Application.h"
#include "support/Restorer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace lorimel {
namespace {

TEST(ShareSheetTest, ACopyTakesAFreeNumberWithoutLookingAtEveryCopyBeforeIt)
{
    const TemporaryFolder folder;
    Restorer restore;
    restore.Set(Application::DataFolder, Application::SetDataFolder, folder.Path());
    folder.Write("picture.jpg", "a room");

    const struct {
        std::vector<int> before;
        std::string copy;
    } kCases[] = {
        {{}, "Lorimel 1.jpg"},
        {{1, 2, 3, 4, 5, 7}, "Lorimel 6.jpg"},
        {{1, 2, 3, 4, 5, 6, 7, 8}, "Lorimel 9.jpg"},
    };
    for (const auto& [before, copy] : kCases) {
        // Clears what the case before left, so that just the numbers in before are taken: with 1
        // to 5 and 7 there, the gap at 6 is used.
        std::filesystem::remove_all(folder / "Shared");
        for (const int number : before)
            folder.Write(fmt::format("Shared/Lorimel {}.jpg", number), "earlier");
        EXPECT_EQ(ShareSheet::Show({.file = folder / "picture.jpg", .title = "My room"}).filename(), copy);
        EXPECT_EQ(ReadFile(folder / "Shared" / copy), "a room");
    }
}

} // namespace
} // namespace lorimel
