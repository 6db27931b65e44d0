/*
 * Reads each plugin JSON into a `PluginConfigInfo` and packs it enciphered as text; if reading
 * throws, the file is reported and nothing is added for it. The placement is replaced on a copy of
 * the source.
 */
#include "pack/steps/PluginStep.h"

#include "ads/plugins/PluginsInfoManager.h"
#include "engine/assets/TextAsset.h"
#include "pack/Content.h"

namespace lorimel::pack {

void PluginStep::Pack(Content& content)
{
    for (const SourceFile* source : content.sources.Find("plugins/", ".json")) {
        SourceFile file = *source;
        file.placement = {.packaged = true};
        content.problems.Catch(file.name, [&] {
            const PluginConfigInfo config = PluginConfigInfo::FromJson(file.ReadJson());
            content.Add(file, {PluginsInfoManager::kResourceName, kTextKind}, PluginsInfoManager::Encipher(config));
        });
    }
}

} // namespace lorimel::pack
