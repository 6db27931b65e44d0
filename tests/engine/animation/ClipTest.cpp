/*
 * Checks how keyed clips, written as JSON, move and change a small object tree through ClipPlayer,
 * Animator and SkeletonPlayer. The tests on a box hand the fields of one player to Make, step the
 * world by hand and compare the result with values worked out from the keys. Events in the clips
 * call methods of a recording component, whose text shows which fired and in what order. The last
 * two tests expect faulty content and a changed bundle to surface as different exceptions.
 */
#include "engine/WorldTest.h"
#include "engine/animation/clip/Animator.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/animation/clip/SkeletonPlayer.h"
#include "engine/assets/Bytes.h"
#include "engine/core/Json.h"
#include "engine/host/RegisterEngine.h"
#include "engine/object/TemplateBuilder.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"

namespace lorimel {
namespace {

constexpr float kClose = 1e-3f;

// Gives clip events something to call by name: ["Note", "a"] passes a word to Note, and a plain
// "Hide" calls Hide without an argument, which switches off the very object whose player is
// running.
class Diary final : public Component {
    LORIMEL_DESCRIBE(Diary, Component, Note, Hide)

public:
    void Note(const std::string& word) { text += word; }
    void Hide() { Owner().SetActive(false); }

    std::string text;
};

class ClipTest : public WorldTest {
protected:
    ClipTest()
    {
        RegisterEngine();
        // Descriptions name components by class, so Diary has to be registered before a test calls
        // Make.
        RegisterClasses<Diary>();
    }

    /// A box with a lid, and the given player. The only clip that can be named is "Grow".
    template <class Player>
    Handle<Player> Make(std::string_view fields)
    {
        // The tests reckon from these numbers: the lid rests at (1, 2) with scale 2, and the box
        // keeps its default pose.
        Json json = ParseJson(R"({"name": "Box", "Diary": {},
            "children": [{"name": "Lid", "position": [1, 2], "scale": 2, "SpriteRenderer": {}}]})");
        // The class's own name is the key, so the same method serves all three kinds of player.
        json[PlainName(typeid(Player))] = ParseJson(fields);
        const ReadContext context{.loadAsset = [](std::string_view name, const std::type_info&) -> AssetRef<Asset> {
            const auto clip = MakeAsset<AnimationClip>();
            clip->ReadJson(ParseJson(R"({"zoom": {"0": 0, "1 Linear": 1}})"), {});
            // Null for any other name is what lets a test ask for a clip that does not exist, as
            // "Shrink" does below.
            return name == "Grow" ? clip : nullptr;
        }};
        box = Instantiate(TemplateBuilder::Build(json, context));
        lid = box->Require("Lid");
        return box->GetComponent<Player>();
    }

    const std::string& Notes() const { return box->GetComponent<Diary>()->text; }

    Handle<SceneObject> box;
    Handle<SceneObject> lid;
};

TEST_F(ClipTest, DrivesPosesAndFieldsAndLeavesItsLastPose)
{
    // The lid follows Grow 0.25 seconds late, and its zoom multiplies the resting scale. The
    // target "Gone" does not exist, yet the clip still plays.
    const auto player = Make<ClipPlayer>(R"({"clips": {"open": {"length": 1, "ease": "Linear",
        "like": {"Lid": ["Grow", 0.25]}, "Lid:offset.y": [0, 4], "Lid:rotation": {"0": 0, "1 InQuad": 80},
        "Lid:color": ["#000000", "#FF0000"], "Lid:SpriteRenderer.sortingOrder": [0, 10],
        "Lid:active": {"0": true, "0.75": false}, "Gone:scale": 1}}})");
    EXPECT_FALSE(player->Play("shut"));
    ASSERT_TRUE(player->Play("open"));
    EXPECT_EQ(lid->LocalScale().x, 0);
    RunSeconds(0.5f);
    // Half way, offset.y is 2 on top of the resting 2, so y is 4. Grow stands at 0.5 - 0.25 =
    // 0.25, times the scale 2 gives 0.5. InQuad gives 80 * 0.5 * 0.5 = 20 degrees.
    EXPECT_NEAR(glm::distance(lid->LocalPosition(), {1, 4, 0}), 0, kClose);
    EXPECT_NEAR(lid->LocalScale().x, 0.5f, kClose);
    EXPECT_NEAR(lid->LocalEuler().z, 20, kClose);
    EXPECT_NEAR(lid->GetComponent<SpriteRenderer>()->GetColor().r, 0.5f, kClose);
    EXPECT_EQ(lid->GetComponent<SpriteRenderer>()->SortingOrder(), 5);
    EXPECT_TRUE(lid->ActiveSelf() && player->IsPlaying("open"));
    RunSeconds(0.5f);
    // The lid was switched off at 0.75, and the end of the clip does not switch it on again. Its y
    // stays at 2 + 4 = 6.
    EXPECT_FALSE(lid->ActiveSelf() || player->IsPlaying());
    EXPECT_EQ(lid->LocalPosition().y, 6);
}

