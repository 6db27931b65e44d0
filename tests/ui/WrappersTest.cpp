/*
 * Tests the wrappers around scene objects at the edges of their lives. A plain wrapper must refuse
 * bad scales and give defaults once its object is gone, and a unit must be found by the gameplay
 * lookup only while it is loaded.
 */
#include "support/GameTest.h"

#include "engine/object/Scene.h"
#include "framework/systems/GameplayInfoManager.h"
#include "ui/wrappers/Unit.h"

namespace lorimel {
namespace {

using WrappersTest = GameTest;

TEST_F(WrappersTest, AWrapperTakesOnlyPositiveScalesAndOutlivesItsObject)
{
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    parent->SetLocalScale(2);
    SceneObjectWrapper child{SceneObject::Create("Child", parent)};
    child.SetScale(Vec3{0.5f}, Space::World);
    // One negative axis refuses the whole scale. The local scale stays at 0.25, which is the world
    // scale of 0.5 divided by the parent's 2.
    child.SetScale({1, -1, 1}, Space::Self);
    EXPECT_EQ(child.GetScale(Space::Self), Vec3{0.25f});
    EXPECT_EQ(child.GetNameMark(), "ChildParent");

    Destroy(parent);
    RunFrames();
    // The child went with its parent, so this write has no effect and the getters fall back to
    // zero, one and inactive.
    child.SetPosition(kOne, Space::World);
    EXPECT_EQ(child.GetPosition(Space::World), kZero);
    EXPECT_EQ(child.GetScale(Space::World), kOne);
    EXPECT_FALSE(child.IsActive());
}

TEST_F(WrappersTest, AUnitIsKnownToTapsFromItsLoadingToItsDisposal)
{
    Handle<SceneObject> loaded;
    const auto keep = [&](Handle<SceneObject> instance) { loaded = std::move(instance); };
    Unit missing;
    missing.Load("Nowhere/Nothing", keep);
    EXPECT_FALSE(missing.IsLoaded() || loaded);

    Unit unit;
    unit.Load("UI/Match3Submodule/Export/UI/Item/GameTaskRewardItem", keep);
    ASSERT_TRUE(unit.IsLoaded());
    EXPECT_EQ(GameplayInfoManager::Instance().QueryByTransform(unit.GetSkeleton().GetBone("IconImage"), 2)->id,
              unit.GetID());

    unit.Dispose();
    // The lookup forgets the unit at once, while the object itself is checked only after a frame
    // has run.
    EXPECT_FALSE(GameplayInfoManager::Instance().QueryByTransform(loaded, 1));
    RunFrames();
    EXPECT_FALSE(loaded || unit.GetNode().GetSceneObject());
}

} // namespace
} // namespace lorimel
