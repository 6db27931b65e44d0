#pragma once

#include "framework/application/GlobalSystem.h"

#include <functional>

namespace lorimel {

/// Plays each story once for a player. A story is a chain of lines, known by the id of its first.
class StorySubSystem final : public GlobalSystem<StorySubSystem> {
public:
    /// Calls back once the story's window has gone, or at once for an invalid id and a story that was seen.
    void StartDialog(int id, std::function<void()> onDialogExit = {});

    /// For the window: the story is over, and counts as seen.
    void ExitStory();

    bool IsShowing() const { return isShowing_; }

private:
    void TailCallOnExit();

    bool isShowing_ = false;
    std::function<void()> onDialogExit_;
    int currentStoryId_ = 0;
};

} // namespace lorimel
