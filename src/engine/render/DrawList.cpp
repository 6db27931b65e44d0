/*
 * Turns what a camera sees into projected flat shapes for the batcher. `Build` sorts the running
 * drawables, lets them prepare, then has them draw in turn. The flat `Add` methods go through a
 * `Shape`, which tints, premultiplies and projects vertices and commits them with the clip and
 * masks in force. Transform, clips and masks belong to the list and are put back before each
 * drawable. A shape must be committed before the next begins, since the batcher takes all that is
 * new as one shape.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Fault.h"
#include "engine/core/Parallel.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteMask.h"

#include <array>
#include <stdexcept>

namespace lorimel {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices = {0, 1, 2, 2, 3, 0};

Vec3 Project(const Mat4& localToClip, Vec3 point)
{
    const Vec4 clip = localToClip * Vec4(point, 1);
    // Clip z is dropped, so the near and far planes do not cut flat shapes.
    return {clip.x, clip.y, clip.w};
}

/// The four lines that cut one axis of a sliced sprite. Borders shrink together when they do not fit.
std::array<float, 4> Slice(float start, float length, float nearBorder, float farBorder)
{
    const float borders = nearBorder + farBorder;
    // The scale carries the sign of the length, so a flipped sprite's borders run backwards too.
    // With start 0, length 10 and borders 8 and 12, it is 0.5 and the lines fall at 0, 4, 4 and
    // 10. Two zero borders never reach the division.
    const float scale = std::copysign(borders > std::abs(length) ? std::abs(length) / borders : 1.0f, length);
    return {start, start + nearBorder * scale, start + length - farBorder * scale, start + length};
}

} // namespace

/// Takes one shape's vertices and hands them to the batcher.
class DrawList::Shape {
public:
    // Vertices of earlier shapes are still in the vector, so `first_` is what this shape's own
    // indices must be shifted by.
    Shape(DrawList& list, const Paint& paint)
        : list_(list), vertices_(list.flat_.OpenVertices()), first_(static_cast<std::uint32_t>(vertices_.size()))
    {
        tint_ = ToColor(paint.Vector(Material::kColor, Vec4{1}));
        tinted_ = tint_ != Color32{};

        paint_ = {paint.MainTexture(), paint.material, paint.FinalBlend(), paint.properties};
        // A custom shader may read the material and properties, so they stay in the state and keep
        // shapes that differ in them in separate calls.
        if (paint.CustomShader())
            return;
        // A plain material is used up by now, and with premultiplied alpha "add" is "blend, but cover nothing":
        // so all such shapes of one texture can share a call.
        paint_.material = nullptr;
        paint_.properties = nullptr;
        if (paint_.blend == Blend::Additive) {
            paint_.blend = Blend::Alpha;
            additive_ = true;
        }
    }

    /// True when the vertex shows at all.
    bool Add(Vec3 position, Vec2 uv, Vec2 uv2, Color32 color)
    {
        // White leaves every channel as it is.
        if (tinted_)
            color = color * tint_;
        color = color.Premultiplied();
        // Read before an additive shape's alpha is set to 0 below; otherwise every additive shape
        // would count as clear.
        const bool seen = color.a != 0;
        visible_ = visible_ || seen;
        if (additive_)
            color.a = 0;
        vertices_.push_back({Project(list_.localToClip_, position), uv, uv2, color});
        return seen;
    }

    /// Leaves out each quad whose corners are all clear, as a whole shape is left out when it is clear.
    void AddQuads(std::span<const Vertex> vertices)
    {
        // A burst of particles brings thousands of quads: room is made for them all at once, and their indices are
        // written in one go.
        const std::size_t quads = vertices.size() / 4;
        vertices_.reserve(vertices_.size() + 4 * quads);
        std::vector<std::uint32_t>& indices = list_.flat_.OpenIndices();
        const std::size_t firstIndex = indices.size();
        // Makes room as if every quad were kept; the rest is cut off after the loop. Nothing else
        // resizes the indices meanwhile, so `next` stays valid.
        indices.resize(firstIndex + kQuadIndices.size() * quads);
        auto next = indices.begin() + static_cast<std::ptrdiff_t>(firstIndex);
        std::uint32_t kept = first_;
        for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
            bool seen = false;
            // `Add` stands left of the `||` so that it runs for all four corners, even once one
            // has been seen.
            for (const Vertex& vertex : vertices.subspan(first, 4))
                seen = Add(vertex.position, vertex.uv, Vec2(vertex.position), vertex.color) || seen;
            if (!seen) {
                // Takes the clear quad's corners back out, so that `kept` still names the place of
                // the next quad's first vertex.
                vertices_.resize(vertices_.size() - 4);
                continue;
            }
            // With `kept` at 100 this writes 100, 101, 102, 102, 103, 100, and the next kept quad
            // starts at 104.
            next = std::ranges::transform(kQuadIndices, next, [kept](std::uint32_t index) { return kept + index; }).out;
            kept += 4;
        }
        indices.erase(next, indices.end());
    }

    void Add(std::span<const Vertex> vertices)
    {
        for (const Vertex& vertex : vertices)
            Add(vertex.position, vertex.uv, Vec2(vertex.position), vertex.color);
    }

    void Connect(std::span<const std::uint32_t> indices, std::uint32_t offset = 0)
    {
        // `visible_` is set by `Add`, so the vertices must come first. A wholly clear shape gets
        // no indices and so draws nothing.
        if (!visible_)
            return;
        for (const std::uint32_t index : indices)
            list_.flat_.OpenIndices().push_back(first_ + offset + index);
    }

    void Commit()
    {
        // There is a clip to take at any time: `ResetState` puts in the whole viewport and
        // `PopClip` leaves the last one.
        Batcher::State state{.paint = paint_, .clip = list_.clips_.back()};
        state.targetMask = list_.openMask_;
        state.maskCutoff = list_.maskCutoff_;
        // An interaction with sprite masks takes the place of the pushed masks, as a state holds
        // only one mask. Among pushed masks the innermost counts.
        if (list_.interaction_ != MaskInteraction::None) {
            state.mask = list_.spriteMask_;
            state.outsideMask = list_.interaction_ == MaskInteraction::VisibleOutsideMask;
        } else if (!list_.masks_.empty()) {
            state.mask = list_.masks_.back();
        }
        list_.flat_.Commit(state);
    }

private:
    DrawList& list_;
    std::vector<FlatVertex>& vertices_;
    std::uint32_t first_;
    Paint paint_;
    Color32 tint_;
    bool tinted_ = false;
    bool additive_ = false;
    bool visible_ = false;
};

void DrawList::Build(const Camera& camera)
{
    Begin(camera);

    struct Entry {
        Drawable* drawable;
        Drawable::Place place;
    };
    std::vector<Entry> entries;
    for (Drawable* drawable : Drawable::Running()) {
        if (drawable->IsSeenBy(camera))
            entries.push_back({drawable, drawable->PlaceFor(camera)});
    }
    // Places are worked out once before the sort, not anew at each comparison.
    std::ranges::sort(entries, {}, &Entry::place);

    // What drawables can work out on their own, such as where their particles are, they work out side by side.
    preparing_.clear();
    for (const Entry& entry : entries) {
        Guard([&] {
            // This part runs in turn and may use the list; only those that answer true go on to
            // `PrepareApart`, which is not given the list.
            if (entry.drawable->BeginPreparing(*this))
                preparing_.push_back(entry.drawable);
        });
    }
    Guard([&] { ForEachInParallel(preparing_.size(), [&](std::size_t index) { preparing_[index]->PrepareApart(); }); });

    for (const Entry& entry : entries) {
        // A clip or mask that one drawable leaves behind must not reach the next.
        ResetState();
        Guard([&] { entry.drawable->Draw(*this); });
    }
    Finish();
}

void DrawList::Begin(const Camera& camera)
{
    camera_ = &camera;
    cameraRight_ = camera.Owner().Right();
    cameraUp_ = camera.Owner().Up();
    worldToClip_ = camera.ProjectionMatrix() * camera.ViewMatrix();
    // Must come before `ResetState`, which takes the first clip from the batcher's new size.
    flat_.Reset(camera.PixelWidth(), camera.PixelHeight());
    solids_.clear();
    spriteMask_ = Batcher::kNoMask;
    ResetState();
}

void DrawList::Finish()
{
    flat_.Finish();
}

void DrawList::SetTransform(const Mat4& localToWorld)
{
    // Replaces the last transform and does not build on it, so a caller with nested parts must
    // pass the full matrix.
    localToClip_ = worldToClip_ * localToWorld;
}

void DrawList::AddQuad(const Paint& paint, Rect rect, Rect uv, Color32 color)
{
    const auto corner = [&](float x, float y) {
        return Vertex{
            {rect.x + x * rect.width, rect.y + y * rect.height, 0}, {uv.x + x * uv.width, uv.y + y * uv.height}, color};
    };
    // The corners run bottom left, top left, top right, bottom right, the order that
    // `kQuadIndices` cuts into two triangles.
    AddQuads(paint, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void DrawList::AddQuads(const Paint& paint, std::span<const Vertex> vertices)
{
    Shape shape(*this, paint);
    shape.AddQuads(vertices);
    shape.Commit();
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices)
{
    // Checked before the shape begins, so that a throw leaves no vertices behind for the next
    // shape to commit.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](auto index) { return index >= vertices.size(); }))
        throw std::out_of_range("Triangles must each name three of their vertices");
    Shape shape(*this, paint);
    shape.Add(vertices);
    shape.Connect(indices);
    shape.Commit();
}

void DrawList::AddSprite(const Sprite& sprite, Rect rect, Color32 color, Paint paint)
{
    paint.texture = sprite.GetTexture().Get();
    const Rect uv = sprite.Uv();
    if (sprite.Outline().empty()) {
        AddQuad(paint, rect, uv, color);
        return;
    }
    Shape shape(*this, paint);
    for (const Vec2& point : sprite.Outline()) {
        // Outline points are fractions of the rectangle, so one point gives both place and uv:
        // (0.5, 1) in a rectangle at (2, 0) of size (4, 2) lands on (4, 2).
        const Vec2 place = rect.Min() + point * rect.Size();
        shape.Add(Vec3(place, 0), uv.Min() + point * uv.Size(), place, color);
    }
    shape.Connect(sprite.OutlineTriangles());
    shape.Commit();
}

void DrawList::AddSlicedSprite(const Sprite& sprite, Rect rect, float unitsPerPixel, Color32 color, Paint paint,
                               bool fillCenter)
{
    const auto [left, bottom, right, top] = sprite.Border();
    const Rect pixels = sprite.TextureRect();
    // The same borders cut the sprite twice: here in local units, below in texture pixels, which
    // the division by the texture's size turns into uv.
    const auto xs = Slice(rect.x, rect.width, left * unitsPerPixel, right * unitsPerPixel);
    const auto ys = Slice(rect.y, rect.height, bottom * unitsPerPixel, top * unitsPerPixel);
    const auto us = Slice(pixels.x, pixels.width, left, right);
    const auto vs = Slice(pixels.y, pixels.height, bottom, top);
    const Vec2 textureSize = sprite.GetTexture()->Size();

    paint.texture = sprite.GetTexture().Get();
    Shape shape(*this, paint);
    // Sixteen vertices, row by row from the bottom, so that the one at a row and column has the
    // index row * 4 + column.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Vec2 point{xs[column], ys[row]};
            shape.Add(Vec3(point, 0), Vec2{us[column], vs[row]} / textureSize, point, color);
        }
    }
    // A cell's corners, seen from its bottom left: 4 is the vertex above and 1 the one to the
    // right. Row 1, column 2 has offset 6 and gives 6, 10, 11, 11, 7, 6.
    constexpr std::array<std::uint32_t, 6> kCell = {0, 4, 5, 5, 1, 0};
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t column = 0; column < 3; ++column) {
            if (fillCenter || row != 1 || column != 1)
                shape.Connect(kCell, row * 4 + column);
        }
    }
    shape.Commit();
}

void DrawList::AddFlatMesh(const Paint& paint, const Mesh& mesh, int submesh)
{
    const MeshData& data = mesh.Data();
    const auto& indices = data.submeshes.at(submesh);
    Shape shape(*this, paint);
    // All of the mesh's vertices go in, whichever submesh is drawn, since its indices count from
    // the mesh's first vertex. Missing colours become white, and a missing second uv the local
    // place.
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        shape.Add(data.positions[i], data.uv.empty() ? Vec2{0, 0} : data.uv[i],
                  data.uv2.empty() ? Vec2(data.positions[i]) : data.uv2[i],
                  data.colors.empty() ? Color32{} : data.colors[i]);
    }
    shape.Connect(indices);
    shape.Commit();
}

void DrawList::PushClip(Rect rect)
{
    std::array<FlatVertex, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Bit 0 of `i` picks the right side and bit 1 the top, so 0 to 3 visit all four corners.
        const Vec3 corner{rect.x + (i & 1 ? rect.width : 0), rect.y + (i & 2 ? rect.height : 0), 0};
        corners[i].position = Project(localToClip_, corner);
    }
    // A clip is an upright box of pixels, so a turned rectangle clips to the box around it.
    // Cutting it with the last clip means that a nested one can only shrink.
    clips_.push_back(flat_.Cover(corners).Intersection(clips_.back()));
}

void DrawList::PopClip()
{
    // The viewport's own clip stays, as `Commit` and `PushClip` read the last entry without
    // asking.
    if (clips_.size() > 1)
        clips_.pop_back();
}

void DrawList::BeginMask()
{
    // Until `EndMask`, shapes are drawn into this mask. There is room for one open mask, so a
    // second must not begin before the first ends.
    openMask_ = flat_.AddMask();
}

void DrawList::EndMask()
{
    // Closes the mask and applies it to the shapes that follow, until `PopMask`.
    masks_.push_back(std::exchange(openMask_, Batcher::kNoMask));
}

void DrawList::PopMask()
{
    if (!masks_.empty())
        masks_.pop_back();
}

void DrawList::SetMaskInteraction(MaskInteraction interaction)
{
    // The sprite masks are drawn when first needed and then shared by the camera's later
    // drawables. `interaction_` is set only afterwards, or the mask's own sprites would be masked
    // by the mask they are drawn into.
    if (interaction != MaskInteraction::None && spriteMask_ == Batcher::kNoMask)
        AddSpriteMasks();
    interaction_ = interaction;
}

void DrawList::AddSpriteMasks()
{
    // This runs in the midst of a drawable's own drawing, so its transform is kept and put back at
    // the end.
    const Mat4 callersTransform = localToClip_;
    spriteMask_ = openMask_ = flat_.AddMask();
    for (const SpriteMask* mask : SpriteMask::Running()) {
        if (!mask->GetSprite())
            continue;
        maskCutoff_ = mask->AlphaCutoff();
        SetTransform(mask->Owner().LocalToWorld());
        AddSprite(*mask->GetSprite(), mask->GetSprite()->LocalRect(), {});
    }
    openMask_ = Batcher::kNoMask;
    // `ResetState` leaves the cutoff alone, so it has to be cleared here, or the last mask's value
    // would stay in the state of later shapes.
    maskCutoff_ = 0;
    localToClip_ = callersTransform;
}

void DrawList::ResetState()
{
    // `spriteMask_` is left out on purpose of sharing: it lasts for the whole build and is cleared
    // only in `Begin`.
    localToClip_ = worldToClip_;
    clips_.assign(1, flat_.Whole());
    masks_.clear();
    openMask_ = Batcher::kNoMask;
    interaction_ = MaskInteraction::None;
}

} // namespace lorimel
