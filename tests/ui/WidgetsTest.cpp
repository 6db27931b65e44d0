/*
 * Follows one UIRenderVisible through being out of sight, forced to show, and back in sight. What
 * is watched is the active flag of the cell's child, not of the cell itself.
 */
#include "support/GameTest.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "ui/widgets/UIRenderVisible.h"
#include "ui/window/UIRoot.h"

namespace lorimel {
namespace {

using WidgetsTest = GameTest;

TEST_F(WidgetsTest, AChildOutOfSightIsShownForFiveSecondsFromTheFirstTimeItIsForced)
{
    const Vec3 inSight = UIRoot::Instance().mUICamera->Owner().Position() + Vec3{0, 0, 10};
    const Handle<SceneObject> cell = SceneObject::Create("Cell");
    cell->AddComponent<BoxCollider2D>()->SetSize({100, 100});
    const Handle<SceneObject> node = SceneObject::Create("RenderNode", cell);
    cell->SetPosition(inSight + Vec3{100000, 0, 0});
    const Handle<UIRenderVisible> visible = cell->AddComponent<UIRenderVisible>();
    RunFrames(3);
    EXPECT_FALSE(node->ActiveSelf());

    visible->ForceActive();
    RunSeconds(3);
    visible->ForceActive();
    // Now 4.8 seconds after the first call. The next 0.4 make it 5.2, but only 2.2 after the
    // second, so a second call that restarted the time would leave the node active.
    RunSeconds(1.8f);
    EXPECT_TRUE(node->ActiveSelf());
    RunSeconds(0.4f);
    EXPECT_FALSE(node->ActiveSelf()) << "the first call's five seconds are up";

    cell->SetPosition(inSight);
    RunFrames();
    EXPECT_TRUE(node->ActiveSelf());
}

} // namespace
} // namespace lorimel
