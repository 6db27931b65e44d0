/*
 * Tests the value inspector by working it as a user does. `Show` hands a value to a window that
 * draws it through `Inspect` and adds up the changes reported. `Tap` and `Enter` look up a control
 * by name among those `DevGui` lists, send pointer and key input to it and step the frame loop;
 * the tests then read both the controls' texts and the inspected object. Names are paths that
 * start at "v", and a field's control can be found only once its parents have been opened.
 * Searching and the shortening of long keys are also tested without a window.
 */
#include "debug/inspector/Inspector.h"

#include "debug/gui/DevGui.h"
#include "debug/gui/ToolWindow.h"
#include "debug/inspector/InGameMemInspector.h"
#include "debug/inspector/TypeTools.h"
#include "debug/inspector/hosts/CodeMemInspectorHost.h"
#include "debug/inspector/tools/GUIContainerTools.h"
#include "debug/inspector/visualizers/ScalarVisualizers.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/host/RegisterEngine.h"
#include "engine/input/Input.h"
#include "engine/object/Scene.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Overlay.h"
#include "engine/time/DateTime.h"
#include "engine/time/ManualClock.h"
#include "support/Restorer.h"

#include <gmock/gmock.h>

namespace lorimel::inspection {
namespace {

using testing::ElementsAre;

enum class Tide { Low, High };
LORIMEL_ENUM(Tide, Low, High)

struct Boat {
    std::uint8_t oars = 2;
    int crew = 5;
    std::int64_t licence = 77;
    float draught = 0.1f;
    std::string name = "Gull";
    Tide tide = Tide::High;
    Vec2 berth{1, 2};
    std::optional<int> flag;
    std::vector<int> cargo{7, 8, 9};
    // Compared as text, "10" would come before "9", so the order shown tells whether keys are
    // compared as numbers.
    std::map<int, std::string> ports{{9, "Quay"}, {10, "Mole"}};
    // One day in seconds, which as a Unix time is the start of 2 January 1970.
    int launched = 86'400;

    LORIMEL_DESCRIBE(Boat, void, oars, crew, licence, draught, name, tide, berth, flag, cargo, ports, launched)
};

struct Beacon final : Component {
    void OnFieldsChanged() override { ++changes; }

    int range = 1;
    Handle<SceneObject> target;
    // Left out of the description below, as it is the test's own count of the calls and no field
    // to edit.
    int changes = 0;

    LORIMEL_DESCRIBE(Beacon, Component, range, target)
};

/// Works the real Dear ImGui through the engine's input. The value under test is at the path "v".
class InspectorTest : public testing::Test {
protected:
    InspectorTest()
    {
        // With a manual clock, time does not depend on how fast the test machine runs.
        Clock::Replace(std::make_shared<ManualClock>());
        restore.Then([] { Clock::Replace(nullptr); });
        RegisterEngine();
        DevGui::Install();
        restore.Then([] { Overlay::Install(nullptr); });
    }

    // Fails a test during which a fault was counted, even if all its own checks passed. The count
    // is compared with the one at the start, since earlier tests may have raised it.
    ~InspectorTest() override { EXPECT_EQ(Faults::Count(), faultsBefore_); }

    // A value made with `Of` edits the test's own object, which must therefore live for as long as
    // frames are stepped with it shown. A second call replaces the value in the same window.
    void Show(InspectedValue value)
    {
        value_ = std::move(value);
        window_.Open();
        Step(3);
    }

    static void Step(int frames)
    {
        for (; frames > 0; --frames)
            FrameLoop::Step(1.0f / 60);
    }

    // Gives a copy, which stays valid when later frames change the list, or nothing if no control
    // has that name.
    static std::optional<DevControl> Control(const std::string& name)
    {
        const auto found = std::ranges::find(DevGui::Controls(), name, &DevControl::name);
        return found == DevGui::Controls().end() ? std::nullopt : std::optional(*found);
    }

    // Throws when there is no such control, which fails the test at once.
    static std::string Text(const std::string& name) { return Control(name).value().text; }

    /// The texts of the controls whose names begin so.
    static std::vector<std::string> Texts(const std::string& prefix)
    {
        std::vector<std::string> texts;
        for (const DevControl& control : DevGui::Controls()) {
            if (control.name.starts_with(prefix))
                texts.push_back(control.text);
        }
        return texts;
    }

