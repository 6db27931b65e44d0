#pragma once

#include "engine/object/SceneObject.h"
#include "framework/application/GlobalSystem.h"

namespace lorimel {

/// Starts the client SDK and the plug-in layer, and owns the object that carries the SDK's scene components.
class SDKManagerPack final : public GlobalSystem<SDKManagerPack>, public IInitable, public IStart {
public:
    void Init() override;
    void Start() override;
    void Release() override;

    /// Empty until the platform has answered.
    const std::string& AdvertisingId() const { return advertisingId_; }

private:
    void GetID(const std::string& advertisingId, bool trackingEnabled, const std::string& error);

    Handle<SceneObject> host_;
    std::string advertisingId_;
};

} // namespace lorimel
