#pragma once

#include "engine/object/Asset.h"
#include "engine/object/SceneObject.h"

namespace lorimel {
class Sprite;
}

/// A plain backdrop with a camera, for looking at content outside the game. Each call replaces the last one's stage.
namespace lorimel::drive::Stage {

/// Windows go on a canvas, one over another. Anything else stands side by side and fills the view: sprites from the
/// front, meshes from a corner and in sunlight. A template with a camera of its own is left to it.
void ShowTemplates(const std::vector<Handle<SceneObject>>& templates);

void ShowSprites(const std::vector<AssetRef<Sprite>>& sprites);

} // namespace lorimel::drive::Stage
