#include "engine/core/Json.h"
#include "engine/object/Scene.h"
#include "engine/object/TemplateBuilder.h"
#include "engine/render/CoverageTexture.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTest.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/effects/ImageEffect.h"
#include "engine/render/gl/GlTexture.h"

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace lorimel {
namespace {

using FlatDrawing = RenderTest;

class Sketch final : public Drawable {
public:
    explicit Sketch(std::function<void(DrawList&)> draw) : draw_(std::move(draw)) {}
    void Draw(DrawList& list) override { draw_(list); }

private:
    std::function<void(DrawList&)> draw_;
};

void AddSketch(std::function<void(DrawList&)> draw)
{
    SceneObject::Create("Sketch")->AddComponent<Sketch>(std::move(draw));
}

constexpr Rect kEverything{-5, -5, 10, 10};

/// Gives `pixels` as a picture read from a file gives its rows.
Texture::RowReader Reading(std::vector<Color32> pixels)
{
    return [pixels = std::move(pixels), at = std::size_t{0}](std::span<Color32> rows) mutable {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(at), rows.size(), rows.begin());
        at += rows.size();
    };
}

TEST_F(FlatDrawing, OrdersByCameraThenLayerThenOrderThenDistance)
{
    const auto red = Show(Square(kRed));
    const auto green = Show(Square(kGreen));
    EXPECT_THAT(PixelAt(0, 0), Shows(kGreen));
    red->Owner().SetPosition({0, 0, -1});
    EXPECT_THAT(PixelAt(0, 0), Shows(kRed));
    green->SetSortingOrder(1);
    EXPECT_THAT(PixelAt(0, 0), Shows(kGreen));
    red->SetSortingLayerName("Chips");
    EXPECT_THAT(PixelAt(0, 0), Shows(kRed));

    const Handle<Camera> second = AddCamera();
    second->SetCullingMask(LayerMask::Of({"UI"}));
    green->Owner().SetLayer(Layers::kUI);
    EXPECT_THAT(PixelAt(0, 0), Shows(kGreen));
    second->SetDepth(-1);
    EXPECT_THAT(PixelAt(0, 0), Shows(kRed));
}

TEST_F(FlatDrawing, BlendsAndAddsInOneCall)
{
    const AssetRef<Sprite> white = Square(kWhite);
    Show(white, {}, 10)->SetColor(kBlue.ToColor());
    Show(white, {-2, 0})->SetColor({1, 0, 0, 0.5f});
    const auto glow = Show(white, {2, 0});
    glow->SetColor({1, 0, 0, 0.5f});
    glow->SetAdditive(true);

    EXPECT_THAT(PixelAt(-2, 0), Shows(Color32{128, 0, 127}));
    EXPECT_THAT(PixelAt(2, 0), Shows(Color32{128, 0, 255}));
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

TEST_F(FlatDrawing, JoinsCallsOnlyWhereTheOrderCannotShow)
{
    const AssetRef<Sprite> plate = Square(kRed);
    const AssetRef<Sprite> label = Square(kGreen);
    for (const float y : {-3.0f, 0.0f, 3.0f}) {
        Show(plate, {0, y});
        Show(label, {0, y}, 1);
    }
    EXPECT_THAT(PixelAt(0, 3), Shows(kGreen));
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);

    Show(plate, {0, 3});
    EXPECT_THAT(PixelAt(0, 3), Shows(kRed));
    EXPECT_EQ(Graphics::Stats().drawCalls, 3);
}

TEST_F(FlatDrawing, SlicesKeepTheirBordersAndFlip)
{
    const auto texture = MakeAsset<Texture>(3, 1, std::vector{kRed, kGreen, kBlue});
    texture->SetFilter(FilterMode::Point);
    const auto bar = Show(MakeAsset<Sprite>(texture, Rect{0, 0, 3, 1}, Vec2{0.5f}, 1, SpriteBorder{1, 0, 1, 0}), {}, 1);
    bar->SetSliced(true);
    bar->SetSize({8, 2});
    EXPECT_THAT(PixelAt(-3.2f, 0), Shows(kRed));
    EXPECT_THAT(PixelAt(-2.8f, 0), Shows(kGreen));
    bar->SetFlipX(true);
    EXPECT_THAT(PixelAt(-3.2f, 0), Shows(kBlue));
    EXPECT_THAT(PixelAt(-2.8f, 0), Shows(kGreen));
}

TEST_F(FlatDrawing, SpriteMasksCutHolesOrWindows)
{
    camera_->SetViewport({0.2f, 0.1f, 0.8f, 0.8f});
    const auto veil = Show(Square(kRed), {}, 300);
    veil->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    EXPECT_THAT(PixelAt(2, 2), Shows(kRed));

    for (const float x : {-2.0f, 2.0f}) {
        const auto mask = SceneObject::Create("hole")->AddComponent<SpriteMask>();
        mask->SetSprite(Square(kBlack));
        mask->Owner().SetPosition({x, 2, 0});
    }
    EXPECT_THAT((std::array{PixelAt(-2, 2), PixelAt(2, 2), PixelAt(0, 2), PixelAt(2, -4)}),
                testing::ElementsAre(kBlack, kBlack, kRed, kRed));
    veil->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    EXPECT_THAT((std::array{PixelAt(-2, 2), PixelAt(2, 2), PixelAt(0, 2), PixelAt(2, -4)}),
                testing::ElementsAre(kRed, kRed, kBlack, kBlack));
}

TEST_F(FlatDrawing, ClipsAndMasksNest)
{
    AddSketch([](DrawList& list) {
        list.PushClip({-4, -5, 10, 10});
        for (const Rect shape : {Rect{-5, -2, 10, 10}, Rect{-5, -5, 7, 10}}) {
            list.BeginMask();
            list.AddQuad({}, shape, {}, kWhite);
            list.EndMask();
        }
        list.AddQuad({}, kEverything, {}, kRed);
        list.PopMask();
        list.AddQuad({}, {3, -5, 2, 10}, {}, kGreen);
    });
    const std::pair<Vec2, Color32> kCases[] = {{{0, 0}, kRed},      {{-4.5f, 0}, kBlack}, {{0, -3}, kBlack},
                                               {{2.5f, 0}, kBlack}, {{4, 0}, kGreen},     {{4, -3}, kBlack}};
    for (const auto& [point, color] : kCases)
        EXPECT_THAT(PixelAt(point.x, point.y), Shows(color)) << point.x << ", " << point.y;
}

TEST_F(FlatDrawing, QuadsThatAreClearAllRoundAreLeftOut)
{
    const Color32 clear{255, 0, 0, 0};
    const auto quad = [](float x, Color32 color) {
        return std::array{Vertex{{x, 0, 0}, {}, color}, Vertex{{x, 1, 0}, {}, color}, Vertex{{x + 1, 1, 0}, {}, color},
                          Vertex{{x + 1, 0, 0}, {}, color}};
    };
    // One corner that shows keeps its quad.
    auto fading = quad(2, clear);
    fading[2].color = kGreen;
    std::vector<Vertex> quads;
    for (const auto& corners : {quad(-4, kRed), quad(-2, clear), quad(0, kBlue), fading})
        quads.insert(quads.end(), corners.begin(), corners.end());

    DrawList list;
    list.Begin(*camera_);
    list.AddQuads({}, quads);
    list.Finish();
    ASSERT_EQ(list.Flat().Batches().size(), 1);
    EXPECT_EQ(list.Flat().Indices().size(), 3 * 6);
    EXPECT_EQ(list.Flat().Vertices().size(), 3 * 4);

    AddSketch([&](DrawList& shown) { shown.AddQuads({}, quads); });
    EXPECT_THAT((std::array{PixelAt(-3.5f, 0.5f), PixelAt(-1.5f, 0.5f), PixelAt(0.5f, 0.5f)}),
                testing::ElementsAre(kRed, kBlack, kBlue));
}

TEST_F(FlatDrawing, APlainOpaqueBackdropOverTheWholeViewIsDrawnAsAClearAndLooksTheSame)
{
    const auto rectangle = [](Rect area, Color32 color) {
        const Vec2 top = area.Max();
        return std::array{Vertex{{area.x, area.y, 0}, {}, color}, Vertex{{area.x, top.y, 0}, {}, color},
                          Vertex{{top.x, top.y, 0}, {}, color}, Vertex{{top.x, area.y, 0}, {}, color}};
    };
    const AssetRef<Texture> green = MakeAsset<Texture>(1, 1, std::vector{kGreen});
    const AssetRef<Texture> blue = MakeAsset<Texture>(1, 1, std::vector{kBlue});
    const Color32 halfRed{255, 0, 0, 128};
    struct Case {
        const char* backdrop;
        Rect area;
        Color32 color;
        /// At the green square under it, at the left and at the top of the view.
        std::array<Color32, 3> shown;
        int drawCalls;
    };
    const Case cases[] = {
        {"opaque, over all", {-6, -6, 12, 12}, kRed, {kRed, kRed, kRed}, 2},
        {"opaque, just the view", {-5, -5, 10, 10}, kRed, {kRed, kRed, kRed}, 2},
        {"see-through, over all",
         {-6, -6, 12, 12},
         halfRed,
         {Color32{128, 127, 0}, Color32{128, 0, 0}, Color32{128, 0, 0}},
         3},
        {"opaque, the left half", {-6, -6, 6, 12}, kRed, {kGreen, kRed, kBlack}, 3},
        {"opaque, short of the top", {-6, -6, 12, 10}, kRed, {kRed, kRed, kBlack}, 3},
    };
    const auto under = rectangle({-1, -1, 2, 2}, kWhite);
    const auto over = rectangle({2, 2, 2, 2}, kWhite);
    std::array<Vertex, 4> backdrop{};
    AddSketch([&](DrawList& shown) {
        shown.AddQuads({.texture = green.Get()}, under);
        shown.AddQuads({}, backdrop);
        shown.AddQuads({.texture = blue.Get()}, over);
    });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.backdrop);
        backdrop = rectangle(test.area, test.color);
        const auto [atSquare, atLeft, atTop] = test.shown;
        EXPECT_THAT((std::array{PixelAt(0.5f, 0.5f), PixelAt(-4.5f, 0.5f), PixelAt(0.5f, 4.5f), PixelAt(3, 3)}),
                    testing::ElementsAre(Shows(atSquare), Shows(atLeft), Shows(atTop), Shows(kBlue)));
        EXPECT_EQ(Graphics::Stats().drawCalls, test.drawCalls);
    }
}

