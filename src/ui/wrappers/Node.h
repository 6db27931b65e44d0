#pragma once

#include "engine/core/RunSingletons.h"
#include "framework/assets/SceneObjectFactory.h"
#include "ui/wrappers/SceneObjectWrapper.h"

namespace lorimel {

/// An empty scene object of its own. It outlives scene loads, and the wrapper too, until it is disposed of.
class Node final : public SceneObjectWrapper {
public:
    Node() : SceneObjectWrapper(SceneObjectFactory::Create(true)) {}

    /// One that everybody in a game shares; it goes with the game's world.
    static Node& Root() { return RunSingleton<Node>::Instance(); }

    void Dispose() { SceneObjectFactory::Destroy(GetSceneObject()); }
};

} // namespace lorimel
