#pragma once

#include "engine/core/MemoryLedger.h"
#include "engine/object/Asset.h"

#include <memory>
#include <string>

namespace lorimel {

/// A sound or a piece of music in Ogg Vorbis. A sound is decoded on another thread when a device plays it, or is to
/// play it soon, and kept decoded while it is played now and then; music is decoded as it plays.
class AudioClip final : public Asset {
public:
    static constexpr const char* kKind = "audio";

    /// Throws when the bytes are not Ogg Vorbis.
    explicit AudioClip(std::string ogg);

    /// A clip that has only a length.
    static AssetRef<AudioClip> Silence(float seconds);

    /// In seconds.
    float Length() const { return length_; }
    const std::string& Bytes() const { return *ogg_; }
    /// The same bytes, for whatever reads them after the clip may have gone: the stream that plays it as music.
    std::shared_ptr<const std::string> SharedBytes() const { return ogg_; }

private:
    friend class AudioDevice;

    AudioClip() = default;

    std::shared_ptr<const std::string> ogg_ = std::make_shared<const std::string>();
    MemoryLedger::Share held_{MemoryLedger::Owner::Sounds};
    float length_ = 0;
    /// Its decoding, while the device keeps it.
    std::weak_ptr<struct DecodedSound> decoded_;
};

} // namespace lorimel
