/*
 * Packs links into one string, three texts to a link, searched from the front and extended at the
 * end.
 */
#include "engine/assets/AssetLinks.h"

#include "engine/assets/Bytes.h"

namespace lorimel::AssetLinks {

void Add(std::string& links, std::string_view kind, std::string_view name, std::string_view path)
{
    // Following an unlinked name gives the name itself, so a name that already is its path adds
    // nothing, and neither does a repeated link.
    if (Follow(links, kind, name) == path)
        return;
    ByteWriter writer;
    for (const std::string_view text : {kind, name, path})
        writer.WriteText(text);
    links += writer.Take();
}

std::string_view Follow(std::string_view links, std::string_view kind, std::string_view name)
{
    for (ByteReader reader(links); !reader.Rest().empty();) {
        const std::string_view linkKind = reader.ReadText();
        const std::string_view linkName = reader.ReadText();
        const std::string_view path = reader.ReadText();
        if (linkKind == kind && linkName == name)
            return path;
    }
    return name;
}

} // namespace lorimel::AssetLinks
