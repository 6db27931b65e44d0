/*
 * Checks the order and number of calls that the framework's classes make. The tests read this from
 * text: probes, states and subsystems append a mark when they are called, and the whole string is
 * compared at the end. Two tests share the log `calls` and so empty it before they begin, while
 * the state machine passes a log of its own to its states.
 */
#include "debug/ProfilerSystem.h"
#include "framework/application/FSM.h"
#include "framework/application/SubSystemManager.h"
#include "framework/singleton/BaseManager.h"

#include <gtest/gtest.h>

namespace lorimel {

namespace {

std::string calls;

template <char Name>
struct Probe : GlobalSystem<Probe<Name>>, IInitable, IStart {
    // HasInstance must still be false at this point: an instance that others can reach before its
    // Init is done would put "published too early" into the log.
    void Init() override { calls += Probe::HasInstance() ? "published too early " : fmt::format("+{} ", Name); }
    void Start() override { calls += fmt::format("{} ", Name); }
    void Release() override { calls += fmt::format("-{} ", Name); }
};

TEST(SubSystemManager, StartsGroupByGroupAndReleasesInReverse)
{
    struct Stranger {};

    calls.clear();
    SubSystemManager manager;
    EXPECT_FALSE(manager.AddSubSystem<Probe<'x'>>()) << "there is no group yet";
    manager.AddSubSystem<Probe<'a'>>("First");
    manager.AddSubSystem<Probe<'b'>>("Second");
    manager.AddSubSystem<Stranger>("First");
    // Without a group name c lands in First behind a, so it starts before b although it was added
    // later. The release then runs b, c, a, and the second Release adds nothing.
    manager.AddSubSystem<Probe<'c'>>();
    EXPECT_FALSE(manager.AddGroup("Second"));

    manager.Start();
    manager.Release();
    manager.Release();
    EXPECT_EQ(calls, "+a +b +c a c b -b -c -a ");
    EXPECT_TRUE(Probe<'a'>::HasInstance());
    EXPECT_THROW(Probe<'x'>::Instance(), NullReference);
}

TEST(SubSystemManager, PauseNoticesGoOnAfterTheReleaseAndFrameCallsDoNot)
{
    struct Both : SubSystem, IUpdatable, IOnApplicationPause {
        void Update(float) override { calls += "update "; }
        void OnApplicationPause(bool paused) override { calls += paused ? "pause " : "resume "; }
    };

    calls.clear();
    SubSystemManager manager;
    manager.AddSubSystem<Both>("Only");
    manager.Update(0);
    manager.OnApplicationPause(true);
    manager.Release();
    manager.Update(0);
    // After Release the Update above leaves no mark, but this notice still adds "resume ".
    manager.OnApplicationPause(false);
    EXPECT_EQ(calls, "update pause resume ");
}

TEST(FSM, ChangesAtOnceAndNeverIntoTheSameState)
{
    struct State : FSMState<std::string> {
        explicit State(char letter) : name(letter) {}

        void Enter(std::string& log) override
        {
            log += {'+', name};
            if (onEnter)
                onEnter();
        }
        void Exit(std::string& log) override { log += {'-', name}; }

        char name;
        std::function<void()> onEnter;
    };

    std::string log;
    FSM<std::string> machine{log};
    State a{'a'};
    State b{'b'};
    State c{'c'};
    // b leaves for c from inside its own Enter, so "+b-b+c" comes out of one ChangeState, and the
    // later request for c changes nothing.
    b.onEnter = [&] { machine.ChangeState(&c); };

    machine.RevertToPreviousState();
    machine.ChangeState(&a);
    machine.ChangeState(&b);
    machine.ChangeState(&c);
    EXPECT_EQ(log, "+a-a+b-b+c");
    EXPECT_EQ(machine.PreviousState(), &b);
}

TEST(BaseManager, InitRunsOnceAndSeesItsOwnInstance)
{
    struct Counted : BaseManager<Counted> {
        // Instance() called from within Init has to return the object being set up and not begin a
        // second Init.
        void Init() override { ++Instance().inits; }
        int inits = 0;
    };
    Counted::Instance();
    EXPECT_EQ(Counted::Instance().inits, 1);
}

TEST(ProfilerSystem, CountsWholeSecondsAndKeepsTheRest)
{
    ProfilerSystem profiler;
    for (int frame = 0; frame < 5; ++frame)
        profiler.Update(0.25f);
    EXPECT_FLOAT_EQ(profiler.FPS(), 4);
    // The 0.25 s left over from the fifth frame makes 2.75 s with this one, and the reading falls
    // from 4 to 0.
    profiler.Update(2.5f);
    EXPECT_FLOAT_EQ(profiler.FPS(), 0);
}

} // namespace

} // namespace lorimel
