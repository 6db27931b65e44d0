/*
 * Registers the audio source class, and a loader that builds a clip from its own copy of the
 * bytes.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/assets/AssetKinds.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/ClassRegistry.h"

namespace lorimel {

void RegisterAudio()
{
    RegisterClasses<AudioSource>();
    RegisterAssetKind<AudioClip>(AudioClip::kKind, [](const AssetSource& source) -> AssetRef<Asset> {
        return MakeAsset<AudioClip>(std::string{source.bytes.view});
    });
}

} // namespace lorimel
