/*
 * Checks that bundles round-trip their assets and notice damage, and that the pixel codec does the
 * same for raw pictures. Bundles are serialized in memory. Where a test passes a reader to Open,
 * the bundle takes the content of entries from that reader later, so the test can change the
 * "file" between opening, loading and decoding. The point at which each kind of asset reads its
 * bytes decides where a change comes to light: a text at Load, a picture's pixels when they are
 * decoded.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/PictureFormats.h"
#include "engine/assets/PixelCodec.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/Texture.h"

#include <thread>

namespace lorimel {
namespace {

std::string BundleWith(std::string_view kind, std::string_view bytes)
{
    return BundleFile{"notes.ab", {{"Notes/First", kind, bytes}}}.Serialize();
}

TEST(AssetBundle, RefusesEveryTruncationAndEveryAlteredByte)
{
    const std::string whole = BundleWith(kTextKind, "hello");
    // The entry was written as "Notes/First": names are matched without regard to case.
    EXPECT_EQ(AssetBundle::Open(whole)->Load<TextAsset>("notes/FIRST")->Text(), "hello");

    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string altered = whole;
        // Flips a single bit, so the byte differs whatever its value was. Opening alone must
        // refuse it, before anything is loaded.
        altered[at] ^= 0x10;
        EXPECT_THROW(AssetBundle::Open(altered), AssetError) << at;
        EXPECT_THROW(AssetBundle::Open(whole.substr(0, at)), AssetError) << at;
    }
}

TEST(AssetBundle, SharesAnAssetAcrossOpeningsUntilItsContentChanges)
{
    const AssetRef<TextAsset> first = AssetBundle::Open(BundleWith(kTextKind, "old"))->Load<TextAsset>("Notes/First");

    // The first bundle is no longer held here, but its asset is, and equal content gives that same
    // asset again. Below, the names are equal and the text is not, so the name alone does not
    // decide.
    EXPECT_EQ(AssetBundle::Open(BundleWith(kTextKind, "old"))->Load<TextAsset>("Notes/First"), first);
    EXPECT_EQ(AssetBundle::Open(BundleWith(kTextKind, "new"))->Load<TextAsset>("Notes/First")->Text(), "new");
}

TEST(AssetBundle, DecodesPixelsOnlyWhenTheyAreWantedAlsoAfterItClosed)
{
    const std::vector<std::uint8_t> pixels{1, 2, 3, 4, 250, 6, 7, 8};
    const std::string encoded = PixelCodec::Encode(pixels, 1);
    // The opened bundle is a temporary that goes when this returns, so a later call to Pixels has
    // to manage without the test holding the bundle.
    const auto load = [&](int width, int height) {
        return AssetBundle::Open(BundleWith(kTextureKind, StoredTexture{width, height, false, encoded}.Serialize()))
            ->Load<Texture>("Notes/First");
    };

    // Eight bytes at a width of 1 make two pixels, the second starting with 250.
    EXPECT_EQ(load(1, 2)->Pixels()[1], Color32(250, 6, 7, 8));
    // Claims 4096 pixels where two are encoded. Loading does not decode and so accepts it, and the
    // mismatch shows when the pixels are wanted. A negative width is refused on loading.
    const AssetRef<Texture> lying = load(64, 64);
    EXPECT_THROW(lying->Pixels(), AssetError);
    EXPECT_THROW(load(-1, 2), AssetError);
}

TEST(AssetBundle, ReadsAssetsAgainFromWhereTheBundleLiesAndRefusesAChangedOne)
{
    const std::vector<std::uint8_t> pixels{1, 2, 3, 4, 250, 6, 7, 8};
    const std::string stored = StoredTexture{1, 2, false, PixelCodec::Encode(pixels, 1)}.Serialize();
    const std::string whole = BundleWith(kTextureKind, stored);
    std::string onDisk = whole;
    int reads = 0;
    std::size_t bytesRead = 0;
    // Plays the part of the file on disk. The counters show when the bundle comes back to it and
    // for how much.
    const auto readAgain = [&](std::size_t offset, std::size_t size) {
        ++reads;
        bytesRead += size;
        if (offset + size > onDisk.size())
            throw std::runtime_error("the file is shorter");
        return onDisk.substr(offset, size);
    };
    // Loading needs the picture's size, not its pixels, which are read once, when they are decoded.
    const AssetRef<Texture> texture = AssetBundle::Open(whole, readAgain)->Load<Texture>("Notes/First");
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(bytesRead, StoredTexture::kHeadSize);
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), 2);

    EXPECT_EQ(texture->Pixels()[1], Color32(250, 6, 7, 8));
    EXPECT_EQ(reads, 2);
    // The second read fetches the whole stored picture, head included, which is why the head
    // counts twice.
    EXPECT_EQ(bytesRead, StoredTexture::kHeadSize + stored.size());

    const struct {
        const char* what;
        std::string onDisk;
    } kChanged[] = {
        // The entry ends with its links, empty, and its checksum.
        {"an altered byte", std::string(whole).replace(whole.size() - 9, 1, "?")},
        {"cut short", whole.substr(0, whole.size() - 9)},
        {"another size", std::string(whole).replace(whole.find(stored), 1, 1, '\2')},
    };
    for (const auto& [what, changed] : kChanged) {
        onDisk = changed;
        // Open still receives the intact bytes, and only what the reader returns has changed, so
        // the difference appears when the rows are asked for.
        const AssetRef<Texture> again = AssetBundle::Open(whole, readAgain)->Load<Texture>("Notes/First");
        // The device asks for the rows afresh each time it decodes the picture.
        EXPECT_THROW(again->Source()(), BundleChanged) << what;
        // A text is read in full on loading, so here Load itself reports the change.
        const std::string text = BundleWith(kTextKind, "fresh");
        onDisk = text.substr(0, text.size() - 9);
        EXPECT_THROW(AssetBundle::Open(text, readAgain)->Load<TextAsset>("Notes/First"), BundleChanged) << what;
    }
    // A picture loaded first once its file was cut, which reads only the head that gives its size.
    const std::string other = StoredTexture{2, 1, false, PixelCodec::Encode(pixels, 2)}.Serialize();
    const std::string unseen = BundleWith(kTextureKind, other);
    // Leaves four bytes of the stored picture, too few for its head.
    onDisk = unseen.substr(0, unseen.find(other) + 4);
    EXPECT_THROW(AssetBundle::Open(unseen, readAgain)->Load<Texture>("Notes/First"), BundleChanged);
}

TEST(AssetBundle, DecodesAPictureAgainFromItsBundleMendedOnceWhenItsFileChangedWhileTheGameRan)
{
    const std::vector<std::uint8_t> pixels{1, 2, 3, 4, 250, 6, 7, 8};
    const std::string stored = StoredTexture{1, 2, false, PixelCodec::Encode(pixels, 1)}.Serialize();
    const std::string whole =
        BundleFile{"notes.ab", {{"Notes/First", kTextureKind, stored}, {"Notes/Second", kTextureKind, stored}}}
            .Serialize();
    std::string onDisk = whole;
    const auto readAgain = [&](std::size_t offset, std::size_t size) {
        if (offset + size > onDisk.size())
            throw std::runtime_error("the file is shorter");
        return onDisk.substr(offset, size);
    };
    const std::shared_ptr<AssetBundle> opened = AssetBundle::Open(whole, readAgain);
    const AssetRef<Texture> pictures[] = {opened->Load<Texture>("Notes/First"), opened->Load<Texture>("Notes/Second")};
    // Cut while the game ran, after the pictures went to the device and their pixels were freed.
    onDisk = whole.substr(0, whole.size() / 2);
    const auto decode = [](const Texture& texture) {
        std::vector<Color32> rows(2);
        // Source gives a function that fetches the picture, whose result then writes the rows into
        // the buffer. Two pixels fit a picture of 1 by 2.
        texture.Source()()(rows);
        return rows[1];
    };
    // With no mender set, the failure reaches the caller. It must not keep a later attempt from
    // mending.
    EXPECT_THROW(decode(*pictures[0]), AssetError);

    std::vector<std::string> mended;
    std::shared_ptr<AssetBundle> packaged;
    AssetBundle::SetMender([&](const std::string& name, std::string_view why) {
        mended.push_back(name + ": " + std::string(why));
        return packaged = AssetBundle::Open(whole);
    });
    // The mender refers to locals of this test, so it has to be unset before they go. Declared
    // after them, this runs first, also when the ASSERT below leaves early.
    const ScopeExit unset([] { AssetBundle::SetMender({}); });
    // A decoder's thread leaves the mend to the main one.
    std::thread([&] { EXPECT_THROW(decode(*pictures[0]), AssetError); }).join();
    EXPECT_TRUE(mended.empty());

    // The first picture brings about the mend, and the second finds the bundle already mended, so
    // one entry is recorded for two pictures.
    for (const AssetRef<Texture>& picture : pictures)
        EXPECT_EQ(decode(*picture), Color32(250, 6, 7, 8));
    ASSERT_EQ(mended.size(), 1U);
    // The reason names the entry and carries on the text of the exception that the reader threw.
    EXPECT_EQ(mended[0], "notes.ab: Notes/First: the file is shorter");
}

TEST(PixelCodec, ReadsAPictureInStripsAsItReadsItWhole)
{
    // Wider than a block of the compression, and not smooth, so that the stream ends in the middle of a strip.
    constexpr int kWidth = 97;
    constexpr int kHeight = 501;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * PixelCodec::kChannels);
    for (std::size_t at = 0; at < pixels.size(); ++at)
        pixels[at] = static_cast<std::uint8_t>(at * at % 251);
    const std::string encoded = PixelCodec::Encode(pixels, kWidth);
    const std::size_t stride = static_cast<std::size_t>(kWidth) * PixelCodec::kChannels;

    // Each list adds up to the 501 rows, with strips of a single row at the start, in the middle
    // and at the end.
    for (const std::vector<int>& strips : {std::vector{kHeight}, {1, 128, 128, 244}, {64, 1, 435, 1}}) {
        PixelCodec::RowReader reader(encoded, kWidth, kHeight);
        std::vector<std::uint8_t> read;
        for (const int rows : strips) {
            // The size of the buffer tells the reader how many rows to deliver.
            std::vector<std::uint8_t> strip(rows * stride);
            reader.Read(strip);
            read.insert(read.end(), strip.begin(), strip.end());
        }
        EXPECT_EQ(read, pixels) << strips.size();
    }

    // Cut short, or longer than the picture claims.
    std::vector<std::uint8_t> strip(stride);
    for (const auto& [bytes, height] : {std::pair{std::string_view(encoded).substr(0, encoded.size() / 2), kHeight},
                                        std::pair{std::string_view(encoded), kHeight - 1}}) {
        PixelCodec::RowReader reader(bytes, kWidth, height);
        // The reader is built outside, so the error has to come from a Read. For the picture one
        // row too long, the last Read is the final chance to notice the data left over.
        EXPECT_THROW(
            {
                for (int row = 0; row < height; ++row)
                    reader.Read(strip);
            },
            AssetError)
            << height;
    }
}

} // namespace
} // namespace lorimel
