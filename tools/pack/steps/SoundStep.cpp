/*
 * Renders sound recipes to Ogg clips. The files are read first into one flat list of jobs, so the
 * rendering spreads over the cores sound by sound, and the cache is keyed by the recipe's
 * fingerprint. Failures stay small: one in a sound costs that sound, and one in a file's JSON
 * costs that file.
 */
#include "pack/steps/SoundStep.h"

#include "engine/audio/AudioClip.h"
#include "pack/Content.h"
#include "pack/Parallel.h"
#include "pack/sound/SoundRenderer.h"

namespace lorimel::pack {
namespace {

/// Change it whenever the same recipe would come out differently.
constexpr const char* kCacheVersion = "sound 1 ";

struct Job {
    const SourceFile* file;
    std::string name;
    SoundRecipe recipe;
};

void Attempt(const SourceFile& file, const std::string& sound, Content& content, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        content.problems.Report(file.name, sound, error.what());
    }
}

std::vector<Job> ReadJobs(Content& content)
{
    std::vector<Job> jobs;
    for (const SourceFile* file : content.sources.Find("", ".sounds.json")) {
        content.problems.Catch(file->name, [&] {
            // Needs a name, because `items()` only refers to the document and would outlive a
            // temporary.
            const Json sounds = file->ReadJson();
            for (const auto& sound : sounds.items()) {
                Attempt(*file, sound.key(), content, [&] {
                    jobs.push_back(
                        {file, sound.key(), SoundRecipe::Read(sounds, sound.key(), file->location.parent_path())});
                });
            }
        });
    }
    return jobs;
}

} // namespace

void SoundStep::Pack(Content& content)
{
    ParallelForEach(ReadJobs(content), [&](const Job& job) {
        Attempt(*job.file, job.name, content, [&] {
            std::string ogg = content.cache.Get(kCacheVersion + job.recipe.Fingerprint(), [&] {
                // Made in here, so that no two jobs share a renderer and a cached clip needs none.
                SoundRenderer renderer;
                return renderer.EncodeOgg(renderer.Render(job.recipe));
            });
            content.Add(*job.file, {job.file->PathOf(job.name), AudioClip::kKind}, std::move(ogg));
        });
    });
}

} // namespace lorimel::pack
