/*
 * Follows scene objects through their hooks, destruction, cloning, reparenting and scene loads.
 * Tracer appends "object.hook " to one shared string, and the tests compare that string with the
 * order they expect. The fixture registers Tracer, so that templates can name it, and empties the
 * string before each test; TakeTrace empties it again between steps.
 */
#include "engine/WorldTest.h"
#include "engine/core/Json.h"
#include "engine/object/TemplateBuilder.h"
#include "engine/reflect/ClassRegistry.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

using testing::HasSubstr;

std::string trace;

// Has no tie to Component, so a Handle of this type reaches a Tracer through its second base
// class.
struct IGlowing {
    virtual ~IGlowing() = default;
};

class Tracer : public Component, public IGlowing {
    // The members listed here can be reached by name: templates set the three fields and
    // SendMessage calls Boost. throwsInUpdate is not listed and is set from code.
    LORIMEL_DESCRIBE(Tracer, Component, power, partner, outside, Boost)

public:
    void Boost(int amount) { power += amount; }

    int power = 0;
    Handle<IGlowing> partner;
    Handle<SceneObject> outside;
    bool throwsInUpdate = false;

private:
    void Note(std::string_view hook) { trace += fmt::format("{}.{} ", Owner().Name(), hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void OnUpdate() override
    {
        // Noted before the throw, so the trace shows the update even when it fails.
        Note("update");
        if (throwsInUpdate)
            throw std::runtime_error("on purpose");
    }
};

class SceneTest : public WorldTest {
protected:
    SceneTest()
    {
        RegisterClasses<Tracer>();
        trace.clear();
    }

    static std::string TakeTrace() { return std::exchange(trace, {}); }
};

TEST_F(SceneTest, HooksRunInOrderAndInactiveObjectsGetNoTicks)
{
    const auto a = SceneObject::Create("a");
    const auto b = SceneObject::Create("b", a);
    a->AddComponent<Tracer>();
    b->AddComponent<Tracer>();
    // Create and enable run inside AddComponent, before any frame; start waits for the first
    // frame.
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable ");

    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update a.late b.late ");

    b->SetActive(false);
    Destroy(a);
    RunFrames();
    // SetActive disables b at once, whereas Destroy lets a finish its frame. As b is already
    // disabled, it goes with its parent without a second disable.
    EXPECT_EQ(TakeTrace(), "b.disable a.update a.late a.disable a.destroy b.destroy ");
}

TEST_F(SceneTest, AFailingHookDoesNotStopTheFrame)
{
    SceneObject::Create("a")->AddComponent<Tracer>()->throwsInUpdate = true;
    SceneObject::Create("b")->AddComponent<Tracer>();
    ExpectFaults(1);
    RunFrames();
    EXPECT_THAT(trace, HasSubstr("b.update a.late"));
}

TEST_F(SceneTest, HandlesDieAtTheEndOfTheFrameButKeepTheirIdentity)
{
    const auto tracer = SceneObject::Create("a")->AddComponent<Tracer>();
    const Handle<IGlowing> role = tracer;
    // The pin keeps the component's fields readable after its destruction, though not its owner.
    const Pin pin{tracer};
    tracer->power = 7;

    Destroy(tracer->OwnerHandle());
    EXPECT_TRUE(tracer);
    RunFrames();

    EXPECT_FALSE(role);
    EXPECT_THROW(tracer->Boost(1), NullReference);
    EXPECT_THROW(Handle<Tracer> {} -> Boost(1), NullReference);
    // Dead handles still compare by what they referred to, even across handle types, and so differ
    // from an empty one.
    EXPECT_TRUE(role == tracer);
    EXPECT_TRUE(tracer != Handle<Tracer>{});
    EXPECT_EQ(pin->power, 7);
    EXPECT_THROW(pin->Owner(), NullReference);
}

TEST_F(SceneTest, CloningRemapsInnerReferencesAndKeepsOuterOnes)
{
    const auto elsewhere = SceneObject::Create("Elsewhere");
    // "Glass Shade" is looked up by name within the template, "/" is its root, and "@x" is
    // answered by findObject.
    const Json json = ParseJson(R"({"name": "Lamp", "Tracer": {"power": 3, "partner": "Glass Shade", "outside": "@x"},
        "children": [{"name": "Glass Shade", "active": false, "position": [1, 2], "Tracer": {"partner": "/"}}]})");
    const auto lamp = TemplateBuilder::Build(json, {.findObject = [&](std::string_view) { return elsewhere; }});
    RunFrames();
    EXPECT_EQ(trace, "") << "a template gets no hooks";

    // Changed after the build, so the clone must copy the template's present 4 and not the 3 of
    // the JSON; Boost then makes it 6.
    lamp->GetComponent<Tracer>()->power = 4;
    const Handle<Tracer> clone = Instantiate(lamp->GetComponent<Tracer>());
    const auto shade = clone->Owner().Require<Tracer>("Glass Shade");

    // The shade is inactive and therefore gets create but no enable.
    EXPECT_EQ(trace, "Lamp(Clone).create Lamp(Clone).enable Glass Shade.create ");
    EXPECT_TRUE(clone->partner == shade && shade->partner == clone && clone->outside == elsewhere);
    EXPECT_EQ(shade->Owner().Position(), Vec3(1, 2, 0));
    EXPECT_TRUE(clone->Owner().SendMessage("Boost", {std::int64_t{2}}));
    EXPECT_EQ(clone->power, 6);
}

TEST_F(SceneTest, ABrokenTemplateNamesItsFault)
{
    // A message starts with the path of object names from the root, such as A/B, followed by the
    // component and the field at fault.
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"name": "A", "Nothing": {}})", "A: Nothing: no component class"},
        {R"({"name": "A", "children": [{"name": "B", "Tracer": {"powr": 1}}]})", "A/B: Tracer.powr: Tracer has no"},
        {R"({"name": "A", "Tracer": {"power": "high"}})", "A: Tracer.power: expected a whole number"},
        {R"({"name": "A", "Tracer": {"partner": "Gone"}})", "A: Tracer.partner: there is no object \"Gone\""},
    };
    for (const auto& [text, message] : kCases) {
        EXPECT_THAT([&] { TemplateBuilder::Build(ParseJson(text)); },
                    testing::ThrowsMessage<ReadError>(HasSubstr(message)));
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnlessToldOtherwise)
{
    const auto parent = SceneObject::Create("parent");
    parent->SetLocalPosition({5, 0, 0});
    parent->SetLocalEuler({20, 90, 0});
    parent->SetLocalScale(2);
    const auto child = SceneObject::Create("child");
    child->SetLocalPosition({1, 2, 3});
    child->SetLocalEuler({10, 200, 30});

    // Keeping the world pose means working out new local values: under a parent of scale 2, the
    // child's local scale becomes one half.
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->Position(), Vec3(1, 2, 3)), 1e-4f);
    EXPECT_LT(glm::distance(child->Euler(), Vec3(10, 200, 30)), 1e-2f);
    EXPECT_EQ(child->WorldScale(), kOne);

    const Vec3 local = child->LocalPosition();
    child->SetParent(nullptr, Keep::LocalPose);
    // Keep::LocalPose leaves the local numbers alone, and without a parent they are the world
    // position, so an exact comparison holds.
    EXPECT_EQ(child->Position(), local);
}

TEST_F(SceneTest, ALoadReplacesTheSceneOnTheNextFrameExceptWhatIsKept)
{
    const auto home = TemplateBuilder::Build(ParseJson(R"({"children": [{"name": "Room", "Tracer": {}}]})"));
    UseScenes([home](const std::string&) { return home; });
    const auto old = SceneObject::Create("Old");
    const auto kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    const Subscription loaded = Scene::Loaded().Subscribe([](const std::string& name) { trace += name + " "; });

    Scene::Load("Home");
    // Load only asks for the change; the old scene lives until the next frame.
    EXPECT_TRUE(old);
    RunFrames();

    EXPECT_TRUE(!old && kept && Scene::Find("Room"));
    // Listeners hear of the load after the new objects are enabled but before they start.
    EXPECT_THAT(trace, testing::StartsWith("Room.create Room.enable Home Room.start"));
}

} // namespace
} // namespace lorimel
