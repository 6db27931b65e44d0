#pragma once

namespace lorimel {

class SceneObject;

/// Starts decoding the pictures of every image and sprite in a tree, inactive ones too, on a thread of their own: what
/// a screen opens with is then ready by its first drawing, which only copies it to the device.
void PreparePicturesOf(const SceneObject& root);
/// For a screen that goes and will not be back soon, such as a loading screen: the device lets go of the pictures of
/// its images and sprites, inactive ones too, that the next frame does not draw, also those still decoded ahead for it.
void LetGoOfPicturesOf(const SceneObject& root);

} // namespace lorimel
