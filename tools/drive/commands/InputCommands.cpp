/*
 * Turns command lines into taps, drags, text and keys. Commands that name an object go through
 * Reach, which waits for a spot that can be tapped and holds still; tap-at and the monkey's blind
 * taps use bare points of the screen. The monkey draws all its choices from the driver's
 * generator, so adding, removing or reordering a draw changes what a seed plays.
 */
#include "drive/commands/Command.h"

#include "drive/ObjectSearch.h"
#include "drive/Probe.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace lorimel::drive {
namespace {

/// Of every hundred things that the monkey does; the rest are pauses.
constexpr int kMonkeyAimedTaps = 55;
constexpr int kMonkeyBlindTaps = 25;
constexpr int kMonkeyDrags = 10;
// The four shares add up to 98, which leaves two in a hundred for pauses.
constexpr int kMonkeyKeys = 8;
constexpr float kMonkeyLongestWait = 0.5f;
constexpr float kMonkeyLongestPause = 600;

/// Waits until one of the objects at the path can be reached and has stopped moving.
Vec2 Reach(Driver& driver, const std::string& path)
{
    constexpr float kStillPixels = 3;
    std::optional<Vec2> point;
    driver.Insist([&] {
        // Taking the old point also clears it, so two tries in a row must find a spot. The first
        // try can therefore never succeed.
        const std::optional<Vec2> before = std::exchange(point, std::nullopt);
        std::string objection;
        for (const Handle<SceneObject>& object : FindObjects(path)) {
            const Aim aim = AimAt(*object);
            if (aim.objection.empty()) {
                point = aim.point;
                // A move from 100 100 to 102 101 is about 2.2 pixels and counts as still; one of
                // exactly 3 does not. The first object that can be reached decides, and later ones
                // are not looked at.
                return before && glm::distance(*before, aim.point) < kStillPixels ? ""
                                                                                  : object->Path() + " keeps moving";
            }
            objection = object->Path() + " " + aim.objection;
        }
        return objection.empty() ? WhyAbsent(path) : objection;
    });
    return *point;
}

void Press(Driver& driver, Key key)
{
    Input::PressKey(key);
    // A step between the two lets the game run once with the key held down.
    driver.Step();
    Input::ReleaseKey(key);
    driver.Step();
}

void Tap(Driver& driver, const Arguments& arguments)
{
    // The path is the rest of the line, so it may contain blanks.
    driver.Tap(Reach(driver, arguments.Rest(0)));
}

void TapAt(Driver& driver, const Arguments& arguments)
{
    driver.Tap(Vec2{arguments.Number(0), arguments.Number(1)} * Screen::Size());
}

void Drag(Driver& driver, const Arguments& arguments)
{
    const Vec2 from = Reach(driver, arguments.Text(0));
    // Only the start must be reachable; the end is an offset from it and may lie on anything.
    driver.Drag(from, from + Vec2{arguments.Number(1), arguments.Number(2)});
}

void Type(Driver& driver, const Arguments& arguments)
{
    Input::TypeText(arguments.Rest(0));
    driver.Step(2);
}

void PressKey(Driver& driver, const Arguments& arguments)
{
    const std::optional<Key> key = ParseKey(arguments.Text(0));
    if (!key)
        throw Failure("there is no such key");
    Press(driver, *key);
}

Vec2 AnyPoint(Rng& chance)
{
    // The braces fix the order of the draws: first across, then up.
    return Vec2{chance.Value(), chance.Value()} * Screen::Size();
}

Vec2 AnyControl(Rng& chance)
{
    std::vector<Vec2> points;
    ForEachObject(Search::Active, [&](SceneObject& object) {
        if (!IsControl(object))
            return;
        if (const Aim aim = AimAt(object); aim.objection.empty())
            points.push_back(aim.point);
    });
    // Relies on Range leaving out its upper end, as an index equal to the size would be past the
    // last point.
    return points.empty() ? AnyPoint(chance) : points[chance.Range(0, static_cast<int>(points.size()))];
}

void Monkey(Driver& driver, const Arguments& arguments)
{
    Rng& chance = driver.Chance();
    for (int left = arguments.Integer(0); left > 0; --left) {
        int roll = chance.Range(0, 100);
        // Each call takes its share off the roll, so the order of the branches matters. A roll of
        // 60 becomes 5 after the aimed taps and -20 after the blind ones, which makes it a blind
        // tap.
        const auto falls = [&roll](int share) { return (roll -= share) < 0; };
        if (falls(kMonkeyAimedTaps)) {
            driver.Tap(AnyControl(chance));
        } else if (falls(kMonkeyBlindTaps)) {
            driver.Tap(AnyPoint(chance));
        } else if (falls(kMonkeyDrags)) {
            // Drawn in a statement of its own, because the order in which two arguments are
            // evaluated is not fixed.
            const Vec2 from = AnyPoint(chance);
            driver.Drag(from, AnyPoint(chance));
        } else if (falls(kMonkeyKeys)) {
            Press(driver, Key::Escape);
        } else {
            Application::SetPaused(true);
            // The clock moves while the game is paused, so the time has already gone by when it
            // resumes.
            driver.GetClock().Advance(chance.Range(0.0f, kMonkeyLongestPause));
            Application::SetPaused(false);
        }
        driver.Wait(chance.Range(0.0f, kMonkeyLongestWait));
    }
}

} // namespace

std::vector<Command> InputCommands()
{
    return {
        {"tap PATH...", "through real hit testing: fails when it stays hidden, covered or disabled", Tap},
        {"tap-at X Y", "taps the screen, from 0 0 at the bottom left to 1 1", TapAt},
        {"drag PATH DX DY", "in pixels; right and up are positive", Drag},
        {"type TEXT...", "enters text as from the keyboard", Type},
        {"key NAME", "presses a key; Escape is the back key", PressKey},
        {"monkey COUNT", "seeded random taps, drags, keys and pauses", Monkey},
    };
}

} // namespace lorimel::drive
