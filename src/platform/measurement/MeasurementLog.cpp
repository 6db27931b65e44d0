#include "platform/measurement/MeasurementLog.h"

#include "engine/host/Application.h"

#include <fstream>
#include <utility>

namespace lorimel::MeasurementLog {

std::filesystem::path File()
{
    return Application::DataFolder() / "measurement.log";
}

void Write(std::string_view service, std::string_view line)
{
    static bool begun = false;
    // A log that cannot be written is not worth troubling the player with.
    std::ofstream{File(), std::exchange(begun, true) ? std::ios::app : std::ios::trunc} << service << ": " << line
                                                                                        << '\n';
}

} // namespace lorimel::MeasurementLog
