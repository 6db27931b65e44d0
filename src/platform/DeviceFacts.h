/// What the machine says about itself. A fact that it does not give is empty, or 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lorimel::DeviceFacts {

/// A guest's account hangs on this. It is drawn once and kept in the data folder, as "device-id", so each data folder
/// is a device of its own and nothing of the real machine goes to a server.
std::string UniqueId();
/// Makes "device-id" hold that id, which a second copy kept elsewhere (the save) knows to be this device's, where the
/// file was missing or unusable and this run drew an id in its place, or, when `overAValidFile`, where it holds
/// another valid id, which is set aside first. False when the file's valid id stands, or when the id is none that the
/// file could hold.
bool KeepId(const std::string& id, bool overAValidFile = false);
/// Whether the text is one that "device-id" may hold: letters, digits and dashes.
bool IsId(std::string_view id);

struct Advertising {
    std::string id;
    bool trackingEnabled = false;
    std::string error; ///< Empty on success.
};

/// The desktop has none, and answers as a phone does whose owner has opted out: all zeros.
Advertising AdvertisingId();

/// The desktop has no IMEI, and gives the address that phones give to apps that may not know the real one.
std::string Imei();
std::string MacAddress();

std::string Type();
std::string Model();
std::string OperatingSystem();
std::string Processor();
int ProcessorMegahertz();
std::int64_t MemoryMegabytes();
bool UsesCarrierNetwork();

/// The language's English name, such as "German"; "English" when the system names none that we know.
std::string Language();
/// The zone's name outside summer time.
std::optional<std::string> TimeZoneName();

} // namespace lorimel::DeviceFacts
