#include "drive/commands/Command.h"

#include "drive/Behind.h"
#include "drive/BoardAim.h"
#include "drive/ObjectSearch.h"
#include "drive/Probe.h"
#include "engine/core/Strings.h"
#include "gamedata/constants/CacheUtil.h"
#include "gamedata/inventory/GoodId.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/GuideTables.h"
#include "home/tasks/matchguide/GuideFormats.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "home/tasks/matchguide/GuideView.h"
#include "match/board/Slot.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/Bot.h"
#include "ui/window/UIManager.h"

#include <set>

namespace lorimel::drive {
namespace {

/// The board takes no input in the first moment of play.
constexpr float kGlanceSeconds = 0.3f;
/// Each booster that a guide teaches, and then some for the tries.
constexpr int kBoostersGiven = 3;
constexpr int kLivesGiven = 5;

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
    driver.Insist([] { return IsInLevel() ? "" : "the level does not begin"; }, kLayerPatienceSeconds);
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
                  kLayerPatienceSeconds);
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
            kLayerPatienceSeconds);

        if (*way == Way::Cell || *way == Way::Target) {
            // As a player looks before a move, and as the board wants after a pause.
            Bot watcher;
            driver.Insist(
                [&] { return IsAiming() || watcher.WatchBoard() ? "" : place + "it is not the player's turn"; },
                kLayerPatienceSeconds);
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
            kLayerPatienceSeconds);
        driver.Insist([&] { return Bot::IsBoardAtRest() ? "" : place + "the board is not at rest"; },
                      kLayerPatienceSeconds);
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

} // namespace

std::vector<Command> GuideTapCommands()
{
    return {
        {"every-guide TAPS [FIRST] [LAST]",
         "starts each level that has a guide, from the content, and taps each step's button or cell so many times in "
         "a row: fails where the taps after the first reach anything behind the step",
         EveryGuide},
    };
}

} // namespace lorimel::drive
