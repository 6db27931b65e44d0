/*
 * Builds a small scene and lays out templates or sprites in it so that they fill the view. Each of
 * the two public functions starts with NewStage, which destroys the old stage and spawns one from
 * the JSON below. Templates are instantiated first and then measured, shifted and framed together
 * by Arrange, as each cell takes the size of the largest object. Sprites skip that step: their
 * cells divide the canvas's design size, and each is spawned from JSON of its own.
 */
#include "drive/Stage.h"

#include "engine/core/Json.h"
#include "engine/object/Scene.h"
#include "engine/object/TemplateBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/lighting/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace lorimel::drive::Stage {
namespace {

// The code below finds "Stage", "Canvas", "Camera" and "Sun" by these names, so a name must be
// changed in both places.
constexpr const char* kStage = R"({"name": "Stage", "children": [
    {"name": "Camera", "position": [0, 0, -100], "Camera": {"main": true, "orthographic": true, "orthographicSize": 3.75,
                                                            "depth": 1000, "clear": "Color", "backgroundColor": "#7C93A8"}},
    {"name": "Sun", "rotation": [48, -22, 0], "Light": {"color": "#FFF0D6", "intensity": 0.5}},
    {"name": "Canvas", "layer": "UI", "Canvas": {"camera": "../Camera"}, "CanvasScaler": {}}]})";

constexpr float kCameraDistance = 100;
const Vec3 kCornerView{30, -45, 0};
/// Room around what is shown, as a factor.
constexpr float kAir = 1.15f;
/// Half the view's height at least, so that something tiny is not blown up beyond use.
constexpr float kClosestView = 0.8f;
constexpr float kCaptionHeight = 22;
constexpr float kCellPadding = 6;
/// Sprites are rasterised at twice their size, so up to this they stay sharp.
constexpr float kLargestZoom = 2;

// The built template serves only as a mould and is destroyed once copied. The copy is given the
// template's name explicitly, because the stage and its children are looked up by name.
Handle<SceneObject> Spawn(const Json& json, const Handle<SceneObject>& parent, const ReadContext& context = {})
{
    const Handle<SceneObject> source = TemplateBuilder::Build(json, context);
    const Handle<SceneObject> object = Instantiate(source, parent);
    object->SetName(source->Name());
    Destroy(source);
    return object;
}

Handle<SceneObject> NewStage()
{
    // The old stage is looked up before the new one is spawned; afterwards the name would fit
    // both.
    Destroy(Scene::Find("Stage"));
    return Spawn(ParseJson(kStage), {});
}

template <class T>
bool Holds(const Handle<SceneObject>& object)
{
    return static_cast<bool>(object->GetComponentInChildren<T>(Search::IncludeInactive));
}

bool IsUi(const Handle<SceneObject>& object)
{
    // Graphics make an object UI only if no sprite or mesh renderer is found with them; a mixture
    // stands in the world, unless its root has a RectTransform or a Canvas.
    return object->GetComponent<RectTransform>() || object->GetComponent<Canvas>() ||
           (Holds<Graphic>(object) && !Holds<SpriteRenderer>(object) && !Holds<MeshRenderer>(object));
}

/// As the camera sees it.
Bounds BoundsOf(const SceneObject& object, const Camera& camera)
{
    // Each box goes from the renderer's space to the world and on to the camera's, so x and y are
    // width and height in the view even when the camera is turned.
    Bounds bounds;
    for (const Handle<Renderer>& renderer : object.GetComponentsInChildren<Renderer>())
        bounds.Include(
            renderer->LocalBounds().Transformed(camera.Owner().WorldToLocal() * renderer->Owner().LocalToWorld()));
    return bounds;
}

int ColumnsFor(std::size_t count, float aspect)
{
    // Six items at an aspect of 1.5 give the root of 9, so 3 columns, and the callers work out 2
    // rows. The result is at least 1 even for no items, as the callers divide by it.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(count * aspect))), 1, std::max(1, static_cast<int>(count)));
}

/// The middle of a cell of a grid that is centred on the origin, in cells.
Vec2 CellMiddle(int index, int columns, int rows)
{
    // With 3 columns and 2 rows, index 0 lies at (-1, 0.5) and index 4 at (0, -0.5). Rows fill
    // from the left and run downwards.
    return {index % columns - (columns - 1) / 2.0f, (rows - 1) / 2.0f - static_cast<float>(index / columns)};
}

