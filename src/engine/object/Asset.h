#pragma once

#include "engine/core/Fault.h"

#include <concepts>
#include <memory>
#include <string>

namespace lorimel {

/// Shared data that objects refer to: a sprite, a mesh, a clip. It lives as long as an AssetRef holds it.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

/// A shared reference to an asset, which may be tested, and throws when used while empty.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    AssetRef(const AssetRef<U>& other) : asset_(other.Shared())
    {
    }

    explicit operator bool() const { return asset_ != nullptr; }
    T* Get() const { return asset_.get(); }
    const std::shared_ptr<T>& Shared() const { return asset_; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!asset_)
            NullReference::Throw(__PRETTY_FUNCTION__);
        return asset_.get();
    }

    /// Empty when the asset is not a U.
    template <class U>
    AssetRef<U> As() const
    {
        return std::dynamic_pointer_cast<U>(asset_);
    }

    bool operator==(const AssetRef&) const = default;

private:
    std::shared_ptr<T> asset_;
};

template <class T, class... Args>
AssetRef<T> MakeAsset(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace lorimel
