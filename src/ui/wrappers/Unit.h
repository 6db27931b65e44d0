#pragma once

#include "framework/scene/ComponentCollector.h"
#include "framework/scene/Skeleton.h"
#include "ui/wrappers/Node.h"
#include "ui/wrappers/RendererWrapper.h"

#include <optional>

namespace lorimel {

/// A model of the room: a node with the clone of a template under it, whose parts are kept at hand.
/// It lasts until it is disposed of, and is not loaded again after that.
class Unit {
public:
    enum class LoadStatus { NotLoad, Loading, Loaded };

    Unit() = default;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;
    virtual ~Unit() = default;

    /// Calls back with the clone before it returns. A missing template is logged, and nothing is called.
    void Load(const std::string& path, const std::function<void(Handle<SceneObject>)>& onLoad = {});
    virtual void Dispose();

    int GetID() const { return id_; }
    const std::string& Path() const { return path_; }
    bool IsLoaded() const { return status_ == LoadStatus::Loaded; }
    bool IsDispose() const { return disposed_; }

    /// Once the unit is disposed of, the node's object is gone, and the node does nothing.
    Node& GetNode() { return node_; }
    const Handle<SceneObject>& Instance() const { return instance_; }
    const Skeleton& GetSkeleton() const { return skeleton_; }
    RendererWrapper& GetRendererWrapper() { return renderers_; }

    /// Colliders, particle systems and meshes. Throws until the unit is loaded.
    const ComponentCollector& Parts() const { return parts_.value(); }

private:
    static inline int currentGUID_ = 1;

    int id_ = currentGUID_++;
    Node node_;
    std::string path_;
    LoadStatus status_ = LoadStatus::NotLoad;
    bool disposed_ = false;

    Handle<SceneObject> instance_;
    std::optional<ComponentCollector> parts_;
    Skeleton skeleton_;
    RendererWrapper renderers_;
};

} // namespace lorimel
