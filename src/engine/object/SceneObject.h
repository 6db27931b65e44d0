#pragma once

#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "engine/reflect/Scalar.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

class Component;

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search also enters objects that are switched off. Its starting point always counts.
enum class Search { Active, IncludeInactive };

/// A named node of the scene tree, with a pose and the components that give it behaviour.
///
/// A template is a tree of these that lies outside the scene: it can be read, written and cloned, but it is never
/// active and its components get no hooks.
class SceneObject final : public Object {
public:
    /// A new active object at the origin of `parent`, on its layer, or at the root of the scene.
    static Handle<SceneObject> Create(std::string name, const Handle<SceneObject>& parent = {});
    static Handle<SceneObject> CreateTemplate(std::string name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// The names from the root down to this object, joined by "/".
    std::string Path() const;

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerOfTree(int layer);

    bool IsTemplate() const { return isTemplate_; }
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    /// Switching an object off also stops every routine in its tree, for good.
    void SetActive(bool active);

    /// Lets the whole tree that this object belongs to survive scene loads.
    void KeepAcrossScenes();

    Handle<SceneObject> Parent() const { return parent_; }
    void SetParent(const Handle<SceneObject>& parent, Keep keep = Keep::WorldPose);
    SceneObject& Root();

    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Handle<SceneObject> Child(int index) const { return children_.at(index); }

    /// A snapshot, safe to walk while the tree changes.
    std::vector<Handle<SceneObject>> Children() const { return {children_.begin(), children_.end()}; }

    /// The live lists, for walks that change nothing.
    std::span<SceneObject* const> ChildView() const { return children_; }
    std::span<Component* const> ComponentView() const { return components_; }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The descendant at a path such as "Panel/Close Button", active or not; ".." goes up and "." stays.
    Handle<SceneObject> Find(std::string_view path) const;

    /// Like Find, but a missing object throws an error that names this one and the path.
    Handle<SceneObject> Require(std::string_view path) const;

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    void ResetLocalPose();

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }

    /// The scales from the root down, multiplied; exact as long as no turned object is stretched.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4{local, 1}; }
    Vec3 TransformVector(Vec3 local) const { return LocalToWorld() * Vec4{local, 0}; }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal() * Vec4{world, 1}; }
    Vec3 InverseTransformVector(Vec3 world) const { return WorldToLocal() * Vec4{world, 0}; }

    /// The component's create and enable hooks run before this returns.
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return component;
    }

    /// Empty when no component class of that name is registered.
    Handle<Component> AddComponent(std::string_view className);

    /// The first component that is a T, where T is a class or a role interface; empty when there is none.
    template <class T>
    Handle<T> GetComponent() const
    {
        for (auto* component : Components<T>()) {
            if (T* found = dynamic_cast<T*>(component))
                return found;
        }
        return {};
    }

    template <class T>
    Handle<T> GetOrAddComponent()
    {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const
    {
        std::vector<Handle<T>> found;
        CollectComponents(found);
        return found;
    }

    /// Searches this object, then its descendants, parents before children.
    template <class T>
    Handle<T> GetComponentInChildren(Search search = Search::Active) const
    {
        Handle<T> found = GetComponent<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            if ((*child)->IsSearched(search))
                found = (*child)->GetComponentInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::Active) const
    {
        std::vector<Handle<T>> found;
        CollectComponentsInTree(found, search);
        return found;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    Handle<T> GetComponentInParent() const
    {
        // A loop, not a recursion: each level's handle would be copied on the way back.
        for (const SceneObject* object = this;; object = object->parent_) {
            Handle<T> found = object->GetComponent<T>();
            if (found || !object->parent_)
                return found;
        }
    }

    /// Whether `GetComponentInParent` would find one. It makes no handle, so threads may ask side by side while the
    /// tree stays as it is.
    template <class T>
    bool HasComponentInParent() const
    {
        for (const SceneObject* object = this; object; object = object->parent_) {
            const auto& components = object->Components<T>();
            const auto found =
                std::ranges::find_if(components, [](auto* component) { return dynamic_cast<T*>(component); });
            if (found != components.end() && (*found)->IsAlive())
                return true;
        }
        return false;
    }

    /// The T on the descendant at `path`; empty when either is missing.
    template <class T>
    Handle<T> Find(std::string_view path) const
    {
        const Handle<SceneObject> child = Find(path);
        return child ? child->GetComponent<T>() : Handle<T>{};
    }

    /// The T on the descendant at `path`; throws an error that names what is missing.
    template <class T>
    Handle<T> Require(std::string_view path) const
    {
        const Handle<T> found = Require(path)->GetComponent<T>();
        if (!found)
            ThrowMissingComponent(path, typeid(T));
        return found;
    }

    /// Calls the described method of that name on each component that has one. False when none has.
    bool SendMessage(std::string_view method, const std::vector<Scalar>& arguments = {});

    /// Goes up whenever an object gets a new parent, enters or leaves a tree, or gains or loses a component. What
    /// follows from these alone, such as whether there is a canvas above an object, holds while it stays the same.
    static std::uint64_t TreeRevision() { return treeRevision_; }

private:
    friend class Scene;
    friend class Cloner;
    friend class TemplateBuilder;

    SceneObject(std::string name, bool isTemplate);

    /// The list through a dependent type, so that Component need not be complete until a search is compiled.
    template <class T>
    const std::vector<std::conditional_t<std::is_void_v<T>, void, Component>*>& Components() const
    {
        return components_;
    }

    template <class T>
    void CollectComponents(std::vector<Handle<T>>& found) const
    {
        for (auto* component : Components<T>()) {
            if (T* match = dynamic_cast<T*>(component))
                found.emplace_back(match);
        }
    }

    template <class T>
    void CollectComponentsInTree(std::vector<Handle<T>>& found, Search search) const
    {
        CollectComponents(found);
        for (const SceneObject* child : children_) {
            if (child->IsSearched(search))
                child->CollectComponentsInTree(found, search);
        }
    }

    bool IsSearched(Search search) const { return activeSelf_ || search == Search::IncludeInactive; }
    [[noreturn]] void ThrowMissingComponent(std::string_view path, const std::type_info& type) const;

    /// Attach only takes the component over; Adopt also runs its first hooks.
    void Attach(Component* component);
    void Adopt(Component* component);

    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    void MarkMoved();

    /// Brings the tree's activity in line with its parent's, and then runs the hooks that follow from it.
    void RefreshActivity();
    void PropagateActivity(std::vector<Handle<Component>>& affected);

    static inline std::uint64_t treeRevision_ = 0;

    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<Component*> components_;

    Vec3 localPosition_ = kZero;
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_ = kOne;
    mutable Mat4 localToWorld_{1};
    mutable bool moved_ = true;

    int layer_ = 0;
    bool isTemplate_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool keptAcrossScenes_ = false;
};

} // namespace lorimel
