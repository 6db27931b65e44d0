// The save: as this device stored it, enciphered, and as the server hands it back in a profile.
#include "FuzzInput.h"

#include "engine/preferences/Preferences.h"
#include "protocol/profile.pb.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCatData.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"

namespace {

using namespace lorimel;

StorageManager& Saves()
{
    return StorageManager::Instance();
}

/// Whatever was taken in must be written out so that it is taken in again, unchanged.
void RequireRoundTrip(const char* what)
{
    const std::string written = Saves().ToJson();
    try {
        Saves().FromJson(written);
    } catch (const std::exception&) {
        fuzz::Broken(what);
    }
    if (Saves().ToJson() != written)
        fuzz::Broken(what);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceLog();
    Saves().Init<StorageCommon, StorageMain, StorageDeco, StorageCatData>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input{data, size};
    Saves().Clear();
    switch (input.Choice(3)) {
    case 0:
        try {
            Saves().FromJson(input.Rest());
        } catch (const std::exception&) {
            return 0;
        }
        RequireRoundTrip("a save that was read does not read back as it was written");
        break;
    case 1: {
        proto::Profile copy;
        copy.set_version(input.Byte());
        copy.set_force(input.Byte() % 2 == 1);
        copy.set_json(std::string{input.Rest()});
        Saves().OnServerProfileConfict(copy, [](bool) {});
        if (Saves().InConflict())
            Saves().ResolveProfileConfict(copy, true);
        RequireRoundTrip("the server's copy of a save does not read back as it was written");
        break;
    }
    default:
        // The stored form: the text is taken as the enciphered value.
        Preferences::SetString("StorageData", std::string{input.Rest()});
        Saves().ReadFromLocal();
        RequireRoundTrip("a stored save does not read back as it was written");
        break;
    }
    Preferences::DeleteAll();
    return 0;
}
