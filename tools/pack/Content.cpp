#include "pack/Content.h"

namespace lorimel::pack {

void Content::Add(const SourceFile& file, AssetId id, std::string bytes)
{
    const std::scoped_lock lock(mutex_);
    const PackedAsset*& known = byKey_[{AssetPath::Key(id.path), id.kind}];
    if (known) {
        problems.Report(file.name, id.path, "content/" + known->source + " makes this " + id.kind + " too");
        return;
    }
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

} // namespace lorimel::pack
