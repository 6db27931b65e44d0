/*
 * Computes eased progress from one "in" formula for each family. Evaluate settles the two ends,
 * Step and Linear itself, then derives the "out" and "in-out" forms by mirroring what EaseIn
 * returns.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace lorimel {

namespace {

// Ties the arithmetic in Evaluate to the order of the enum, where each family takes three places
// in a row.
constexpr int kFormsInFamily = 3;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kExponentialSteepness = 10;

/// A ball dropped at 0 that has come to rest at 1, as the distance fallen.
float Bounce(float t)
{
    struct Hop {
        float end;
        float apex;
        float depthAtApex;
    };
    constexpr float kSpan = 2.75f;
    // Each hop is a parabola that meets its neighbours at 1, the floor. For t = 0.5, x is 1.375,
    // which falls in the second hop: 0.125 squared plus 0.75 gives about 0.766.
    constexpr Hop kHops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};
    const float x = t * kSpan;
    for (const Hop& hop : kHops) {
        if (x < hop.end)
            return (x - hop.apex) * (x - hop.apex) + hop.depthAtApex;
    }
    // Reached when x is the full span or more, as at t = 1.
    return 1;
}

float EaseIn(Ease family, float t)
{
    switch (family) {
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::InExpo:
        // At t = 0 this would give 1/1024 and not 0; the early return in Evaluate makes the start
        // exact.
        return std::exp2(kExponentialSteepness * (t - 1));
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::InBack:
        // Negative while t is below about 0.63, which is the pull backwards before the move.
        return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::InElastic:
        // The cosine is 1 at t = 1, so the swing ends on the target.
        return EaseIn(Ease::InExpo, t) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Ease::InBounce:
        return 1 - Bounce(1 - t);
    default:
        // A single flash, the only kind that ends on its target, is a parabola too.
        return t * t;
    }
}

} // namespace

float Evaluate(Ease ease, float t)
{
    if (t >= 1)
        return 1;
    if (t <= 0 || ease == Ease::Step)
        return 0;
    // Must return before the division into families: Linear is a multiple of three places in, so
    // it would pass for an "in" form and be squared.
    if (ease == Ease::Linear)
        return t;

    // OutQuad has the value 4, so its form is 1 and its family 3, which is InQuad. At t = 0.25 it
    // gives 1 - 0.75 * 0.75 = 0.4375.
    const int form = static_cast<int>(ease) % kFormsInFamily;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0)
        return EaseIn(family, t);
    if (form == 1)
        return 1 - EaseIn(family, 1 - t);
    // The first half is the "in" form at half size, the second its mirror image. InOutQuad at 0.75
    // gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

} // namespace lorimel