TEST_F(FlatDrawing, AShaderTakesPropertiesByNameAndTheLocalPosition)
{
    const auto material = MakeAsset<Material>(MakeAsset<Shader>(R"(
        uniform vec4 _Center;
        uniform float _Radius;
        vec4 Shade() { return tint * step(_Radius, distance(uv2, _Center.xy)); })"));
    material->SetVector("_Center", {2, 0, 0, 0});
    material->SetFloat("_Radius", 1);
    AddSketch([&](DrawList& list) { list.AddQuad({.material = material.Get()}, kEverything, {}, kRed); });

    EXPECT_THAT(PixelAt(2, 0), Shows(kBlack));
    EXPECT_THAT(PixelAt(0, 0), Shows(kRed));
    material->SetFloat("_Radius", 3);
    EXPECT_THAT(PixelAt(0, 0), Shows(kBlack));
}

TEST_F(FlatDrawing, ABrokenShaderIsReportedOnceAndTheRestIsDrawn)
{
    Show(Square(kRed), {-2, 0})->SetMaterial(MakeAsset<Material>(MakeAsset<Shader>("vec4 Shade() { oops }")));
    Show(Square(kGreen), {2, 0});
    ExpectFaults(1);
    EXPECT_THAT(PixelAt(-2, 0), Shows(kBlack));
    EXPECT_THAT(PixelAt(2, 0), Shows(kGreen));
}

TEST_F(FlatDrawing, OnlyAChangedFrameNeedsDrawing)
{
    const auto texture = MakeAsset<Texture>(2, 2);
    const auto sprite = Show(MakeAsset<Sprite>(texture), {}, 100);
    const auto outOfSight = Show(Square(kRed), {20, 0});
    const auto material =
        MakeAsset<Material>(MakeAsset<Shader>("uniform float _A; vec4 Shade() { return tint * _A; }"));
    Show(Square(kRed))->SetMaterial(material);
    Graphics::RequireDevice();

    const std::tuple<const char*, std::function<void()>, bool> kCases[] = {
        {"the first frame", [] { Graphics::Invalidate(); }, true},
        {"time passing", [] { RunFrames(); }, false},
        {"a move out of sight", [&] { outOfSight->Owner().SetPosition({30, 0, 0}); }, false},
        {"a move", [&] { sprite->Owner().SetPosition({1, 0, 0}); }, true},
        {"a painted pixel", [&] { texture->SetPixel(0, 0, kRed); }, true},
        {"a property", [&] { material->SetFloat("_A", 1); }, true},
        {"the same property again", [&] { material->SetFloat("_A", 1); }, false},
        {"the background", [&] { camera_->SetBackgroundColor(Color::White()); }, true},
        {"the camera going", [&] { camera_->SetEnabled(false); }, true},
    };
    for (const auto& [what, change, needsDrawing] : kCases) {
        change();
        EXPECT_EQ(Graphics::PrepareFrame(), needsDrawing) << what;
        Graphics::DrawFrame();
    }
}

TEST_F(FlatDrawing, PaintedRowsReachTheDevice)
{
    const auto texture = MakeAsset<Texture>(1, 4);
    texture->SetFilter(FilterMode::Point);
    Show(MakeAsset<Sprite>(texture), {}, 200);
    texture->SetPixel(0, 3, kRed);
    EXPECT_THAT(PixelAt(0, 3), Shows(kRed));
    texture->SetPixel(0, 2, kBlue);
    texture->SetPixel(0, 0, kGreen);
    EXPECT_THAT((std::array{PixelAt(0, -3), PixelAt(0, -1), PixelAt(0, 1), PixelAt(0, 3)}),
                testing::ElementsAre(kGreen, kBlack, kBlue, kRed));
}

TEST_F(FlatDrawing, CoverageShowsAsWhiteOfItsAlphaWholeOrHalved)
{
    const auto coverage = [](std::uint8_t value) { return std::vector<std::uint8_t>(4, value); };
    const std::uint8_t kHalf = 128;
    const Color32 kHalfWhite{128, 128, 128};
    // Painted in blocks of four, which look the same whole or halved.
    for (const float spriteScale : {0.0f, 2.0f}) {
        const auto texture = MakeAsset<CoverageTexture>(4, 8, MemoryLedger::Owner::Glyphs);
        texture->SetFilter(FilterMode::Point);
        texture->AddSpriteScale(spriteScale);
        const float x = spriteScale > 0 ? 2.5f : -2.5f;
        Show(MakeAsset<Sprite>(texture), {x, 0}, 100);
        EXPECT_THAT(PixelAt(x, 3.5f), Shows(kBlack)) << spriteScale;

        texture->SetCoverage(0, 4, 2, 2, coverage(255));
        texture->SetCoverage(2, 0, 2, 2, coverage(kHalf));
        EXPECT_THAT((std::array{PixelAt(x - 1.5f, 0.5f), PixelAt(x + 0.5f, -3.5f), PixelAt(x - 1.5f, -3.5f)}),
                    testing::ElementsAre(kWhite, kHalfWhite, kBlack))
            << spriteScale;
    }
}

TEST_F(FlatDrawing, PicturesShownAtHalfTheirSizeOrLessAreKeptAtHalfSize)
{
    struct Case {
        float spriteScale;
        WrapMode wrap;
        Color32 lowerLeft;
        Color32 upperRight;
    };
    // This screen shows well under a pixel per canvas unit. One white pixel of four stays in its corner when the
    // picture is kept whole, and is spread over all four when it is halved.
    constexpr Color32 kQuarterWhite{64, 64, 64};
    const Case kCases[] = {
        {0, WrapMode::Clamp, kWhite, kBlack},               // it may be shown in other ways
        {2, WrapMode::Clamp, kQuarterWhite, kQuarterWhite}, // halved
        {0.2f, WrapMode::Clamp, kWhite, kBlack},            // its sprites are shown at more than half their pixels
        {2, WrapMode::Repeat, kWhite, kBlack},              // it may tile
    };
    for (int i = 0; i < std::ssize(kCases); ++i) {
        const Case& one = kCases[i];
        const auto texture = MakeAsset<Texture>(
            2, 2, std::vector{kWhite, Color32{0, 0, 0, 0}, Color32{0, 0, 0, 0}, Color32{0, 0, 0, 0}});
        texture->SetFilter(FilterMode::Point);
        texture->SetWrap(one.wrap);
        texture->AddSpriteScale(one.spriteScale);
        const float x = -3.75f + 2.5f * static_cast<float>(i);
        Show(MakeAsset<Sprite>(texture), {x, 0}, 100);
        EXPECT_THAT(PixelAt(x - 0.5f, -0.5f), Shows(one.lowerLeft)) << i;
        EXPECT_THAT(PixelAt(x + 0.5f, 0.5f), Shows(one.upperRight)) << i;
    }
}

TEST_F(FlatDrawing, PicturesPreparedAheadAreDecodedElsewhereAndLookTheSame)
{
    // Pictures read from a file, each decoding counted, with the thread it ran on. Half-transparent pixels show
    // whether the device's copy was premultiplied, and the corner pixel whether it was halved alike.
    struct Decoding {
        std::mutex lock;
        int count = 0;
        bool elsewhere = false;
    } decoding;
    const std::thread::id here = std::this_thread::get_id();
    const auto picture = [&](float spriteScale) {
        const auto texture = MakeAsset<Texture>(2, 2, [&decoding, here] {
            const std::scoped_lock lock(decoding.lock);
            ++decoding.count;
            decoding.elsewhere |= std::this_thread::get_id() != here;
            return Reading({kWhite, Color32{255, 0, 0, 128}, Color32{0, 0, 255, 64}, Color32{0, 0, 0, 0}});
        });
        texture->SetFilter(FilterMode::Point);
        texture->AddSpriteScale(spriteScale);
        return texture;
    };

    Graphics::RequireDevice();
    for (const float spriteScale : {0.0f, 2.0f}) { // kept whole, and halved
        decoding.count = 0;
        const auto plain = picture(spriteScale);
        const auto prepared = picture(spriteScale);
        Graphics::Prepare(prepared);
        Show(MakeAsset<Sprite>(plain), {-2.5f, 2.5f * spriteScale - 2.5f}, 100);
        Show(MakeAsset<Sprite>(prepared), {2.5f, 2.5f * spriteScale - 2.5f}, 100);
        const AssetRef<Texture> screen = Graphics::CaptureScreen();
        const auto at = [&](float x, float y) {
            const Vec3 point = camera_->WorldToScreenPoint({x, y + 2.5f * spriteScale - 2.5f, 0});
            return screen->Pixels()[FloorToInt(point.y) * screen->Width() + FloorToInt(point.x)];
        };
        for (const Vec2& corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{-0.5f, 0.5f}, Vec2{0.5f, 0.5f}})
            EXPECT_THAT(at(2.5f + corner.x, corner.y), Shows(at(-2.5f + corner.x, corner.y))) << spriteScale;
        EXPECT_EQ(decoding.count, 2) << spriteScale;
        EXPECT_TRUE(decoding.elsewhere) << spriteScale;
    }

    // Several at once, as a screen opens with them, are filled side by side and each keeps its own pixels; a picture
    // that is tiled is filled with the device's own copy of it.
    constexpr int kAtOnce = 6;
    std::vector<AssetRef<Texture>> many;
    for (int i = 0; i < kAtOnce; ++i) {
        const Color32 color{static_cast<std::uint8_t>(40 * i), static_cast<std::uint8_t>(255 - 40 * i), 90, 255};
        many.push_back(MakeAsset<Texture>(2, 2, [color] { return Reading({color, color, color, color}); }));
        many.back()->SetFilter(FilterMode::Point);
        many.back()->SetWrap(i % 2 == 0 ? WrapMode::Clamp : WrapMode::Repeat);
        Graphics::Prepare(many.back());
    }
    for (int i = 0; i < kAtOnce; ++i)
        Show(MakeAsset<Sprite>(many[i]), {-3.75f + 1.5f * static_cast<float>(i), -3}, 100);
    for (int i = 0; i < kAtOnce; ++i) {
        const Color32 color{static_cast<std::uint8_t>(40 * i), static_cast<std::uint8_t>(255 - 40 * i), 90, 255};
        EXPECT_THAT(PixelAt(-3.75f + 1.5f * static_cast<float>(i), -3), Shows(color)) << i;
    }

    // A picture painted after it was prepared shows its paint.
    const auto painted = picture(0);
    Graphics::Prepare(painted);
    painted->SetPixel(0, 0, kGreen);
    Show(MakeAsset<Sprite>(painted), {0, 3}, 100);
    EXPECT_THAT(PixelAt(-0.5f, 2.5f), Shows(kGreen));
}

