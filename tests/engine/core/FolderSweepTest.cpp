#include "engine/core/FolderSweep.h"
#include "engine/core/Background.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

TEST(FolderSweepTest, AClearedFolderIsEmptyAtOnceAndOnlyWhatWasSetAsideComesBack)
{
    const TemporaryFolder folder;
    const fs::path cleared = folder / "downloads";
    const fs::path aside = folder / "removed";
    for (const char* name : {"a.ab", "ui/b.ab", "ui/deep/c.ab.temp", "ui/kit.ab.damaged-1", "Version.txt"})
        folder.Write(fs::path{"downloads"} / name, name);
    // What a run that was stopped left behind goes too, its set-aside entries with it in the aside.
    folder.Write("removed/1/old.ab", "old");
    folder.Write("removed/1/old.ab.damaged-2", "old, set aside");

    for (const bool remake : {true, false}) {
        SCOPED_TRACE(remake);
        ASSERT_FALSE(FolderSweep::Clear(cleared, aside, remake));
        EXPECT_EQ(fs::exists(cleared), remake);
        EXPECT_FALSE(fs::exists(cleared / "a.ab"));
        // Written into the new folder while the old one is being removed.
        folder.Write("downloads/ui/new.ab", "new");
        Background::Settle();
        EXPECT_EQ(ReadFile(cleared / "ui/new.ab"), "new");
        EXPECT_EQ(ReadFile(cleared / "ui/kit.ab.damaged-1"), "ui/kit.ab.damaged-1");
        EXPECT_EQ(ReadFile(aside / "1/old.ab.damaged-2"), "old, set aside");
        EXPECT_FALSE(fs::exists(aside / "1/old.ab"));
        EXPECT_FALSE(fs::exists(aside / "2"));
        fs::remove(cleared / "ui/new.ab");
    }
    // What a stopped removal left is taken up without anything new to clear.
    folder.Write("removed/3/older.ab", "older");
    FolderSweep::TakeUp(aside);
    Background::Settle();
    EXPECT_FALSE(fs::exists(aside / "3"));
    // A folder that is not there is left so.
    fs::remove_all(cleared);
    EXPECT_FALSE(FolderSweep::Clear(cleared, aside, true));
    EXPECT_FALSE(fs::exists(cleared));
}

TEST(FolderSweepTest, EmptyingInPlaceKeepsTheFolderAndWhatWasSetAside)
{
    const TemporaryFolder folder;
    for (const char* name : {"a.ab", "ui/b.ab", "ui/deep/c.ab", "ui/kit.ab.damaged-1"})
        folder.Write(name, name);
    EXPECT_FALSE(FolderSweep::EmptyInPlace(folder.Path()).get());
    EXPECT_FALSE(fs::exists(folder / "a.ab"));
    EXPECT_FALSE(fs::exists(folder / "ui/deep"));
    EXPECT_EQ(ReadFile(folder / "ui/kit.ab.damaged-1"), "ui/kit.ab.damaged-1");
}

} // namespace
} // namespace lorimel
