#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace lorimel {

/// Values that can be changed from afar, with local defaults. The service is left alone until Firebase is ready.
class ChangeableConfig {
public:
    static ChangeableConfig& Instance();

    ChangeableConfig();

    /// Sets a default. False, and nothing is stored, when the key or the value is empty.
    bool AddChangeableConfig(const std::string& key, const std::string& value);
    /// Hands the defaults to the service. False while it is not ready.
    bool EnableDefaultConfig();

    /// Starts a fetch, whose values take effect as they arrive. False while the service is not ready.
    bool FetchDataAsync();
    /// True once after each fetch that succeeded.
    bool HasNewRemoteData() { return std::exchange(hasNewRemoteData_, false); }

    /// Nothing for an empty key, or while the service is not ready.
    std::optional<std::string> GetRemoteStringValue(const std::string& key) const;

private:
    void FetchComplete();

    std::map<std::string, std::string> defaults_;
    bool hasNewRemoteData_ = false;
};

} // namespace lorimel
