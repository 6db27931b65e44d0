#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/MaskInteraction.h"
#include "engine/render/Paint.h"

#include <span>
#include <vector>

namespace lorimel {

class Camera;
class Drawable;
class Mesh;
class Sprite;

/// A corner of a flat shape, in the space of the list's transform. Alpha is straight.
struct Vertex {
    Vec3 position{0, 0, 0};
    Vec2 uv{0, 0};
    Color32 color;
};

/// A submesh that is drawn with depth, before every flat shape of its camera.
struct SolidDraw {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    Mat4 localToWorld{1};
    Paint paint;
    const Texture* lightmap = nullptr;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
    bool castsShadow = true;
};

/// What one camera sees in one frame. Drawables add their shapes from back to front, and the list gathers them into
/// as few draw calls as that order allows. It needs no graphics device. Textures and materials are only borrowed,
/// and must last until the frame has been drawn.
class DrawList {
public:
    /// Empties the list, then has everything that the camera sees draw itself into it.
    void Build(const Camera& camera);
    /// Empties the list for a camera. Shapes added by hand are batched by `Finish`.
    void Begin(const Camera& camera);
    void Finish();

    const Camera& GetCamera() const { return *camera_; }
    /// The camera's axes in the world, as they were when the list began.
    Vec3 CameraRight() const { return cameraRight_; }
    Vec3 CameraUp() const { return cameraUp_; }
    /// Where the positions of later shapes lie. Each drawable starts with the world's own space.
    void SetTransform(const Mat4& localToWorld);

    void AddQuad(const Paint& paint, Rect rect, Rect uv, Color32 color);
    /// Four vertices a quad, going round it. Quads that are clear all round are left out.
    void AddQuads(const Paint& paint, std::span<const Vertex> vertices);
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// Stretches a sprite over a rectangle. The sprite's texture takes the place of the paint's.
    void AddSprite(const Sprite& sprite, Rect rect, Color32 color, Paint paint = {});
    /// The same, but the borders keep their size, `unitsPerPixel` each texture pixel, as long as they fit.
    void AddSlicedSprite(const Sprite& sprite, Rect rect, float unitsPerPixel, Color32 color, Paint paint = {},
                         bool fillCenter = true);
    /// A submesh as a flat shape, in drawing order and without depth or light.
    void AddFlatMesh(const Paint& paint, const Mesh& mesh, int submesh);
    void AddSolid(const SolidDraw& solid) { solids_.push_back(solid); }

    /// Cuts later shapes to the screen box around a rectangle of the current transform. Clips nest.
    void PushClip(Rect rect);
    void PopClip();

    /// Shapes added between `BeginMask` and `EndMask` are not shown: their alpha makes a soft-edged mask. Shapes
    /// added after that show only inside it, until `PopMask`. Masks nest.
    void BeginMask();
    void EndMask();
    void PopMask();
    /// How later shapes react to the camera's `SpriteMask`s.
    void SetMaskInteraction(MaskInteraction interaction);

    const Batcher& Flat() const { return flat_; }
    std::span<const SolidDraw> Solids() const { return solids_; }

private:
    class Shape;

    void AddSpriteMasks();
    void ResetState();

    const Camera* camera_ = nullptr;
    Vec3 cameraRight_ = kRight;
    Vec3 cameraUp_ = kUp;
    Mat4 worldToClip_{1};
    Mat4 localToClip_{1};
    std::vector<PixelRect> clips_;
    std::vector<int> masks_;
    /// The mask that shapes are going into, and the alpha above which they count as solid (0: as they are).
    int openMask_ = Batcher::kNoMask;
    float maskCutoff_ = 0;
    int spriteMask_ = Batcher::kNoMask;
    MaskInteraction interaction_ = MaskInteraction::None;

    Batcher flat_;
    std::vector<SolidDraw> solids_;
    /// Kept from one frame to the next, so as not to allocate.
    std::vector<Drawable*> preparing_;
};

} // namespace lorimel
