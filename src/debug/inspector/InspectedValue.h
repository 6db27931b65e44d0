#pragma once

#include "engine/reflect/TypeOf.h"

#include <memory>

namespace lorimel::inspection {

/// Stands in for the description of a type that has none. Without a visualizer of its own, it shows its name.
class OpaqueType final : public TypeInfo {
public:
    using TypeInfo::TypeInfo;

    void Read(void*, const Json&, const ReadContext&) const override { throw ReadError(Name() + " is not described"); }
    void Write(const void*, Json&) const override {}
    void Copy(void*, const void*, const CloneMap&) const override {}
};

template <class T>
const TypeInfo& OpaqueTypeOf()
{
    static const OpaqueType type{PlainName(typeid(T))};
    return type;
}

/// What the inspector draws: a description, and the place that it applies to. Edits go straight into that place.
/// Not to be kept across a frame.
struct InspectedValue {
    template <class T>
    static InspectedValue Of(T& value, const TypeInfo& type = TypeOf<T>())
    {
        return {&type, &value, nullptr};
    }

    /// For what has no place to edit, such as a getter's result.
    template <class T>
    static InspectedValue CopyOf(T value, const TypeInfo& type = TypeOf<T>())
    {
        const auto held = std::make_shared<T>(std::move(value));
        return {&type, held.get(), held};
    }

    /// A copy of something that has no description.
    template <class T>
    static InspectedValue Opaque(T value)
    {
        return CopyOf(std::move(value), OpaqueTypeOf<T>());
    }

    /// A field or an element of this value.
    InspectedValue Part(const TypeInfo& partType, void* partAddress) const { return {&partType, partAddress, copy}; }

    bool IsEmpty() const { return address == nullptr; }
    bool IsCopy() const { return copy != nullptr; }

    template <class T>
    T& As() const
    {
        return *static_cast<T*>(address);
    }

    /// The description as the kind that a visualizer was registered for; throws std::bad_cast for another.
    template <class Kind>
    const Kind& TypeAs() const
    {
        return dynamic_cast<const Kind&>(*type);
    }

    /// Null when not even the type is known.
    const TypeInfo* type = nullptr;
    void* address = nullptr;
    std::shared_ptr<void> copy;
};

} // namespace lorimel::inspection
