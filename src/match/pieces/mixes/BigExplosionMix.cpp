/*
 * Blasts the centre cell and then square rings around it, one ring a frame, while the camera
 * shakes in a routine of its own. The reach of 3 gives 3 + 1 + 3 = 7 cells a side.
 */
#include "match/pieces/mixes/BigExplosionMix.h"

#include "match/board/scene/GameCamera.h"
#include "match/board/scene/ShakeAnimator.h"
#include "match/pieces/bombs/BombChip.h"

namespace lorimel {
namespace {

constexpr int kReach = 3;
constexpr float kShakeTime = 1;
constexpr float kShakeAmount = 0.12f;
constexpr float kShakeDecrease = 5;

int SquareRing(int2 from, int2 to)
{
    return from.EightSideDistanceTo(to);
}

} // namespace

Routine BigExplosionMix::Destroying()
{
    if (GameCamera::main) {
        const Handle<SceneObject> camera = GameCamera::main->fieldCamera->OwnerHandle();
        StartRoutine(ShakeAnimator::ShakeObject(camera, kShakeTime, kShakeAmount, kShakeDecrease));
    }
    // The rings start at distance 1, so the centre needs its own blast.
    BombChip::Blast(position_, this);
    for (int ring = 1; ring <= kReach; ++ring) {
        // The result is ignored: a ring without a cell in play does not stop the wider ones.
        BlastRing(ring, SquareRing);
        co_yield NextFrame{};
    }
    co_yield Seconds{kLingerSeconds};
    ShowScore();
}

} // namespace lorimel