TEST_F(ClipTest, AClipCutShortPutsBackWhatItMovedButNotWhatCodeDid)
{
    const auto player = Make<ClipPlayer>(R"({"autoplay": "bob", "clips": {"grow": "Grow",
        "bob": {"loop": true, "length": 1, "Lid:offset.y": [0, 4, 0], "Lid:alpha": [1, 0, 1]}}})");
    RunSeconds(0.3f);
    // Code moves the lid while the clip is adding its offset. The player has to take this as the
    // new resting place rather than overwrite it with the old one.
    lid->SetLocalPosition({5, 50, 0});
    RunSeconds(0.2f);
    // Three values without times spread evenly over the length, so the offset peaks at 0.5
    // seconds: 50 + 4 = 54.
    EXPECT_NEAR(lid->LocalPosition().y, 54, kClose);
    player->Play("grow");
    // Switching clips takes the offset of 4 away again but keeps the 50 set by code, and it
    // happens within Play, before another frame runs.
    EXPECT_EQ(lid->LocalPosition(), Vec3(5, 50, 0));
    EXPECT_EQ(lid->GetComponent<SpriteRenderer>()->GetColor().a, 1);
}

TEST_F(ClipTest, EveryEventFiresOnceAndInOrderHoweverLongTheFrame)
{
    // No length is given for "tick", so its last event at 0.1 sets the length of a round.
    const auto player = Make<ClipPlayer>(R"({"autoplay": "tick", "clips": {
        "tick": {"loop": true, "events": {"0": ["Note", "a"], "0.05": ["Note", "b"], "0.1": ["Note", "c"]}},
        "leave": {"events": {"0.1": ["Play", "last"], "0.2": ["Note", "skipped"]}},
        "last": {"scale": {"0": 1, "0.1": 0}, "events": {"0.1": "Hide"}}}})");
    // One frame spans two whole rounds and 0.02 seconds of a third: a, b, c, a, b, c, and then the
    // a that opens the third. Its b would be due at 0.25.
    FrameLoop::Step(0.22f);
    EXPECT_EQ(Notes(), "abcabca");
    player->Play("leave");
    // The event at 0.1 replaces the running clip in the middle of this frame, so "skipped" at 0.2
    // must not fire though the frame reaches past it.
    FrameLoop::Step(0.3f);
    RunSeconds(0.2f);
    EXPECT_EQ(Notes(), "abcabca");
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(ClipTest, PlainClipsServeAsAControllerThatRestartsWithItsObject)
{
    const auto animator = Make<Animator>(R"({"clips": {"Box_appear": {"like": "Grow", "next": "idle"},
        "idle": {"Lid:position.x": 9}, "New State": {}}})");
    // The length comes from Grow through "like", while Grow itself is no clip of this animator and
    // so has no length here.
    EXPECT_EQ(animator->ClipLength("Box_appear"), 1);
    EXPECT_EQ(animator->ClipLength("Grow"), std::nullopt);
    RunSeconds(0.5f);
    animator->SetEnabled(false);
    RunSeconds(1);
    animator->SetEnabled(true);
    // The second spent disabled does not count: the clip goes on from 0.5, where zoom is 0.5.
    EXPECT_NEAR(box->LocalScale().x, 0.5f, kClose);
    RunSeconds(0.6f);
    // 0.5 + 0.6 passes the clip's one second, so "next" has led to idle.
    EXPECT_EQ(lid->LocalPosition().x, 9);
    animator->Play("New State");
    // An empty clip moves nothing, so the lid returns to its resting x of 1 at once, without a
    // frame.
    EXPECT_EQ(lid->LocalPosition().x, 1);

    animator->Play("idle");
    RunFrames();
    // Unlike disabling the component above, switching the object off and on undoes the pose and
    // starts again from the first state. A copy of the object starts there too.
    box->SetActive(false);
    box->SetActive(true);
    EXPECT_EQ(lid->LocalPosition().x, 1);
    EXPECT_EQ(animator->CurrentState(), "Box_appear");
    EXPECT_EQ(Instantiate(box)->GetComponent<Animator>()->CurrentState(), "Box_appear");
}

