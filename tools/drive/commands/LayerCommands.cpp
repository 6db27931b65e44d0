#include "drive/commands/Command.h"

#include "drive/BoardAim.h"
#include "drive/ObjectSearch.h"
#include "drive/Probe.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/ui/widgets/Button.h"
#include "framework/events/EventBusManager.h"
#include "framework/shell/GameBase.h"
#include "framework/systems/StorageSubSystem.h"
#include "gamedata/constants/CacheUtil.h"
#include "gamedata/inventory/GoodId.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/GuideTables.h"
#include "gamedata/tables/StoryTables.h"
#include "home/screen/RoomTapArea.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/guide/UIGuidePortraitController.h"
#include "home/tasks/matchguide/GuideFormats.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "home/tasks/matchguide/GuideView.h"
#include "home/tasks/story/StorySubSystem.h"
#include "match/board/Slot.h"
#include "match/board/content/ISlotContent.h"
#include "match/board/level/LevelDesign.h"
#include "match/flow/LevelsManager.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionAssistant.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/Bot.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowRegistry.h"

#include <fmt/ranges.h>

#include <map>
#include <set>

namespace lorimel::drive {
namespace {

/// Enough for a level to open and its goals to come and go, or for a booster to do its work.
constexpr float kLevelPatienceSeconds = 60;
/// Long enough for a window to finish popping in.
constexpr float kSettleSeconds = 0.8f;
/// The board takes no input in the first moment of play.
constexpr float kGlanceSeconds = 0.3f;
/// For whatever a tap that slipped past a step would set off.
constexpr float kAftermathSeconds = 1;
/// Each booster that a guide teaches, and then some for the tries.
constexpr int kBoostersGiven = 3;
constexpr int kLivesGiven = 5;
constexpr int kFramesBeforeGoingHome = 600;
/// A story is read at a glance a line.
constexpr float kReadingSeconds = 0.3f;
constexpr float kLongestStorySeconds = 120;
/// The text, the name, the face and the covers go one after another.
constexpr float kStoryLeavingSeconds = 0.9f;
constexpr int kGuideAfterAStory = 2;

/// What a tap that went past a step would change: the moves, the goods, the board and the windows that are open.
struct Behind {
    int moves = 0;
    std::map<std::string, int> goods;
    std::string board;
    std::set<std::string> windows;
};

/// Also false from the moment that the game sets out for the home.
bool IsInLevel()
{
    return !GameBase::InHome() && SessionInfo::current && SessionInfo::current->isPlaying;
}

Behind Look()
{
    Behind behind;
    if (SessionInfo::current && SessionInfo::current->rule)
        behind.moves = SessionInfo::current->rule->RemainMoves;
    for (const EnumNames::Entry& goods : NamesOf(GoodId{}).Entries())
        behind.goods[std::string{goods.name}] =
            MUserInfoManager::Instance().GetGoodsCount(static_cast<GoodId>(goods.value));
    for (const Handle<Slot>& cell : IsInLevel() ? Slot::ActiveSlots() : std::vector<Handle<Slot>>{}) {
        const Handle<ISlotContent> piece = cell->GetCurrentContent();
        behind.board += fmt::format("{},{} {} {}; ", cell->position.x, cell->position.y,
                                    piece ? piece->Owner().Name() : "-", EnumName(cell->GetColor()));
    }
    for (const Handle<UIWindow>& window : UIManager::Instance().Windows()) {
        if (window->mIsOpen)
            behind.windows.insert(window->WindowName());
    }
    return behind;
}

/// The steps of a guide, from its first on; empty when the level has none.
std::vector<const TableMGuide*> StepsOf(int level)
{
    std::vector<const TableMGuide*> steps;
    const GuideManager::Rows& rows = GuideManager::Instance().GuideList();
    for (auto row = rows.find(GuideManager::StepName(GuideType::InGame, level, 0)); row != rows.end();
         row = rows.find(GuideManager::StepName(GuideType::InGame, level, static_cast<int>(steps.size()))))
        steps.push_back(row->second);
    return steps;
}

/// Every level whose board has a guide, in order.
std::vector<int> GuidedLevels()
{
    std::set<int> levels;
    for (const TableMGuide& row : CachedTable<TableMGuide>::Rows()) {
        int level = 0;
        if (std::sscanf(row.name.c_str(), "GuideInGame%d_", &level) == 1)
            levels.insert(level);
    }
    return {levels.begin(), levels.end()};
}

/// How a player does what a step says.
enum class Way { Continue, Booster, Cell, Target };

Way WayOutOf(const TableMGuide& step)
{
    if (step.showContinueButton)
        return Way::Continue;
    if (IsAiming())
        return Way::Target;
    return step.guideBoosterID != GuideView::kNoBooster ? Way::Booster : Way::Cell;
}

/// Where the step's way out is, or why it cannot be tapped yet.
Aim AimAtWayOut(const TableMGuide& step, Way way)
{
    std::string path = "GuideInGame/**/ButtonContinue";
    if (way == Way::Booster)
        path = EnumName(GoodId{step.guideBoosterID}) + "/BoosterIcon";
    if (way == Way::Cell || way == Way::Target) {
        const std::vector<int2> cells = GuideFormats::ParseCells(step.guideClickPos);
        if (cells.empty())
            return {{}, "the step names no cell to tap and shows no button"};
        const Handle<Slot> cell = Slot::HasSlot(cells.front());
        if (!cell)
            return {{}, "the step's cell is not on the board"};
        return Bot::IsBoardAtRest() ? AimAtCell(*cell) : Aim{{}, "the board is not at rest"};
    }
    for (const Handle<SceneObject>& object : FindObjects(path)) {
        if (const Aim aim = AimAt(*object); aim.objection.empty())
            return aim;
    }
    return {{}, path + " cannot be tapped"};
}

/// What one tap at the way out does to what lies behind the step.
Behind AfterOneTap(Behind before, const TableMGuide& step, Way way)
{
    if (way == Way::Cell)
        --before.moves;
    if (way == Way::Target)
        --before.goods.at(EnumName(GoodId{step.guideBoosterID}));
    return before;
}

std::string Differences(const Behind& wanted, const Behind& found)
{
    std::vector<std::string> differences;
    if (wanted.moves != found.moves)
        differences.push_back(fmt::format("{} moves are left rather than {}", found.moves, wanted.moves));
    for (const auto& [goods, count] : wanted.goods) {
        if (found.goods.at(goods) != count)
            differences.push_back(
                fmt::format("the player has {} {} rather than {}", found.goods.at(goods), goods, count));
    }
    if (wanted.windows != found.windows)
        differences.push_back(fmt::format("the windows {} are open rather than {}", found.windows, wanted.windows));
    return fmt::format("{}", fmt::join(differences, "; "));
}

bool IsHome()
{
    const Handle<UIWindow> home = UIManager::Instance().GetUIWindow("UIDecorationMain");
    return GameBase::InHome() && home && home->mIsOpen;
}

void GoHome(Driver& driver)
{
    if (!GameBase::InHome())
        GameBase::Instance().SwitchScene(GameBase::Scenes::Home);
    int framesAway = 0;
    driver.Insist(
        [&] {
            // Whatever held the home back has had its time.
            if (++framesAway == kFramesBeforeGoingHome)
                GameBase::Instance().SwitchScene(GameBase::Scenes::Home);
            // A window that took the player home with the home screen hidden would bring it back as it closed.
            if (GameBase::InHome() && UIManager::Instance().GetUIWindow("UIDecorationMain") && !IsHome())
                EventBusManager::Fire(EventManagerType::ShowUIDecorationMain);
            return IsHome() ? "" : "the home does not open";
        },
        kLevelPatienceSeconds);
}

/// Starts the player's level from the home, where its bars are made afresh, through its start panel and goals.
void PlayFromHome(Driver& driver)
{
    GoHome(driver);
    MUserInfoManager::Instance().SetGoodsCount(GoodId::Energy, kLivesGiven);
    UIManager::Instance().ClearAllWindows();
    UIManager::Instance().OpenWindow("GameStartPanel", {0});
    for (const char* line : {"tap GameStartPanel/**/PlayButton/GreenImage", "wait-for GameTargetPanel"}) {
        const std::vector<std::string> words = Split(line, ' ');
        CommandFor(words).run(driver, Arguments{std::span{words}.subspan(1)});
    }
    driver.Insist([] { return IsInLevel() ? "" : "the level does not begin"; }, kLevelPatienceSeconds);
}

void StartLevel(Driver& driver, int level, const std::vector<const TableMGuide*>& steps)
{
    MUserInfoManager& player = MUserInfoManager::Instance();
    player.SetLevel(level);
    // A guide that shows once a level shows again, for the next walk.
    CacheUtil::SaveInt(fmt::format("postpositionbooster_{}", level), 0);
    for (const TableMGuide* step : steps) {
        if (step->guideBoosterID != GuideView::kNoBooster)
            player.SetGoodsCount(GoodId{step->guideBoosterID}, kBoostersGiven);
    }
    PlayFromHome(driver);
    const GuideManager& guide = GuideManager::Instance();
    driver.Insist([&] { return guide.IsAt(level, 0) && guide.View() ? "" : "the guide does not begin"; },
                  kLevelPatienceSeconds);
}

/// Taps each step's way out so many times in a row, and fails where the taps after the first changed anything behind
/// the step.
void WalkGuide(Driver& driver, int level, int taps)
{
    const std::vector<const TableMGuide*> steps = StepsOf(level);
    StartLevel(driver, level, steps);
    const GuideManager& guide = GuideManager::Instance();
    for (int number = 0; number < static_cast<int>(steps.size()); ++number) {
        const TableMGuide& step = *steps[number];
        const std::string place = fmt::format("{}: ", step.name);
        std::optional<Way> way;
        Aim aim;
        driver.Insist(
            [&] {
                if (!guide.IsAt(level, number) || !guide.View())
                    return place + "the step is not shown";
                way = WayOutOf(step);
                aim = AimAtWayOut(step, *way);
                return aim.objection.empty() ? "" : place + aim.objection;
            },
            kLevelPatienceSeconds);

        if (*way == Way::Cell || *way == Way::Target) {
            // As a player looks before a move, and as the board wants after a pause.
            Bot watcher;
            driver.Insist(
                [&] { return IsAiming() || watcher.WatchBoard() ? "" : place + "it is not the player's turn"; },
                kLevelPatienceSeconds);
            driver.Wait(kGlanceSeconds);
            driver.Insist([&] { return (aim = AimAtWayOut(step, *way)).objection; });
        }
        const Behind before = Look();
        for (int tap = 0; tap < taps; ++tap)
            driver.Tap(aim.point);
        driver.Insist(
            [&] {
                if (!guide.IsAt(level, number))
                    return std::string{};
                const Checked<SessionInfo> session = SessionInfo::current;
                return fmt::format("{}the guide stays at the step, with the level in the mode {}", place,
                                   session ? EnumName(session->rule->GetMode()) : "of none");
            },
            kLevelPatienceSeconds);
        driver.Insist([&] { return Bot::IsBoardAtRest() ? "" : place + "the board is not at rest"; },
                      kLevelPatienceSeconds);
        driver.Wait(kAftermathSeconds);

        const Behind wanted = AfterOneTap(before, step, *way);
        const Behind after = Look();
        if (const std::string differences = Differences(wanted, after); !differences.empty())
            throw Failure(fmt::format("{}{} taps: {}", place, taps, differences));
        // The board moves on after a tap on a cell, but not after a tap on a button.
        if (*way != Way::Cell && *way != Way::Target && after.board != before.board)
            throw Failure(
                fmt::format("{}{} taps: the board changed from {} to {}", place, taps, before.board, after.board));
        if (guide.IsGuiding() && !guide.IsAt(level, number + 1))
            throw Failure(fmt::format("{}{} taps: the guide went on to step {}", place, taps, guide.GuideStep()));
    }
    driver.Insist([&] { return guide.IsGuiding() ? "the guide goes on past its last step" : ""; });
}

void EveryGuide(Driver& driver, const Arguments& arguments)
{
    const int taps = arguments.Integer(0);
    const int first = arguments.Has(1) ? arguments.Integer(1) : 0;
    const int last = arguments.Has(2) ? arguments.Integer(2) : std::numeric_limits<int>::max();
    for (const int level : GuidedLevels()) {
        if (level >= first && level <= last) {
            fmt::print("guide of level {}\n", level);
            WalkGuide(driver, level, taps);
        }
    }
}

/// The names that a window's way out goes by, the likeliest first.
constexpr std::string_view kWaysOut[] = {"CloseButton",  "ColseButton",    "BtnClose",  "Btnclose",
                                         "ReturnButton", "ContinueButton", "OkBtn",     "btnOk",
                                         "QuitButton",   "RestartButton",  "UIGuideNPC"};

/// Screens of their own, which take the level away rather than stand over it.
const std::set<std::string, std::less<>> kScreens = {"GameLevelSelectionMain", "UIChapterSelect",
                                                     "UIChapterSelectColor", "UIDecorationMain", "UILogin"};

const std::set<std::string, std::less<>> kAfterAWin = {"GameGiveBoosterPanel", "GameWinPanel"};

/// Closes every window but those and the screens, and that one too.
void CloseAllBut(std::set<std::string> kept, const std::string& closed = {})
{
    kept.erase(closed);
    for (const Handle<UIWindow>& window : UIManager::Instance().Windows()) {
        if (window && !kept.contains(window->WindowName()) && !kScreens.contains(window->WindowName()))
            window->CloseWindowWithinUIMgr(true);
    }
}

std::optional<Aim> AimAtWayOutOf(const std::string& window)
{
    for (const std::string_view name : kWaysOut) {
        for (const Handle<SceneObject>& object : FindObjects(window + "/**/" + std::string{name})) {
            if (const Aim aim = AimAt(*object); aim.objection.empty())
                return aim;
        }
    }
    return std::nullopt;
}

/// Opens a window over the level in play, or the home, and taps its way out so many times in a row. Gives why it was
/// passed over, or an empty text; throws where the taps after the first reached anything.
std::string TapWayOutOf(Driver& driver, const std::string& name, int taps)
{
    if (kScreens.contains(name))
        return "it is a screen, not a layer over one";
    // They take the player home from a won level, and a home that is taken home shows no screen.
    if (kAfterAWin.contains(name) && !IsInLevel())
        return "it follows a won level";
    UIManager& windows = UIManager::Instance();
    try {
        windows.OpenWindow(name, {});
        driver.Wait(kSettleSeconds);
    } catch (const std::exception& error) {
        CloseAllBut(Look().windows, name);
        driver.Step();
        return std::string{"it does not open without what the game gives it: "} + error.what();
    }
    const Handle<UIWindow> window = windows.GetUIWindow(name);
    if (!window || !window->mIsOpen)
        return "it does not open";
    const std::optional<Aim> aim = AimAtWayOutOf(name);
    if (!aim) {
        CloseAllBut(Look().windows, name);
        driver.Step();
        return "it has no way out that is known";
    }

    const Behind before = Look();
    int tapped = 0;
    std::vector<std::string> reached;
    // A later tap may still land on the window while it stays on top; what lies behind it must get none.
    const Subscription clicks = Button::AnyClicked().Subscribe([&](Button& button) {
        if (tapped > 0 && !(window && button.Owner().IsWithin(window->Owner())))
            reached.push_back(button.Owner().Path());
    });
    std::vector<Subscription> roomTaps;
    for (const Handle<SceneObject>& area : FindObjects("RoomTapArea")) {
        roomTaps.push_back(area->GetComponent<RoomTapArea>()->onTap.Subscribe([&](Vec2) {
            if (tapped > 0)
                reached.push_back("the room");
        }));
    }
    try {
        for (; tapped < taps; ++tapped)
            driver.Tap(aim->point);
        driver.Wait(kAftermathSeconds);
    } catch (const Failure& error) {
        // A window opened where the game never opens it may fail at its own way out; what it let through still counts.
        if (reached.empty())
            return std::string{"its way out does not work without what the game gives it: "} + error.what();
    }

    // Its way out may open what it leads to, or leave the level; but what stays behind does not change.
    Behind after = IsInLevel() ? Look() : before;
    after.windows = before.windows;
    const Behind& wanted = before;
    const std::string differences = Differences(wanted, after);
    if (!reached.empty() || !differences.empty() || after.board != before.board)
        throw Failure(fmt::format("{} after {} taps at its way out: the later ones reached {}; {}{}", name, taps,
                                  reached.empty() ? "nothing" : fmt::format("{}", fmt::join(reached, ", ")),
                                  differences, after.board != before.board ? "; the board changed" : ""));
    // What it led to is left to go its way, as far as that leaves the walk where it was.
    if (IsInLevel() || IsHome())
        CloseAllBut(before.windows);
    driver.Step();
    return {};
}

/// Starts the level again wherever the game stands, as a developer's level is started.
void Again(Driver& driver, const LevelDesign& level)
{
    driver.Wait(kAftermathSeconds);
    if (SessionAssistant::main)
        SessionAssistant::main->Quit();
    UIManager::Instance().ClearAllWindows();
    LevelsManager::Instance().StartLevel(level);
    Bot watcher;
    driver.Insist([&] { return IsInLevel() && watcher.WatchBoard() ? "" : "the level does not begin again"; },
                  kLevelPatienceSeconds);
}

void EveryWindow(Driver& driver, const Arguments& arguments)
{
    const int taps = arguments.Integer(0);
    const bool inLevel = IsInLevel();
    if (!inLevel && !IsHome())
        throw Failure("neither a level nor the home is on the screen, for the windows to stand over");
    std::optional<LevelDesign> level;
    if (inLevel)
        level = *LevelsManager::Instance().CurrLevelDesign();
    for (const std::string& name : WindowRegistry::Names()) {
        const std::string passedOver = TapWayOutOf(driver, name, taps);
        fmt::print("{}: {}\n", name, passedOver.empty() ? "held" : passedOver);
        if (inLevel ? !IsInLevel() : !IsHome()) {
            fmt::print("{}: it leads elsewhere, and the walk goes back\n", name);
            if (level)
                Again(driver, *level);
            else
                GoHome(driver);
        }
    }
}

/// The first line of every story, in the order of the table.
std::vector<int> StoryBeginnings()
{
    std::set<int> followers;
    for (const TableStory& line : CachedTable<TableStory>::Rows())
        followers.insert(line.next_id);
    std::vector<int> firsts;
    for (const TableStory& line : CachedTable<TableStory>::Rows()) {
        if (!followers.contains(line.id))
            firsts.push_back(line.id);
    }
    return firsts;
}

/// Reads a story to its end in bursts of so many taps, and fails where a tap after its end reached anything behind it,
/// or tapped away the guide that its end brought.
void TapThroughStory(Driver& driver, int story, int taps)
{
    StorageMain& save = StorageSubSystem::Instance().mStorageMain();
    save.dialogData.finishedDialog.Remove(std::to_string(story));
    // The guides that a story's end brings show again.
    for (const TableGuide& guide : CachedTable<TableGuide>::Rows()) {
        if (guide.trigger_type == kGuideAfterAStory)
            save.guide.guideFinished.Remove(std::to_string(guide.id));
    }

    int exits = 0;
    StorySubSystem& stories = StorySubSystem::Instance();
    // As after a task, the home screen comes back once the story is over.
    stories.StartDialog(story, [&exits] {
        ++exits;
        UIManager::Instance().OpenWindow("UIDecorationMain");
    });
    if (!stories.IsShowing())
        throw Failure(fmt::format("the story {} does not begin", story));

    bool ended = false;
    std::vector<std::string> reached;
    const auto isOnTop = [](const SceneObject& object) {
        return !FindObjects("UIStory").empty() && object.Path().find("/UIStory") != std::string::npos;
    };
    const Subscription clicks = Button::AnyClicked().Subscribe([&](Button& button) {
        if (ended && !isOnTop(button.Owner()))
            reached.push_back(button.Owner().Path());
    });
    std::vector<Subscription> roomTaps;
    for (const Handle<SceneObject>& area : FindObjects("RoomTapArea", Search::IncludeInactive)) {
        roomTaps.push_back(area->GetComponent<RoomTapArea>()->onTap.Subscribe([&](Vec2) {
            if (ended)
                reached.push_back("the room");
        }));
    }
    for (float read = 0; stories.IsShowing(); read += kReadingSeconds) {
        if (read > kLongestStorySeconds)
            throw Failure(fmt::format("the story {} does not end", story));
        driver.Wait(kReadingSeconds);
        for (int tap = 0; tap < taps; ++tap) {
            ended = ended || !stories.IsShowing();
            driver.Tap(Screen::Size() / 2.0f);
        }
    }
    const bool guided = GuideSubSystem::Instance().IsShowingGuide();
    driver.Wait(kAftermathSeconds + kStoryLeavingSeconds);

    std::vector<std::string> faults;
    if (!reached.empty())
        faults.push_back(fmt::format("the later taps reached {}", fmt::join(reached, ", ")));
    if (guided && !GuideSubSystem::Instance().IsShowingGuide())
        faults.push_back("the guide that its end brought was tapped away");
    if (exits != 1)
        faults.push_back(fmt::format("it ended {} times", exits));
    if (!faults.empty())
        throw Failure(fmt::format("story {}, read in bursts of {} taps: {}", story, taps, fmt::join(faults, "; ")));
    UIGuidePortraitController::HideGuide();
    driver.Step();
}

void EveryStory(Driver& driver, const Arguments& arguments)
{
    if (!IsHome())
        throw Failure("the home is not on the screen");
    for (const int story : StoryBeginnings()) {
        fmt::print("story {}\n", story);
        TapThroughStory(driver, story, arguments.Integer(0));
    }
}

} // namespace

std::vector<Command> LayerCommands()
{
    return {
        {"every-guide TAPS [FIRST] [LAST]",
         "starts each level that has a guide, from the content, and taps each step's button or cell so many times in "
         "a row: fails where the taps after the first reach anything behind the step",
         EveryGuide},
        {"every-window TAPS",
         "opens each window over the level in play, or the home, and taps its way out so many times in a row: fails "
         "where the taps after the first reach anything behind it",
         EveryWindow},
        {"every-story TAPS",
         "at home, reads each story of the content to its end in bursts of so many taps: fails where a tap after its "
         "end reached anything behind it, or tapped away the guide that its end brought",
         EveryStory},
    };
}

} // namespace lorimel::drive
