/*
 * Checks how bundle files are enciphered, read in part, listed, digested, cleared and named. The
 * tests that need files write them into a temporary folder of their own, so they do not depend on
 * each other.
 */
#include "engine/core/OpenFile.h"
#include "sdk/online/bundles/AssetConfigController.h"
#include "sdk/online/bundles/AssetUtils.h"
#include "sdk/online/bundles/EncryptDecrypt.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "support/TemporaryFolder.h"

namespace lorimel {
namespace {

TEST(BundleFiles, AreEncipheredAsOtherBuildsExpect)
{
    // From: printf harbour | openssl enc -aes-128-ecb -K <the key in hexadecimal> -base64
    EXPECT_EQ(EncryptDecrypt::Encrypt("harbour"), "NzL34JGYPRN43xeavzELdQ==");
    EXPECT_EQ(EncryptDecrypt::Decrypt("NzL34JGYPRN43xeavzELdQ=="), "harbour");
    EXPECT_EQ(EncryptDecrypt::Encrypt(""), "");
    // AES works on blocks of 16 bytes, so five bytes cannot be enciphered text.
    EXPECT_ANY_THROW(EncryptDecrypt::DecryptBytes("short"));
}

TEST(BundleFiles, GiveAnyStretchOfTheirPlainBytesFromTheFileAsItWasOpened)
{
    const TemporaryFolder folder;
    const std::string plain = "the harbour house has a blue door and forty-one windows";
    folder.Write("a.ab", EncryptDecrypt::EncryptBytes(plain));
    const std::shared_ptr<const OpenFile> file = OpenFile::Open(folder / "a.ab");
    // The handle opened above must go on giving the old contents after the name holds new ones.
    folder.Write("a.ab", EncryptDecrypt::EncryptBytes("replaced"));

    // The text has 55 characters, so the stretches start, end and cross at every position of the
    // 16-byte blocks, and empty ones are included, even at the very end.
    for (std::size_t offset = 0; offset <= plain.size(); ++offset) {
        for (std::size_t size = 0; offset + size <= plain.size(); ++size)
            ASSERT_EQ(EncryptDecrypt::DecryptStretch(*file, offset, size), plain.substr(offset, size)) << offset;
    }
    // Padding adds at most 16 bytes, so 17 past the end of the text lie beyond the file: 55 + 17
    // is 72, and the file has 64.
    EXPECT_ANY_THROW(EncryptDecrypt::DecryptStretch(*file, plain.size(), 17));
    EXPECT_EQ(OpenFile::Open(folder / "none.ab"), nullptr);
    EXPECT_EQ(OpenFile::Open(folder.Path()), nullptr);
}

TEST(BundleFiles, AreListedDigestedAndCleared)
{
    const TemporaryFolder folder;
    for (const char* name : {"a.ab", "a.ab.meta", "inner/b.ab"})
        folder.Write(name, "abc");

    // The .meta file is left out, and the file in the inner folder comes before the one beside it.
    EXPECT_THAT(FilePathTools::GetFiles(folder.Path()), testing::ElementsAre(folder / "inner/b.ab", folder / "a.ab"));
    EXPECT_EQ(AssetUtils::BuildFileMd5(folder / "a.ab"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(AssetUtils::FormatMD5(AssetUtils::CreateMD5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(AssetUtils::BuildFileMd5(folder / "none.ab"), std::nullopt);
    AssetUtils::Empty(folder.Path());
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(BundleFiles, HaveNamesThatTheFileSystemCanHold)
{
    std::string deep;
    // Gives 4,200 characters in steps of one letter, so only the total length can be at fault.
    for (int level = 0; level < 2'100; ++level)
        deep += "d/";
    const std::pair<std::string, bool> kCases[] = {
        {"ui/kit.ab", true},
        {std::string(240, 'n') + ".ab", true},
        {std::string(5'000, 'n') + ".ab", false},       // one step longer than a name may be
        {"ui/" + std::string(250, 'n') + ".ab", false}, // its partial download's name would be
        {deep + "deep.ab", false},                      // too long as a whole
    };
    for (const auto& [name, storable] : kCases)
        EXPECT_EQ(FilePathTools::CanBeStored(name), storable) << name.substr(0, 40);
}

TEST(BundleFiles, AreInTheInitialPacketByTheirLowerCaseNames)
{
    const BundleGroup group{.Paths = {{"UI/Panels", true}, {"Rooms/Attic", false}}};

    EXPECT_TRUE(group.IsInInitialPacket("ui/panels.ab"));
    // The group's own paths are lowered, but the name asked for is not, so callers must pass it in
    // lower case.
    EXPECT_FALSE(group.IsInInitialPacket("UI/Panels.ab"));
    EXPECT_FALSE(group.IsInInitialPacket("rooms/attic.ab"));
    EXPECT_THAT(group.GetInInitialPacketPaths(), testing::ElementsAre("ui/panels"));
}

} // namespace
} // namespace lorimel
