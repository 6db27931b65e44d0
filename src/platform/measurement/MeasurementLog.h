#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace lorimel::MeasurementLog {

/// A run of many hours writes a line for every event; past this size the log begins anew, so that it always holds
/// the latest of them and never fills the disk.
inline constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
/// An exception's text can be of any length: a line is cut here, which leaves room for the start of the story.
inline constexpr std::size_t kMaxLineBytes = std::size_t{4} << 10;

/// measurement.log in the data folder: what would have gone to outside services in this run. It goes nowhere else.
std::filesystem::path File();

void Write(std::string_view service, std::string_view line);

} // namespace lorimel::MeasurementLog
