#include "debug/DebugToolsTest.h"
#include "debug/console/DebugOptions.h"
#include "debug/menu/DebugModel.h"
#include "gamedata/family/DecoMusic.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "home/progress/LevelManager.h"
#include "sdk/core/storage/records/StorageHome.h"
#include "ui/window/UIManager.h"

namespace lorimel {
namespace {

using CommandMenu = DebugToolsTest;

TEST_F(CommandMenu, ReadsItsFieldsAsEachCommandDoes)
{
    struct Case {
        int entry;
        const char* first;
        const char* second;
        GoodId goods;
        int before;
        int after;
        bool staysOpen;
    };
    const Case kCases[] = {
        {18, "250", "", GoodId::Coin, 1000, 250, false},
        {18, "-2147483648", "", GoodId::Coin, 1000, 0, false},
        {18, "", "", GoodId::Coin, 1000, 1000, true},
        {18, "x", "", GoodId::Coin, 1000, 1000, true},
        {19, "40", "", GoodId::Star, 10, 40, false},
        {19, "4", "", GoodId::Star, 10, 4, false},
        {19, "40", "x", GoodId::Star, 10, 10, false},
        {19, "-2147483648", "", GoodId::Star, 10, 0, false},
        {49, "-2147483648", "", GoodId::event_blueprint, 20, 0, false},
        {20, "2", "", GoodId::Energy, 1, 3, false},
        {20, "a", "", GoodId::Energy, 1, 1, false},
        {21, "", "", GoodId::Energy, 1, 5, false},
        {22, "3001", "4", GoodId::Hammer, 1, 5, false},
        {22, "3001", "", GoodId::Hammer, 1, 1, false},
        {22, "3001", "x", GoodId::Hammer, 1, 1, true},
        {39, "", "", GoodId::Coin, 1, 501, false},
        {41, "", "", GoodId::TNT, 1, 2, false},
        {49, "12", "", GoodId::event_blueprint, 20, 12, false},
        {50, "", "", GoodId::event_blueprint, 20, 0, false},
    };
    MUserInfoManager& player = MUserInfoManager::Instance();
    for (const Case& test : kCases) {
        SCOPED_TRACE(fmt::format("entry {} with '{}' and '{}'", test.entry, test.first, test.second));
        player.SetGoodsCount(test.goods, test.before);
        RunCommand(test.entry, test.first, test.second);
        EXPECT_EQ(player.GetGoodsCount(test.goods), test.after);
        EXPECT_EQ(IsMenuShown(), test.staysOpen);
    }

    for (const char* level : {"12", "0", "-3"}) {
        RunCommand(25, level);
        EXPECT_EQ(player.GetLevel(), 12);
    }
}

TEST_F(CommandMenu, ClicksOnlyAsItOpensAndAsACommandRuns)
{
    std::vector<std::string> heard;
    const Subscription ear =
        DecoMusic::SoundPlayed().Subscribe([&](const std::string& name) { heard.push_back(name); });
    const std::vector<std::string> click{DecoMusic::GetAudioName(Sound::Toggle)};
    const struct {
        const char* control;
        bool shown;
        std::vector<std::string> sounds;
    } kCases[] = {
        {"DebugButton", true, click},
        {"DebugButton", false, {}},
        {"DebugButton", true, click},
        {"DebugMenu/Title/close", false, {}},
        {"DebugButton", true, click},
        // An entry that does nothing still clicks.
        {"DebugMenu/MidImage/Scroll View/Viewport/Content/Cell15", true, click},
    };
    for (int step = 0; const auto& [control, shown, sounds] : kCases) {
        SCOPED_TRACE(fmt::format("step {}: {}", ++step, control));
        heard.clear();
        Press(Tools(), control);
        EXPECT_EQ(heard, sounds);
        EXPECT_EQ(IsMenuShown(), shown);
    }
}

TEST_F(CommandMenu, RunsEveryEntryWithoutAFault)
{
    // The entries that take the id of a room and of a task.
    const std::map<int, std::string> ids{{8, std::to_string(LevelManager::Instance().GetCurrentRoomId())}, {9, ""}};
    const int count = static_cast<int>(DebugModel::Instance().GetCfg().size());
    for (int entry = 1; entry <= count; ++entry) {
        SCOPED_TRACE(entry);
        Tools().Require("DebugButton")->SetActive(true);
        RunCommand(entry, ids.contains(entry) ? ids.at(entry) : "1001", "2");
        RunSeconds(0.5f);
        UIManager::Instance().ClearAllWindows();
    }
}

using OptionsPage = DebugToolsTest;

TEST_F(OptionsPage, FinishesAndResetsTheRoomInView)
{
    const auto run = [this](std::string_view name) {
        const auto entries = DebugOptions::Entries();
        const auto entry = std::ranges::find(entries, name, &DebugOptions::Entry::displayName);
        ASSERT_NE(entry, entries.end());
        std::get<DebugOptions::Entry::Action>(entry->target)();
        RunFrames(2);
    };
    LevelManager& levels = LevelManager::Instance();
    ASSERT_TRUE(levels.EnterRoomLevel(levels.GetCurrentRoomId()));
    const RoomLevel room = levels.RoomInView();
    const int restyled = room.GetAllNodeItems().front()->id;
    levels.FinishRoomNode(room.GetID(), restyled, 2);

    run("完成当前房间");
    EXPECT_EQ(room.GetAllDecoedNodeItems().size(), room.GetAllNodeItems().size());
    EXPECT_EQ(room.GetNodeFinishedIndex(restyled), RoomLevel::NodeDefaultItemIndex);

    run("重置所有章节");
    EXPECT_TRUE(room.GetAllDecoedNodeItems().empty());

    MUserInfoManager::Instance().SetLevel(9);
    run("清所有档并退出");
    EXPECT_LE(MUserInfoManager::Instance().GetLevel(), 1);
    EXPECT_TRUE(Application::IsQuitRequested());
}

} // namespace
} // namespace lorimel
