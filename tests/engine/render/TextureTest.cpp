#include "engine/render/RenderTest.h"

namespace lorimel {
namespace {

TEST(Texture, ImageFilesKeepTheBottomRowAtTheBottom)
{
    Texture picture(16, 32);
    picture.SetPixels(0, 0, 16, 16, std::vector(256, kRed));
    picture.SetPixels(0, 16, 16, 16, std::vector(256, kBlue));

    for (const auto& file : {picture.EncodeToPng(), picture.EncodeToJpeg(100)}) {
        const AssetRef<Texture> loaded = Texture::FromImage(file);
        EXPECT_EQ(loaded->Size(), picture.Size());
        EXPECT_THAT(Color32{loaded->GetPixel(8, 2)}, Shows(kRed));
        EXPECT_THAT(Color32{loaded->GetPixel(8, 30)}, Shows(kBlue));
        EXPECT_FALSE(Texture::FromImage(std::span(file).first(20)));
    }
}

TEST(Texture, RefusesBlocksThatDoNotFit)
{
    Texture picture(4, 4);
    const std::vector block(4, kRed);
    EXPECT_THROW(picture.SetPixels(3, 0, 2, 2, block), std::out_of_range);
    EXPECT_THROW(picture.SetPixels(0, -1, 2, 2, block), std::out_of_range);
    EXPECT_THROW(picture.SetPixels(0, 0, 3, 2, block), std::out_of_range);
}

} // namespace
} // namespace lorimel
