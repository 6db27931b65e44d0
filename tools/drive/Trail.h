#pragma once

#include "engine/preferences/PreferenceFile.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace lorimel::drive {

/// What a run that may be killed at any moment leaves behind for the run after it: how far the save had come in each
/// frame, and every purchase that the store charged. The next run checks the data folder against it before it plays:
/// the save must be whole and at most `kMostSaveAgeMillis` behind. `FILE.orders` outlives the runs, so that a last
/// run can see that every charged purchase was delivered.
class Trail {
public:
    /// A kill loses at most the last timed save's interval, and the frame in which it came.
    static constexpr std::int64_t kMostSaveAgeMillis = 1'500;

    /// Before the game starts: takes what the killed run left on disk. Throws a Failure for preferences that cannot
    /// be read.
    Trail(std::filesystem::path file, const std::filesystem::path& dataFolder);

    /// Once the game runs: judges what was on disk against the last run's trail, and starts this run's. Throws a
    /// Failure.
    void Begin();
    /// After each frame.
    void Record(std::int64_t utcMillis);
    /// The clock of the killed run's last frame, to go on from.
    std::optional<std::int64_t> EndedAt() const { return endedAt_; }

    /// The order ids of every purchase that the store charged.
    static std::set<std::string> Orders(const std::filesystem::path& file);

private:
    void JudgeSave() const;

    std::filesystem::path file_;
    std::filesystem::path ordersFile_;
    PreferenceMap onDisk_;
    std::optional<std::int64_t> endedAt_;
    std::ofstream out_;
    std::ofstream orders_;
    std::uint64_t lastVersion_ = 0;
    std::set<std::string> knownOrders_;
};

} // namespace lorimel::drive
