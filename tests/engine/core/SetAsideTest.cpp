/*
 * Builds real files, links and FIFOs in a temporary folder and checks that entries which the game
 * cannot use are renamed with a ".damaged-N" ending instead of being deleted. MakeWayFor does this
 * for one path and the kind of entry wanted there, while MakeFolder and WriteWholeFile do it on
 * the way to making a folder or a file. DataFolderEntries applies it to a data folder, either
 * whole through MendAll or in two passes, MendListed and then MendBeneath.
 */
#include "engine/core/SetAside.h"
#include "engine/core/Files.h"
#include "engine/host/DataFolderEntries.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

class SetAsideTest : public testing::Test {
protected:
    SetAsideTest() { fs::create_directories(folder); }
    ~SetAsideTest() override { fs::remove_all(folder); }

    // Makes the parent folders first, then the entry that `what` names; a word that matches no
    // branch, such as "nothing", leaves the path empty. A "file" holds five bytes, which the
    // length limit of 4 in a later test relies on.
    fs::path Put(std::string_view what, const fs::path& path) const
    {
        fs::create_directories(path.parent_path());
        if (what == "file" && !WriteFile(path, "12345"))
            ADD_FAILURE() << path;
        if (what == "folder")
            fs::create_directories(path / "inside");
        if (what == "fifo")
            ::mkfifo(path.c_str(), 0600);
        if (what == "zero")
            fs::create_symlink("/dev/zero", path);
        if (what == "dangling")
            fs::create_symlink("nowhere", path);
        // The link's target is its own name, so following it never ends and fails.
        if (what == "loop")
            fs::create_symlink(path.filename(), path);
        // Resolves only if the test has put a file at "target" itself.
        if (what == "link")
            fs::create_symlink(folder / "target", path);
        return path;
    }

