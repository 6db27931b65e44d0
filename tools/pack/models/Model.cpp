/*
 * Walks a JSON tree once and builds two things side by side: the template object and a list of
 * parts, one for each named node. BuildObject opens a part and AddGeometry fills it from the node
 * and its nameless descendants; on a named child, AddGeometry calls BuildObject again, so the two
 * recurse through each other. AddRenderer then links object and part by a mesh path made of the
 * part's index. Bake and Placed work later on copies, so the stored meshes stay unbaked.
 */
#include "pack/models/Model.h"

#include "engine/core/Random.h"
#include "engine/reflect/TypeOf.h"
#include "pack/models/Occlusion.h"
#include "pack/models/Shape.h"

namespace lorimel::pack {

/// What a node hands down to the shapes below it.
struct Model::Paint {
    LORIMEL_DESCRIBE(Paint, void, color, material, vary, dust, shade)

    Color color;
    std::string material = "matte";
    float vary = 0;
    float dust = 0;
    float shade = 1;

    // `chance` runs from -1 to 1, so a `vary` of 0.1 scales the colour by 0.9 to 1.1. Dust first
    // greys the colour, then blends in kDust: at a `dust` of 1 by 0.12 on a side and 0.37 on a
    // face that looks straight up. Alpha holds `shade`, the strength that BakeOcclusion reads
    // before it replaces it.
    Color32 At(const Surface::Point& point, float chance) const
    {
        constexpr Color kDust = Color::FromHex(0xB4ADA4);
        const Color own = color * (1 + vary * chance);
        const float grey = 0.3f * own.r + 0.55f * own.g + 0.15f * own.b;
        const Color faded = Lerp(own, Color{grey, grey, grey} * 0.88f, dust * 0.7f);
        return Lerp(faded, kDust, dust * (0.12f + 0.25f * std::max(point.normal.y, 0.0f))).WithAlpha(shade);
    }
};

namespace {

constexpr std::string_view kObjectKeys[] = {"name", "active", "layer", "position", "rotation", "scale"};
constexpr std::string_view kOtherKeys[] = {"children", "mirror",  "restsOn", "shadesOthers",
                                           "collider", "picture", "pictured"};

bool IsObjectKey(const std::string& key)
{
    return std::isupper(key.front()) || std::count(std::begin(kObjectKeys), std::end(kObjectKeys), key) > 0;
}

template <class T>
T ReadOver(T value, const Json& json)
{
    ReadJson(value, json);
    return value;
}

// Scale applies first, then rotation, then position. A rotation given as one number turns about
// the forward axis alone.
Mat4 PoseOf(const Json& node)
{
    const Json turn = node.value("rotation", Json::array({0, 0}));
    const Vec3 degrees = turn.is_number() ? kForward * turn.get<float>() : ReadOver(kZero, turn);
    const Mat4 moved = glm::translate(Mat4{1}, ReadOver(kZero, node.value("position", Json(0))));
    return glm::scale(moved * glm::mat4_cast(FromEuler(degrees)), ReadOver(kOne, node.value("scale", Json(1))));
}

Vec3 SupportOf(const Json& node)
{
    const std::string restsOn = node.value("restsOn", "");
    if (restsOn != "" && restsOn != "floor" && restsOn != "wall")
        throw ReadError("restsOn: expected \"floor\" or \"wall\"");
    return restsOn == "floor" ? kUp : restsOn == "wall" ? -kForward : kZero;
}

/// A sheet shows its whole texture; on anything else a texture repeats every unit, along the axis most faced.
Vec2 TextureAt(const Shape& shape, const Surface::Point& own, const Surface::Point& placed)
{
    // A sheet uses its own position, so moving it leaves the picture in place: on a width of 2, x
    // from -1 to 1 gives 0 to 1. Other shapes use the placed position, so the texture runs on from
    // one shape of a part to the next.
    if (shape.sheet && !shape.tiled)
        return Vec2{own.position} / *shape.sheet + 0.5f;
    const Vec3 facing = glm::abs(placed.normal);
    const Vec3 at = placed.position;
    return facing.y > std::max(facing.x, facing.z) ? Vec2{at.x, at.z} : Vec2{facing.x > facing.z ? at.z : at.x, at.y};
}

void Transform(MeshData& mesh, const Mat4& matrix)
{
    for (Vec3& position : mesh.positions)
        position = matrix * Vec4{position, 1};
    // With a w of 0 the matrix's translation has no effect on the normal.
    for (Vec3& normal : mesh.normals)
        normal = Normalized(Vec3{matrix * Vec4{normal, 0}});
}

Json ListOf(Vec3 vector)
{
    return Json::array({vector.x, vector.y, vector.z});
}

} // namespace

Model::Model(const Json& root, std::string path) : path_(std::move(path))
{
    template_ = BuildObject(root, Mat4{1}, {}, true);
}

std::string Model::MeshPath(std::size_t part) const
{
    return fmt::format("{}.{}", path_, part);
}

// Each call starts from the unbaked mesh, so parts can be baked in any order and more than once.
// The scene reads that original while the copy receives the new alpha.
MeshData Model::Bake(std::size_t part) const
{
    // A deque, because `shading` points into it while it grows; a vector would move the meshes on
    // growth.
    std::deque<MeshData> others;
    MeshData mesh = parts_[part].mesh;
    std::vector<const MeshData*> shading{&parts_[part].mesh};
    for (std::size_t other = 0; other < parts_.size(); ++other) {
        if (other == part || !parts_[other].shadesOthers)
            continue;
        // Brings the other part into this part's space: one at x = 3 beside a part at x = 1 ends
        // up at x = 2.
        Transform(others.emplace_back(Placed(other)), glm::inverse(parts_[part].toModel));
        shading.push_back(&others.back());
    }
    BakeOcclusion(mesh, RayScene{shading}, parts_[part].support);
    return mesh;
}

MeshData Model::Placed(std::size_t part) const
{
    MeshData mesh = parts_[part].mesh;
    Transform(mesh, parts_[part].toModel);
    return mesh;
}

Json Model::BuildObject(const Json& node, const Mat4& parentToModel, Paint paint, bool visible)
{
    Json object = Json::object();
    try {
        for (const auto& [key, value] : node.items()) {
            if (IsObjectKey(key))
                object[key] = value;
        }
        // The index is taken before the part is added and handed on as a number, since named
        // descendants append their own parts before this one is finished.
        const std::size_t part = parts_.size();
        parts_.push_back({.toModel = parentToModel * PoseOf(node),
                          .support = SupportOf(node),
                          .shadesOthers = node.value("shadesOthers", false),
                          .visible = visible && node.value("active", true) && node.value("pictured", true)});
        Json children = Json::array();
        AddGeometry(node, part, Mat4{1}, paint, children);
        // Must come before AddRenderer, which may append the contact shadow to this list; assigned
        // afterwards, the children would overwrite it.
        object["children"] = std::move(children);
        AddRenderer(part, node, object);
    } catch (const std::exception& error) {
        throw ReadError::Within(node.value("name", ""), error);
    }
    return object;
}

// Adds a node's shape to the part, then its children. `toPart` gathers the poses of the nameless
// nodes passed on the way; paint is inherited from node to node, whereas each shape starts from
// the defaults.
void Model::AddGeometry(const Json& node, std::size_t part, const Mat4& toPart, const Paint& inherited, Json& objects)
{
    for (const auto& [key, value] : node.items()) {
        if (!IsObjectKey(key) && !RecordTypeOf<Shape>().FindField(key) && !RecordTypeOf<Paint>().FindField(key) &&
            std::count(std::begin(kOtherKeys), std::end(kOtherKeys), key) == 0)
            throw ReadError(fmt::format("a shape has no \"{}\"", key));
    }
    const Paint paint = ReadOver(inherited, node);
    const Shape shape = ReadOver(Shape{}, node);
    if (const Surface own = shape.Build(); !own.triangles.empty()) {
        Surface placed = own;
        placed.Transform(toPart);
        MeshData& mesh = parts_[part].mesh;
        std::vector<std::string>& materials = parts_[part].materials;
        // Materials and submeshes grow together, so one index serves both: shapes in matte, glass
        // and matte use slots 0, 1 and 0.
        const auto slot = std::find(materials.begin(), materials.end(), paint.material) - materials.begin();
        if (slot == std::ssize(materials)) {
            materials.push_back(paint.material);
            mesh.submeshes.emplace_back();
        }
        // Runs before the points are added, while positions.size() is still the index of this
        // shape's first point: after 10 points, corner 2 becomes 12.
        for (const Surface::Triangle& triangle : placed.triangles) {
            for (const std::uint32_t corner : triangle)
                mesh.submeshes[slot].push_back(static_cast<std::uint32_t>(mesh.positions.size()) + corner);
        }
        // Seeded by the shape's number, so the same tree gives the same colours on each run. A
        // shape inserted earlier shifts the numbers, and thus the tints, of those after it.
        // Mirrored copies count separately.
        const float chance = Rng{++shapeCount_}.Range(-1.0f, 1.0f);
        for (std::size_t i = 0; i < placed.points.size(); ++i) {
            mesh.positions.push_back(placed.points[i].position);
            mesh.normals.push_back(placed.points[i].normal);
            mesh.uv.push_back(TextureAt(shape, own.points[i], placed.points[i]));
            mesh.colors.push_back(paint.At(placed.points[i], chance));
        }
    }

    for (const Json& child : node.value("children", Json::array())) {
        if (child.contains("name")) {
            // The child's object carries just its own pose, so the pose of a nameless group above
            // it would be lost.
            if (toPart != Mat4{1})
                throw ReadError(fmt::format("{} lies in a moved group, which needs a name too", child["name"].dump()));
            objects.push_back(BuildObject(child, parts_[part].toModel, paint, parts_[part].visible));
            continue;
        }
        std::vector<Mat4> poses{PoseOf(child)};
        for (const char axis : child.value("mirror", "")) {
            const Mat4 mirror =
                glm::scale(Mat4{1}, Vec3{axis == 'x' ? -1 : 1, axis == 'y' ? -1 : 1, axis == 'z' ? -1 : 1});
            // Loops over a copy because the body appends to `poses`. Each axis doubles the count:
            // "xz" turns one pose into four. The mirror applies after the pose, so a shape at x =
            // 2 gets its twin at x = -2.
            for (const Mat4& pose : std::vector{poses})
                poses.push_back(mirror * pose);
        }
        for (const Mat4& pose : poses)
            AddGeometry(child, part, toPart * pose, paint, objects);
    }
}

void Model::AddRenderer(std::size_t part, const Json& node, Json& object) const
{
    const Part& built = parts_[part];
    // A node without shapes is a plain group and gets no renderer, collider or contact shadow.
    if (built.mesh.positions.empty())
        return;
    object["MeshFilter"]["mesh"] = MeshPath(part);
    object["MeshRenderer"]["materials"] = built.materials;

    if (node.value("collider", false)) {
        const Bounds bounds = Mesh{built.mesh}.LocalBounds();
        object["BoxCollider"] = {{"center", ListOf(bounds.Center())}, {"size", ListOf(bounds.Size())}};
    }
    if (built.support != kZero) {
        object["children"].push_back({{"name", object.value("name", "") + "ContactShadow"},
                                      {"MeshFilter", {{"mesh", ShadowPath(part)}}},
                                      {"MeshRenderer", {{"materials", {"contact_shadow"}}}}});
    }
}

} // namespace lorimel::pack
