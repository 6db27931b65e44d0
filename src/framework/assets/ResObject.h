#pragma once

#include "engine/object/Asset.h"
#include "engine/object/SceneObject.h"

#include <functional>
#include <memory>
#include <variant>

namespace lorimel {

/// Something that was loaded: a template or one of its instances, or a shared asset.
using Resource = std::variant<std::monostate, Handle<SceneObject>, AssetRef<Asset>>;

/// A loaded asset, with a count of the ResObjects that use it.
struct AssetData {
    std::string resKey;
    Resource asset;
    int refCount = 0;

    /// The game time at which the count last fell to 0.
    double lastUsingTime = 0;
};

/// One user's hold on an AssetData. A template is instantiated for each hold; other assets are shared.
class ResObject {
public:
    using Callback = std::function<void(const Resource&)>;

    explicit ResObject(Callback onReady = {}) : onReady_(std::move(onReady)) {}
    ResObject(const ResObject&) = delete;
    ResObject& operator=(const ResObject&) = delete;
    ~ResObject() { Dispose(); }

    /// Binds once, and calls back with what to use. Does nothing after Dispose.
    void Load(std::shared_ptr<AssetData> assetData);

    /// This hold's instance, or else the shared asset.
    Resource GetInstance() const;

    void Dispose();
    bool Disposed() const { return disposed_; }

private:
    std::shared_ptr<AssetData> assetData_;
    Callback onReady_;
    Handle<SceneObject> instance_;
    bool disposed_ = false;
};

} // namespace lorimel
