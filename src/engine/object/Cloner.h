#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/TypeInfo.h"

namespace lorimel {

/// Copies object trees, for Instantiate and for scene loads. No hook runs until the whole copy stands.
class Cloner {
public:
    static Handle<SceneObject> Clone(const SceneObject& source, std::string name, SceneObject* parent, bool asTemplate);
    static void CloneChildrenAsRoots(const SceneObject& source);

private:
    static void RequireRegisteredClasses(const SceneObject& source);

    SceneObject* CopyTree(const SceneObject& source, bool asTemplate);
    void Finish(std::span<SceneObject* const> roots, SceneObject* parent);

    struct CopiedComponent {
        Component* source;
        Handle<Component> copy;
        const RecordType* type;
    };

    CloneMap counterparts_;
    std::vector<CopiedComponent> components_;
};

} // namespace lorimel
