/*
 * Checks textures on the processor side, without a scene or camera. Pictures must survive being
 * encoded and loaded with row 0 at the bottom, blocks outside a texture or short of pixels must be
 * refused, and a coverage texture must read as white with the painted alpha.
 */
#include "engine/render/CoverageTexture.h"
#include "engine/render/RenderTest.h"

namespace lorimel {
namespace {

TEST(Texture, ImageFilesKeepTheBottomRowAtTheBottom)
{
    Texture picture(16, 32);
    picture.SetPixels(0, 0, 16, 16, std::vector(256, kRed));
    // The colours meet at row 16, on a border of JPEG's eight-pixel blocks, so no block has to mix
    // them.
    picture.SetPixels(0, 16, 16, 16, std::vector(256, kBlue));

    for (const auto& file : {picture.EncodeToPng(), picture.EncodeToJpeg(100)}) {
        const AssetRef<Texture> loaded = Texture::FromImage(file);
        EXPECT_EQ(loaded->Size(), picture.Size());
        EXPECT_THAT(Color32{loaded->GetPixel(8, 2)}, Shows(kRed));
        EXPECT_THAT(Color32{loaded->GetPixel(8, 30)}, Shows(kBlue));
        // Twenty bytes end inside the header, and such a file must give an empty reference.
        EXPECT_FALSE(Texture::FromImage(std::span(file).first(20)));
    }
}

TEST(Texture, RefusesBlocksThatDoNotFit)
{
    Texture picture(4, 4);
    const std::vector block(4, kRed);
    // Columns 3 and 4 are asked for, but the last one is 3.
    EXPECT_THROW(picture.SetPixels(3, 0, 2, 2, block), std::out_of_range);
    EXPECT_THROW(picture.SetPixels(0, -1, 2, 2, block), std::out_of_range);
    // The area fits, but it needs six pixels and the block holds four.
    EXPECT_THROW(picture.SetPixels(0, 0, 3, 2, block), std::out_of_range);
}

TEST(Texture, CoverageReadsAsWhiteOfItsAlphaAfterEachPainting)
{
    CoverageTexture coverage(2, 2, MemoryLedger::Owner::Glyphs);
    // Reading before painting makes sure that an earlier read does not leave a stale value behind.
    EXPECT_EQ(Color32{coverage.GetPixel(1, 1)}, (Color32{255, 255, 255, 0}));
    coverage.SetCoverage(1, 1, 1, 1, std::vector<std::uint8_t>{200});
    EXPECT_EQ(Color32{coverage.GetPixel(1, 1)}, (Color32{255, 255, 255, 200}));
    EXPECT_EQ(Color32{coverage.GetPixel(0, 1)}, (Color32{255, 255, 255, 0}));
    EXPECT_THROW(coverage.SetCoverage(1, 0, 2, 1, std::vector<std::uint8_t>(2)), std::out_of_range);
}

} // namespace
} // namespace lorimel
