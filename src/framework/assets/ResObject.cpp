/*
 * Binds one user to a shared AssetData and keeps its reference count. Load makes the instance and
 * raises the count before calling back, and Dispose undoes both.
 */
#include "framework/assets/ResObject.h"

#include "engine/object/Scene.h"
#include "engine/time/Time.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

void ResObject::Load(std::shared_ptr<AssetData> assetData)
{
    if (!assetData || disposed_)
        return;
    if (assetData_) {
        DebugUtil::LogError("A ResObject load asset twice.");
        return;
    }

    // An empty template handle makes no instance, and GetInstance then returns the asset as it is.
    if (const auto* source = std::get_if<Handle<SceneObject>>(&assetData->asset); source && *source)
        instance_ = Instantiate(*source);
    assetData_ = std::move(assetData);
    ++assetData_->refCount;

    // Moved out first, since the callback may dispose of this hold.
    if (const Callback onReady = std::exchange(onReady_, {}))
        onReady(GetInstance());
}

Resource ResObject::GetInstance() const
{
    if (instance_)
        return instance_;
    return assetData_ ? assetData_->asset : Resource{};
}

void ResObject::Dispose()
{
    // Each member is emptied as it is read, so a second Dispose, such as the destructor's, lowers
    // no count. Going from 2 to 1 leaves the time alone; going from 1 to 0 stamps it.
    Destroy(std::exchange(instance_, nullptr));
    if (const auto data = std::exchange(assetData_, nullptr); data && --data->refCount < 1) {
        data->refCount = 0;
        data->lastUsingTime = Time::Now();
    }
    onReady_ = {};
    disposed_ = true;
}

} // namespace lorimel
