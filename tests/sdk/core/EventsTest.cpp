/*
 * Covers how events reach their handlers and how the services behind them come into being. Events
 * travel over a bus, which may be a separate one, the global one or one belonging to a scene
 * object, and those raised on another thread wait for the frames of the main one. The remaining
 * tests deal with the fields of a deep link and with services that are made on first use, found in
 * the scene, and kept when a scene is loaded.
 */
#include "engine/WorldTest.h"
#include "sdk/core/TimerManager.h"
#include "sdk/core/Utils.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/EventSpawner.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/events/SceneSubject.h"

#include <thread>

namespace lorimel {
namespace {

using SdkEventsTest = WorldTest;
using ManagerTest = WorldTest;

struct Listener : IEventHandler<ConnectResServerFailEvent> {
    void OnNotify(const ConnectResServerFailEvent& event) override { heard += event.Error; }

    std::string heard;
};

TEST_F(SdkEventsTest, ADeliveryKeepsItsListButSkipsTheDestroyed)
{
    using Event = ConnectResServerFailEvent;
    SubjectAggregation bus;
    Listener twice;
    Listener leaving;
    Listener late;
    auto doomed = std::make_unique<Listener>();
    // Declared ahead of its subscription because the handler needs its own address to unsubscribe,
    // and that is known only once Subscribe has returned.
    IEventHandler<Event>* meddler = nullptr;
    // Subscribed first, so it changes the bus while the others are still waiting for the same
    // event.
    meddler = bus.Subscribe<Event>([&](const Event&) {
        bus.Unsubscribe<Event>(meddler);
        bus.Unsubscribe<Event>(&leaving);
        bus.Subscribe<Event>(&late);
        doomed.reset();
    });
    // The second subscription of the same listener adds nothing: it hears "ab", not "aabb".
    for (Listener* listener : {&twice, &twice, doomed.get(), &leaving})
        bus.Subscribe<Event>(listener);

    bus.Raise<Event>("a");
    bus.Raise<Event>("b");

    EXPECT_EQ(twice.heard, "ab");
    // It was unsubscribed during "a" but was on the list when that delivery began, so it still
    // hears it. The late one joined during "a" and hears only "b". The destroyed one has to be
    // skipped, as calling it would touch freed memory.
    EXPECT_EQ(leaving.heard, "a");
    EXPECT_EQ(late.heard, "b");
}

TEST_F(SdkEventsTest, EventsOfAnotherThreadArriveInOrderAndOutliveAFailingHandler)
{
    using Event = ConnectResServerFailEvent;
    SubjectAggregation bus;
    Listener listener;
    bus.Subscribe<Event>(&listener);
    bus.Subscribe<Event>([](const Event& event) {
        if (event.Error == "b")
            throw std::runtime_error("a handler failed");
    });
    // Makes the spawner on this thread before the other one hands it events.
    EventSpawner::Instance();
    // The join ends the thread before the check below, so an empty result means that the events
    // are waiting for a frame, not that they are yet to be sent.
    std::jthread{[event = bus.Trigger<Event>()]() mutable {
        for (const char* text : {"a", "b", "c"})
            event.Data(text).TriggerInMainThread();
    }}.join();
    EXPECT_EQ(listener.heard, "");

    ExpectFaults(1);
    RunFrames();
    // The listener was subscribed before the failing handler and so hears "b" as well. The failure
    // ends the deliveries of that frame, and "c" is kept for a later one.
    EXPECT_EQ(listener.heard, "ab");
    RunFrames(2);
    EXPECT_EQ(listener.heard, "abc");
}

TEST_F(SdkEventsTest, AnObjectsBusIsItsOwn)
{
    using Event = ConnectResServerFailEvent;
    Listener listener;
    const auto object = SceneObject::Create("Host");
    // Without a SceneSubject the object has no bus, and subscribing reports false.
    EXPECT_FALSE(SceneObjectSubject::Subscribe<Event>(object, &listener));
    object->AddComponent<SceneSubject>();
    EXPECT_TRUE(SceneObjectSubject::Subscribe<Event>(object, &listener));

    EventManager::Instance().Raise<Event>("global");
    // Notifying no object at all is allowed and reaches nobody.
    SceneObjectSubject::Notification<Event>(nullptr).Data("nobody's").Trigger();
    SceneObjectSubject::Notification<Event>(object).Data("own").Trigger();
    EXPECT_EQ(listener.heard, "own");
}

TEST_F(SdkEventsTest, ADeepLinkTakesItsFieldsFromTheQuery)
{
    DeepLinkEvent event;
    // Names differing only in case share one entry, so the two routes join as "a,b". An entry
    // first written "Title" is found by Get("title") but does not fill the event's field. A value
    // with a second equals sign leaves its field empty, and %20 is not decoded.
    event.Data(Utils::ParseQueryString("game://b?route=a&Title=t&ROUTE=b&content=1=2&x=%20"));
    EXPECT_EQ(event.route, "a,b");
    EXPECT_EQ(event.title, "");
    EXPECT_EQ(event.content, "");
    EXPECT_EQ(event.rawData.Get("title"), "t");
    EXPECT_EQ(event.rawData.Get("x"), "%20");
    EXPECT_EQ(Utils::ParseQueryString("").Count(), 1u);
}

struct Service final : Manager<Service> {
    // Records "twin" if the instance in use is a different one from the object being created.
    void OnCreate() override { steps += &Instance() == this ? "create " : "twin "; }
    void InitImmediately() override { steps += "init "; }

    std::string steps;
};

TEST_F(ManagerTest, AServiceIsMadeOnceOrFoundInTheScene)
{
    EXPECT_EQ(Service::Instance().steps, "create init ");
    EXPECT_EQ(Service::Instance().Owner().Name(), "Service (Singleton)");
    EXPECT_EQ(EventSpawner::Instance().Owner().Name(), "QuorvinSDK.EventSpawner (Singleton)");
    EXPECT_EQ(TimerManager::Instance().Owner().Name(), "QuorvinSDK.TimerManager (Singleton)");

    Scene::DestroyEverything();
    EXPECT_FALSE(Service::HasInstance());
    // A service placed by hand is adopted by Instance, with no second object made. It does not go
    // through InitImmediately, so the steps end at "create ".
    const auto placed = SceneObject::Create("ByHand")->AddComponent<Service>();
    EXPECT_EQ(&Service::Instance(), placed.Get());
    EXPECT_EQ(placed->steps, "create ");
}

TEST_F(ManagerTest, AServiceThatWasMadeSurvivesASceneLoad)
{
    UseScenes([](const std::string& name) { return SceneObject::CreateTemplate(name); });
    float seconds = 0;
    // An empty delegate must be tolerated and must not keep the next one from being called.
    TimerManager::Instance().AddDelegate(nullptr);
    TimerManager::Instance().AddDelegate([&](float delta) { seconds += delta; });
    Scene::Load("Other");
    RunSeconds(1);
    EXPECT_NEAR(seconds, 1, 1e-4);
}

} // namespace
} // namespace lorimel
