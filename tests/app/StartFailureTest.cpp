/*
 * Runs the game's start with data folders it cannot use and without a display, and checks what the
 * player is told. The fixture swaps the message box for a function that records it, so a failure
 * ends up in `shown` and `glued` instead of on the screen, and `Start` adds the exit status and
 * what went to stderr. The recording lists keep growing from one start to the next, so a test
 * clears them before it counts the boxes of another start. Whatever the fixture changes in the
 * process is put back by `restore`.
 */
#include "app/StartFailure.h"

#include "app/Launch.h"
#include "engine/core/RunSingletons.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderLock.h"
#include "engine/host/Window.h"
#include "support/Restorer.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::HasSubstr;

/// The text without any of those characters.
std::string Without(std::string text, std::string_view characters)
{
    std::erase_if(text, [&](char each) { return characters.find(each) != std::string_view::npos; });
    return text;
}

/// The game's start as `main` makes it, with the box that it would show kept for the test.
class StartFailureTest : public testing::Test {
protected:
    // The recording box is installed at once, while the capture is being built. What `SetBox`
    // returns is kept in that capture and handed back to it at the end, for which the lambda must
    // be mutable.
    StartFailureTest()
    {
        // The box has the message in lines of its own, none too wide for a screen.
        restore.Then([kept = StartFailure::SetBox([this](const std::string& title, std::string message) {
                          for (const std::string& line : Split(message, '\n'))
                              EXPECT_LE(line.size(), StartFailure::kBoxColumns) << line;
                          // Taken before the line below turns the breaks into spaces. A path
                          // broken as "ab\ncd" reads "abcd" here and "ab cd" in `shown`, where
                          // words of the advice stay apart.
                          glued.push_back(Without(message, "\n"));
                          std::ranges::replace(message, '\n', ' ');
                          shown.push_back(title + ": " + message);
                      })]() mutable { StartFailure::SetBox(std::move(kept)); });
        restore.Set(Application::DataFolder, Application::SetDataFolder, data);
        restore.Then(RunSingletons::ResetAll);
    }

    /// As far as `main` goes before it opens the window, or the whole start.
    int Start(bool beforeTheWindow = false)
    {
        // GoogleTest allows one capture of stderr at a time, so this one has to be ended below
        // before `Start` is called again.
        testing::internal::CaptureStderr();
        const int status = StartFailure::Guard([beforeTheWindow] {
            Launch::CheckDataFolder();
            if (!beforeTheWindow)
                const Launch game{ServerChoice{.offline = true}};
            return EXIT_SUCCESS;
        });
        stderrLines = testing::internal::GetCapturedStderr();
        return status;
    }

    // The order counts: `data` is built from `folder`, and `restore` comes last so that it undoes
    // its changes while the folder and the lists its box writes to still exist.
    TemporaryFolder folder;
    fs::path data = folder / "lorimel";
    std::vector<std::string> shown;
    /// The same with its lines joined where they were broken, so that a long path reads whole.
    std::vector<std::string> glued;
    std::string stderrLines;
    Restorer restore;
};

TEST_F(StartFailureTest, EachWayOfNotStartingIsShownWithWhereAndWhatToDo)
{
    std::optional<DataFolderLock> firstCopy;
    // An insert that gives only `key` and `value` fails on this table, as `kind` takes no null and
    // has no default.
    const auto newerPreferences = [&] {
        fs::create_directories(data);
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((data / "preferences.db").c_str(), &database), SQLITE_OK);
        ASSERT_EQ(
            sqlite3_exec(database, "CREATE TABLE preferences (key, value, kind NOT NULL)", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(database);
    };
    // `make` runs after `data` is set for its case, which the lambdas read by reference. An empty
    // `where` expects the box to name `data` itself. The loop is a link whose target is its own
    // name, so following it never ends.
    const struct {
        const char* what;
        std::function<void()> make;
        const char* where;
        const char* toDo;
    } kCases[] = {
        {"a second copy", [&] { firstCopy.emplace(data); }, "", "close it"},
        {"a file", [&] { ASSERT_TRUE(WriteFile(data, "")); }, "", "move it away"},
        {"a loop", [&] { fs::create_symlink(data.filename(), data); }, "", "move it away"},
        {"below a file", [&] { ASSERT_TRUE(WriteFile(folder / "file", "")); }, "", "file is no folder. Please move"},
        {"newer preferences", newerPreferences, "preferences.db", "newer version"},
        {"too long a path", [] {}, "", "shorter path"},
    };
    for (const auto& [what, make, where, toDo] : kCases) {
        SCOPED_TRACE(what);
        // Clears away the file, link or database of the case before, which would otherwise decide
        // this one too.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        data = folder / "lorimel";
        if (std::string_view{what} == "below a file")
            data = folder / "file/deeper";
        // Each name of 200 characters is within the usual limit of 255 for one name; only the
        // whole path, over 600 characters, is long.
        if (std::string_view{what} == "too long a path")
            data = folder / std::string(200, 'a') / std::string(200, 'b') / std::string(200, 'c');
        Application::SetDataFolder(data);
        make();
        shown.clear();

        // Each is told before a window opens, which would stand blank behind the box.
        for (const bool beforeTheWindow : {true, false}) {
            SCOPED_TRACE(beforeTheWindow ? "before the window" : "the whole start");
            shown.clear();
            glued.clear();
            EXPECT_EQ(Start(beforeTheWindow), EXIT_FAILURE);

            ASSERT_EQ(shown.size(), 1u);
            EXPECT_THAT(shown[0], AllOf(HasSubstr(StartFailure::kTitle), HasSubstr(toDo)));
            EXPECT_THAT(glued[0], HasSubstr((*where ? data / where : data).string()));
            // The box and stderr may break their lines at different places, so both are compared
            // without spaces and breaks.
            EXPECT_THAT(Without(stderrLines, " \n"), HasSubstr(Without(glued[0], " ")));
        }
        // Gives up the lock before the next case deletes the folder it was taken for; in the other
        // cases there is none and this does nothing.
        firstCopy.reset();
    }
}

TEST_F(StartFailureTest, NoDisplayIsShownAsWellAndAStartThatWorksShowsNothing)
{
    // SDL takes its video driver from this variable. Held to X11, with no display named, it has
    // nothing to open a window on.
    restore.SetEnvironment("SDL_VIDEODRIVER", "x11");
    restore.SetEnvironment("DISPLAY", nullptr);
    restore.SetEnvironment("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(StartFailure::Guard([] {
                  const Window window;
                  return EXIT_SUCCESS;
              }),
              EXIT_FAILURE);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], HasSubstr("There is no display"));

    shown.clear();
    EXPECT_EQ(Start(), EXIT_SUCCESS);
    EXPECT_THAT(shown, testing::IsEmpty());
}

} // namespace
} // namespace lorimel
