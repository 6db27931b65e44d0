// Bundles as they come from the resource server: enciphered, then in the container format, then each asset's bytes.
#include "FuzzInput.h"

#include "app/RegisterModules.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetKinds.h"
#include "engine/render/Texture.h"
#include "sdk/online/bundles/EncryptDecrypt.h"

namespace {

using namespace lorimel;

/// The container's signature and checksum, put in front of a body that the fuzzer makes.
std::string Sealed(std::string_view body)
{
    ByteWriter checksum;
    checksum.Write(Crc32(body));
    return std::string{"LorimelBundle1\n"} + checksum.Take() + std::string{body};
}

void LoadEverything(const std::string& bytes)
{
    std::shared_ptr<AssetBundle> bundle;
    BundleFile file;
    try {
        bundle = AssetBundle::Open(bytes);
        file = BundleFile::Parse(bytes);
    } catch (const AssetError&) {
        return;
    }
    for (const BundleEntry& entry : file.entries) {
        const AssetKind* kind = AssetKinds::Find(entry.kind);
        if (!kind)
            continue;
        try {
            const AssetRef<Asset> asset = bundle->Load(entry.path, *kind);
            if (const auto texture = asset.As<Texture>())
                (void)texture->Pixels();
        } catch (const std::exception&) {
            // Refusing an asset is right; only a memory fault or a crash is not.
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceLog();
    RegisterModules();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input{data, size};
    switch (input.Choice(3)) {
    case 0:
        try {
            LoadEverything(EncryptDecrypt::DecryptBytes(std::string{input.Rest()}));
        } catch (const std::exception&) {
        }
        break;
    case 1:
        LoadEverything(std::string{input.Rest()});
        break;
    default:
        LoadEverything(Sealed(input.Rest()));
        break;
    }
    AssetBundle::ForgetUnusedAssets();
    return 0;
}
