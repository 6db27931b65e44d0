/// An advert service that loads by itself, on the simulated exchange.
#pragma once

#include <functional>
#include <string>

namespace lorimel::EngineAdService {

enum class ShowResult { Failed, Skipped, Finished };

bool IsSupported();
bool IsInitialized();
void Initialize(const std::string& gameId);

/// The placements are "video" and "rewardedVideo".
bool IsReady(const std::string& placement);
void Show(const std::string& placement, std::function<void(ShowResult)> onResult);

} // namespace lorimel::EngineAdService
