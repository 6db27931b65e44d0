#pragma once

#include "engine/object/Component.h"
#include "engine/time/DateTime.h"

namespace lorimel {

/// Makes the label beside it count down to the next treasure run, at local midnight, when it raises
/// ShowTreasureTimer with false.
class TimeCountDownController final : public Component {
public:
    /// Counts and shows the label if today's run is over, and otherwise hides it.
    bool checkCountDown();

    /// "01:02:05".
    static std::string displayTimeStr(std::int64_t second);

private:
    void OnUpdate() override;
    void ShowTimeLeft() const;

    std::optional<DateTime> midnight_;
};

} // namespace lorimel