    static void Tap(const std::string& name)
    {
        DevGui::Reveal(name);
        Step(3);
        // The point is read only after the steps above, since revealing a control may move it.
        Input::MovePointer(Control(name).value().point.value());
        Input::PressPointer();
        Input::ReleasePointer();
        Step(4);
    }

    // The typed text replaces what the field held: a crew of 5 becomes -12 and not "5-12". Enter
    // then commits it.
    static void Enter(const std::string& name, const std::string& text)
    {
        Tap(name);
        Input::TypeText(text);
        Input::PressKey(Key::Enter);
        Input::ReleaseKey(Key::Enter);
        // Long enough for the next tap to be no double click.
        Step(30);
    }

    Inspector inspector_;
    InspectedValue value_;
    int changes_ = 0;
    // Before the window, so that it undoes once the window has gone.
    Restorer restore;

private:
    int faultsBefore_ = Faults::Count();
    // Declared last, so that it is destroyed first: its function uses the inspector, the value and
    // the count above.
    ToolWindow window_{"Test", {0, 0}, {600, 700}, [this] { changes_ += inspector_.Inspect("v", "v", value_); }};
};

TEST_F(InspectorTest, EditsEachKindOfFieldInPlace)
{
    Boat boat;
    Show(InspectedValue::Of(boat));
    EXPECT_FALSE(Control("v.crew"));
    Tap("v");
    EXPECT_EQ(Text("v.tide"), "High");
    EXPECT_EQ(changes_, 0) << "looking changes nothing";

    const std::array<std::string, 3> kCases[] = {
        // field, typed, stored
        {"v.oars", "300", "2"},      {"v.crew", "-12", "-12"},
        {"v.crew", "many", "0"},     {"v.licence", "9007199254740993", "9007199254740993"},
        {"v.draught", "2.3", "2.3"}, {"v.licence", "lost", "9007199254740993"},
        {"v.name", "海鸥", "海鸥"},  {"v.berth.y", "4.5", "4.5"},
    };
    // 300 does not fit into a byte, so the oars stay at 2. A word makes an `int` 0 but leaves the
    // 64-bit licence alone. 9007199254740993 is 2^53 + 1, which a `double` cannot hold, so the
    // number must not pass through one.
    for (const auto& [field, typed, stored] : kCases) {
        Enter(field, typed);
        EXPECT_EQ(Text(field), stored) << field << " after " << typed;
    }
    EXPECT_EQ(boat.berth, Vec2(1, 4.5f));
    // Of the eight entries, the refused 300 and "lost" change nothing and must not be reported.
    EXPECT_EQ(changes_, 6);

    EXPECT_EQ(Text("v.flag"), "null");
    Tap("v.flag/+");
    EXPECT_EQ(boat.flag, 0);
    Tap("v.flag/-");
    EXPECT_FALSE(boat.flag);
}

TEST_F(InspectorTest, ResizesListsOnlyToTheWholeEntry)
{
    Boat boat;
    Show(InspectedValue::Of(boat.cargo));
    Tap("v");
    // The 1 is typed but not committed with Enter. Applied while typing, it would cut the list to
    // one entry and take away `v.2`, which is edited next.
    Tap("v/Size");
    Input::TypeText("1");
    Step(3);
    Enter("v.2", "90");
    EXPECT_THAT(boat.cargo, ElementsAre(7, 8, 90));

    Enter("v/Size", "4");
    EXPECT_THAT(boat.cargo, ElementsAre(7, 8, 90, 0));
    // A size below zero empties the list.
    Enter("v/Size", "-3");
    EXPECT_EQ(Text("v/Summary"), "Count: 0");

    Show(InspectedValue::Of(boat.ports));
    EXPECT_THAT(Texts("v."), ElementsAre("Quay", "Mole")) << "9 comes before 10";
}

TEST_F(InspectorTest, PagesAndSearchesLongContainers)
{
    std::vector<int> list(9);
    Show(InspectedValue::Of(list));
    Tap("v");
    EXPECT_FALSE(Control("v/Search"));

    const std::pair<int, std::vector<std::string>> kPages[] = {
        {30, {}}, {100, {"0, ...", "30, ...", "60, ...", "90, ..."}}, {901, {"0, ...", "900, ..."}}};
    // A page holds 30 entries, so 100 entries need four pages. 901 entries would need 31, more
    // than fit on one level, so each page at the top spans 30 * 30 = 900 entries.
    for (const auto& [size, pages] : kPages) {
        list.resize(size);
        Step(1);
        EXPECT_EQ(Texts("v["), pages) << size;
    }
    Tap("v[0~899]");
    // The two pages at the top and the 30 that the opened one holds.
    EXPECT_EQ(Texts("v[").size(), 2 + 30);

    // Each entry gets its own index as its value, so the texts found below tell which entries
    // matched. From 0 to 900, only the nine full hundreds contain "00".
    std::iota(list.begin(), list.end(), 0);
    Enter("v/Search", "00");
    Step(30);
    EXPECT_THAT(Texts("v."), ElementsAre("100", "200", "300", "400", "500", "600", "700", "800", "900"));

    list.resize(3);
    inspector_.options.listBucketSize = 1;
    Step(1);
    EXPECT_THAT(Texts("v["), ElementsAre("0, ...", "2, ...")) << "the search is gone, and a page holds two";
}

TEST_F(InspectorTest, EditsSceneObjectsAndTellsTheirComponents)
{
    RegisterClasses<Beacon>();
    Handle<SceneObject> tower = SceneObject::Create("Tower");
    const Handle<Beacon> beacon = tower->AddComponent<Beacon>();
    beacon->target = SceneObject::Create("Lamp", tower);
    const Handle<SceneObject> secondLamp = SceneObject::Create("Lamp", tower);
    Show(InspectedValue::Of(tower));

    // From the outside in, as each node appears only when the one above it is open. The second of
    // two children with the same name is told apart by `[2]`.
    for (const char* node : {"v", "v.Beacon", "v.pose", "v.children", "v.children.Lamp[2]"})
        Tap(node);
    Enter("v.Beacon.range", "12");
    EXPECT_EQ(beacon->range, 12);
    // Two digits were typed, but the component is told once, for the whole entry.
    EXPECT_EQ(beacon->changes, 1);
    Tap("v.Beacon.enabled");
    EXPECT_FALSE(beacon->IsRunning());
    Enter("v.pose.position.x", "3");
    // The pose edited is the tower's; the lamp moves along as its child.
    EXPECT_EQ(secondLamp->Position().x, 3);
    Tap("v.children.Lamp[2].active");
    EXPECT_FALSE(secondLamp->ActiveSelf());
    Tap("v.Beacon.target/-");
    EXPECT_FALSE(beacon->target);

    // The value shown outlives its object, and the inspector has to show a dash instead of
    // reaching into it.
    Destroy(tower);
    Step(2);
    EXPECT_EQ(Text("v/Summary"), "-");
}

TEST_F(InspectorTest, ShowsTimesRectanglesAndTypesWithoutADescription)
{
    const std::pair<std::string, std::string> kSpans[] = {
        {"1.02:03:04.5", "1.02:03:04.5000000"}, {"-2", "-2.00:00:00"}, {"7:30", "07:30:00"}, {"25:00", "07:30:00"}};
    Show(InspectedValue::Opaque(TimeSpan{}));
    // A number alone counts as days and "7:30" as hours and minutes. An hour of 25 is refused, so
    // the span from the step before stays.
    for (const auto& [typed, shown] : kSpans) {
        Enter("v", typed);
        EXPECT_EQ(Text("v"), shown);
    }

    Show(InspectedValue::Opaque(DateTime{1969, 7, 20, 0, 0, 0, DateTimeKind::Utc}));
    Tap("v");
    EXPECT_EQ(Text("v/Seconds"), "[Bad date: Under 1970 UTC]");
    // The date typed replaces the one too early for Unix time. The negative ticks are then
    // refused, so the seconds still give one full day, 86400.
    Enter("v/Text", "1970-01-02");
    Enter("v/Ticks", "-1");
    EXPECT_EQ(Text("v"), "v Utc");
    EXPECT_EQ(Text("v/Seconds"), "86400");

    Boat boat;
    // Set on the field in the type's description and not on this boat; it makes the plain number
    // of seconds read as a date.
    TypeTools::Annotate(*RecordTypeOf<Boat>().FindField("launched"), std::make_unique<UnixTimestampAttribute>());
    Show(InspectedValue::Of(boat));
    EXPECT_EQ(Text("v.launched/Summary"), "01/02/1970 00:00:00");

    Show(InspectedValue::CopyOf(Rect{1, 2, 3, 4.5f}));
    EXPECT_EQ(Text("v"), "(x:1.00, y:2.00, width:3.00, height:4.50)");
    EXPECT_EQ(Text("v.height"), "4.5");

    // With no description to list fields from, just the name of the type is shown.
    Show(InspectedValue::Opaque(Rng{1}));
    EXPECT_EQ(Text("v"), "Rng");
}

TEST_F(InspectorTest, RefusesSetupOnceItHasDrawn)
{
    const auto visualizer = std::make_shared<StringVisualizer>();
    EXPECT_THROW(inspector_.SetVisualizer(TypeOf<Boat>(), nullptr), std::invalid_argument);
    inspector_.SetVisualizer(TypeOf<Tide>(), visualizer);
    Show(InspectedValue::CopyOf(Tide::High));
    EXPECT_EQ(Text("v"), "High") << "an enum stays with the enum visualizer";
    // `std::invalid_argument` is itself a `std::logic_error`, so a visualizer that is not null is
    // passed here: only the late call can be the reason for the throw.
    EXPECT_THROW(inspector_.SetVisualizer(TypeOf<Boat>(), visualizer), std::logic_error);
}

TEST_F(InspectorTest, KeepsItsInputFromTheGame)
{
    Show(InspectedValue::CopyOf(std::string{"text"}));
    const auto gameSeesPressAt = [](Vec2 point) {
        Input::MovePointer(point);
        Input::PressPointer();
        // Both fall before a single step, yet the press shows in one frame and the release in the
        // next. If the game sees no press, it must see no release either.
        Input::ReleasePointer();
        Step(1);
        const bool down = Input::PointerDown();
        Step(1);
        EXPECT_EQ(Input::PointerUp(), down);
        Step(2);
        return down;
    };
    // This point lies to the right of the window, which is 600 wide and starts at 0. The press
    // after it lands on the text field and leaves it active for the Escape key below.
    EXPECT_TRUE(gameSeesPressAt({1000, 300}));
    EXPECT_FALSE(gameSeesPressAt(*Control("v")->point));

    Input::PressKey(Key::Escape);
    Step(1);
    EXPECT_FALSE(Input::BackPressed()) << "it only leaves the field";
}

TEST_F(InspectorTest, SwitchOwnsOneHost)
{
    restore.Keep(InGameMemInspector::On, InGameMemInspector::SetOn);
    InGameMemInspector::SetOn(true);
    // Switching on what is already on must not add a second host.
    InGameMemInspector::SetOn(true);
    Step(3);
    EXPECT_EQ(Scene::FindComponents<CodeMemInspectorHost>().size(), 1);
    // A type name that cannot be found reads as null and raises no fault.
    Enter("Input Type", "No.Such");
    EXPECT_EQ(Text("No.Such"), "null");

    Tap("Inspector/Close");
    EXPECT_FALSE(InGameMemInspector::On());
    // The window's own button has already switched it off, so this repeats the call with nothing
    // left to close.
    InGameMemInspector::SetOn(false);
    EXPECT_FALSE(Scene::FindComponent<CodeMemInspectorHost>());
}

TEST(GUIContainerTools, FilterFollowsTypingOnceASecondAndCatchesUpAfterAPause)
{
    const std::tuple<double, std::string, std::string> kSteps[] = {
        // seconds, field, filter
        {10.0, "a", ""},         {10.4, "ab", ""},        {10.8, "abc", ""},        {11.2, "abcd", "abcd"},
        {11.5, "abcde", "abcd"}, {11.9, "abcde", "abcd"}, {12.1, "abcde", "abcde"},
    };
    GUIContainerTools::SearchInputState search;
    // At 11.2 more than a second has passed since 10.0, so the filter takes "abcd" although typing
    // goes on. At 11.9 the last key is 0.4 s ago, too short a pause; at 12.1 it is 0.6 s ago, and
    // the filter catches up before another full second is over.
    for (const auto& [now, field, filter] : kSteps) {
        search.Follow(field, now);
        EXPECT_EQ(search.filter, filter) << now;
    }
}

TEST(GUIContainerTools, CutsLongKeysBetweenCharacters)
{
    // The line break is dropped, and the 27 characters left are kept whole.
    EXPECT_EQ(GUIContainerTools::CutName("abcdefghijklm\nnopqrstuvwxyz港"), "abcdefghijklmnopqrstuvwxyz港");
    // 28 characters are too many: 12 from each end stay, with three dots between them. 港 takes
    // three bytes in UTF-8, so a cut that counted bytes could fall inside it.
    EXPECT_EQ(GUIContainerTools::CutName("港abcdefghijklmnopqrstuvwxyz港"), "港abcdefghijk...pqrstuvwxyz港");
}

} // namespace
} // namespace lorimel::inspection