TEST_F(FlatDrawing, LargePicturesPreparedAheadLookTheSameWholeOrStripByStrip)
{
    // Taller than several of the strips that a picture is decoded and copied over in, by a number of rows that is odd,
    // so that the last strip is short and a halved copy has a row made of one; no two rows alike.
    constexpr int kWidth = 6;
    constexpr int kHeight = 301;
    std::vector<Color32> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            pixels.push_back({static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(y * 7 + x * 40),
                              static_cast<std::uint8_t>(255 - y / 2), static_cast<std::uint8_t>(y % 2 ? 255 : 200)});
    }
    Graphics::RequireDevice();
    // Copied over whole once decoded, as before the first frame, and then strip by strip.
    for (const bool inStrips : {false, true}) {
        if (inStrips)
            GlTexture::PrepareInStrips();
        for (const float spriteScale : {0.0f, 2.0f}) { // kept whole, and halved
            const auto picture = [&] {
                const auto texture = MakeAsset<Texture>(kWidth, kHeight, [pixels] { return Reading(pixels); });
                texture->SetFilter(FilterMode::Point);
                texture->AddSpriteScale(spriteScale);
                return texture;
            };
            std::vector<std::vector<Color32>> screens;
            for (const bool prepared : {false, true}) {
                const auto texture = picture();
                if (prepared)
                    Graphics::Prepare(texture);
                const Handle<SpriteRenderer> shown =
                    Show(MakeAsset<Sprite>(texture, Rect{0, 0, kWidth, kHeight}, Vec2{0.5f}, kHeight / 10.0f), {}, 1);
                const AssetRef<Texture> screen = Graphics::CaptureScreen();
                screens.emplace_back(screen->Pixels().begin(), screen->Pixels().end());
                shown->Owner().SetActive(false);
            }
            EXPECT_TRUE(screens[0] == screens[1]) << spriteScale << " " << inStrips;
        }
    }
}

