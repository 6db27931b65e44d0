/// How the parts of the save report that they changed. There are no dirty flags: only the save's version moves.
#pragma once

namespace lorimel {

/// How soon a change has to reach the disk.
enum class SaveTiming {
    Soon,   ///< With the next timed save, within a second.
    AtOnce, ///< In the next frame.
};

void OnStorageChanged(SaveTiming timing);

/// Notes in the development log, for changes that lose progress more often by mistake than on purpose.
void WarnOfStorageDeletion();
void WarnOfStorageReordering();

} // namespace lorimel
