/*
 * Checks the helpers around the board: waits, access intervals, a stopwatch, name formatting,
 * child listing and the tags drawn on cells. The fixture puts a manual clock in place of the
 * global one, so the timed cases state exactly how much time has passed.
 */
#include "app/RegisterModules.h"
#include "engine/WorldTest.h"
#include "engine/time/ManualClock.h"
#include "match/board/editor/SlotTagRendererAttribute.h"
#include "match/board/kit/KitUtils.h"
#include "match/board/kit/Timing.h"
#include "match/board/level/SlotSettings.h"

namespace lorimel {
namespace {

class Kit : public WorldTest {
protected:
    // The replacement is global, so the destructor takes it out again before the next case. clock_
    // is already initialised when this body runs.
    Kit() { Clock::Replace(clock_); }
    ~Kit() override { Clock::Replace(nullptr); }

    const std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
};

TEST_F(Kit, AWaitWithDelayCountsAgainOnceItsConditionBreaks)
{
    bool holds = true;
    const Until wait = WaitWithDelay([&] { return holds; }, 0.1f);
    EXPECT_FALSE(wait.done());
    RunFrames(3);
    holds = false;
    // This call, made while the condition is false, lets the wait notice the break and drop the
    // time counted so far.
    EXPECT_FALSE(wait.done());

    holds = true;
    EXPECT_FALSE(wait.done());
    // Seven frames after the break are enough. Had the three before it counted, these five would
    // already have made eight.
    RunFrames(5);
    EXPECT_FALSE(wait.done()) << "the time before the break does not count";
    RunFrames(2);
    EXPECT_TRUE(wait.done());
}

TEST_F(Kit, ADelayedAccessLetsOneThroughInEachInterval)
{
    DelayedAccess access{0.5f, false};
    EXPECT_TRUE(access.GetAccess()) << "the first is free";
    EXPECT_FALSE(access.GetAccess());
    clock_->Advance(0.499);
    // A refused try does not restart the interval: access opens 0.5 seconds after the last grant,
    // with that moment included.
    EXPECT_FALSE(access.GetAccess());
    clock_->Advance(0.001);
    EXPECT_TRUE(access.GetAccess());

    // Without the second argument the interval runs from construction, so the first try is refused
    // until Break opens the way.
    DelayedAccess fromNow{0.5f};
    EXPECT_FALSE(fromNow.GetAccess());
    fromNow.Break();
    EXPECT_TRUE(fromNow.GetAccess());
}

TEST_F(Kit, AStopwatchReportsEachStretchSinceTheLast)
{
    ExecutionTimer quiet{"Idle"};
    EXPECT_EQ(quiet.Report(), "Idle: 0 ms.");

    ExecutionTimer timer{"Load"};
    clock_->Advance(0.25);
    timer.Flash("read");
    clock_->Advance(0.5);
    timer.Flash();
    clock_->Advance(0.25);
    // The last 250 ms follow the final Flash, so they appear in the total alone: 250 + 500 + 250
    // makes 1000.
    EXPECT_EQ(timer.Report(), "Load:\nTotal: 1000 ms.\nread: 250 ms.\nCheckpoint1: 500 ms.");
}

TEST_F(Kit, NamesLoseTheirAffixesAndGainBlanks)
{
    // Affixes are removed before blanks are put in front of the inner capitals. A prefix that does
    // not match, such as Bag, leaves the name whole.
    const struct {
        const char* name;
        const char* prefix;
        const char* suffix;
        bool addSpaces;
        const char* expected;
    } cases[] = {
        {"ColorCollectionGoal", "", "Goal", true, "Color Collection"},
        {"ColorCollectionGoal", "", "Goal", false, "ColorCollection"},
        {"ABC", "", "", true, "A B C"},
        {"BoxGoal", "Bag", "", true, "Box Goal"},
        {"TheBoxGoal", "The", "Goal", true, "Box"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(NameFormat(each.name, each.prefix, each.suffix, each.addSpaces), each.expected) << each.name;
}

TEST_F(Kit, ChildrenComeInTreeOrder)
{
    const auto root = SceneObject::Create("Root");
    const auto a = SceneObject::Create("A", root);
    const auto a1 = SceneObject::Create("A1", a);
    const auto b = SceneObject::Create("B", root);
    // A branch is finished before its sibling begins, so a1 comes before b. Without the flag only
    // direct children are listed. AllChild leaves the object itself out.
    EXPECT_EQ(AndAllChild(root, true), (std::vector<Handle<SceneObject>>{root, a, a1, b}));
    EXPECT_EQ(AndAllChild(root, false), (std::vector<Handle<SceneObject>>{root, a, b}));
    EXPECT_EQ(AllChild(*a, true), (std::vector<Handle<SceneObject>>{a1}));
}

TEST_F(Kit, CellTagsAreDeclaredForTheIngredientsAndTeleports)
{
    RegisterModules();
    const std::vector<SlotTagRendererAttribute>& tags = SlotTagRendererAttribute::Extract();
    ASSERT_EQ(tags.size(), 4u);

    SlotSettings cell{{0, 0}, {SlotContent{}}};
    // The conditions read the cell afresh at each call, so renaming its content is enough to
    // change the count.
    const auto shown = [&] {
        return std::ranges::count_if(tags, [&](const SlotTagRendererAttribute& tag) { return tag.Condition(cell); });
    };
    EXPECT_EQ(shown(), 0);
    cell.content[0].name = "Teleport";
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(SlotTagRendererAttribute::GetColor(ConsoleColor::Yellow), Color::FromBytes(255, 235, 4));
    // The value 16 lies past the last console colour and gives Clear instead of failing.
    EXPECT_EQ(SlotTagRendererAttribute::GetColor(static_cast<ConsoleColor>(16)), Color::Clear());
}

} // namespace
} // namespace lorimel