    // Looks at the entry itself and not at what a link leads to; otherwise a dangling link would
    // count as absent and a looping one would throw.
    static bool Exists(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("lorimel-set-aside-" + std::to_string(::getpid()));
};

TEST_F(SetAsideTest, ClearsTheWayOfWhatIsNotOfItsKind)
{
    struct Case {
        const char* standing;
        EntryKind wanted;
        bool setAside;
    };
    // "file" and "folder" each come twice and use the same path again, so the case that sets
    // nothing aside has to come first: it leaves ".damaged-1" free for the second.
    const Case kCases[] = {
        // standing    wanted             set aside
        {"file", EntryKind::File, false},    {"folder", EntryKind::Folder, false},  {"link", EntryKind::File, false},
        {"file", EntryKind::Folder, true},   {"folder", EntryKind::File, true},     {"fifo", EntryKind::File, true},
        {"zero", EntryKind::File, true},     {"dangling", EntryKind::Folder, true}, {"loop", EntryKind::File, true},
        {"nothing", EntryKind::File, false},
    };
    Put("file", folder / "target");
    for (const Case& test : kCases) {
        const fs::path path = Put(test.standing, folder / test.standing / "entry");
        EXPECT_FALSE(MakeWayFor(path, test.wanted, folder)) << test.standing;
        EXPECT_EQ(Exists(path.string() + ".damaged-1"), test.setAside) << test.standing;
        // The entry still stands only if it was usable and was there to begin with.
        EXPECT_EQ(Exists(path), !test.setAside && test.standing != std::string_view{"nothing"}) << test.standing;
    }
}

TEST_F(SetAsideTest, AFileWithASecondNameElsewhereIsReplacedByACopyOfItsOwn)
{
    // Both entries below become second names of this one file, so a write through either would
    // change it too.
    const fs::path elsewhere = Put("file", folder / "elsewhere" / "theirs");
    for (const char* entry : {"preferences.db", "DownLoad/android/ui/kit.ab.temp"}) {
        SCOPED_TRACE(entry);
        const fs::path path = folder / "data" / entry;
        fs::create_directories(path.parent_path());
        fs::create_hard_link(elsewhere, path);
        // The first entry is mended by a direct call, the second by the walk over the whole data
        // folder, and both must end alike.
        if (std::string_view{entry} == "preferences.db")
            EXPECT_FALSE(MakeWayFor(path, EntryKind::File, folder / "data"));
        else
            DataFolderEntries::MendAll(folder / "data");

        EXPECT_EQ(fs::hard_link_count(path), 1u);
        EXPECT_EQ(ReadFile(path), "12345");
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // Appending proves that the contents are no longer shared: "elsewhere" must still read
        // "12345" afterwards.
        ASSERT_TRUE(std::ofstream(path, std::ios::app) << "678");
        EXPECT_EQ(ReadFile(elsewhere), "12345");
        // The second name is set aside like anything else that the game cannot use.
        EXPECT_TRUE(fs::equivalent(path.string() + ".damaged-1", elsewhere));
    }
}

TEST_F(SetAsideTest, TakesTheNextFreeNameAndOverwritesNothing)
{
    // A dangling link counts as taken, as does a folder above a file that is too long.
    Put("dangling", folder / "device-id.damaged-1");
    Put("folder", folder / "device-id.damaged-2");
    Put("file", folder / "device-id");
    // The file's 5 bytes exceed the limit of 4, so it is set aside although its kind is right;
    // numbers 1 and 2 are taken, which leaves 3.
    EXPECT_FALSE(MakeWayFor(folder / "device-id", EntryKind::File, folder, 4));
    EXPECT_EQ(ReadFile(folder / "device-id.damaged-3"), "12345");
    EXPECT_EQ(fs::read_symlink(folder / "device-id.damaged-1"), "nowhere");

    // Here a file stands where a parent folder is needed, so it is the parent that is set aside
    // and not the last part of the path.
    Put("file", folder / "ui");
    EXPECT_FALSE(MakeFolder(folder / "ui" / "chapter1", folder));
    EXPECT_TRUE(fs::is_directory(folder / "ui" / "chapter1"));
    EXPECT_EQ(ReadFile(folder / "ui.damaged-1"), "12345");

    // A name as long as a name may be is cut short to make room for the mark.
    const std::string longest(255, 'x');
    Put("fifo", folder / "long" / longest);
    EXPECT_FALSE(MakeWayFor(folder / "long" / longest, EntryKind::File, folder));
    // ".damaged-1" takes 10 characters, so 245 of the 255 are kept and the new name is again 255
    // long.
    EXPECT_TRUE(fs::is_fifo(folder / "long" / (longest.substr(0, 245) + ".damaged-1")));

    // The mark counts only with a number after its dash.
    EXPECT_TRUE(IsSetAside("kit.ab.damaged-12"));
    EXPECT_FALSE(IsSetAside("kit.ab.damaged-"));
    EXPECT_FALSE(IsSetAside("kit.ab"));
}

TEST_F(SetAsideTest, WritingAFileSetsAsideWhatStandsInItsPlace)
{
    const fs::path fifo = Put("fifo", folder / "owned-purchases.json");
    // The FIFO has to be moved before anything is opened for writing, as opening a FIFO to write
    // normally blocks until there is a reader.
    EXPECT_FALSE(WriteWholeFile(fifo, "[]"));
    EXPECT_EQ(ReadFile(fifo), "[]");
    EXPECT_TRUE(fs::is_fifo(fifo.string() + ".damaged-1"));

    // A file in the place of the parent folder is reported as a failure here, whereas MakeFolder
    // above sets such a file aside.
    const std::optional<FileFailure> failure = WriteWholeFile(Put("file", folder / "plain") / "below", "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error, std::errc::not_a_directory);
}

TEST_F(SetAsideTest, MendingTheDataFolderSetsAsideOnlyWhatTheGameCannotUse)
{
    Put("file", folder / "target");
    Put("fifo", folder / "device-id");
    Put("file", folder / "DownLoad/android/ui");
    Put("dangling", folder / "DownLoad/android/effects/particles.ab");
    // A link that leads to a regular file is usable, so it is expected to stay.
    Put("link", folder / "DownLoad/android/kit.ab");
    // It already bears the mark, so mending must pass over it; otherwise each run would add
    // another ".damaged-1" to its name.
    Put("fifo", folder / "DownLoad/android/kit.ab.damaged-1");
    Put("zero", folder / "DownLoad/android/spare");
    // A folder stands where a file belongs, the reverse of "DownLoad/android/ui" above.
    Put("folder", folder / "server/server.db");
    Put("file", folder / "published/whatever");
    DataFolderEntries::MendAll(folder);

    for (const char* aside : {"device-id", "DownLoad/android/ui", "DownLoad/android/effects/particles.ab",
                              "DownLoad/android/spare", "server/server.db"}) {
        EXPECT_FALSE(Exists(folder / aside)) << aside;
        EXPECT_TRUE(Exists(folder / (aside + std::string{".damaged-1"}))) << aside;
    }
    for (const char* kept : {"DownLoad/android/kit.ab", "published/whatever"})
        EXPECT_TRUE(Exists(folder / kept)) << kept;
    EXPECT_FALSE(Exists(folder / "DownLoad/android/kit.ab.damaged-1.damaged-1"));
}

TEST_F(SetAsideTest, TheStartChecksTheListedEntriesAndLeavesWhatLiesBeneathForLater)
{
    constexpr int kLogs = 2'000;
    for (int number = 0; number < kLogs; ++number)
        Put("file", folder / "Logs" / fmt::format("{}.txt", number));
    ::chmod((folder / "Logs" / "0.txt").c_str(), 0644);
    Put("fifo", folder / "Logs" / "stuck.txt");
    Put("fifo", folder / "HTTPCache" / "0123abcd");
    Put("fifo", folder / "device-id");

    // Only "device-id" is itself a listed entry; the other two FIFOs lie inside "Logs" and
    // "HTTPCache".
    DataFolderEntries::MendListed(folder);
    EXPECT_TRUE(Exists(folder / "device-id.damaged-1"));
    // Beneath the listed entries nothing was looked at: the logs stand as they were, however many there are.
    EXPECT_TRUE(fs::is_fifo(folder / "Logs" / "stuck.txt"));
    EXPECT_TRUE(fs::is_fifo(folder / "HTTPCache" / "0123abcd"));
    // The read permission for others, set above, shows whether a log was visited: it is still
    // there after MendListed and gone after MendBeneath.
    EXPECT_EQ(fs::status(folder / "Logs" / "0.txt").permissions() & fs::perms::others_read, fs::perms::others_read);

    // What a start leaves to its thread in the background is what the whole check did before.
    EXPECT_GT(DataFolderEntries::MendBeneath(folder), static_cast<std::size_t>(kLogs));
    for (const char* aside : {"Logs/stuck.txt", "HTTPCache/0123abcd"}) {
        EXPECT_FALSE(Exists(folder / aside)) << aside;
        EXPECT_TRUE(fs::is_fifo(folder / (aside + std::string{".damaged-1"}))) << aside;
    }
    EXPECT_EQ(fs::status(folder / "Logs" / "0.txt").permissions() & fs::perms::others_read, fs::perms::none);

    std::stop_source stopped;
    stopped.request_stop();
    // With a stop requested beforehand the walk ends before it counts a single entry.
    EXPECT_EQ(DataFolderEntries::MendBeneath(folder, stopped.get_token()), 0u);
}

} // namespace
} // namespace lorimel
