/*
 * Pins down which handlers an event still reaches when listeners, subscriptions or the bus itself
 * come and go. Handlers write to one log that the fixture owns, so the final string shows which of
 * them ran and in what order. After each Destroy the tests run frames before they look at the
 * result.
 */
#include "engine/WorldTest.h"
#include "framework/events/EventBusManager.h"

namespace lorimel {

namespace {

constexpr auto kEvent = EventManagerType::BoosterSelected;

struct Listener : Component {
    explicit Listener(std::string& sharedLog) : log(sharedLog) {}

    void Plain() { log += "plain "; }
    void Typed(int id) { log += fmt::format("{} ", id); }

    // Changes the handlers of the event while that event is being fired: it takes out itself and
    // Plain, and puts Typed in.
    void Leave(const std::any&)
    {
        EventBusManager::Unsubscribe(kEvent, this, &Listener::Leave);
        EventBusManager::Unsubscribe(kEvent, this, &Listener::Plain);
        EventBusManager::Subscribe(kEvent, this, &Listener::Typed);
    }

    std::string& log;
};

class EventBus : public WorldTest {
protected:
    std::string log;
    Handle<EventBusManager> bus = SceneObject::Create("Bus")->AddComponent<EventBusManager>();
    Handle<Listener> listener = SceneObject::Create("Listener")->AddComponent<Listener>(log);
};

TEST_F(EventBus, ChangesDuringAFireCountFromTheNext)
{
    EventBusManager::Subscribe(kEvent, listener.Get(), &Listener::Leave);
    EventBusManager::Subscribe(kEvent, listener.Get(), &Listener::Plain);
    EventBusManager::Subscribe(kEvent, listener.Get(), &Listener::Plain);
    EventBusManager::Fire(kEvent, 1);
    EventBusManager::Fire(kEvent, 2);
    // The first fire still runs Plain, though Leave has just removed it, and does not yet run
    // Typed. The second runs Typed alone. "plain " appears once because subscribing the same
    // method twice counts as one.
    EXPECT_EQ(log, "plain 2 ");
}

TEST_F(EventBus, HandlersEndWithTheirComponentOrSubscription)
{
    EventBusManager::Subscribe(kEvent, listener.Get(), &Listener::Plain);
    Subscription throwing = EventBusManager::Subscribe(kEvent, [](const std::any&) { throw std::runtime_error("no"); });
    // The exception reaches whoever fires. Plain was subscribed first, so it has already written
    // its "plain " by then.
    EXPECT_THROW(EventBusManager::Fire(kEvent), std::runtime_error);

    throwing.Reset();
    Destroy(listener);
    RunFrames();
    EventBusManager::Fire(kEvent);
    EXPECT_EQ(log, "plain ");
}

TEST_F(EventBus, LiteralsAndLambdasArriveAsTypesThatAHandlerCanName)
{
    // std::any_cast matches the exact type only, so a literal has to arrive as std::string and a
    // lambda as std::function<void()>; no handler could name the lambda's own type.
    const Subscription subscription = EventBusManager::Subscribe(kEvent, [this](const std::any& argument) {
        if (const auto* text = std::any_cast<std::string>(&argument))
            log += *text;
        else
            std::any_cast<std::function<void()>>(argument)();
    });
    EventBusManager::Fire(kEvent, "text ");
    EventBusManager::Fire(kEvent, [this] { log += "callback"; });
    EXPECT_EQ(log, "text callback");
}

TEST_F(EventBus, ASecondBusComesAndGoesWithoutTakingOver)
{
    EventBusManager::Subscribe(kEvent, listener.Get(), &Listener::Plain);
    Destroy(SceneObject::Create("Second")->AddComponent<EventBusManager>());
    RunFrames();
    EXPECT_TRUE(EventBusManager::Check(kEvent, listener.Get(), &Listener::Plain));

    Destroy(bus);
    RunFrames();
    // With the first bus gone there is nobody to deliver to, and firing must simply do nothing.
    EventBusManager::Fire(kEvent);
    EXPECT_EQ(log, "");
}

} // namespace

} // namespace lorimel
