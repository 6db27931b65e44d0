#pragma once

#include "engine/core/JsonFwd.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace lorimel {

/// The remote key-value configuration service. On the desktop the "remote" side is the JSON object in the data
/// folder's "remote-config.json"; without that file it is empty.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    enum class FetchStatus { Pending, Success, Failure };

    static RemoteConfig& Instance();

    /// Lifts the limit on how often one may fetch.
    void SetDeveloperMode(bool on) { developerMode_ = on; }
    void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }

    /// Answers in a later frame. Values fetched less than `cacheLifetime` ago are not fetched again.
    void Fetch(std::chrono::seconds cacheLifetime, std::function<void()> onDone);
    FetchStatus LastFetchStatus() const { return lastFetchStatus_; }
    /// Makes the fetched values the current ones.
    void ActivateFetched() { active_ = fetched_; }

    /// The active value, else the default, else "".
    std::string GetString(const std::string& key) const;

private:
    FetchStatus ReadRemoteFile();
    /// Takes the values of a record as those fetched.
    FetchStatus Adopt(const Json& remote);

    Values defaults_;
    Values fetched_;
    Values active_;
    std::optional<double> fetchedAt_;
    FetchStatus lastFetchStatus_ = FetchStatus::Pending;
    bool developerMode_ = false;
};

} // namespace lorimel
