/*
 * Runs the static Preferences store against a real SQLite file in a temporary folder and checks
 * what reaches the disk, through restarts, failed writes and damage to the file. Tests change
 * values through Preferences, let a frame, a pause, Save or Close write them, and read the result
 * through a separate PreferenceFile. The fixture collects log lines and closes the store after
 * each test, since its state would otherwise carry over.
 */
#include "engine/preferences/Preferences.h"

#include "engine/WorldTest.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/preferences/PreferenceFile.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>

namespace lorimel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class PreferencesTest : public WorldTest {
protected:
    ~PreferencesTest() override
    {
        // Closing may still write and log, so it comes while the handler and the string it fills
        // exist. The old handler must be back before this object is gone, because the current one
        // captures it.
        Preferences::Close();
        Log::SetHandler(oldHandler_);
    }

    // Read from the file and not from the store's memory, so a change not yet written does not
    // show.
    PreferenceMap OnDisk() const { return PreferenceFile{file}.ReadAll(); }

    /// Changes the file as another program would, beside the game's own connection.
    void Sql(const char* sql) const
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        // EXPECT and not ASSERT, so that the connection is closed even when the statement fails.
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder / "preferences.db";
    std::string log;

private:
    // Declared after log, so the string exists before the first line can arrive. Lines are joined
    // without a separator, which is enough for searching them.
    Log::Handler oldHandler_ = Log::SetHandler([this](LogLevel, std::string_view line) { log += line; });
};

/// No file of this process can grow while one of these lives.
class FullDisk {
public:
    FullDisk()
    {
        // By default this signal ends the process when a write passes the limit; ignored, it lets
        // the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. A lowered hard limit could not be raised again by an
        // ordinary process.
        const rlimit full{kRoomLeft, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

    static constexpr rlim_t kRoomLeft = 100'000;

private:
    rlimit before_{};
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart)
{
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The quote and the byte that is not valid UTF-8 test the way to the database and back.
    const std::string bytes{"a\0'\xff", 4};
    Preferences::Open(file);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("digits", "12");
    Preferences::SetString("bytes", bytes);
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    // Deleted after the save, so it is the second Open that has to write it before reading the
    // file again.
    Preferences::DeleteKey("gone");
    Preferences::Open(file);

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    // A string of digits is not converted: asking for it as a number gives the fallback.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetString("bytes"), bytes);
    // A stored empty string counts as present, so the fallback is not used.
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Preferences::Open(file);
    EXPECT_THAT(Preferences::Keys(), testing::IsEmpty());
}

TEST_F(PreferencesTest, ChangesAreWrittenAtTheEndOfTheFrameAndOnPauseForTheOwnerOnly)
{
    Preferences::Open(file);
    Preferences::SetInt("level", 3);
    // The first frame after the file opened is the one in which the game boots: its changes go with the next one's.
    RunFrames();
    EXPECT_THAT(OnDisk(), testing::IsEmpty());
    RunFrames();
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("level", PreferenceValue{3})));
    Preferences::SetInt("level", 2);
    RunFrames();
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("level", PreferenceValue{2})));

    Preferences::SetInt("level", 4);
    restore.Keep(Application::IsPaused, Application::SetPaused);
    Application::SetPaused(true);
    // No frame has run since the change, so it was the pause that wrote it.
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("level", PreferenceValue{4})));
    Application::SetPaused(false);

    using std::filesystem::perms;
    // Goes through whatever the folder holds, so files that SQLite keeps beside the database are
    // held to the same permissions.
    for (const auto& entry : std::filesystem::directory_iterator{folder.Path()})
        EXPECT_EQ(entry.status().permissions(), perms::owner_read | perms::owner_write) << entry;
}

TEST_F(PreferencesTest, AFailedWriteIsReportedLeavesTheOldStateWholeAndIsMadeUpFor)
{
    Preferences::Open(file);
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    {
        const FullDisk full;
        Preferences::SetInt("a", 2);
        // At 200,000 bytes this value cannot fit under the limit of 100,000. The small change to
        // "a" belongs to the same save and must fail along with it, which is why the disk still
        // shows 1.
        Preferences::SetString("b", std::string(2 * FullDisk::kRoomLeft, 'x'));
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_THAT(log, HasSubstr("could not be saved"));
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("a", PreferenceValue{1})));
    // A file that may not grow is what a full disk looks like to its writer.
    ASSERT_TRUE(Preferences::LastFailure());
    EXPECT_EQ(Preferences::LastFailure()->path, file);
    const std::error_code reason = Preferences::LastFailure()->error;
    EXPECT_TRUE(reason == std::errc::no_space_on_device || reason == std::errc::file_too_large) << reason.message();

    // The limit is lifted by now and nothing calls Save, so the store must try again by itself
    // within these seconds.
    RunSeconds(11);
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("a", PreferenceValue{2}), testing::Key("b")));
    EXPECT_FALSE(Preferences::LastFailure());
}

