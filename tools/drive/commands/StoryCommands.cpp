/*
 * Gets the game past its stories, either by tapping through the one that is playing or by marking
 * the opening one as finished in the save. The first way needs a story to appear and runs the game
 * until it is gone. The second only writes finished marks and runs no frames.
 */
#include "drive/commands/Command.h"
#include "engine/render/Screen.h"
#include "framework/systems/StorageSubSystem.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/story/StorySubSystem.h"
#include "sdk/core/storage/records/StorageMain.h"

namespace lorimel::drive {
namespace {

constexpr float kReadingSeconds = 0.3f;
constexpr float kLongestStorySeconds = 120;
constexpr float kLeavingSeconds = 1;

void ReadStory(Driver& driver, const Arguments&)
{
    const auto playing = [] { return StorySubSystem::Instance().IsShowing(); };
    driver.Insist([&] { return playing() ? "" : "no story is playing"; });
    // Only the waits are counted, not the taps: at 0.3 seconds a round, the limit of 120 comes
    // after about 400 rounds.
    for (float read = 0; playing(); read += kReadingSeconds) {
        if (read > kLongestStorySeconds)
            throw Failure("the story does not end");
        driver.Wait(kReadingSeconds);
        driver.Tap(Screen::Size() / 2.0f);
    }
    driver.Wait(kLeavingSeconds);
}

void SkipOpening(Driver&, const Arguments&)
{
    constexpr int kOpeningStory = 1000100;
    // The entry is keyed by the id as text and holds the id as a number: "1000100" to 1000100.
    StorageSubSystem::Instance().mStorageMain().dialogData.finishedDialog.Set(std::to_string(kOpeningStory),
                                                                              kOpeningStory);
    for (const GuideId guide : {GuideId::TaskFrist, GuideId::TaskSecond})
        GuideSubSystem::Instance().SetFinished(guide);
}

} // namespace

std::vector<Command> StoryCommands()
{
    return {
        {"read-story", "waits for a story, and taps through it to its end", ReadStory},
        {"skip-opening", "at the login window: the opening story and the task list's guides count as seen",
         SkipOpening},
    };
}

} // namespace lorimel::drive
