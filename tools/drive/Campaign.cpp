/*
 * Plays through the driver in rounds: each looks at the screen and taps the control that leads on,
 * then lets up to thirty frames pass or makes one move on the board. The public calls differ in
 * the condition they hand to PlayUntil, which repeats such rounds until it holds. Two counts of
 * stepped time, kept in the object from one call to the next, turn a standstill into a Failure.
 */
#include "drive/Campaign.h"

#include "drive/BoardAim.h"
#include "drive/Choices.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "match/session/SessionInfo.h"
#include "ui/window/UIManager.h"

#include <fmt/format.h>

namespace lorimel::drive {
namespace {

constexpr int kFramesBetweenLooks = 30;
/// Time for a tap to be answered, before the board is looked at again.
constexpr float kAfterTapSeconds = 0.2f;
/// After so long without a button that it knows, the player tries any.
constexpr float kPuzzledSeconds = 20;
/// Enough to lose a hard level fifty times.
constexpr float kMostSecondsWithoutProgress = 7200;
// A random try, made once kPuzzledSeconds have passed, resets this count too. It therefore runs
// out where there is nothing to tap: no control within reach, or a level without a move.
constexpr float kMostSecondsWithoutATap = 180;

constexpr float kLivesRefillSeconds = 3 * 3600;
/// Sleeping now and then lets daily gifts and live events come and go.
constexpr int kLevelsADay = 10;
constexpr float kDaySeconds = 24 * 3600;

const MUserInfoManager& Player()
{
    return MUserInfoManager::Instance();
}

bool IsInLevel()
{
    return SessionInfo::current && SessionInfo::current->isPlaying;
}

bool IsShown(std::string_view window)
{
    const Handle<UIWindow> found = UIManager::Instance().GetUIWindow(window);
    return found && found->mIsOpen;
}

std::string Whereabouts()
{
    std::vector<std::string> names;
    for (const Handle<UIWindow>& window : UIManager::Instance().Windows()) {
        if (window->mIsOpen)
            names.push_back(window->WindowName());
    }
    return fmt::format("at level {} and task {}, with these windows open: {}", Player().GetLevel(),
                       GameTaskSubSystem::Instance().CurrentTaskId(), fmt::join(names, ", "));
}

} // namespace

// The level held now is the baseline for NoteProgress, so the save has to be loaded first; a level
// that came in later would be printed as won.
Campaign::Campaign(Driver& driver) : driver_(driver), level_(Player().GetLevel()), stars_(Player().GetStars()) {}

void Campaign::PlayPast(int level)
{
    PlayUntil([level] { return Player().GetLevel() > level; });
}

void Campaign::PlayToTheEnd()
{
    PlayUntil([] { return IsShown("GameTobecontinuePanel"); });
    if (!GameTaskSubSystem::Instance().allTaskIsFinish())
        throw Failure("the levels have not paid for every task; stopped " + Whereabouts());
}

void Campaign::PlayFor(float seconds)
{
    // The deadline is on the clock that AnswerScreen and NoteProgress put forward, so the hours
    // they skip count toward it.
    const std::int64_t until = driver_.GetClock().UtcMillis() + static_cast<std::int64_t>(seconds * 1000);
    PlayUntil([&] { return driver_.GetClock().UtcMillis() >= until; });
}

void Campaign::PlayUntil(const std::function<bool()>& isDone)
{
    for (; !isDone(); NoteProgress()) {
        if (secondsWithoutProgress_ > kMostSecondsWithoutProgress || secondsWithoutATap_ > kMostSecondsWithoutATap)
            throw Failure(fmt::format("stuck {}; the last control tapped was {}", Whereabouts(), lastControl_));
        AnswerScreen();
        PlayOrWait();
    }
}

void Campaign::NoteProgress()
{
    if (std::exchange(stars_, Player().GetStars()) != stars_)
        secondsWithoutProgress_ = 0;
    if (Player().GetLevel() == level_)
        return;

    // Printed while level_ still holds the old value, which is the level just won.
    fmt::print("level {} won; task {}, {} stars, {} coins\n", level_, GameTaskSubSystem::Instance().CurrentTaskId(),
               stars_, Player().GetCoins());
    std::fflush(stdout);
    // The exchange gives the old level: winning level 10 leads to 11, and 10 % 10 is 0, so a day
    // passes.
    if (std::exchange(level_, Player().GetLevel()) % kLevelsADay == 0)
        driver_.GetClock().Advance(kDaySeconds);
}

void Campaign::PlayOrWait()
{
    for (int frame = 0; frame < kFramesBetweenLooks; ++frame) {
        driver_.Step();
        // Time is counted by frames stepped here. The pause after a tap and the jumps of the clock
        // add nothing, so a skipped day does not look like a standstill.
        secondsWithoutProgress_ += Driver::kFrameSeconds;
        secondsWithoutATap_ += Driver::kFrameSeconds;
        if (const std::optional<Vec2> point = IsInLevel() ? AimAtMove(bot_) : std::nullopt) {
            Tap(*point);
            return;
        }
    }
}

void Campaign::AnswerScreen()
{
    if (IsShown("GameLifeSimplePanel"))
        driver_.GetClock().Advance(kLivesRefillSeconds);

    const std::vector<Choice> choices = ChoicesOnScreen();
    if (const Choice* known = FirstPreferred(choices)) {
        // Noted before the tap, whose answer may take the control away.
        lastControl_ = known->control->Path();
        Tap(known->point);
    } else if (secondsWithoutATap_ > kPuzzledSeconds && !IsInLevel() && !choices.empty()) {
        const Choice& any = choices[driver_.Chance().Range(0, static_cast<int>(choices.size()))];
        fmt::print("trying {}\n", any.control->Path());
        Tap(any.point);
    }
}

void Campaign::Tap(Vec2 point)
{
    driver_.Tap(point);
    driver_.Wait(kAfterTapSeconds);
    secondsWithoutATap_ = 0;
}

} // namespace lorimel::drive