TEST_F(FlatDrawing, PicturesStillOnTheirWayAtTheDrawShowTheirOwnPixels)
{
    // Each picture's decoding waits until it is let go, so that the frame that draws it meets it on its way. A first
    // triangle drawn ahead with a stand-in, while the pixels come, must leave the real drawing of that picture, and of
    // the next, as they would have been.
    std::promise<void> letGo;
    const std::shared_future<void> goes = letGo.get_future().share();
    const auto picture = [&goes](Color32 color) {
        const auto texture = MakeAsset<Texture>(2, 2, [goes, color] {
            goes.wait();
            return Reading({color, color, color, color});
        });
        texture->SetFilter(FilterMode::Point);
        return texture;
    };
    const auto red = picture(kRed);
    const auto green = picture(kGreen);
    Graphics::RequireDevice();
    Graphics::Prepare(red);
    Graphics::Prepare(green);
    EXPECT_TRUE(GlTexture::IsOnItsWay(*red));
    Show(MakeAsset<Sprite>(red), {-2, 0}, 100);
    Show(MakeAsset<Sprite>(green), {2, 0}, 100);

    constexpr std::chrono::milliseconds kWhileTheFrameDraws{50};
    std::jthread releasing{[&letGo, kWhileTheFrameDraws] {
        std::this_thread::sleep_for(kWhileTheFrameDraws);
        letGo.set_value();
    }};
    EXPECT_THAT(PixelAt(-2, 0), Shows(kRed));
    EXPECT_THAT(PixelAt(2, 0), Shows(kGreen));
    EXPECT_FALSE(GlTexture::IsOnItsWay(*red));
}

