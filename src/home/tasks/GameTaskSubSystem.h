#pragma once

#include "engine/core/Checked.h"
#include "framework/application/GlobalSystem.h"

namespace lorimel {

struct StorageDayTask;

/// The player's way through the days' tasks.
// TODO(GameTaskSubSystem): all of it.
class GameTaskSubSystem final : public GlobalSystem<GameTaskSubSystem>, public IInitable {
public:
    /// Whether the task panel may open by itself.
    static inline bool allowShowTaskPanel = false;

    void Init() override {}
    void Release() override {}

    /// Unlocks what follows a task; -1 offers the current one, on entering a room.
    void checkNextTask(int taskId) {}
    Checked<StorageDayTask> CurrentDayStorage() const { return {}; }
};

} // namespace lorimel