void Arrange(const std::vector<Handle<SceneObject>>& objects, Camera& camera)
{
    SceneObject& eye = camera.Owner();
    // A single mesh turns the view for all objects. This has to happen before any measuring, since
    // BoundsOf depends on where the camera looks.
    if (std::ranges::any_of(objects, Holds<MeshRenderer>)) {
        eye.SetEuler(kCornerView);
        eye.SetPosition(-kCameraDistance * eye.Forward());
    }
    Vec2 cell{};
    for (const Handle<SceneObject>& object : objects)
        cell = glm::max(cell, Vec2{BoundsOf(*object, camera).Size()} * kAir);
    // Nothing with any height was found, so the camera keeps the size it has.
    if (cell.y == 0)
        return;

    const int count = static_cast<int>(objects.size());
    const int columns = ColumnsFor(count, camera.Aspect());
    const int rows = (count + columns - 1) / columns;
    for (int index = 0; index < count; ++index) {
        SceneObject& object = *objects[index];
        // The shift runs from the middle of what is drawn, not from the object's origin, so an
        // off-centre pivot does no harm. It is measured in the view and then turned into a world
        // direction.
        const Vec2 shift = CellMiddle(index, columns, rows) * cell - Vec2{BoundsOf(object, camera).Center()};
        object.SetPosition(object.Position() + eye.TransformVector({shift, 0}));
    }
    // The size is half the view's height, so the width is divided by the aspect. Two rows 2 high
    // need 2, but three columns 4 wide at an aspect of 1.5 need 12 / 1.5 / 2 = 4, and the larger
    // wins.
    camera.SetOrthographicSize(std::max({rows * cell.y / 2, columns * cell.x / camera.Aspect() / 2, kClosestView}));
}

Json SpriteCell(const Sprite& sprite, Vec2 middle, Vec2 cell)
{
    // A cell of 112 by 134 leaves 100 by 100. A sprite of 200 by 50 is then halved to 100 by 25,
    // while one of 20 by 20 could grow fivefold but stops at 40 by 40.
    const Vec2 room = cell - Vec2{0, kCaptionHeight} - 2 * kCellPadding;
    const Vec2 fit = room / sprite.NativeSize();
    const Vec2 size = sprite.NativeSize() * std::min({fit.x, fit.y, kLargestZoom});
    const Json picture{{"RectTransform", {{"at", {0, kCaptionHeight / 2}}, {"size", {size.x, size.y}}}},
                       {"Image", {{"sprite", sprite.Name()}, {"type", "Simple"}}}};
    const Json caption{{"RectTransform", {{"anchor", "Bottom"}, {"size", {cell.x, kCaptionHeight}}}},
                       {"Label", {{"text", sprite.Name()}, {"fontSize", 15}, {"minFontSize", 8}, {"wrap", false}}}};
    return {{"name", sprite.Name()},
            {"RectTransform", {{"at", {middle.x, middle.y}}, {"size", {cell.x, cell.y}}}},
            {"children", {picture, caption}}};
}

} // namespace

void ShowTemplates(const std::vector<Handle<SceneObject>>& templates)
{
    const Handle<SceneObject> stage = NewStage();
    std::vector<Handle<SceneObject>> inWorld;
    for (const Handle<SceneObject>& source : templates) {
        // A window with a camera of its own goes on the stage itself, and the stage's camera is
        // switched off for it.
        const bool onCanvas = IsUi(source) && !Holds<Camera>(source);
        const Handle<SceneObject> object = Instantiate(source, onCanvas ? stage->Require("Canvas") : stage);
        object->SetActive(true);
        if (Holds<Light>(source))
            stage->Require("Sun")->SetActive(false);
        if (Holds<Camera>(source))
            stage->Require("Camera")->SetActive(false);
        else if (!onCanvas)
            inWorld.push_back(object);
    }
    Arrange(inWorld, *stage->Require<Camera>("Camera"));
}

void ShowSprites(const std::vector<AssetRef<Sprite>>& sprites)
{
    const Handle<SceneObject> canvas = NewStage()->Require("Canvas");
    const Vec2 area = CanvasScaler::kDesignSize;
    const int count = static_cast<int>(sprites.size());
    const int columns = ColumnsFor(count, area.x / area.y);
    const int rows = (count + columns - 1) / columns;
    for (int index = 0; index < count; ++index) {
        const Vec2 cell = area / Vec2{columns, rows};
        // The loader ignores the name it is asked for and hands over this very sprite. It holds
        // `index` by reference, so it must not be kept beyond this pass of the loop.
        Spawn(
            SpriteCell(*sprites[index], CellMiddle(index, columns, rows) * cell, cell), canvas,
            {.loadAsset = [&](std::string_view, const std::type_info&) -> AssetRef<Asset> { return sprites[index]; }});
    }
}

} // namespace lorimel::drive::Stage
