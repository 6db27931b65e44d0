/*
 * Sets up the small stage on which drawing tests run: a fixed-size screen, an orthographic camera
 * and helpers that put coloured squares into the scene. A test places objects with Show, then asks
 * PixelAt for the colour at a world point, which captures the screen anew on each call. The Shows
 * matcher compares that colour with a little slack for rounding.
 */
#pragma once

#include "engine/WorldTest.h"
#include "engine/host/RegisterEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

#include <gmock/gmock.h>

namespace lorimel {

inline constexpr Color32 kRed{255, 0, 0};
inline constexpr Color32 kGreen{0, 255, 0};
inline constexpr Color32 kBlue{0, 0, 255};
inline constexpr Color32 kWhite{255, 255, 255};
inline constexpr Color32 kBlack{0, 0, 0};

// GoogleTest finds this overload through the namespace of Color32, so failures and the description
// of Shows print colours as hex.
inline void PrintTo(const Color32& color, std::ostream* stream)
{
    *stream << color.ToColor().ToHex();
}

MATCHER_P(Shows, expected, testing::PrintToString(expected))
{
    // The difference must stay below three levels of 255 in each component, so 130 passes for 128
    // but 132 does not.
    constexpr float kTolerance = 3 / 255.0f;
    const Vec4 difference = glm::abs(ToVector(arg.ToColor()) - ToVector(expected.ToColor()));
    return glm::all(glm::lessThan(difference, Vec4{kTolerance}));
}

/// A black screen of 100 by 100 pixels, whose camera sees the world from (-5, -5) to (5, 5).
class RenderTest : public WorldTest {
protected:
    RenderTest()
    {
        RegisterEngine();
        Screen::SetSize(100, 100);
        camera_ = AddCamera();
        camera_->SetClear(ClearMode::Color);
    }

    // The screen size is static and would otherwise carry over into later tests.
    ~RenderTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    static Handle<Camera> AddCamera()
    {
        const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->Owner().SetPosition({0, 0, -10});
        return camera;
    }

    /// One world unit across.
    static AssetRef<Sprite> Square(Color32 color)
    {
        return MakeAsset<Sprite>(MakeAsset<Texture>(1, 1, std::vector{color}), Rect{0, 0, 1, 1}, Vec2{0.5f}, 1);
    }

    // At the default scale of 2 a Square reaches one unit to each side of its position, which is
    // 20 pixels across.
    static Handle<SpriteRenderer> Show(const AssetRef<Sprite>& sprite, Vec2 position = {}, float scale = 2,
                                       int order = 0)
    {
        const Handle<SpriteRenderer> renderer = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(order);
        renderer->Owner().SetPosition({position, 0});
        renderer->Owner().SetLocalScale(scale);
        return renderer;
    }

    /// Draws the screen and reads the pixel at a world point.
    Color32 PixelAt(Vec3 world) const
    {
        const Vec3 point = camera_->WorldToScreenPoint(world);
        return Graphics::CaptureScreen()->GetPixel(FloorToInt(point.x), FloorToInt(point.y));
    }

    Color32 PixelAt(float x, float y) const { return PixelAt({x, y, 0}); }

    Handle<Camera> camera_;
};

} // namespace lorimel
