/*
 * Registers the SDK's component classes in one call, then requests the advertising id, without
 * using a result from either.
 */
#include "sdk/core/RegisterSdkCore.h"

#include "engine/reflect/ClassRegistry.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/audio/AudioManager.h"
#include "sdk/core/device/QualityManager.h"
#include "sdk/core/device/SystemInfomation.h"
#include "sdk/core/events/SceneSubject.h"

namespace lorimel {

void RegisterSdkCore()
{
    RegisterClasses<AudioManager, QualityManager, SceneSubject, SDKManager>();
    SystemInfomation::RequestADID();
}

} // namespace lorimel