TEST_F(FlatDrawing, ANewSceneLetsGoOfThePicturesThatOnlyTheOldOneShowed)
{
    // Pictures read from a file, held for the whole run as templates hold them, each decoding counted.
    std::map<std::string, int> decoded;
    const auto picture = [&decoded](const std::string& name, Color32 color) {
        return MakeAsset<Texture>(1, 1, [&decoded, name, color] {
            ++decoded[name];
            return Reading({color});
        });
    };
    const auto shared = picture("shared", kRed);
    const auto old = picture("old", kGreen);
    const auto ahead = picture("ahead", kBlue);
    const auto show = [](const AssetRef<Texture>& texture, float x) {
        return Show(MakeAsset<Sprite>(texture, Rect{0, 0, 1, 1}, Vec2{0.5f}, 1), {x, 0}, 1);
    };

    Graphics::RequireDevice();
    camera_->Owner().KeepAcrossScenes();
    const auto empty = TemplateBuilder::Build(ParseJson(R"({"children": []})"));
    UseScenes([empty](const std::string&) { return empty; });
    Scene::Load("Home");
    RunFrames();
    show(shared, -2);
    show(old, 0);
    // The next scene asks for its picture while the old one is shown, and the copy is made some frames later.
    Graphics::Prepare(ahead);
    for (int frame = 0; frame < 20; ++frame)
        Graphics::CaptureScreen();

    Scene::Load("Level");
    RunFrames();
    show(shared, -2);
    EXPECT_THAT(PixelAt(-2, 0), Shows(kRed));
    const Handle<SpriteRenderer> again = show(old, 0);
    show(ahead, 2);
    EXPECT_THAT(PixelAt(0, 0), Shows(kGreen));
    EXPECT_THAT(PixelAt(2, 0), Shows(kBlue));
    // Only the picture that the new scene did not show at first was decoded again.
    EXPECT_THAT(decoded,
                testing::ElementsAre(testing::Pair("ahead", 1), testing::Pair("old", 2), testing::Pair("shared", 1)));

    // Within a scene, a picture that is not drawn for a while stays.
    again->Owner().SetActive(false);
    for (int frame = 0; frame < 3; ++frame)
        Graphics::CaptureScreen();
    again->Owner().SetActive(true);
    EXPECT_THAT(PixelAt(0, 0), Shows(kGreen));
    EXPECT_EQ(decoded["old"], 2);
}

