#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// Tells one sitting of play from the next. A sitting is reported once it is over: at the first tick after half an
/// hour without any.
class SessionState {
    LORIMEL_DESCRIBE(SessionState, void, sessionStartTime_, lastTickTime_)

public:
    void Init();
    void Tick();

private:
    void Load();
    void Save() const;

    std::uint64_t sessionStartTime_ = 0;
    std::uint64_t lastTickTime_ = 0;
};

} // namespace lorimel
