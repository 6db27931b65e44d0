#pragma once

#include "engine/core/Json.h"
#include "engine/render/Mesh.h"

#include <deque>

namespace lorimel::pack {

/// A tree of shapes turned into a template and its meshes. A node with a name becomes an object of the template;
/// the shapes on it and on the nameless nodes below it become that object's mesh.
class Model {
public:
    struct Part {
        /// In the space of its object.
        MeshData mesh;
        std::vector<std::string> materials;
        Mat4 toModel{1};
        /// The normal of what it rests on, or zero.
        Vec3 support = kZero;
        bool shadesOthers = false;
        bool visible = true;
    };

    /// `path` is the template's; its meshes are named after it. Throws an error that names the node at fault.
    Model(const Json& root, std::string path);

    const Json& Template() const { return template_; }
    const std::deque<Part>& Parts() const { return parts_; }
    std::string MeshPath(std::size_t part) const;
    std::string ShadowPath(std::size_t part) const { return MeshPath(part) + ".shadow"; }

    /// The part's mesh with its occlusion. This is the slow step.
    MeshData Bake(std::size_t part) const;

    /// The part's mesh where it stands in the model.
    MeshData Placed(std::size_t part) const;

private:
    struct Paint;

    Json BuildObject(const Json& node, const Mat4& parentToModel, Paint paint, bool visible);
    void AddGeometry(const Json& node, std::size_t part, const Mat4& toPart, const Paint& paint, Json& objects);
    void AddRenderer(std::size_t part, const Json& node, Json& object) const;

    std::string path_;
    std::deque<Part> parts_;
    Json template_;
    std::uint64_t shapeCount_ = 0;
};

} // namespace lorimel::pack
