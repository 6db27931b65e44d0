/*
 * Builds a template from JSON in three passes. The first walks the JSON depth first, creates the
 * objects, sets their properties and attaches components, noting each component with its JSON in a
 * list. The second reads the fields of the listed components, when each path in them can be looked
 * up in the finished tree. The third tells the components that their fields have changed. An
 * exception in any pass destroys the root and goes on to the caller.
 */
#include "engine/object/TemplateBuilder.h"

#include "engine/core/Json.h"
#include "engine/object/Layers.h"
#include "engine/object/Scene.h"
#include "engine/reflect/ClassRegistry.h"

namespace lorimel {

namespace {

/// Two or three numbers; a missing z is that of `fallback`.
Vec3 ReadTriple(const Json& json, Vec3 fallback)
{
    if (!json.is_array() || json.size() < 2 || json.size() > 3)
        throw ReadError("expected two or three numbers");
    // With two numbers z keeps the fallback: [2, 3] is (2, 3, 0) as a position but (2, 3, 1) as a
    // scale.
    for (std::size_t axis = 0; axis < json.size(); ++axis)
        fallback[static_cast<int>(axis)] = json[axis].get<float>();
    return fallback;
}

std::string NameIn(const Json& json)
{
    if (!json.is_object())
        throw ReadError("expected an object");
    return json.value("name", "");
}

} // namespace

Handle<SceneObject> TemplateBuilder::Build(const Json& json, const ReadContext& context)
{
    const Handle<SceneObject> root = SceneObject::CreateTemplate(NameIn(json));
    try {
        TemplateBuilder builder{context};
        builder.BuildObject(*root, json);
        for (const auto& [component, fields] : builder.unread_)
            builder.ReadFields(*component, *fields);
        // A loop of its own, so that a component that looks at another one here finds its fields
        // already read.
        for (const auto& [component, fields] : builder.unread_)
            component->NotifyFieldsChanged();
    } catch (...) {
        Destroy(root);
        throw;
    }
    return root;
}

void TemplateBuilder::BuildObject(SceneObject& object, const Json& json)
{
    for (const auto& [key, value] : json.items()) {
        try {
            ReadProperty(object, key, value);
        } catch (const std::exception& error) {
            throw ReadError::Within(object.Path() + ": " + key, error);
        }
    }
    // Children come after all properties, wherever the key stands in the JSON, because Create
    // gives a child its parent's layer at that moment. They are also built outside the try block
    // above, so an error deep in the tree is not wrapped again by each ancestor.
    if (const auto children = json.find("children"); children != json.end()) {
        for (const Json& child : *children)
            BuildObject(*SceneObject::Create(NameIn(child), &object), child);
    }
}

void TemplateBuilder::ReadProperty(SceneObject& object, const std::string& key, const Json& value)
{
    if (key == "active")
        object.SetActive(value.get<bool>());
    else if (key == "layer")
        object.SetLayer(Layers::Id(value.get<std::string>()));
    else if (key == "position")
        object.SetLocalPosition(ReadTriple(value, kZero));
    else if (key == "rotation")
        object.SetLocalEuler(value.is_number() ? kForward * value.get<float>() : ReadTriple(value, kZero));
    else if (key == "scale")
        object.SetLocalScale(value.is_number() ? Vec3{value.get<float>()} : ReadTriple(value, kOne));
    else if (!key.empty() && key.front() >= 'A' && key.front() <= 'Z')
        AddComponents(object, key, value);
    else if (key != "name" && key != "children")
        throw ReadError("an object has no such property");
}

void TemplateBuilder::AddComponents(SceneObject& object, const std::string& className, const Json& fields)
{
    // Each entry of a list becomes a component of its own; an empty list adds none.
    if (fields.is_array()) {
        for (const Json& each : fields)
            AddComponents(object, className, each);
        return;
    }
    const ComponentClass* componentClass = ClassRegistry::Find(className);
    if (!componentClass)
        throw ReadError("no component class of that name is registered");
    Component* component = componentClass->create();
    // Attach and not Adopt, since components of a template get no hooks. The list then keeps a
    // pointer into the caller's JSON, which outlives the builder.
    object.Attach(component);
    unread_.emplace_back(component, &fields);
}

void TemplateBuilder::ReadFields(Component& component, const Json& fields) const
{
    SceneObject& owner = component.Owner();
    ReadContext context = context_;
    // Set on a copy, so the caller's context keeps its own strictness and lookup.
    context.rejectUnknownKeys = true;
    context.findObject = [&](std::string_view path) -> Handle<SceneObject> {
        // "@UI/Lamp" asks the caller's lookup for "UI/Lamp", and gives an empty handle when the
        // caller supplied none.
        if (path.starts_with('@'))
            return context_.findObject ? context_.findObject(path.substr(1)) : nullptr;
        return path.starts_with('/') ? owner.Root().Find(path.substr(1)) : owner.Find(path);
    };
    try {
        component.Type()->Read(component.Address(), fields, context);
    } catch (const std::exception& error) {
        throw ReadError::Within(owner.Path() + ": " + component.Type()->Name(), error);
    }
}

} // namespace lorimel
