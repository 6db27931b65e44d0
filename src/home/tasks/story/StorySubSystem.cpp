/*
 * Decides whether a story plays, records it as seen when it ends and passes its end on to whoever
 * started it. StartDialog keeps the callback and opens the window; the window calls ExitStory, and
 * the callback runs once the window has left.
 */
#include "home/tasks/story/StorySubSystem.h"

#include "engine/core/Log.h"
#include "framework/systems/StorageSubSystem.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/tables/DataUtils.h"
#include "home/tasks/story/UIStoryController.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"

namespace lorimel {

namespace {

StorageDictionary<std::string, int>& FinishedStories()
{
    return StorageSubSystem::Instance().mStorageMain().dialogData.finishedDialog;
}

} // namespace

void StorySubSystem::StartDialog(int id, std::function<void()> onDialogExit)
{
    const bool plays = DataUtils::IsIdValid(id) && !FinishedStories().ContainsKey(std::to_string(id));
    CommonUtil::allowClickItem = !plays;
    onDialogExit_ = std::move(onDialogExit);
    Guard([&] {
        if (!plays) {
            TailCallOnExit();
            return;
        }
        Log::Info("Story {} begins", id);
        isShowing_ = true;
        // Set before the window starts, since a story without a line in the table calls ExitStory
        // from within StartStory.
        currentStoryId_ = id;
        UIManager::Instance().CloseWindow(UINameConst::UIDecorationMain, false);
        UIStoryController::StartStory(id);
    });
}

void StorySubSystem::ExitStory()
{
    Log::Info("Story {} ends", currentStoryId_);
    FinishedStories().Set(std::to_string(currentStoryId_), currentStoryId_);
    isShowing_ = false;
    Guard([this] { UIStoryController::ExitStory([this] { TailCallOnExit(); }); });
    CommonUtil::allowClickItem = true;
}

void StorySubSystem::TailCallOnExit()
{
    // Taken out before it runs, so a callback that starts the next story can store its own.
    if (const auto onExit = std::exchange(onDialogExit_, nullptr))
        onExit();
}

} // namespace lorimel
