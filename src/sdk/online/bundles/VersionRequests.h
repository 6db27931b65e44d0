/// What the version manager asks of the servers.
#pragma once

#include "engine/routine/Routine.h"
#include "sdk/online/bundles/VersionInfo.h"

namespace lorimel {

enum class AppUpdateResult;

/// Leaves `manifest` empty when there is no reply, a bad status, a body longer than a manifest may be, or one that is
/// no manifest.
Routine FetchManifest(std::string url, std::optional<VersionInfo>* manifest);

/// Notes in the save which version of the content the player has.
void RecordResVersion(const std::string& version);

/// Raises CheckUpdateEvent at the start and at the end, just after `onResult`. A failed check counts as Newest, so
/// that it never keeps anyone from playing.
void AskWhetherAppIsTooOld(std::function<void(AppUpdateResult)> onResult);

/// The verdict of the server's "minSupportAppVer" record on a version code. Throws for a malformed record.
AppUpdateResult JudgeAppVersion(std::string_view json, int versionCode);

bool IsNetworkBack();

} // namespace lorimel
