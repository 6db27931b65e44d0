/*
 * Tests the editable copies of the game's tables through the two screens that use them: the row
 * editor in the debug tools, and the `UIDebugPanel` window, whose tabs and commands come from
 * `global_debug.json`. `Put` readies the folder of copies and writes one table into it, and `Open`
 * goes on to show that table in the editor. The tests then page, type and save as a tester would
 * and read the file back, so that saving is judged by the text on disk.
 */
#include "debug/DebugToolsTest.h"
#include "debug/menu/DebugModel.h"
#include "engine/core/Files.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "sdk/core/TableLoader.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "ui/window/UIManager.h"

namespace lorimel {
namespace {

// The debug menu's entry that opens the table editor, as `RunCommand` counts them.
constexpr int kEditTables = 3;

class TestTables : public DebugToolsTest {
protected:
    static std::filesystem::path File(const char* name) { return TableLoader::TestConfigFolder() / name; }
    static SceneObject& Editor() { return *Tools().Require("TestConfig"); }

    /// The real tables are extracted first, as the game goes on reading them.
    static void Put(const char* name, std::string_view text)
    {
        const std::string bundle = FilePathTools::GetBundleLoadPath("configs.ab");
        // Copied only when it is missing, so a bundle that is already in place stays as it is.
        if (!std::filesystem::exists(bundle))
            FilePathTools::CopyFile(FilePathTools::PackagedAssetsPathPlatform() + "/configs.ab", bundle);
        // Has to come before the write, which needs the folder and may replace a real table of the
        // same name.
        ASSERT_TRUE(DebugModel::Instance().CheckTestConfigDir());
        ASSERT_TRUE(WriteFile(File(name), text));
    }