TEST_F(PreferencesTest, EachUnreadableFileIsSetAside)
{
    // The second round finds the first name taken and has to move on to the next number. The junk
    // includes the name, so an overwritten file would be noticed.
    for (const char* aside : {"preferences.db.damaged-1", "preferences.db.damaged-2"}) {
        const std::string junk = std::string(4096, '?') + aside;
        ASSERT_TRUE(WriteFile(file, junk));
        Preferences::Open(file);
        Preferences::SetInt("works", 1);
        Preferences::Close();

        EXPECT_EQ(ReadFile(folder / aside), junk);
        EXPECT_THAT(OnDisk(), ElementsAre(testing::Key("works")));
    }
}

// SQLite would wait for ever on a FIFO; anything that is no regular file goes the way of a damaged database.
TEST_F(PreferencesTest, WhatIsNoRegularFileIsSetAsideWithoutWaiting)
{
    const auto fifo = [](const std::filesystem::path& at) { ASSERT_EQ(mkfifo(at.c_str(), S_IRUSR | S_IWUSR), 0); };
    const auto folderAt = [](const std::filesystem::path& at) { std::filesystem::create_directories(at / "inside"); };
    // A link to its own name, which can never be resolved.
    const auto loop = [](const std::filesystem::path& at) { std::filesystem::create_symlink(at.filename(), at); };
    const auto dangling = [](const std::filesystem::path& at) { std::filesystem::create_symlink("nowhere", at); };
    // Reading this to its end would never finish.
    const auto zeroes = [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); };
    const auto tooLarge = [](const std::filesystem::path& at) {
        ASSERT_TRUE(WriteFile(at, "SQLite format 3"));
        // Growing the file fills it with zeros, so it starts as a SQLite file does, and its size,
        // one byte over the limit, is what must rule it out.
        std::filesystem::resize_file(at, PreferenceFile::kLargestFile + 1);
    };
    const struct {
        const char* suffix;
        std::function<void(const std::filesystem::path&)> make;
    } kCases[] = {{"", fifo},     {"", folderAt}, {"-wal", fifo},     {"", loop},
                  {"", dangling}, {"", zeroes},   {"-wal", dangling}, {"", tooLarge}};

    for (const auto& [suffix, make] : kCases) {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        // An empty file is a valid empty database, so in these cases the fault lies in the -wal
        // file alone.
        if (*suffix != '\0')
            ASSERT_TRUE(WriteFile(file, ""));
        make(file.string() + suffix);

        Preferences::Open(file);
        Preferences::SetInt("works", 1);
        Preferences::Close();

        // symlink_status does not follow links, so a dangling or looping one counts as existing.
        // The suffix stays at the end, as in preferences.db.damaged-1-wal, so the side file still
        // matches its database's new name.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".damaged-1" + suffix)))
            << suffix;
        EXPECT_THAT(OnDisk(), ElementsAre(testing::Key("works")));
        EXPECT_THAT(log, testing::Not(HasSubstr("could not be saved")));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
}

