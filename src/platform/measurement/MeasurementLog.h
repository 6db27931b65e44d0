#pragma once

#include <filesystem>
#include <string_view>

namespace lorimel::MeasurementLog {

/// measurement.log in the data folder: what would have gone to outside services in this run. It goes nowhere else.
std::filesystem::path File();

void Write(std::string_view service, std::string_view line);

} // namespace lorimel::MeasurementLog
