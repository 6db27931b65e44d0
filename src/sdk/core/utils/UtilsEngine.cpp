/*
 * Small helpers over the engine and the platform: they square up an object's rotation, start an
 * animation at a given point, fetch a text and ask for the advertising id.
 */
#include "engine/animation/clip/Animator.h"
#include "engine/http/Http.h"
#include "engine/object/SceneObject.h"
#include "platform/AnswerLater.h"
#include "platform/DeviceFacts.h"
#include "sdk/core/Utils.h"

namespace lorimel::Utils {

void AmendBuildingRotation(SceneObject& object)
{
    constexpr float kQuarter = 90;
    constexpr float kFullTurn = 360;

    Vec3 angles = object.LocalEuler();
    // Brought into one full turn first: -30 becomes 330, which rounds to 360 and ends as 0.
    const float turn = angles.y - kFullTurn * std::floor(angles.y / kFullTurn);
    // Halfway goes to the lower quarter.
    angles.y = std::fmod(kQuarter * std::ceil(turn / kQuarter - 0.5f), kFullTurn);
    object.SetLocalEuler(angles);
}

void JumpToAnimation(Animator& animator, const std::string& stateName, float normalizedTime)
{
    animator.PlayFrom(stateName, normalizedTime);
}

std::string WWWLoadText(const std::string& address)
{
    const auto call = Http::Send({.url = address});
    Http::Settle();
    // The caller cannot tell a failed call from an empty body.
    return call->Succeeded() ? call->Response().body : "";
}

void GetADIDByPlatformAsync(AdvertisingIdCallback callback)
{
    AnswerLater([callback = std::move(callback)] {
        const DeviceFacts::Advertising answer = DeviceFacts::AdvertisingId();
        callback(answer.id, answer.trackingEnabled, answer.error);
    });
}

} // namespace lorimel::Utils