TEST_F(ClipTest, ParametersAndEndsCauseTransitions)
{
    // The transition out of "shake" has no condition and so waits for the end of the clip. The one
    // to "open" has no "from" and is taken here from idle.
    const auto animator = Make<Animator>(R"({"controller": {"clips": {"idle": {}, "grow": "Grow"},
        "states": {"shake": "grow", "open": ""},
        "transitions": [{"from": "idle", "to": "shake", "when": "hit"}, {"from": "shake", "to": "idle"},
                        {"to": "open", "when": "State == 2"}]}})");
    RunFrames(5);
    animator->SetTrigger("hit");
    animator->SetInteger("State", 1);
    RunSeconds(0.9f);
    EXPECT_EQ(animator->CurrentState(), "shake");
    // 1.2 seconds pass the end of Grow. Remaining in idle also shows that the trigger was used up
    // by the first transition, as it would otherwise lead back to "shake".
    RunSeconds(0.3f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    animator->SetInteger("State", 2);
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "open");
}

TEST_F(ClipTest, ASkeletonBlendsBackTheBonesThatAClipLeavesOut)
{
    const auto skeleton = Make<SkeletonPlayer>(R"({"blend": 0.2, "clips": {
        "nod": {"length": 0.1, "Lid:rotation": -40}, "stand": {"length": 1}}})");
    skeleton->Play("nod", false);
    RunSeconds(0.5f);
    skeleton->Play("stand", true);
    RunSeconds(0.1f);
    // 0.1 of the 0.2 second blend has passed, so the lid is half way from -40 back to 0: -20,
    // which reads as 340.
    EXPECT_NEAR(lid->LocalEuler().z, 340, 0.01f);
    RunSeconds(2);
    EXPECT_EQ(lid->LocalEuler().z, 0);
    EXPECT_TRUE(skeleton->IsPlaying());
}

TEST_F(ClipTest, InTheUiItMovesFromTheAnchorAndFadesAWholeGroup)
{
    const auto panel = Instantiate(TemplateBuilder::Build(ParseJson(R"({"RectTransform": {"size": 400},
        "Animator": {"clips": {"in": {"Bar:position.y": {"1": -30}, "Bar:alpha": 0.5}}},
        "children": [{"name": "Bar", "RectTransform": {"anchor": "Top", "at": [7, 0], "size": 50}}]})")));
    RunSeconds(1);
    // The top anchor of a panel 400 high lies 200 above its centre, and the clip's y of -30 counts
    // from there: 170. The x of 7 has no key and stays.
    EXPECT_EQ(panel->Require("Bar")->LocalPosition(), Vec3(7, 170, 0));
    // The description gives Bar no CanvasGroup, yet the alpha key needs one to fade the children
    // along with it.
    EXPECT_EQ(panel->Require<CanvasGroup>("Bar")->Alpha(), 0.5f);
}

TEST_F(ClipTest, FaultyContentIsRefusedWithItsField)
{
    // Each pair holds the fields of an animator and a piece of text that the error must contain,
    // so that whoever wrote the content can find the spot.
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"clips": {"a": {"scale": {"0.2 OutBak": 1}}}})", "a.scale"},
        {R"({"clips": {"a": {"scale": [1, 2]}}})", "length"},
        {R"({"clips": {"a": {"loop": true}}})", "length"},
        {R"({"clips": {"a": {"length": 1, "events": {"2": "Hide"}}}})", "last event"},
        {R"({"clips": {"a": "Shrink"}})", "Shrink"},
        {R"({"clips": {"a": {"next": "b"}}})", "next clip"},
        {R"({"controller": {"clips": {"a": {}}, "transitions": [{"to": "b"}]}})", "no state"},
    };
    for (const auto& [fields, complaint] : kCases) {
        try {
            Make<Animator>(fields);
            // Reached only if the fields were accepted. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << fields;
        } catch (const ReadError& error) {
            EXPECT_NE(std::string_view{error.what()}.find(complaint), std::string_view::npos) << error.what();
        }
    }
}

TEST_F(ClipTest, AClipOfABundleThatChangedWhileOpenIsNotTakenForFaultyContent)
{
    // A window's animator that takes a clip of another bundle, whose file was emptied while the game ran: what mends
    // that bundle must learn so, however many steps of the description lie between.
    const Json json = ParseJson(R"({"name": "Box", "Animator": {"clips": {"appear": {"like": "FadeIn"}}}})");
    const ReadContext context{.loadAsset = [](std::string_view name, const std::type_info&) -> AssetRef<Asset> {
        throw BundleChanged(std::string{name}, std::string{name} + ": cannot read common.ab");
    }};
    // The match is by type: wrapping the exception in another kind on its way out of Build would
    // fail here.
    EXPECT_THROW(TemplateBuilder::Build(json, context), BundleChanged);
}

} // namespace
} // namespace lorimel
