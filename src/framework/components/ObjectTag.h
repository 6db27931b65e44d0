#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Lists its object under a tag, from creation to destruction, for code to find it by.
class ObjectTag final : public Component {
    LORIMEL_DESCRIBE(ObjectTag, Component, tag)

public:
    /// In order of creation. An unknown tag has no objects.
    static std::vector<Handle<SceneObject>> Get(const std::string& tag);
    static Handle<SceneObject> GetFirst(const std::string& tag);
    static Handle<SceneObject> GetRandom(const std::string& tag);

    /// An object without a T gives an empty handle in its place.
    template <class T>
    static std::vector<Handle<T>> Get(const std::string& tag)
    {
        std::vector<Handle<T>> components;
        for (const Handle<SceneObject>& object : Get(tag))
            components.push_back(object->GetComponent<T>());
        return components;
    }

    template <class T>
    static Handle<T> GetFirst(const std::string& tag)
    {
        const Handle<SceneObject> object = GetFirst(tag);
        return object ? object->GetComponent<T>() : nullptr;
    }

    template <class T>
    static Handle<T> GetRandom(const std::string& tag)
    {
        const Handle<SceneObject> object = GetRandom(tag);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Read once, at creation.
    std::string tag;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::string registeredTag_;
};

} // namespace lorimel