TEST_F(FlatDrawing, PicturesOfAScreenThatHasGoneGoOnceTheNextFrameLeavesThemOut)
{
    std::map<std::string, int> decoded;
    const auto picture = [&decoded](const std::string& name, Color32 color) {
        return MakeAsset<Texture>(1, 1, [&decoded, name, color] {
            ++decoded[name];
            return Reading({color});
        });
    };
    const auto stays = picture("stays", kRed);
    const auto gone = picture("gone", kGreen);
    const auto ahead = picture("ahead", kBlue);
    const auto show = [](const AssetRef<Texture>& texture, float x) {
        return Show(MakeAsset<Sprite>(texture, Rect{0, 0, 1, 1}, Vec2{0.5f}, 1), {x, 0}, 1);
    };

    Graphics::RequireDevice();
    show(stays, -2);
    const Handle<SpriteRenderer> screen = show(gone, 0);
    Graphics::CaptureScreen();
    // Its picture shown, and another decoded ahead for it and never drawn, as the screen goes.
    Graphics::Prepare(ahead);
    while (GlTexture::IsOnItsWay(*ahead))
        std::this_thread::yield();
    Graphics::LetGoAfterNextFrame({stays, gone, ahead});
    screen->Owner().SetActive(false);
    Graphics::CaptureScreen();

    screen->Owner().SetActive(true);
    show(ahead, 2);
    EXPECT_THAT(PixelAt(-2, 0), Shows(kRed));
    EXPECT_THAT(PixelAt(0, 0), Shows(kGreen));
    EXPECT_THAT(PixelAt(2, 0), Shows(kBlue));
    EXPECT_THAT(decoded,
                testing::ElementsAre(testing::Pair("ahead", 2), testing::Pair("gone", 2), testing::Pair("stays", 1)));
}

