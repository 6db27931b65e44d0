/*
 * Checks how coroutines hosted by a component wait, stop, fail and end. Actor supplies small
 * routines that leave marks in trace or steps, and the tests start them, run frames and compare
 * the marks. StartRoutine runs a routine at once up to its first wait, and later frames resume it.
 * A routine can also be stepped by hand with no host, in which case its exceptions reach the
 * caller.
 */
#include "engine/WorldTest.h"
#include "engine/core/ScopeExit.h"

namespace lorimel {
namespace {

// Shared by all routines here, so the fixture clears it before each test.
std::string trace;

enum class Mode { Falling, Resting };

class Actor : public Component {
public:
    Routine WaitFor(Wait wait)
    {
        co_yield wait;
        ++steps;
    }

    Routine DestroyOwnHost()
    {
        // Lives in the coroutine's frame, so it runs when that frame is destroyed, even if the
        // routine is never resumed.
        const ScopeExit unlock{[] { trace += "unlocked "; }};
        Destroy(OwnerHandle());
        trace += "ran-on ";
        co_yield EndOfFrame{};
        trace += "resumed ";
    }

    Routine Count()
    {
        while (true) {
            trace += fmt::format("{} ", ++steps);
            // A value that is no kind of wait costs one frame, and a caller stepping by hand can
            // read it back.
            co_yield Mode::Resting;
        }
    }

    Routine StopOwnRoutines()
    {
        StopAllRoutines();
        // Stopping takes effect at the next wait, so this line still runs while the increment
        // after the wait does not.
        ++steps;
        co_yield NextFrame{};
        ++steps;
    }

    static Routine Fail()
    {
        co_yield NextFrame{};
        throw std::runtime_error("on purpose");
    }

    Routine Recover()
    {
        try {
            co_yield Fail();
        } catch (const std::runtime_error&) {
            trace += "caught ";
        }
        // Nothing catches this second failure, so it ends the routine and is reported as a fault.
        co_yield Fail();
        trace += "went-on ";
    }

    int steps = 0;
};

class RoutineTest : public WorldTest {
protected:
    RoutineTest() { trace.clear(); }

    Handle<Actor> actor_ = SceneObject::Create("Actor")->AddComponent<Actor>();
};

TEST_F(RoutineTest, EachWaitLastsItsNumberOfFrames)
{
    const auto other = SceneObject::Create("Other")->AddComponent<Actor>();
    // Holds a name, a maker for the wait and the frames it should last. Frames are a sixtieth of a
    // second, so half a second takes 30 and a tenth takes 6. The makers run only when their case
    // starts, so the condition built on FrameCount counts from there.
    const std::tuple<const char*, std::function<Wait()>, int> kCases[] = {
        {"a frame", [] { return NextFrame{}; }, 1},
        {"no time", [] { return Seconds{0}; }, 1},
        {"half a second", [] { return Seconds{0.5f}; }, 30},
        {"any other value", [] { return Mode::Falling; }, 1},
        {"a condition already met", [] { return Until{[] { return true; }}; }, 0},
        {"a condition", [] { return While{[end = Time::FrameCount() + 4] { return Time::FrameCount() < end; }}; }, 4},
        {"a nested routine", [&] { return other->WaitFor(Seconds{0.1f}); }, 6},
        {"a started routine", [&] { return other->StartRoutine(other->WaitFor(Seconds{0.1f})); }, 6},
        {"a finished routine", [] { return RoutineHandle{}; }, 0},
    };
    for (const auto& [name, makeWait, expectedFrames] : kCases) {
        const RoutineHandle routine = actor_->StartRoutine(actor_->WaitFor(makeWait()));
        int frames = 0;
        // The limit turns a routine that never ends into a failed check instead of a hang.
        for (; routine.IsRunning() && frames < 100; ++frames)
            RunFrames();
        EXPECT_EQ(frames, expectedFrames) << name;
    }
}

TEST_F(RoutineTest, OnlyRealSecondsPassWhileTimeStandsStill)
{
    Time::SetScale(0);
    const RoutineHandle scaled = actor_->StartRoutine(actor_->WaitFor(Seconds{0.1}));
    const RoutineHandle real = actor_->StartRoutine(actor_->WaitFor(RealSeconds{0.1}));
    RunSeconds(1);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST_F(RoutineTest, OneThatDestroysItsHostRunsToItsNextWaitAndReleasesItsLocks)
{
    actor_->StartRoutine(actor_->DestroyOwnHost());
    RunFrames(3);
    // The routine passed Destroy and reached its wait, then was dropped without resuming, which
    // released the lock.
    EXPECT_EQ(trace, "ran-on unlocked ");
}

TEST_F(RoutineTest, OneSteppedByHandOrHostedElsewhereOutlivesItsObject)
{
    Routine byHand = actor_->Count();
    // Another object hosts this routine of actor_, so destroying the object of actor_ does not
    // stop it.
    SceneObject::Create("Host")->AddComponent<Actor>()->StartRoutine(actor_->Count());
    Destroy(actor_->OwnerHandle());
    RunFrames(2);

    ASSERT_FALSE(actor_);
    ASSERT_TRUE(byHand.Step());
    EXPECT_EQ(*byHand.Yielded().As<Mode>(), Mode::Resting);
    EXPECT_EQ(byHand.Yielded().As<Seconds>(), nullptr);
    // Both routines raise the same counter: the hosted one gives 1 at its start and 2 and 3 in the
    // two frames, then the step by hand gives 4.
    EXPECT_EQ(trace, "1 2 3 4 ");
}

TEST_F(RoutineTest, StopsByHandleByItselfAndWithItsObjectButNotWithItsComponent)
{
    actor_->StartRoutine(actor_->StopOwnRoutines());
    actor_->StopRoutine(actor_->StartRoutine(actor_->WaitFor(NextFrame{})));
    RunFrames(2);
    // The one step comes from StopOwnRoutines before its wait; the routine stopped by handle never
    // got to add its own.
    EXPECT_EQ(actor_->steps, 1);

    const RoutineHandle counting = actor_->StartRoutine(actor_->Count());
    // Disabling the component leaves its routines running, while deactivating its object ends them
    // at once.
    actor_->SetEnabled(false);
    EXPECT_TRUE(counting.IsRunning());
    actor_->Owner().SetActive(false);
    EXPECT_FALSE(counting.IsRunning());
}

TEST_F(RoutineTest, AnExceptionClimbsThroughNestedRoutinesAndEndsOnlyThem)
{
    ExpectFaults(1);
    actor_->StartRoutine(actor_->Recover());
    // A full second is far longer than the five frames run here, so it can have ended only if the
    // fault took it along.
    const RoutineHandle bystander = actor_->StartRoutine(actor_->WaitFor(Seconds{1}));
    RunFrames(5);
    EXPECT_EQ(trace, "caught ");
    EXPECT_TRUE(bystander.IsRunning());

    Routine byHand = Actor::Fail();
    // The first step only reaches the wait, the second throws, and after that the routine counts
    // as finished.
    byHand.Step();
    EXPECT_THROW(byHand.Step(), std::runtime_error);
    EXPECT_FALSE(byHand.Step());
}

} // namespace
} // namespace lorimel
