/*
 * Gives animation one way to read and write a named property, be it part of a scene object or a
 * reflected field of a component. Find turns the name into a kind with its target, and Get and Set
 * then switch on that kind. Numbers travel as a Vec4 padded with zeros, while text and assets
 * travel as themselves. A property whose target has gone reads as zero and ignores writes.
 */
#include "engine/animation/Property.h"

#include "engine/core/Color.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace lorimel {

namespace {

const Field* FieldOf(const Component& component, std::string_view name)
{
    return component.Type() ? component.Type()->FindField(name) : nullptr;
}

std::optional<Property> FindField(SceneObject& object, std::string_view name)
{
    // "CanvasGroup.alpha" asks for that class alone; a bare "alpha" takes the first component that
    // has such a field.
    const std::size_t dot = name.find('.');
    const bool namesClass = dot != std::string_view::npos;
    const std::string_view field = namesClass ? name.substr(dot + 1) : name;
    for (Component* component : object.ComponentView()) {
        // FieldOf is tested first because it also proves that the component has a type, whose name
        // is read next.
        if (FieldOf(*component, field) && (!namesClass || component->Type()->Name() == name.substr(0, dot)))
            return Property::Find(*component, field);
    }
    return std::nullopt;
}

} // namespace

// The address points straight into the component, so it is good only while the component lives.
// Get and Set therefore check the handle before they use it.
Property::Property(Kind kind, Component& component, const Field& field)
    : kind_(kind), component_(&component), type_(&field.type()), address_(field.locate(component.Address()))
{
}

std::optional<Property> Property::Find(SceneObject& object, std::string_view name)
{
    // These names win over fields called the same; a field "position" is still reached with its
    // class in front. An object with a RectTransform is moved by its anchored position.
    if (name == "position")
        return Property{object.GetComponent<RectTransform>() ? Kind::AnchoredPosition : Kind::Position, object};
    if (name == "rotation")
        return Property{Kind::Rotation, object};
    if (name == "scale")
        return Property{Kind::Scale, object};
    if (name == "active")
        return Property{Kind::Active, object};
    return name == "alpha" ? FindAlpha(object) : FindField(object, name);
}

std::optional<Property> Property::Find(Component& component, std::string_view name)
{
    if (const Field* field = FieldOf(component, name))
        return Property{Kind::Field, component, *field};
    // Without an alpha field of its own, a component can still be faded through the fourth part of
    // its color.
    if (const Field* color = name == "alpha" ? FieldOf(component, "color") : nullptr)
        return Property{Kind::AlphaOfField, component, *color};
    return std::nullopt;
}

// An alpha field on the object is preferred. Next, an object with a RectTransform gets a
// CanvasGroup if it has no color or has children, as fading one color would leave the children as
// they were. So this search may add a component.
std::optional<Property> Property::FindAlpha(SceneObject& object)
{
    if (const std::optional<Property> own = FindField(object, "alpha"))
        return own;
    const std::optional<Property> color = FindField(object, "color");
    if (object.GetComponent<RectTransform>() && (!color || object.ChildCount() > 0))
        return Find(*object.AddComponent<CanvasGroup>(), "alpha");
    // The component found here has no alpha field, or the first search would have returned it, so
    // this yields the alpha of its color.
    return color ? Find(*color->component_, "alpha") : std::nullopt;
}

PropertyValue Property::Get() const
{
    if (!object_ && !component_)
        return Vec4{0};
    switch (kind_) {
    case Kind::Position:
        return Vec4{object_->LocalPosition(), 0};
    case Kind::AnchoredPosition:
        return Vec4{RectTransform::Of(*object_).AnchoredPosition(), 0, 0};
    case Kind::Rotation:
        return Vec4{object_->LocalEuler(), 0};
    case Kind::Scale:
        return Vec4{object_->LocalScale(), 0};
    case Kind::Active:
        return Vec4{object_->ActiveSelf() ? 1.0f : 0.0f};
    case Kind::AlphaOfField:
        return Vec4{static_cast<const Color*>(address_)->a};
    case Kind::Field:
        break;
    }
    return GetField();
}

// The value must be of the sort that Get returns for this property, as std::get throws on a
// mismatch.
void Property::Set(const PropertyValue& value) const
{
    if (!object_ && !component_)
        return;
    switch (kind_) {
    case Kind::Position:
        return object_->SetLocalPosition(Vec3{std::get<Vec4>(value)});
    case Kind::AnchoredPosition:
        return RectTransform::Of(*object_).SetAnchoredPosition(Vec2{std::get<Vec4>(value)});
    case Kind::Rotation:
        return object_->SetLocalEuler(Vec3{std::get<Vec4>(value)});
    case Kind::Scale:
        return object_->SetLocalScale(Vec3{std::get<Vec4>(value)});
    case Kind::Active:
        // Any number but 0 switches the object on, so a blend from 0 to 1 does so as soon as it
        // leaves 0.
        return object_->SetActive(std::get<Vec4>(value).x != 0);
    case Kind::AlphaOfField:
        static_cast<Color*>(address_)->a = std::get<Vec4>(value).x;
        break;
    case Kind::Field:
        SetField(value);
        break;
    }
    // The write went straight to memory, so the component has to be told. The kinds that act on an
    // object have returned by now, as they have no component to notify.
    component_->NotifyFieldsChanged();
}

PropertyValue Property::GetField() const
{
    if (const auto* vector = type_->As<VectorType>()) {
        // A vector is read as floats in a row; places beyond its size stay 0.
        Vec4 numbers{0};
        for (int i = 0; i < vector->Size(); ++i)
            numbers[i] = static_cast<const float*>(address_)[i];
        return numbers;
    }
    if (const auto* scalar = type_->As<ScalarType>()) {
        if (scalar->GetKind() == ScalarType::Kind::Text)
            return ScalarText(scalar->Get(address_));
        // A double field may hold more than a float: the animation sees the float nearest to it.
        constexpr double kMost = std::numeric_limits<float>::max();
        // Clamped first, because converting a double outside a float's range is undefined: 1e300
        // becomes the largest float.
        return Vec4{static_cast<float>(std::clamp(ScalarFloat(scalar->Get(address_)), -kMost, kMost))};
    }
    if (const auto* asset = type_->As<AssetType>())
        return asset->Get(address_);
    throw std::logic_error("a " + type_->Name() + " cannot be animated");
}

void Property::SetField(const PropertyValue& value) const
{
    if (const auto* vector = type_->As<VectorType>()) {
        for (int i = 0; i < vector->Size(); ++i)
            static_cast<float*>(address_)[i] = std::get<Vec4>(value)[i];
    } else if (const auto* scalar = type_->As<ScalarType>()) {
        // Decided by what the value holds, since text is not carried in a Vec4.
        if (const auto* text = std::get_if<std::string>(&value))
            scalar->Set(address_, *text);
        else if (scalar->GetKind() == ScalarType::Kind::Float)
            scalar->Set(address_, ToScalar(std::get<Vec4>(value).x));
        else
            scalar->Set(address_, ToScalar(RoundToInt(std::get<Vec4>(value).x)));
    } else if (const auto* asset = type_->As<AssetType>()) {
        asset->Set(address_, std::get<AssetRef<Asset>>(value));
    }
}

} // namespace lorimel