TEST_F(FlatDrawing, ASceneShownBeforeLetsGoOfWhatItDidNotOpenWithAsItLoads)
{
    std::map<std::string, int> decoded;
    const auto picture = [&decoded](const std::string& name, Color32 color) {
        return MakeAsset<Texture>(1, 1, [&decoded, name, color] {
            ++decoded[name];
            return Reading({color});
        });
    };
    const auto shared = picture("shared", kRed);
    const auto old = picture("old", kGreen);

    Graphics::RequireDevice();
    camera_->Owner().KeepAcrossScenes();
    const auto empty = TemplateBuilder::Build(ParseJson(R"({"children": []})"));
    UseScenes([empty](const std::string&) { return empty; });
    // Each scene opens with these pictures, from the left, in its first frame.
    const auto visit = [&](const std::string& scene, const std::vector<AssetRef<Texture>>& pictures) {
        Scene::Load(scene);
        RunFrames();
        for (std::size_t at = 0; at < pictures.size(); ++at)
            Show(MakeAsset<Sprite>(pictures[at], Rect{0, 0, 1, 1}, Vec2{0.5f}, 1), {2.0f * at - 2, 0}, 1);
        return PixelAt(0, 0);
    };

    visit("Home", {shared, old});
    visit("Level", {shared});
    visit("Home", {shared, old});
    EXPECT_EQ(decoded["old"], 2);
    // The level opened with the one alone last time, so the other goes as it loads, and is decoded again when drawn.
    EXPECT_THAT(visit("Level", {shared, old}), Shows(kGreen));
    EXPECT_EQ(decoded["old"], 3);
    // Loaded over itself, a scene keeps what it drew.
    EXPECT_THAT(visit("Level", {shared, old}), Shows(kGreen));
    EXPECT_EQ(decoded["old"], 3);
    EXPECT_EQ(decoded["shared"], 1);
}

TEST_F(FlatDrawing, ACameraDrawsIntoATextureThroughItsEffects)
{
    struct SwapRedAndBlue final : ImageEffect {
        Material material{MakeAsset<Shader>("vec4 Shade() { return texture(_MainTex, uv).bgra; }")};
        void OnRenderImage(RenderTexture& source, RenderTexture& destination) override
        {
            Graphics::Blit(source, destination, &material);
        }
    };
    const auto target = MakeAsset<RenderTexture>(20, 20);
    const Handle<Camera> inner = AddCamera();
    inner->SetDepth(5);
    inner->SetTargetTexture(target);
    inner->Owner().SetPosition({100, 0, -10});
    inner->Owner().AddComponent<SwapRedAndBlue>();
    const auto subject = Show(Square(kRed), {100, 3}, 4);
    Show(MakeAsset<Sprite>(target), {}, 50);

    EXPECT_THAT(PixelAt(0, 3), Shows(kBlue));
    EXPECT_THAT(PixelAt(0, -3), Shows(kBlack));

    inner->SetEnabled(false);
    subject->SetAlpha(0.5f);
    inner->Render();
    EXPECT_THAT(Color32{Graphics::ReadPixels(*target)->GetPixel(10, 16)}, Shows(Color32{0, 0, 255, 128}));
}

