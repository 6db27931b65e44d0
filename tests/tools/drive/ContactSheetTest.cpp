#include "drive/ContactSheet.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace lorimel::drive {
namespace {

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kWhite{255, 255, 255};
constexpr Color32 kBlack{0, 0, 0};
constexpr Color32 kBlue{0, 0, 255};

/// Three pixels high, and as wide as `columns`, each of which paints a column of the picture.
AssetRef<Texture> Screen(const std::vector<Color32>& columns)
{
    const int width = static_cast<int>(columns.size());
    std::vector<Color32> pixels;
    for (int y = 0; y < 3; ++y)
        pixels.insert(pixels.end(), columns.begin(), columns.end());
    return MakeAsset<Texture>(width, 3, std::move(pixels));
}

TEST(ContactSheet, LaysSmallCopiesInRowsFromTheTopLeft)
{
    ContactSheet sheet;
    const Rect whole{0, 0, 1, 1};
    sheet.Add(*Screen(std::vector<Color32>(6, kRed)), whole);
    // Each pixel of a copy is the mean of three by three of the screen's.
    sheet.Add(*Screen({kWhite, kWhite, kWhite, kWhite, kBlack, kBlack}), whole);
    // Only the right half of this wider screen.
    sheet.Add(*Screen({kRed, kRed, kRed, kRed, kRed, kRed, kBlue, kBlue, kBlue, kBlue, kBlue, kBlue}),
              {0.5f, 0, 0.5f, 1});

    const AssetRef<Texture> picture = sheet.TakePicture(2);
    EXPECT_TRUE(sheet.IsEmpty());
    // Two copies of two by one a row, in a margin of four.
    ASSERT_EQ(picture->Width(), 16);
    ASSERT_EQ(picture->Height(), 14);

    const struct {
        int x;
        int y;
        Color32 color;
    } cases[] = {
        {4, 9, kRed}, {5, 9, kRed}, {10, 9, kWhite}, {11, 9, Color32{85, 85, 85}}, {4, 4, kBlue}, {5, 4, kBlue},
    };
    for (const auto& [x, y, color] : cases) {
        const Color32 seen{picture->GetPixel(x, y)};
        EXPECT_EQ(std::tie(seen.r, seen.g, seen.b), std::tie(color.r, color.g, color.b)) << x << ", " << y;
    }
    EXPECT_NE(Color32{picture->GetPixel(10, 4)}.b, 0) << "an empty place shows the sheet's ground";
}

} // namespace
} // namespace lorimel::drive
