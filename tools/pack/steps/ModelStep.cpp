/*
 * Bakes JSON models into one cached byte string each and unpacks that into assets. `Pack` expands
 * the files in parallel, `Bake` writes the template, the picture and then pairs of path and mesh,
 * and `AddModel` reads them back in the same order, whether they were just baked or came from the
 * cache. An empty text stands for a template or picture that is not there.
 */
#include "pack/steps/ModelStep.h"

#include "engine/assets/Bytes.h"
#include "engine/assets/MeshFormat.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/reflect/TypeOf.h"
#include "pack/Content.h"
#include "pack/Parallel.h"
#include "pack/models/Model.h"
#include "pack/models/ModelPicture.h"
#include "pack/models/Occlusion.h"
#include "pack/templates/Expander.h"

namespace lorimel::pack {
namespace {

/// Raise it when the same source would now bake differently.
constexpr int kModelVersion = 5;

struct PictureRequest {
    LORIMEL_DESCRIBE(PictureRequest, void, view, size, only)

    Vec2 view{22, 32};
    int size = 256;
    /// The model exists for its picture alone, and is not packed.
    bool only = false;
};

struct ModelSource {
    const SourceFile* file;
    std::string name;
    Json json;
};

/// The template, the picture, and then each mesh after its path.
std::string Bake(Json json, const std::string& path)
{
    std::optional<PictureRequest> picture;
    // Indexing adds a null entry where there is no picture, and the erase below removes it, so the
    // model never sees this key. That is why `json` has to be a copy.
    ReadJson(picture, json["picture"], {.rejectUnknownKeys = true});
    json.erase("picture");
    const Model model{json, path};

    ByteWriter meshes;
    std::vector<MeshData> pictured;
    for (std::size_t index = 0; index < model.Parts().size(); ++index) {
        const Model::Part& part = model.Parts()[index];
        if (part.mesh.positions.empty())
            continue;
        const MeshData mesh = model.Bake(index);
        meshes.WriteText(model.MeshPath(index));
        meshes.WriteText(SerializeMesh(mesh));
        if (part.support != kZero) {
            meshes.WriteText(model.ShadowPath(index));
            meshes.WriteText(SerializeMesh(BakeContactShadow(mesh, part.support)));
        }
        // The placed mesh takes the baked colours in place of its own.
        if (part.visible)
            pictured.emplace_back(model.Placed(index)).colors = mesh.colors;
    }

    // A model kept for its picture alone still bakes its meshes above, as the picture takes their
    // colours.
    const bool packed = !picture || !picture->only;
    ByteWriter baked;
    baked.WriteText(packed ? model.Template().dump() : "");
    baked.WriteText(picture ? PictureOfMeshes(pictured, picture->view, picture->size) : "");
    return baked.Take() + (packed ? meshes.Take() : "");
}

void AddModel(const ModelSource& source, Content& content)
{
    const SourceFile& file = *source.file;
    const std::string path = file.PathOf(source.name);
    // The JSON is already expanded, so a change in what it was expanded from reaches the key
    // through it. The path belongs in the key because the baked bytes contain mesh paths made from
    // it.
    const std::string baked = content.cache.Get(fmt::format("model {} {} {}", kModelVersion, path, source.json.dump()),
                                                [&] { return Bake(source.json, path); });
    ByteReader reader{baked};
    if (const std::string_view text = reader.ReadText(); !text.empty())
        content.Add(file, {path, kTemplateKind}, std::string{text});
    if (const std::string_view png = reader.ReadText(); !png.empty())
        content.AddModelPicture(source.name, png);
    while (!reader.Rest().empty()) {
        const std::string meshPath{reader.ReadText()};
        content.Add(file, {meshPath, kMeshKind}, std::string{reader.ReadText()});
    }
}

} // namespace

void ModelStep::Pack(Content& content)
{
    std::vector<const SourceFile*> files = content.sources.Find("rooms/", ".json");
    // Files with any other word before `.json` are left out.
    std::erase_if(files, [](const SourceFile* f) { return f->Suffix() != ".json" && f->Suffix() != ".styles.json"; });
    const Expander expander{files, content.problems};

    ParallelForEach(files, [&](const SourceFile* file) {
        content.problems.Catch(file->name, [&] {
            for (auto& [name, json] : expander.Expand(*file)) {
                json["name"] = name;
                AddModel({file, name, std::move(json)}, content);
            }
        });
    });
}

} // namespace lorimel::pack
