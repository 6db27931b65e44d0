/// Times downloads by name, in whole seconds of game time.
#pragma once

#include "framework/application/GlobalSystem.h"

#include <map>
#include <string>

namespace lorimel {

class DownloadRecorder final : public GlobalSystem<DownloadRecorder> {
public:
    void Start(const std::string& key);
    /// 0 for a name that was not started.
    int GetDownloadTime(const std::string& key) const;
    /// Gives the time and forgets the name.
    int End(const std::string& key);

private:
    std::map<std::string, int> startDownloadTime_;
};

} // namespace lorimel
