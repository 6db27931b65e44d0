/*
 * Checks the camera's conversions between world, screen and viewport, then rays against 3D boxes
 * and points against 2D ones. Colliders are placed by hand so that each expected hit can be worked
 * out from position, size and scale.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTest.h"

namespace lorimel {
namespace {

using Picking = RenderTest;

template <class Collider>
Handle<Collider> AddCollider(Vec3 position)
{
    const Handle<SceneObject> object = SceneObject::Create("Collider");
    object->SetPosition(position);
    return object->AddComponent<Collider>();
}

TEST_F(Picking, ConversionsAgreeWithEachOtherAndWithTheProjection)
{
    Screen::SetSize(1334, 750);
    // An off-centre viewport and a tilted camera bring out an offset or axis that a conversion
    // leaves out.
    camera_->SetViewport({0.1f, 0.2f, 0.8f, 0.7f});
    camera_->Owner().SetEuler({20, -15, 5});
    const Vec3 world{1, -2, 3};

    for (const bool orthographic : {true, false}) {
        camera_->SetOrthographic(orthographic);
        const Vec3 screen = camera_->WorldToScreenPoint(world);
        EXPECT_LT(glm::distance(camera_->ScreenToWorldPoint(screen), world), 1e-3f);

        const Ray ray = camera_->ScreenPointToRay(screen);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, world)), world), 1e-3f);

        // Dividing by w gives -1 to 1, and halving and adding 0.5 gives the viewport's 0 to 1.
        const Vec4 clip = camera_->ProjectionMatrix() * camera_->ViewMatrix() * Vec4{world, 1};
        EXPECT_LT(glm::distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera_->WorldToViewportPoint(world))), 1e-4f);
    }
}

TEST_F(Picking, ARayFindsTheNearestRunningBoxOfItsLayers)
{
    const auto behind = AddCollider<BoxCollider>({0, 0, 10});
    const auto turned = AddCollider<BoxCollider>({2, 0, 5});
    // Turned by 90 degrees, the scale of 5 lies along x and covers -0.5 to 4.5, so the ray at x =
    // 0 hits. The scale of 2 lies along z, which puts the near face at 5 - 1 = 4.
    turned->Owner().SetEuler({0, 90, 0});
    turned->Owner().SetLocalScale({2, 1, 5});
    behind->Owner().SetLayer(Layers::Id("Item"));
    AddCollider<BoxCollider>({0, 0, -5});
    // Nearer than the others, but without any extent it must not be hit.
    AddCollider<BoxCollider>({0, 0, 2})->Owner().SetLocalScale(0);

    const Ray ray;
    EXPECT_EQ(Physics::Raycast(ray)->collider, turned);
    EXPECT_NEAR(Physics::Raycast(ray)->distance, 4, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(ray, 3.9f));
    EXPECT_FALSE(Physics::Raycast({.origin = {0, 0.6f, 0}}));
    EXPECT_EQ(Physics::Raycast(ray, 100, LayerMask::Of({"Item"}))->collider, behind);
    turned->Owner().SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider, behind);
}

TEST_F(Picking, APointFindsTheCellUnderIt)
{
    const auto left = AddCollider<BoxCollider2D>({0.35f, 0, 0});
    const auto right = AddCollider<BoxCollider2D>({1.05f, 0, 0});
    left->SetSize({0.7f, 0.7f});
    // The cells span 0 to 0.7 and 0.7 to 1.4, one by its size and one by its scale. A z scale of 0
    // must not matter in 2D.
    right->Owner().SetLocalScale({0.7f, 0.7f, 0});

    EXPECT_EQ(Physics2D::OverlapPoint({0.69f, 0}), left);
    // On the shared edge either cell will do, as long as there is no gap.
    EXPECT_TRUE(Physics2D::OverlapPoint({0.7f, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.71f, 0}), right);
    EXPECT_FALSE(Physics2D::OverlapPoint({0.5f, 0.4f}));
}

} // namespace
} // namespace lorimel
