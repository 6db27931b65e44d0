#pragma once

#include "framework/application/GlobalSystem.h"

#include <functional>

namespace lorimel {

/// Plays the story's dialogues.
// TODO(StorySubSystem): all of it.
class StorySubSystem final : public GlobalSystem<StorySubSystem> {
public:
    /// Calls back when the story ends, or at once when it is not played.
    void StartDialog(int id, std::function<void()> onDialogExit)
    {
        if (onDialogExit)
            onDialogExit();
    }
};

} // namespace lorimel