TEST_F(FlatDrawing, ABackdropUnderMovingViewsShowsEachOfItsChanges)
{
    // The backdrop fills the right half of the screen, and another camera moves a square over the whole of it.
    camera_->SetViewport({0.5f, 0, 0.5f, 1});
    camera_->SetBackgroundColor(kBlue.ToColor());
    const auto backdrop = Show(Square(kWhite));
    const Handle<Camera> front = AddCamera();
    front->SetDepth(1);
    front->SetCullingMask(LayerMask::Of({"UI"}));
    const auto mover = Show(Square(kGreen));
    mover->Owner().SetLayer(Layers::kUI);

    const std::tuple<const char*, std::function<void()>, Vec2, Color32> kFrames[] = {
        {"the first frame", [] {}, {75, 80}, kGreen},
        {"the square moving left", [&] { mover->Owner().SetPosition({-2.5f, 3, 0}); }, {25, 80}, kGreen},
        {"the square moving right", [&] { mover->Owner().SetPosition({2.5f, 3, 0}); }, {25, 80}, kBlack},
        {"the square moving on", [&] { mover->Owner().SetPosition({2.5f, -1, 0}); }, {75, 80}, kBlue},
        {"the backdrop changing", [&] { backdrop->SetColor(kRed.ToColor()); }, {75, 50}, kRed},
        {"the square moving back", [&] { mover->Owner().SetPosition({2.5f, 3, 0}); }, {75, 50}, kRed},
        {"the backdrop changing again", [&] { backdrop->SetColor(Color::White()); }, {75, 50}, kWhite},
    };
    mover->Owner().SetPosition({2.5f, 3, 0});
    for (const auto& [what, change, pixel, expected] : kFrames) {
        change();
        const AssetRef<Texture> screen = Graphics::CaptureScreen();
        const auto at = [&](int x, int y) { return Color32{screen->GetPixel(x, y)}; };
        EXPECT_THAT(at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), Shows(expected)) << what;
        EXPECT_THAT(at(75, 10), Shows(kBlue)) << what;
        EXPECT_THAT(at(25, 10), Shows(kBlack)) << what;
    }
}

TEST_F(FlatDrawing, PicturesThatNoFrameShowsForSomeSecondsAreFreed)
{
    // Pictures read from a file, each decoding counted. The backdrop is kept as a picture of its own while the square
    // over it moves, so that its own picture goes unbound for as long as it stays the same.
    std::map<std::string, int> decoded;
    const auto picture = [&decoded](const std::string& name, Color32 color) {
        return MakeAsset<Sprite>(MakeAsset<Texture>(1, 1,
                                                    [&decoded, name, color] {
                                                        ++decoded[name];
                                                        return Reading({color});
                                                    }),
                                 Rect{0, 0, 1, 1}, Vec2{0.5f}, 1);
    };
    Graphics::RequireDevice();
    camera_->SetViewport({0.5f, 0, 0.5f, 1});
    camera_->SetCullingMask(LayerMask::Of({"Default"}));
    const auto backdrop = Show(picture("backdrop", kWhite));
    const Handle<Camera> front = AddCamera();
    front->SetDepth(1);
    front->SetCullingMask(LayerMask::Of({"UI"}));
    const auto mover = Show(Square(kGreen));
    const auto window = Show(picture("window", kRed), {-2.5f, -3});
    for (const auto& shown : {mover, window})
        shown->Owner().SetLayer(Layers::kUI);
    auto drawMoving = [&, x = 0.0f]() mutable {
        x = x == 0 ? -3.0f : 0.0f;
        mover->Owner().SetPosition({x, 3, 0});
        return Graphics::CaptureScreen();
    };
    // A picture is copied over ahead, some frames after it is asked for, for a part that is never shown.
    const auto unshown = picture("unshown", kBlue);
    Graphics::Prepare(unshown->GetTexture());
    constexpr int kFramesToCopyOver = 20;
    for (int frame = 0; frame < kFramesToCopyOver; ++frame)
        drawMoving();

    // A window that closes keeps its picture for a few seconds, in case it opens again, and then lets go of it.
    window->Owner().SetActive(false);
    for (const float seconds : {2.0f, 6.0f}) {
        RunSeconds(seconds);
        drawMoving();
    }
    window->Owner().SetActive(true);
    EXPECT_THAT(Color32{drawMoving()->GetPixel(25, 20)}, Shows(kRed));
    // The backdrop's picture stays, shown all along, and is at hand when the backdrop is drawn anew.
    backdrop->SetColor(kRed.ToColor());
    EXPECT_THAT(Color32{drawMoving()->GetPixel(75, 50)}, Shows(kRed));
    // The picture copied over ahead went in the same time, and is decoded again when it is shown after all.
    Show(unshown, {2.5f, -3})->Owner().SetLayer(Layers::kUI);
    EXPECT_THAT(Color32{drawMoving()->GetPixel(75, 20)}, Shows(kBlue));
    EXPECT_THAT(decoded, testing::ElementsAre(testing::Pair("backdrop", 1), testing::Pair("unshown", 2),
                                              testing::Pair("window", 2)));
}

} // namespace
} // namespace lorimel
