#include "engine/animation/video/VideoPlayer.h"

#include "engine/render/RenderTest.h"

namespace lorimel {
namespace {

using VideoPlayerTest = RenderTest;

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
    EXPECT_THAT(PixelAt(3, 3), Shows(kBlack));
    RunSeconds(0.5f);
    EXPECT_THAT(PixelAt(0, 0), Shows(Color32{128, 0, 128}));
    RunSeconds(1);
    EXPECT_THAT(PixelAt(0, 0), Shows(kBlue));
    EXPECT_FALSE(player->IsPlaying());
}

} // namespace
} // namespace lorimel
