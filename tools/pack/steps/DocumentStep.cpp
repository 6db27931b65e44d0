#include "pack/steps/DocumentStep.h"

#include "engine/assets/BuiltInKinds.h"
#include "engine/assets/Resources.h"
#include "pack/Content.h"
#include "pack/Parallel.h"
#include "pack/templates/Expander.h"

namespace lorimel::pack {
namespace {

constexpr std::string_view kExtension = ".json";
constexpr const char* kSceneWord = "scene";
constexpr const char* kStylesWord = "styles";
constexpr const char* kTemplateFolder = "templates/";

/// What stands between a file's stem and its extension. A plain JSON file is a template only among the templates.
std::string KindWord(const SourceFile& file)
{
    const std::string suffix = file.Suffix();
    if (suffix == kExtension)
        return file.name.starts_with(kTemplateFolder) ? kTemplateKind : "";
    return suffix.substr(1, suffix.size() - kExtension.size() - 1);
}

/// Other files belong to other steps, unless they lie among the templates: there the linker reports the unknown kind.
bool IsDocument(const SourceFile& file)
{
    const std::string word = KindWord(file);
    const AssetKind* kind = AssetKinds::Find(word);
    return kind ? kind->isDocument
                : word == kSceneWord || word == kStylesWord || file.name.starts_with(kTemplateFolder);
}

void PackDocument(SourceFile file, const Expander& expander, Content& content)
{
    std::string kind = KindWord(file);
    if (kind == kSceneWord) {
        kind = kTemplateKind;
        file.placement = {.path = Resources::kSceneFolder, .packaged = true};
    }
    for (auto& [name, json] : expander.Expand(file)) {
        if (kind == kTemplateKind && !json.contains("name"))
            json["name"] = name;
        else if (kind != kTemplateKind)
            json.erase("name");
        content.Add(file, {file.PathOf(name), kind}, ToText(json));
    }
}

void PackPlainFiles(std::string_view ending, const std::string& kind, Content& content)
{
    for (const SourceFile* file : content.sources.Find("", ending))
        content.problems.Catch(file->name,
                               [&] { content.Add(*file, {file->PathOf(file->Stem()), kind}, file->Read()); });
}

} // namespace

void DocumentStep::Pack(Content& content)
{
    std::vector<const SourceFile*> files = content.sources.Find("", kExtension);
    std::erase_if(files, [](const SourceFile* file) { return !IsDocument(*file); });

    // A text is the game's to interpret, so it is packed as written, less its comments.
    std::vector<const SourceFile*> documents;
    for (const SourceFile* file : files) {
        if (KindWord(*file) != kTextKind) {
            documents.push_back(file);
            continue;
        }
        content.problems.Catch(
            file->name, [&] { content.Add(*file, {file->PathOf(file->Stem()), kTextKind}, ToText(file->ReadJson())); });
    }

    const Expander expander(documents, content.problems);
    ParallelForEach(documents, [&](const SourceFile* file) {
        content.problems.Catch(file->name, [&] { PackDocument(*file, expander, content); });
    });
    PackPlainFiles(".txt", kTextKind, content);
    PackPlainFiles(".glsl", kShaderKind, content);
}

} // namespace lorimel::pack
