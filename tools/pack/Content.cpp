/*
 * Stores each packed asset once and indexes it by whole path and kind, to catch duplicates, and by
 * name within its kind, to resolve references. Adding takes the mutex but the lookups take none,
 * so they must not overlap with steps that still add.
 */
#include "pack/Content.h"

#include "sdk/core/crypto/Base64.h"

namespace lorimel::pack {

void Content::Add(const SourceFile& file, AssetId id, std::string bytes)
{
    const std::scoped_lock lock(mutex_);
    const PackedAsset*& known = byKey_[{AssetPath::Key(id.path), id.kind}];
    if (known) {
        problems.Report(file.name, id.path, "content/" + known->source + " makes this " + id.kind + " too");
        return;
    }
    // A deque does not move its elements when it grows at the end, so the pointers in both indexes
    // stay valid. The id has been moved from by the next line, which reads the stored one.
    known = &assets_.emplace_back(PackedAsset{std::move(id), std::move(bytes), file.name, file.placement});
    byKind_[known->id.kind].Add(known->id.path, *known);
}

const PackedAsset* Content::Find(const std::string& kind, const std::string& name) const
{
    const auto index = byKind_.find(kind);
    return index == byKind_.end() ? nullptr : index->second.Find(name);
}

bool Content::Has(const std::string& kind, const std::string& path) const
{
    return byKey_.contains({AssetPath::Key(path), kind});
}

void Content::AddModelPicture(const std::string& name, std::string_view png)
{
    const std::scoped_lock lock{mutex_};
    if (!modelPictures_.emplace(name, "data:image/png;base64," + Base64::Encode(png)).second)
        throw std::runtime_error("another model with a picture is named " + name);
}

std::string Content::WithModelPictures(std::string svg) const
{
    constexpr std::string_view kOpening = "\"model:";
    for (auto at = svg.find(kOpening); at != svg.npos; at = svg.find(kOpening, at + 1)) {
        const auto nameAt = at + kOpening.size();
        const std::string name = svg.substr(nameAt, svg.find('"', nameAt) - nameAt);
        const auto picture = modelPictures_.find(name);
        if (picture == modelPictures_.end())
            throw std::runtime_error("no model named " + name + " asks for a picture");
        // Both quotes stay: in "model:cat" the 9 characters between them give way to the data URI.
        svg.replace(at + 1, kOpening.size() - 1 + name.size(), picture->second);
    }
    return svg;
}

} // namespace lorimel::pack