    // The editor's list names each entry after its file, which is why the file name serves as the
    // last part of the path.
    void Open(std::string_view text)
    {
        Put("a.json", text);
        RunCommand(kEditTables);
        Press(Editor(), "Files/Viewport/Content/a.json");
    }
};

TEST_F(TestTables, LeaveNoFolderWhenTheBundleIsMissingOrDamaged)
{
    const std::string bundle = FilePathTools::GetBundleLoadPath("configs.ab");
    std::filesystem::remove(bundle);
    RunCommand(kEditTables);
    EXPECT_FALSE(std::filesystem::exists(TableLoader::TestConfigFolder()));
    EXPECT_FALSE(Editor().ActiveSelf());

    // The bundle now exists but cannot be read as one, so a check for the file alone would not be
    // enough to pass.
    ASSERT_TRUE(WriteFile(bundle, "no bundle at all"));
    RunCommand(kEditTables);
    EXPECT_FALSE(std::filesystem::exists(TableLoader::TestConfigFolder()));
}

TEST_F(TestTables, ArePagedInACircleAndSavedOnlyWhenEveryRowIsJson)
{
    const std::string original = R"([{"id": 1}, {"id": 2}, {"id": 3}])";
    Open(original);
    // Opened a second time to show that the rows are loaded afresh: the total stays 3 and does not
    // become 6.
    Press(Editor(), "Close");
    Open(original);
    EXPECT_EQ(TextAt(Editor(), "Total"), "3");
    EXPECT_EQ(TextAt(Editor(), "Row/Viewport/Editor/Text"), "{\n  \"id\": 1\n}");

    const std::array<const char*, 3> kSteps[] = {
        // button, field, row after
        {"Last", "", "3"}, {"Next", "", "1"}, {"Jump", "2", "2"}, {"Jump", "4", "2"}, {"Jump", "0", "2"},
    };
    // Each step starts from the row the one before left. Last goes from 1 round to 3 and Next from
    // 3 round to 1, while a jump to 4 or 0, outside 1 to 3, stays on row 2.
    for (const auto& [button, field, row] : kSteps) {
        Enter(Editor(), "IDInput", field);
        Press(Editor(), button);
        EXPECT_EQ(TextAt(Editor(), "Current"), row) << button << field;
    }

    // Row 2 is now cut off in the middle, and that one row keeps the whole file from being
    // written.
    Enter(Editor(), "Row/Viewport/Editor", R"({"id": )");
    Press(Editor(), "Save");
    EXPECT_EQ(ReadFile(File("a.json")), original);

    // The edit has to survive turning to row 3, as Save comes only after that. The file is then
    // written without the spaces of the original.
    Enter(Editor(), "Row/Viewport/Editor", R"({"id": 7})");
    Press(Editor(), "Next");
    Press(Editor(), "Save");
    EXPECT_EQ(ReadFile(File("a.json")), R"([{"id":1},{"id":7},{"id":3}])");
}

TEST_F(TestTables, ThatGiveNoRowsAreNeverWrittenOver)
{
    // An object instead of a list, an empty list and no JSON at all. The typed `{}` is valid, so a
    // bad row cannot be the reason that the file stays as it was.
    for (const char* text : {R"({"v": [{"id": 1}]})", "[ ]", "not JSON"}) {
        Open(text);
        Enter(Editor(), "Row/Viewport/Editor", "{}");
        for (const char* button : {"Last", "Next", "Save", "Close"})
            Press(Editor(), button);
        EXPECT_EQ(ReadFile(File("a.json")), text);
    }
}

TEST_F(TestTables, DriveThePanelsTabsAndCommands)
{
    Put("global_debug.json", R"([
        {"id": 1, "TypeText": "b"},
        {"id": 2, "TypeText": "B", "CallIdOrName": "1001", "Param1": 5},
        {"id": 3, "TypeText": "B", "CallIdOrName": "0"},
        {"id": 4, "TypeText": "B", "CallIdOrName": "SetUserCoin", "InputParamCount": 1},
        {"id": 5, "TypeText": "B", "CallIdOrName": "Logout", "Param1": 3},
        {"id": 6, "TypeText": "B", "CallIdOrName": "SetUserRes", "InputParamCount": 2},
        {"id": 7, "TypeText": "a"}])");
    const SceneObject& panel = UIManager::Instance().OpenWindow("UIDebugPanel")->Owner();
    RunFrames();
    // Looked up anew at each call, because choosing a tab changes the buttons of the second list.
    const auto buttons = [&](int list) {
        return panel.Require(fmt::format("ButtonList/Scroll View{}/Viewport/Content", list))
            ->GetComponentsInChildren<Button>();
    };
    const auto pressAll = [&] {
        for (const Handle<Button>& button : buttons(2))
            button->Click();
    };

    std::string tabs;
    for (const Handle<Button>& tab : buttons(1))
        tabs += TextAt(tab->Owner(), "Text");
    // One tab for each different `TypeText`, in the order of the character codes: capitals come
    // before small letters, whatever the order of the rows.
    EXPECT_EQ(tabs, "Bab");

    buttons(1)[0]->Click();
    pressAll();
    Enter(panel, "ButtonList/Scroll View2/InputField1", "3001");
    Enter(panel, "ButtonList/Scroll View2/InputField2", "8");
    pressAll();
    EXPECT_EQ(TextAt(panel, "Console/Text"), "\n1 server cmd [1001][5] sent"
                                             "\n2 [SetUserCoin] need to input [1] args"
                                             "\n3 [SetUserRes] need to input [2] args"
                                             "\n4 server cmd [1001][5] sent"
                                             "\n5 client method [SetUserCoin] called"
                                             "\n6 client method [SetUserRes] called");
    // The first field serves both commands: 3001 is the amount for `SetUserCoin`, which shows in
    // the stars, and for `SetUserRes` it is the good, the hammer, of which the second field gives
    // 8.
    EXPECT_EQ(MUserInfoManager::Instance().GetStars(), 3001);
    EXPECT_EQ(MUserInfoManager::Instance().GetGoodsCount(GoodId::Hammer), 8);

    buttons(1)[1]->Click();
    RunFrames();
    EXPECT_EQ(buttons(2).size(), 1);
}

} // namespace
} // namespace lorimel
