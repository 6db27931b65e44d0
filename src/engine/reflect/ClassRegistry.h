#pragma once

#include "engine/reflect/TypeOf.h"

namespace lorimel {

struct ComponentClass {
    const RecordType* type;
    Component* (*create)();
};

/// The component classes that templates can name and cloning can copy, under their plain names.
class ClassRegistry {
public:
    /// Registering a class again changes nothing; a second class of the same name is an error.
    static void Add(const std::type_info& id, ComponentClass componentClass);

    /// Null when there is none.
    static const ComponentClass* Find(std::string_view name);
    static const ComponentClass* Find(const std::type_info& id);
};

/// The class behind each described Handle or AssetRef field must be complete here.
template <std::derived_from<Component>... Classes>
void RegisterClasses()
{
    (ClassRegistry::Add(typeid(Classes), {&RecordTypeOf<Classes>(), []() -> Component* { return new Classes(); }}),
     ...);
}

} // namespace lorimel
