#pragma once

#include "engine/object/Asset.h"
#include "engine/object/Component.h"

#include <optional>
#include <variant>

namespace lorimel {

class TypeInfo;
struct Field;

/// Up to four numbers (a switch is 0 or 1), a text, or an asset.
using PropertyValue = std::variant<Vec4, std::string, AssetRef<Asset>>;

/// Something of a scene object that can be read and written by name, for clips and tweens.
class Property {
public:
    /// `name` is "position" (anchored in the UI), "rotation", "scale", "active", "alpha", a described field
    /// ("fillAmount"), or a field of a certain class ("Image.color"). Empty when the object has no such thing.
    static std::optional<Property> Find(SceneObject& object, std::string_view name);

    /// A described field of this very component, or its "alpha".
    static std::optional<Property> Find(Component& component, std::string_view name);

    /// Once its object is gone, it reads as zero and ignores writes.
    PropertyValue Get() const;
    void Set(const PropertyValue& value) const;

private:
    enum class Kind { Position, AnchoredPosition, Rotation, Scale, Active, Field, AlphaOfField };

    Property(Kind kind, SceneObject& object) : kind_(kind), object_(&object) {}
    Property(Kind kind, Component& component, const Field& field);

    static std::optional<Property> FindAlpha(SceneObject& object);
    PropertyValue GetField() const;
    void SetField(const PropertyValue& value) const;

    Kind kind_;
    Handle<SceneObject> object_;
    Handle<Component> component_;
    const TypeInfo* type_ = nullptr;
    void* address_ = nullptr;
};

} // namespace lorimel
