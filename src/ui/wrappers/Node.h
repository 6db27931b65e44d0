#pragma once

#include "framework/assets/SceneObjectFactory.h"
#include "ui/wrappers/SceneObjectWrapper.h"

namespace lorimel {

/// An empty scene object of its own. It outlives scene loads, and the wrapper too, until it is disposed of.
class Node final : public SceneObjectWrapper {
public:
    Node() : SceneObjectWrapper(SceneObjectFactory::Create(true)) {}

    /// One that everybody shares.
    static Node& Root()
    {
        static Node root;
        return root;
    }

    void Dispose() { SceneObjectFactory::Destroy(GetSceneObject()); }
};

} // namespace lorimel
