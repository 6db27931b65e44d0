#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/TypeInfo.h"

namespace lorimel {

/// Turns a template's JSON into its object tree:
///
///     {"name": "Lamp", "active": true, "layer": "Item", "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,
///      "Flicker": {"speed": 3, "bulb": "Shade/Bulb"}, "children": [...]}
///
/// A key with a capital names a component class, and holds its fields (or a list of such, for several of one class).
/// The layer is inherited; a single number as rotation turns about z. A reference is a path from the component's
/// object ("." is that object), a path from the root ("/Shade"), or whatever the context finds ("@UI/Lamp").
class TemplateBuilder {
public:
    /// Throws a ReadError that names the object and field at fault, and then leaves nothing behind.
    static Handle<SceneObject> Build(const Json& json, const ReadContext& context = {});

private:
    explicit TemplateBuilder(const ReadContext& context) : context_(context) {}

    void BuildObject(SceneObject& object, const Json& json);
    void ReadProperty(SceneObject& object, const std::string& key, const Json& value);
    void AddComponents(SceneObject& object, const std::string& className, const Json& fields);
    void ReadFields(Component& component, const Json& fields) const;

    const ReadContext& context_;

    /// Fields are read once the whole tree stands, so that references may point forwards.
    std::vector<std::pair<Component*, const Json*>> unread_;
};

} // namespace lorimel
