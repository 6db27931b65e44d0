#pragma once

namespace lorimel {

class SceneObject;

/// Starts decoding the pictures of every image and sprite in a tree, inactive ones too, on a thread of their own: what
/// a screen opens with is then ready by its first drawing, which only copies it to the device.
void PreparePicturesOf(const SceneObject& root);

} // namespace lorimel