// Otherwise the changes would go to a file that is no longer there, and be lost with it.
TEST_F(PreferencesTest, AFileTakenAwayReplacedOrRobbedOfItsTableItsKeyOrARowWhileTheGameRunsIsWrittenAnewWithEverything)
{
    const auto removeAll = [&] {
        // Removing a file that is not there is no error, so it does not matter which side files
        // exist at the time.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix);
    };
    const std::function<void()> kDamage[] = {
        removeAll,
        [&] { std::filesystem::rename(file, folder / "moved.db"); },
        [&] {
            removeAll();
            ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
        },
        // In place, the file still open: its table dropped, or its rows given a table of another layout.
        [&] { Sql("DROP TABLE preferences"); },
        [&] { Sql("DROP TABLE preferences; CREATE TABLE preferences (name TEXT)"); },
        // Or only a row of it deleted.
        [&] { Sql("DELETE FROM preferences WHERE key = 'coins'"); },
        // Or the table rebuilt without its key, each row followed by one of another value: a write that met it as it
        // stands would be added after the row that the next start reads.
        [&] {
            // CREATE TABLE AS copies columns and rows but not the primary key, so "coins" can
            // stand there twice, as 30 and as 1030.
            Sql("CREATE TABLE copy AS SELECT * FROM preferences; INSERT INTO copy SELECT key, value + 1000 FROM "
                "preferences; DROP TABLE preferences; ALTER TABLE copy RENAME TO preferences");
        },
    };
    for (const auto& damage : kDamage) {
        // With a change after the damage, and with none before the game closes.
        for (const bool changed : {true, false}) {
            std::filesystem::remove_all(folder.Path());
            std::filesystem::create_directories(folder.Path());
            Preferences::Open(file);
            Preferences::SetInt("level", 7);
            Preferences::SetInt("coins", 30);
            ASSERT_TRUE(Preferences::Save());

            damage();
            if (changed) {
                Preferences::SetInt("coins", 31);
                EXPECT_TRUE(Preferences::Save());
            }
            // Without a change, Close alone has to notice the damage and restore the values from
            // memory.
            Preferences::Close();
            // "level" was not touched after the damage, so finding it here shows that the whole
            // set was written and not just the change.
            EXPECT_THAT(OnDisk(), ElementsAre(Pair("coins", PreferenceValue{changed ? 31 : 30}),
                                              Pair("level", PreferenceValue{7})));
        }
    }
}

// Whatever a newer version keeps, and however it keeps it, must still be there when the player goes back to it.
TEST_F(PreferencesTest, ANewerVersionsFileIsLeftAsItIsAndNothingIsPlayedOverIt)
{
    // Two signs of a newer version: an additional column while user_version is left alone, and the
    // two plain columns with user_version raised to 2.
    const char* const kNewer[] = {
        "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value, device TEXT NOT NULL);"
        "INSERT INTO preferences VALUES ('StorageData', 'newer', 'phone');",
        "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value);"
        "INSERT INTO preferences VALUES ('StorageData', 'newer'); PRAGMA user_version = 2;",
    };
    for (const char* newer : kNewer) {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database, newer, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
        // Read after the connection is closed, so SQLite has finished with the file and its bytes
        // can be compared later.
        const std::optional<std::string> before = ReadFile(file);

        EXPECT_THAT([&] { Preferences::Open(file); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                          HasSubstr(file.string()), HasSubstr("newer version"))));
        // After the refused Open, neither this change nor Close may touch the file.
        Preferences::SetInt("played", 1);
        Preferences::Close();

        EXPECT_EQ(ReadFile(file), before);
        // One entry means nothing was set aside and no new file was made next to it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.Path()}, {}), 1);
    }
}

TEST_F(PreferencesTest, APathTooLongToOpenIsSaidToBeSoAndOneJustShortEnoughWorks)
{
    const std::size_t longest = PreferenceFile::LongestPath();
    // Links are resolved first, so that the length counted here is that of the real path.
    const std::filesystem::path base = std::filesystem::canonical(folder.Path());
    const auto fileOfLength = [&](std::size_t length) {
        std::filesystem::path at = base;
        // Each folder adds 100 characters with its slash, and the file name takes the rest. From a
        // base of 20 to a length of 250, two folders reach 220 and a name of 29 after one slash
        // makes 250. The name never exceeds 100 characters, well below the usual limit for a
        // single name.
        while (at.string().size() + 1 + 100 < length)
            at /= std::string(99, 'd');
        at /= std::string(length - at.string().size() - 1, 'p');
        std::filesystem::create_directories(at.parent_path());
        return at;
    };

    const std::filesystem::path fits = fileOfLength(longest);
    Preferences::Open(fits);
    Preferences::SetInt("works", 1);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Close();
    EXPECT_THAT(PreferenceFile{fits}.ReadAll(), ElementsAre(testing::Key("works")));

    const std::filesystem::path tooLong = fileOfLength(longest + 1);
    EXPECT_THAT([&] { Preferences::Open(tooLong); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr(tooLong.parent_path().string()), HasSubstr("too long"))));
    // The refusal has to come before anything is created.
    EXPECT_FALSE(std::filesystem::exists(tooLong));
}

} // namespace
} // namespace lorimel
