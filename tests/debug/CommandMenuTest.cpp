#include "debug/DebugToolsTest.h"
#include "debug/console/DebugOptions.h"
#include "debug/menu/DebugModel.h"
#include "engine/core/Fault.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/states/StateLoginMain.h"
#include "gamedata/family/DecoMusic.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLife.h"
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

    // Endless lives for the longest time, given twice, last that long rather than not at all.
    for (int times = 0; times < 2; ++times)
        RunCommand(31, "2147483647");
    EXPECT_TRUE(MLife::InfiniteLife());
    EXPECT_GT(MLife::RemainInfiniteSecond(), 2'000'000'000);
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

// What a tester may leave in the two fields: nothing, a zero, a word, a number that names nothing, one below zero and
// the largest that is read.
constexpr std::array<std::string_view, 6> kInputs{"", "0", "x", "987654", "-1", "2147483647"};

constexpr int kMenuEntries = 53;

/// As a tester meets the tools: at home, in the first room.
class AtHome : public DebugToolsTest {
protected:
    void AfterBoot() override
    {
        LevelManager& levels = LevelManager::Instance();
        levels.OpenRoom(kFirstRoom);
        ASSERT_TRUE(levels.EnterRoomLevel(kFirstRoom));
        RunSeconds(1);
    }

    static constexpr int kFirstRoom = 20001;
};

/// Each entry in a game of its own: one that wipes the save or leaves for the map would
/// otherwise leave the entries after it to run where nothing can open.
class EveryMenuEntry : public AtHome, public testing::WithParamInterface<int> {};

TEST_P(EveryMenuEntry, TakesAnyInputWithoutAFault)
{
    constexpr int kResetRoom = 8;
    ASSERT_EQ(DebugModel::Instance().GetCfg().size(), kMenuEntries);
    const int entry = GetParam();
    for (const std::string_view input : kInputs) {
        SCOPED_TRACE(fmt::format("entry {} with '{}'", entry, input));
        const int faults = Faults::Count();
        const int room = LevelManager::Instance().GetCurrentRoomId();
        Tools().Require("DebugButton")->SetActive(true);
        // As a tap would, which hands what the command throws to the engine.
        Guard([&] { RunCommand(entry, input, input); });
        RunSeconds(0.5f);
        EXPECT_EQ(Faults::Count(), faults) << Faults::LastMessage();
        // None of these inputs names a room, and the save is never pointed at one that does not exist.
        if (entry == kResetRoom)
            EXPECT_EQ(LevelManager::Instance().GetCurrentRoomId(), room);
        UIManager::Instance().ClearAllWindows();
    }
}

INSTANTIATE_TEST_SUITE_P(CommandMenu, EveryMenuEntry, testing::Range(1, kMenuEntries + 1),
                         [](const testing::TestParamInfo<int>& entry) { return fmt::format("Entry{}", entry.param); });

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

    // Nothing typed: room 0, which does not exist, is left alone, and the map is shown.
    levels.FinishRoomNode(room.GetID(), restyled, 2);
    run("重置房间");
    EXPECT_TRUE(Main::Game().IsIn(StateLoginMain::Instance()));
    EXPECT_EQ(room.GetNodeFinishedIndex(restyled), 2);

    MUserInfoManager::Instance().SetLevel(9);
    run("清所有档并退出");
    EXPECT_LE(MUserInfoManager::Instance().GetLevel(), 1);
    EXPECT_TRUE(Application::IsQuitRequested());
}

/// Each entry of the page in a game of its own, for the same reason.
class EveryOption : public AtHome, public testing::WithParamInterface<std::size_t> {};

TEST_P(EveryOption, TakesAnyNumberWithoutAFault)
{
    const DebugOptions::Entry& entry = DebugOptions::Entries()[GetParam()];
    const auto* action = std::get_if<DebugOptions::Entry::Action>(&entry.target);
    // A number field, or the entry that quits.
    if (!action || entry.displayName == "清所有档并退出")
        return;
    const DebugOptions untouched;
    DebugOptions& numbers = DebugOptions::Current();
    const std::array<std::function<void()>, 5> kNumbers{
        [&] { numbers = untouched; },
        [&] { numbers.AntiLevel = numbers.ResetRoomLevel = numbers.Resetday = numbers.DialogId = 0; },
        [&] { numbers.AntiLevel = numbers.ResetRoomLevel = numbers.Resetday = numbers.DialogId = -1; },
        [&] { numbers.AntiLevel = numbers.ResetRoomLevel = numbers.Resetday = numbers.DialogId = 987654; },
        [&] {
            numbers.AntiLevel = numbers.ResetRoomLevel = numbers.Resetday = numbers.DialogId =
                std::numeric_limits<int>::max();
        },
    };
    for (int set = 0; const auto& type : kNumbers) {
        type();
        SCOPED_TRACE(fmt::format("{} with numbers {}", entry.displayName, ++set));
        const int faults = Faults::Count();
        EXPECT_TRUE(Guard(*action)) << Faults::LastMessage();
        RunSeconds(0.5f);
        EXPECT_EQ(Faults::Count(), faults) << Faults::LastMessage();
        UIManager::Instance().ClearAllWindows();
    }
    numbers = untouched;
}

INSTANTIATE_TEST_SUITE_P(OptionsPage, EveryOption, testing::Range(std::size_t{0}, DebugOptions::Entries().size()));

} // namespace
} // namespace lorimel
