#include "drive/commands/Command.h"

#include "drive/Behind.h"
#include "drive/ObjectSearch.h"
#include "engine/render/Screen.h"
#include "engine/ui/widgets/Button.h"
#include "framework/systems/StorageSubSystem.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/GuideTables.h"
#include "gamedata/tables/StoryTables.h"
#include "home/screen/RoomTapArea.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/guide/UIGuidePortraitController.h"
#include "home/tasks/story/StorySubSystem.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "ui/window/UIManager.h"

#include <fmt/ranges.h>

#include <set>

namespace lorimel::drive {
namespace {

/// A story is read at a glance a line.
constexpr float kReadingSeconds = 0.3f;
constexpr float kLongestStorySeconds = 120;
/// The text, the name, the face and the covers go one after another.
constexpr float kStoryLeavingSeconds = 0.9f;
constexpr int kGuideAfterAStory = 2;

/// The first line of every story, in the order of the table.
std::vector<int> StoryBeginnings()
{
    std::set<int> followers;
    for (const TableStory& line : CachedTable<TableStory>::Rows())
        followers.insert(line.next_id);
    std::vector<int> firsts;
    for (const TableStory& line : CachedTable<TableStory>::Rows()) {
        if (!followers.contains(line.id))
            firsts.push_back(line.id);
    }
    return firsts;
}

/// Reads a story to its end in bursts of so many taps, and fails where a tap after its end reached anything behind it,
/// or tapped away the guide that its end brought.
void TapThroughStory(Driver& driver, int story, int taps)
{
    StorageMain& save = StorageSubSystem::Instance().mStorageMain();
    save.dialogData.finishedDialog.Remove(std::to_string(story));
    // The guides that a story's end brings show again.
    for (const TableGuide& guide : CachedTable<TableGuide>::Rows()) {
        if (guide.trigger_type == kGuideAfterAStory)
            save.guide.guideFinished.Remove(std::to_string(guide.id));
    }

    int exits = 0;
    StorySubSystem& stories = StorySubSystem::Instance();
    // As after a task, the home screen comes back once the story is over.
    stories.StartDialog(story, [&exits] {
        ++exits;
        UIManager::Instance().OpenWindow("UIDecorationMain");
    });
    if (!stories.IsShowing())
        throw Failure(fmt::format("the story {} does not begin", story));

    bool ended = false;
    std::vector<std::string> reached;
    const auto isOnTop = [](const SceneObject& object) {
        return !FindObjects("UIStory").empty() && object.Path().find("/UIStory") != std::string::npos;
    };
    const Subscription clicks = Button::AnyClicked().Subscribe([&](Button& button) {
        if (ended && !isOnTop(button.Owner()))
            reached.push_back(button.Owner().Path());
    });
    std::vector<Subscription> roomTaps;
    for (const Handle<SceneObject>& area : FindObjects("RoomTapArea", Search::IncludeInactive)) {
        roomTaps.push_back(area->GetComponent<RoomTapArea>()->onTap.Subscribe([&](Vec2) {
            if (ended)
                reached.push_back("the room");
        }));
    }
    for (float read = 0; stories.IsShowing(); read += kReadingSeconds) {
        if (read > kLongestStorySeconds)
            throw Failure(fmt::format("the story {} does not end", story));
        driver.Wait(kReadingSeconds);
        for (int tap = 0; tap < taps; ++tap) {
            ended = ended || !stories.IsShowing();
            driver.Tap(Screen::Size() / 2.0f);
        }
    }
    const bool guided = GuideSubSystem::Instance().IsShowingGuide();
    driver.Wait(kAftermathSeconds + kStoryLeavingSeconds);

    std::vector<std::string> faults;
    if (!reached.empty())
        faults.push_back(fmt::format("the later taps reached {}", fmt::join(reached, ", ")));
    if (guided && !GuideSubSystem::Instance().IsShowingGuide())
        faults.push_back("the guide that its end brought was tapped away");
    if (exits != 1)
        faults.push_back(fmt::format("it ended {} times", exits));
    if (!faults.empty())
        throw Failure(fmt::format("story {}, read in bursts of {} taps: {}", story, taps, fmt::join(faults, "; ")));
    UIGuidePortraitController::HideGuide();
    driver.Step();
}

void EveryStory(Driver& driver, const Arguments& arguments)
{
    if (!IsHome())
        throw Failure("the home is not on the screen");
    for (const int story : StoryBeginnings()) {
        fmt::print("story {}\n", story);
        TapThroughStory(driver, story, arguments.Integer(0));
    }
}

} // namespace

std::vector<Command> StoryTapCommands()
{
    return {
        {"every-story TAPS",
         "at home, reads each story of the content to its end in bursts of so many taps: fails where a tap after its "
         "end reached anything behind it, or tapped away the guide that its end brought",
         EveryStory},
    };
}

} // namespace lorimel::drive
