#pragma once

#include "engine/audio/Voice.h"
#include "sdk/core/Manager.h"

#include <map>
#include <string>

namespace lorimel {

/// The native bridge's player of short sounds. It keeps each clip once loaded, and plays on through scene loads.
class SoundPool final : public Manager<SoundPool> {
public:
    static constexpr int kNoSound = -1;

    /// Where the clips lie among the resources. A leading "Export/" is the bundles' root.
    void SetFolder(std::string_view path);
    /// The clip's place in the pool.
    int Load(const std::string& soundName);
    /// The id of this playing of it.
    int Play(const std::string& soundName, bool loop);
    /// Loads the clip and has it decoded, for a sound that is about to be played.
    void Prepare(const std::string& soundName);
    /// Plays the first clip in the pool, to hear whether there is sound at all.
    void PlayAnyLoaded();

    void Stop(int soundId) { voices_.erase(soundId); }
    void PauseAll();
    void ResumeAll();
    /// Stops every sound and lets go of the clips.
    void Release();

private:
    struct Sample {
        std::string name;
        AssetRef<AudioClip> clip;
    };

    void OnDestroy() override { Release(); }

    std::string folder_;
    std::vector<Sample> samples_;
    std::map<int, Voice> voices_;
    int lastSoundId_ = 0;
};

} // namespace lorimel
