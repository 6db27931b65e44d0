/*
 * Checks what a video player draws into a render texture by showing that texture in the scene and
 * reading pixels of the screen. One test follows time, from shot to shot. The others keep one
 * picture and vary the shape of the texture, to see how the frame and its bleed are fitted: the
 * frame stays whole as long as the bleed can fill the rest.
 */
#include "engine/animation/video/VideoPlayer.h"

#include "engine/render/RenderTest.h"

namespace lorimel {
namespace {

class VideoPlayerTest : public RenderTest {
protected:
    /// Films one shot of a picture whose frame, red on the left and blue on the right, has a green bleed of one texel
    /// all round, into a film of the given size that shows on screen from (-2, -1) to (2, 1) or (-1, -2) to (1, 2).
    void FilmFramedPicture(int width, int height)
    {
        std::vector<Color32> texels(16, kGreen);
        // Texels 1 and 2 of rows 1 and 2 form the frame. The outer ring stays green.
        for (int row = 1; row < 3; ++row) {
            texels[row * 4 + 1] = kRed;
            texels[row * 4 + 2] = kBlue;
        }
        const auto texture = MakeAsset<Texture>(4, 4, texels);
        // Without blending between texels, a sample near an edge gives one pure colour.
        texture->SetFilter(FilterMode::Point);
        const auto clip = MakeAsset<VideoClip>();
        clip->width = 2;
        clip->height = 2;
        clip->bleed = {1, 1};
        // Ten seconds outlast the one second run below, so the shot is still showing when the
        // tests look.
        clip->shots = {{.sprite = MakeAsset<Sprite>(texture, Rect{0, 0, 4, 4}, Vec2{0.5f}, 1), .seconds = 10}};
        const auto film = MakeAsset<RenderTexture>(width, height);
        Show(MakeAsset<Sprite>(film), {}, 2);
        const auto player = SceneObject::Create("Player")->AddComponent<VideoPlayer>();
        player->SetClip(clip);
        player->SetTargetTexture(film);
        player->Play();
        RunSeconds(1);
    }
};

TEST_F(VideoPlayerTest, DissolvesFromShotToShotInItsTextureOnly)
{
    const auto clip = MakeAsset<VideoClip>();
    clip->dissolve = 0.5f;
    clip->shots = {{.sprite = Square(kRed), .seconds = 1}, {.sprite = Square(kBlue), .seconds = 1}};
    const auto film = MakeAsset<RenderTexture>(100, 100);
    Show(MakeAsset<Sprite>(film));
    const auto player = SceneObject::Create("Player")->AddComponent<VideoPlayer>();
    player->SetClip(clip);
    player->SetTargetTexture(film);
    player->Play();

    RunSeconds(0.75f);
    EXPECT_THAT(PixelAt(0, 0), Shows(kRed));
    // Beside the film nothing is drawn, so the player paints its texture and not the screen.
    EXPECT_THAT(PixelAt(3, 3), Shows(kBlack));
    RunSeconds(0.5f);
    // The dissolve starts when the red shot's second is over and lasts 0.5, so at 1.25 the colours
    // are mixed in equal parts.
    EXPECT_THAT(PixelAt(0, 0), Shows(Color32{128, 0, 128}));
    RunSeconds(1);
    EXPECT_THAT(PixelAt(0, 0), Shows(kBlue));
    // At 2.25 both shots have run, and the last picture remains.
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, ShowsTheFrameWholeOnAScreenOfItsShape)
{
    FilmFramedPicture(100, 100);
    // The 2 by 2 frame fills the square film from -1 to 1, so samples near the corners would turn
    // green if any bleed showed.
    for (const float y : {-0.9f, 0.9f}) {
        EXPECT_THAT(PixelAt(-0.9f, y), Shows(kRed));
        EXPECT_THAT(PixelAt(0.9f, y), Shows(kBlue));
    }
}

TEST_F(VideoPlayerTest, FillsAWiderScreenFromTheBleed)
{
    FilmFramedPicture(200, 100);
    // At twice the width, the picture's four texels span -2 to 2 at unchanged height: the frame
    // keeps -1 to 1 and the green columns fill the sides.
    EXPECT_THAT(PixelAt(-1.8f, 0), Shows(kGreen));
    EXPECT_THAT(PixelAt(-0.9f, 0.9f), Shows(kRed));
    EXPECT_THAT(PixelAt(0.9f, -0.9f), Shows(kBlue));
    EXPECT_THAT(PixelAt(1.8f, 0), Shows(kGreen));
}

TEST_F(VideoPlayerTest, CoversAScreenBeyondTheBleedAndCutsTheFrame)
{
    FilmFramedPicture(400, 100);
    // The film is 8 units wide, but the picture covers only 4 at the frame's height. Doubled to
    // cover it, a texel is 2 units wide, so green runs from -4 to -2 and red from -2 to 0. Only
    // half of the frame's height still fits.
    EXPECT_THAT(PixelAt(-3.9f, 0), Shows(kGreen));
    EXPECT_THAT(PixelAt(3.9f, 0), Shows(kGreen));
    EXPECT_THAT(PixelAt(-1, 0), Shows(kRed));
}

} // namespace
} // namespace lorimel
