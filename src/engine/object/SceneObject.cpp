/*
 * Maintains the tree of scene objects with their paths, activity and components. SetParent moves
 * an object by Unlink and then Link, which keep parent_ and the sibling lists in step and raise
 * treeRevision_. SetActive and SetParent both end in RefreshActivity, which recomputes the flags
 * down the tree and then lets the affected components run their hooks. Components join through
 * Adopt, which attaches them before any hook is due, so that a hook can use its owner.
 */
#include "engine/object/SceneObject.h"

#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/reflect/ClassRegistry.h"

#include <fmt/format.h>

namespace lorimel {

SceneObject::SceneObject(std::string name, bool isTemplate) : name_(std::move(name)), isTemplate_(isTemplate) {}

Handle<SceneObject> SceneObject::Create(std::string name, const Handle<SceneObject>& parent)
{
    auto* object = new SceneObject(std::move(name), parent && parent->isTemplate_);
    object->Link(parent.Get());
    object->layer_ = parent ? parent->layer_ : 0;
    // Set directly, without RefreshActivity, as a new object has no components to tell.
    object->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    return object;
}

Handle<SceneObject> SceneObject::CreateTemplate(std::string name)
{
    auto* object = new SceneObject(std::move(name), true);
    object->Link(nullptr);
    return object;
}

std::string SceneObject::Path() const
{
    return parent_ ? parent_->Path() + '/' + name_ : name_;
}

void SceneObject::SetLayerOfTree(int layer)
{
    layer_ = layer;
    for (SceneObject* child : children_)
        child->SetLayerOfTree(layer);
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(activeSelf_, active) != active)
        RefreshActivity();
}

void SceneObject::KeepAcrossScenes()
{
    Root().keptAcrossScenes_ = true;
}

void SceneObject::SetParent(const Handle<SceneObject>& parent, Keep keep)
{
    SceneObject* const newParent = parent.Get();
    if (newParent == parent_)
        return;
    // This check and the next come before the first change, so a refused move leaves the tree as
    // it was.
    if (newParent && newParent->IsWithin(*this))
        throw std::logic_error(fmt::format("{} cannot become its own descendant", Path()));
    if (newParent && newParent->isTemplate_ != isTemplate_)
        throw std::logic_error(fmt::format("{} and {}: a template cannot mix with the scene", Path(), parent->Path()));

    // World values depend on the old parents, so they are read before Unlink.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Loading a scene looks at the flag of roots alone: an object that becomes a root takes over
    // its old root's flag, and one that gets a parent gives up its own. Root() must still see the
    // old parent here.
    keptAcrossScenes_ = !newParent && Root().keptAcrossScenes_;
    Unlink();
    Link(newParent);

    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent_ ? parent_->WorldScale() : kOne;
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scale of 2 gives a local 3. An axis where either
            // is 0 keeps its local scale, which avoids a division by zero.
            if (parentScale[axis] != 0 && scale[axis] != 0)
                localScale_[axis] = scale[axis] / parentScale[axis];
        }
        MarkMoved();
    }
    // By index, as a hook may add components.
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->OnParentChanged(keep);
    RefreshActivity();
}

SceneObject& SceneObject::Root()
{
    return parent_ ? parent_->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    // Taken out first, so the index counts places among the others: A of A, B, C moved to 1 gives
    // B, A, C. Too large an index means the end, a negative one the front.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const
{
    if (path.empty())
        return const_cast<SceneObject*>(this);
    const std::string_view step = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".")
        return Find(rest);
    if (step == "..")
        return parent_ ? parent_->Find(rest) : nullptr;

    // Siblings may share a name, and only one of them may hold the rest of the path.
    for (const SceneObject* child : children_) {
        if (child->name_ != step)
            continue;
        if (Handle<SceneObject> found = child->Find(rest))
            return found;
    }
    return {};
}

Handle<SceneObject> SceneObject::Require(std::string_view path) const
{
    Handle<SceneObject> found = Find(path);
    if (!found)
        throw NullReference(fmt::format("{} has no child \"{}\"", Path(), path));
    return found;
}

void SceneObject::ThrowMissingComponent(std::string_view path, const std::type_info& type) const
{
    throw NullReference(fmt::format("{} has no {} on \"{}\"", Path(), PlainName(type), path));
}

Handle<Component> SceneObject::AddComponent(std::string_view className)
{
    const ComponentClass* componentClass = ClassRegistry::Find(className);
    // An unregistered name gives an empty handle, not an exception.
    if (!componentClass)
        return {};
    Component* component = componentClass->create();
    Adopt(component);
    return component;
}

bool SceneObject::SendMessage(std::string_view method, const std::vector<Scalar>& arguments)
{
    bool received = false;
    for (const Handle<Component>& component : GetComponents<Component>()) {
        const RecordType* type = component ? component->Type() : nullptr;
        if (const Method* found = type ? type->FindMethod(method) : nullptr) {
            // Set before the call: true means that a method was found, not that it succeeded.
            received = true;
            Guard([&] { found->call(component->Address(), arguments); });
        }
    }
    return received;
}

void SceneObject::Attach(Component* component)
{
    component->owner_ = this;
    // A component added to a doomed object is doomed too, so Destroy does not list it on its own.
    component->doomed_ = doomed_;
    components_.push_back(component);
    ++treeRevision_;
}

void SceneObject::Adopt(Component* component)
{
    Attach(component);
    component->Refresh();
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return parent_ ? parent_->children_ : Scene::RootList(isTemplate_);
}

void SceneObject::Link(SceneObject* parent)
{
    // Siblings() chooses its list by parent_, so the assignment comes before it here and after it
    // in Unlink.
    parent_ = parent;
    Siblings().push_back(this);
    MarkMoved();
    ++treeRevision_;
}

void SceneObject::Unlink()
{
    std::erase(Siblings(), this);
    parent_ = nullptr;
    ++treeRevision_;
}

void SceneObject::RefreshActivity()
{
    // Flags first, hooks after: a hook sees the whole tree in its new state, and may change it again.
    std::vector<Handle<Component>> affected;
    PropagateActivity(affected);
    for (const Handle<Component>& component : affected) {
        if (component)
            component->Refresh();
    }
}

void SceneObject::PropagateActivity(std::vector<Handle<Component>>& affected)
{
    const bool active = activeSelf_ && !isTemplate_ && (!parent_ || parent_->activeInHierarchy_);
    // Of all that lies above them, children look at this flag alone, so an unchanged one ends the
    // walk: switching an object on under an inactive parent affects no component.
    if (std::exchange(activeInHierarchy_, active) == active)
        return;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (SceneObject* child : children_)
        child->PropagateActivity(affected);
}

} // namespace lorimel
