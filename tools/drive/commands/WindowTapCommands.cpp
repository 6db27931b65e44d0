#include "drive/commands/Command.h"

#include "drive/Behind.h"
#include "drive/ObjectSearch.h"
#include "drive/Probe.h"
#include "engine/ui/widgets/Button.h"
#include "home/screen/RoomTapArea.h"
#include "match/board/level/LevelDesign.h"
#include "match/flow/LevelsManager.h"
#include "match/session/SessionAssistant.h"
#include "match/session/bot/Bot.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowRegistry.h"

#include <fmt/ranges.h>

namespace lorimel::drive {
namespace {

/// Long enough for a window to finish popping in.
constexpr float kSettleSeconds = 0.8f;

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
                  kLayerPatienceSeconds);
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

} // namespace

std::vector<Command> WindowTapCommands()
{
    return {
        {"every-window TAPS",
         "opens each window over the level in play, or the home, and taps its way out so many times in a row: fails "
         "where the taps after the first reach anything behind it",
         EveryWindow},
    };
}

} // namespace lorimel::drive
