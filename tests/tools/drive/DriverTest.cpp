/*
 * Runs single script lines against a small screen and checks both what they do and the reason they
 * give when they fail. The fixture builds the screen from JSON, and Run parses a line, finds its
 * command by the first word and turns an exception into text, so that an empty string means
 * success. The last test leaves the screen alone and checks how script files include one another.
 */
#include "drive/Script.h"
#include "drive/commands/Command.h"

#include "engine/core/Json.h"
#include "engine/object/TemplateBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "support/ContentTest.h"

namespace lorimel::drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Veil comes after Under, at the same place and larger, so it takes the taps meant for Under. The
// other two buttons stand clear of it.
constexpr const char* kScreen = R"({"name": "Screen", "children": [
    {"name": "Camera", "Camera": {"orthographic": true}},
    {"name": "Canvas", "Canvas": {}, "children": [
        {"name": "Play Button", "RectTransform": {"at": [-400, 0], "size": 100}, "Image": {}, "Button": {},
         "children": [{"name": "Text", "Label": {"text": "Level 12"}}]},
        {"name": "Locked", "RectTransform": {"at": [-200, 0], "size": 100}, "Image": {}, "Button": {"interactable": false}},
        {"name": "Hidden", "active": false},
        {"name": "Under", "RectTransform": {"size": 100}, "Image": {}, "Button": {}},
        {"name": "Veil", "RectTransform": {"size": 120}, "Image": {}}]}]})";

class DriverTest : protected FreshDataFolder, public WorldTest {
protected:
    // The driver is a member, so it exists before this body builds the screen.
    DriverTest()
    {
        RegisterModules();
        screen_ = Instantiate(TemplateBuilder::Build(ParseJson(kScreen)));
    }

    ~DriverTest() override { Clock::Replace(nullptr); }

    /// The reason why the line failed, or nothing.
    std::string Run(const std::string& line)
    {
        try {
            Script script;
            script.AddLine(line, "test", {});
            // Parsing is inside the try as well, so a malformed line is reported like a failing
            // command. Just the first line is run.
            const std::vector<std::string>& words = script.Lines().front().words;
            CommandFor(words).run(driver_, Arguments(std::span(words).subspan(1)));
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    Driver driver_{ManualClock::kDefaultStartMillis, 1, dataFolder.Path()};
    Handle<SceneObject> screen_;
};

TEST_F(DriverTest, TapsAndReadsWhatAPlayerCould)
{
    int clicks = 0;
    screen_->Require<Button>("Canvas/Play Button")->onClick.Add(this, [&] { ++clicks; });

    for (const char* line : {"tap Play Button", "tap Screen/**/Text # inside the button",
                             "expect \"Play Button\" Level 12", "expect Canvas/*[1] ~12", "expect-no Hidden"})
        EXPECT_EQ(Run(line), "") << line;
    // Both taps count, since one on the label inside the button reaches the button.
    EXPECT_EQ(clicks, 2);
}

TEST_F(DriverTest, SaysWhyALineFails)
{
    // Names and texts must match whole: "Button" does not find "Play Button", and "Level 1" does
    // not pass for "Level 12" without the ~ used above.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Under", "is covered by Screen(Clone)/Canvas/Veil"},
        {"tap Locked", "is disabled"},
        {"tap Hidden", "is switched off"},
        {"tap Button", "nothing has that path"},
        {"expect Text Level 1", "it reads \"Level 12\""},
        {"expect-no Veil", "is there"},
        {"wait soon", "is not a number"},
        {"drag Veil 1", "write it as: drag PATH DX DY"},
        {"dance", "no such command"},
    };
    for (const auto& [line, reason] : cases)
        EXPECT_THAT(Run(line), HasSubstr(reason)) << line;
}

TEST_F(DriverTest, FailsWhenAnExceptionReachesTheEngine)
{
    screen_->Require<Button>("Canvas/Play Button")->onClick.Add(this, [] { throw std::runtime_error("boom"); });
    ExpectFaults(1);
    EXPECT_THAT(Run("tap Play Button"), HasSubstr("boom"));
}

TEST_F(DriverTest, KnowsTheFileAndLineOfIncludedSteps)
{
    dataFolder.Write("main.drive", "# start\ninclude steps/a.drive\ndump\n");
    dataFolder.Write("steps/a.drive", "\nwait 1");
    dataFolder.Write("loop.drive", "include loop.drive");
    Script script;
    script.AddFile(dataFolder / "main.drive");

    EXPECT_THAT(script.Lines(), ElementsAre(testing::Field(&ScriptLine::place, testing::EndsWith("steps/a.drive:2")),
                                            testing::Field(&ScriptLine::place, testing::EndsWith("main.drive:3"))));
    // A file that includes itself must throw rather than recurse without end.
    EXPECT_THROW(script.AddFile(dataFolder / "loop.drive"), std::runtime_error);
}

} // namespace
} // namespace lorimel::drive
