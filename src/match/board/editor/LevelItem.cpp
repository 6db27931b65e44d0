/*
 * Splits a design file's full path into folder, name and id; a folder gets no id.
 */
#include "match/board/editor/LevelItem.h"

#include "engine/core/Strings.h"
#include "match/board/editor/WorldLoader.h"

namespace lorimel {

LevelItem::LevelItem(const std::filesystem::path& fullPath, bool isFolder)
    : parent(fullPath),
      name(WorldLoader::getName(fullPath.string())),
      path(ReplaceAll(fullPath.string(), WorldLoader::Root().string(), "")),
      isDirectory(isFolder)
{
    if (isFolder)
        return;
    // With the name 5.json, /ch1/5.json becomes /ch1/, slash included.
    if (path.ends_with(name))
        path.resize(path.size() - name.size());
    ID = ParseNumber<int>(WorldLoader::getIdFromName(name));
}

} // namespace lorimel
