/*
 * Shows engine objects behind references, assets by name, and vectors, colours and rectangles by
 * their numbers. A reference is resolved to a handle and then handled as a component or as a scene
 * object. Described fields are edited in place, while values behind getters and setters are
 * gathered in a temporary StaticClass, whose callbacks carry edits back to the object. Each step
 * returns whether something changed, so the result travels up to the inspector.
 */
#include "debug/inspector/visualizers/EngineVisualizers.h"

#include "debug/inspector/tools/GUITools.h"
#include "debug/inspector/visualizers/StaticVisualizer.h"
#include "engine/core/OrderedMap.h"

#include <fmt/format.h>

namespace lorimel::inspection {
namespace {

// Stands in for the name of an absent object or asset.
constexpr const char* kNoObject = "-";

using NumberNames = std::array<const char*, 4>;
// A type with fewer than four numbers uses the first names only; one with three shows x, y and z.
constexpr NumberNames kVectorNumbers{"x", "y", "z", "w"};
constexpr NumberNames kColorNumbers{"r", "g", "b", "a"};
constexpr NumberNames kRectNumbers{"x", "y", "width", "height"};

using NamedObjects = OrderedMap<std::string, Handle<Object>>;

// Three objects called "Lamp" become "Lamp", "Lamp[2]" and "Lamp[3]". The loop tests each
// candidate, so an object whose real name is "Lamp[2]" is not overwritten either.
void AddNumbered(NamedObjects& objects, const std::string& name, Object* object)
{
    std::string key = name;
    for (int number = 2; objects.contains(key); ++number)
        key = fmt::format("{}[{}]", name, number);
    objects[key] = object;
}

// An empty value and a null reference both come out as a null handle, so callers need one test
// only.
Handle<Object> TargetOf(const InspectedValue& data)
{
    return data.IsEmpty() ? nullptr : data.TypeAs<ReferenceType>().Get(data.address);
}

std::string NameOf(const Handle<Object>& object)
{
    // A component goes by its owner's name. It is tested first because whatever remains is taken
    // to be a scene object and dereferenced as one.
    if (const Handle<Component> component = object.As<Component>())
        return component->Owner().Name();
    return object ? object.As<SceneObject>()->Name() : kNoObject;
}

bool InspectMembers(Inspector& inspector, const std::string& path, const StaticClass& members)
{
    bool changed = false;
    // The setter goes along with each value: these are mostly copies, and an edit gets back to the
    // object only through it.
    for (const auto& [name, value, set] : members.members)
        changed |= inspector.Inspect(name, path + "." + name, value, nullptr, set);
    return changed;
}

/// Its pose and its place in the tree have no description, so they go through its getters and setters.
bool InspectSceneObject(Inspector& inspector, const std::string& path, SceneObject& object)
{
    // Keyed by class name, so that two components of one class are numbered and get paths of their
    // own.
    NamedObjects components;
    for (Component* component : object.ComponentView())
        AddNumbered(components, PlainName(typeid(*component)), component);

    StaticClass members;
    for (const auto& [name, component] : components)
        members.Add(name, InspectedValue::CopyOf(component));
    if (object.ChildCount() > 0)
        members.Add("children", EngineObjectVisualizer::ByName(object.ChildView()));

    // The callbacks refer to the object by reference, so this temporary list must not outlive the
    // call.
    members.AddProperty("name", object.Name(), [&](const std::string& name) { object.SetName(name); });
    members.AddProperty("active", object.ActiveSelf(), [&](bool active) { object.SetActive(active); });

    StaticClass pose;
    pose.AddProperty("position", object.LocalPosition(), [&](Vec3 position) { object.SetLocalPosition(position); });
    pose.AddProperty("rotation", object.LocalEuler(), [&](Vec3 degrees) { object.SetLocalEuler(degrees); });
    pose.AddProperty("scale", object.LocalScale(), [&](Vec3 scale) { object.SetLocalScale(scale); });
    // The pose is a member list within the list. Its own setters take the edits, so it needs none
    // here.
    members.Add("pose", InspectedValue::Opaque(std::move(pose)));

    // Derived values are added without a setter, for reading.
    if (inspector.options.showProperties) {
        members.Add("parent", InspectedValue::CopyOf(object.Parent().As<Object>()));
        members.Add("path", InspectedValue::CopyOf(object.Path()));
        members.Add("layer", InspectedValue::CopyOf(object.Layer()));
        members.Add("activeInHierarchy", InspectedValue::CopyOf(object.ActiveInHierarchy()));
        members.Add("worldPosition", InspectedValue::CopyOf(object.Position()));
    }
    return InspectMembers(inspector, path, members);
}

bool InspectComponent(Inspector& inspector, const std::string& path, Component& component)
{
    // A class that is not registered still has the fields of every component.
    const InspectedValue fields = component.Type() ? InspectedValue{component.Type(), component.Address(), nullptr}
                                                   : InspectedValue::Of(component);
    // The composite visualizer is asked for the children only, so the fields come right below the
    // reference, without another row for the component.
    const VisualizerBase& composite = inspector.GetSpecialVisualizer(Inspector::SpecialVisualizer::Composite);
    bool changed = composite.InspectChildren(inspector, path, fields);
    // Tells the component after its fields were written, and only if one of them did change.
    if (changed)
        component.NotifyFieldsChanged();

    if (inspector.options.showProperties) {
        StaticClass members;
        members.Add("owner", InspectedValue::CopyOf(component.OwnerHandle().As<Object>()));
        members.Add("isRunning", InspectedValue::CopyOf(component.IsRunning()));
        changed |= InspectMembers(inspector, path, members);
    }
    return changed;
}

} // namespace

InspectedValue EngineObjectVisualizer::ByName(std::span<SceneObject* const> objects)
{
    NamedObjects named;
    for (SceneObject* object : objects)
        AddNumbered(named, object->Name(), object);
    // The map moves into the value, so the caller's span is not needed after the call.
    return InspectedValue::CopyOf(std::move(named));
}

bool EngineObjectVisualizer::InspectSelf(Inspector&, const std::string& name, const InspectedValue& data) const
{
    const Handle<Object> object = TargetOf(data);
    GUITools::Tools().Summary(NameOf(object));
    // The order matters: the button is drawn only if there is an object to let go of and the
    // reference is not a copy, where clearing would reach nothing.
    if (!object || data.IsCopy() || !GUITools::Tools().Button("-"))
        return false;
    // Clears the reference and does not touch the object it pointed at.
    data.TypeAs<ReferenceType>().Set(data.address, nullptr);
    return true;
}

bool EngineObjectVisualizer::InspectChildren(Inspector& inspector, const std::string& path,
                                             const InspectedValue& data) const
{
    const Handle<Object> object = TargetOf(data);
    if (const Handle<Component> component = object.As<Component>())
        return InspectComponent(inspector, path, *component);
    // A null reference ends here, with nothing drawn and nothing changed.
    return object && InspectSceneObject(inspector, path, *object.As<SceneObject>());
}

bool AssetVisualizer::InspectSelf(Inspector&, const std::string& name, const InspectedValue& data) const
{
    const AssetRef<Asset> asset = data.IsEmpty() ? nullptr : data.TypeAs<AssetType>().Get(data.address);
    GUITools::Tools().LabelField(name, asset ? asset->Name() : kNoObject);
    return false;
}

bool EngineTypeVisualizer::InspectSelf(Inspector&, const std::string& name, const InspectedValue& data) const
{
    // A rectangle's numbers are also shown on its own row, as vectors' and colours' are not.
    std::string text = data.IsEmpty() ? "null" : "";
    // A type is recognised by the address of its description, so this relies on TypeOf returning
    // the same one each time.
    if (!data.IsEmpty() && data.type == &TypeOf<Rect>()) {
        const auto& rect = data.As<Rect>();
        text =
            fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width, rect.height);
    }
    GUITools::Tools().LabelField(name, text);
    return false;
}

bool EngineTypeVisualizer::InspectChildren(Inspector& inspector, const std::string& path,
                                           const InspectedValue& data) const
{
    const auto& type = data.TypeAs<VectorType>();
    // Colours are asked for first, then the rectangle by its identity; what is left counts as a
    // vector.
    const NumberNames& names = type.IsColor()             ? kColorNumbers
                               : &type == &TypeOf<Rect>() ? kRectNumbers
                                                          : kVectorNumbers;
    bool changed = false;
    for (int index = 0; index < type.Size(); ++index) {
        // Relies on the numbers lying one after another as floats from the value's address: index
        // 2 is the third float. Each part points into the original, so an edit needs no copying
        // back.
        changed |= inspector.Inspect(names[index], path + "." + names[index],
                                     data.Part(TypeOf<float>(), &data.As<float>() + index));
    }
    return changed;
}

} // namespace lorimel::inspection
