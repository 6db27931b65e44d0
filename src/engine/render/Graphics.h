#pragma once

#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <vector>

namespace lorimel {

class Camera;
class Material;

struct RenderStats {
    /// Since start-up. A frame that would look like the last is not drawn.
    std::int64_t framesDrawn = 0;
    /// Since start-up: how often some camera's solid meshes were drawn, and not taken from its kept picture.
    std::int64_t solidPasses = 0;
    /// In the last frame that was drawn.
    int drawCalls = 0;
    int triangles = 0;

    void CountDrawCall(std::size_t indexCount)
    {
        ++drawCalls;
        triangles += static_cast<int>(indexCount / 3);
    }
};

/// The way to the graphics device. Until one is open nothing is drawn, and the game runs all the same. `CaptureScreen`
/// and `Blit` open one off screen if need be, and throw when that fails.
class Graphics {
public:
    /// Draws on the OpenGL ES context that is current from now on. The window calls these two. Closing forgets all that
    /// the device knew, also which scenes it has shown and what they opened with.
    static void Open();
    static void Close();
    static bool IsOpen();
    /// Forgets which scenes the device has shown and what they opened with, for a game that starts over in the same
    /// process, as tests do. The device and what it holds stay.
    static void ForgetScenes();

    /// Decodes a picture that will soon be drawn on another thread, and copies it to the device in a later frame, so
    /// that drawing it first costs little. Nothing when no device is open.
    static void Prepare(const AssetRef<Texture>& texture);
    /// Lets go of those of `pictures` that the next frame drawn does not draw, once it is drawn, and of their decoding
    /// ahead: for the pictures of a screen that has gone and will not be back soon.
    static void LetGoAfterNextFrame(std::vector<AssetRef<Texture>> pictures);

    /// Has every camera gather what it sees. Needs no device. False when that is just what was last drawn.
    static bool PrepareFrame();
    /// Draws the prepared frame onto the window. Nothing may change in between.
    static void DrawFrame();
    /// Makes the next frame count as changed, because the window lost its picture.
    static void Invalidate();
    /// Waits until the device has done all that it was given.
    static void Finish();

    /// What the screen shows now, or would show.
    static AssetRef<Texture> CaptureScreen();
    /// A readable copy of any texture.
    static AssetRef<Texture> ReadPixels(const Texture& texture);

    /// Stretches `source` over `destination`, through the material's shader if one is given.
    static void Blit(const Texture& source, RenderTexture& destination, const Material* material = nullptr);
    /// See `Camera::Render`.
    static void DrawCamera(Camera& camera);

    /// Opens a device off screen unless one is open.
    static void RequireDevice();
    static const RenderStats& Stats();
};

} // namespace lorimel
