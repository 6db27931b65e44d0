/*
 * Gives the UI tests a canvas, a way to build trees from JSON and a pointer to work them with. The
 * constructor resets the shared input and screen and builds the canvas; Show then clones a
 * template under root_ and runs a frame, so that its boxes can be read at once. OnScreen turns
 * canvas points into screen pixels on their way to Input or EventSystem. The pointer helpers run
 * frames themselves, while NameAt and BoxOf only look.
 */
#pragma once

#include "engine/WorldTest.h"
#include "engine/core/Json.h"
#include "engine/host/RegisterEngine.h"
#include "engine/input/Input.h"
#include "engine/object/TemplateBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"

namespace lorimel {

/// A root canvas on a screen of the design size, where a unit is a pixel. Points count from the screen's middle.
class CanvasTest : public WorldTest {
protected:
    CanvasTest()
    {
        RegisterEngine();
        // Input and Screen are static, so what an earlier test left in them has to go before the
        // canvas is built.
        Input::Reset();
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        root_ = Instantiate(Template(R"({"name": "Ui", "children": [
            {"name": "Camera", "Camera": {"orthographic": true, "depth": 10, "clear": "Color"}},
            {"name": "Root", "Canvas": {"camera": "/Camera"}, "CanvasScaler": {}}]})"))
                    ->Require("Root");
    }

    /// Every sprite is a white disc 64 units across; the one named "frame" has borders of 30.
    static Handle<SceneObject> Template(std::string_view json)
    {
        ReadContext context;
        context.loadAsset = [](std::string_view name, const std::type_info&) -> AssetRef<Asset> {
            constexpr int kSide = 64;
            const auto disc = MakeAsset<Texture>(kSide, kSide);
            for (int y = 0; y < kSide; ++y) {
                // The middle of pixels 0 to 63 is 31.5. Alpha is full up to 31 from there and gone
                // at 32, so a corner, 44.5 away, is clear.
                for (int x = 0; x < kSide; ++x)
                    disc->SetPixel(x, y, Color::White().WithAlpha(Clamp01(32 - std::hypot(x - 31.5f, y - 31.5f))));
            }
            const SpriteBorder border = name == "frame" ? SpriteBorder{30, 30, 30, 30} : SpriteBorder{};
            return MakeAsset<Sprite>(disc, Rect{0, 0, kSide, kSide}, Vec2{0.5f}, 100, border);
        };
        return TemplateBuilder::Build(Json::parse(json), context);
    }

    /// Puts a tree on the canvas and lays it out.
    Handle<SceneObject> Show(std::string_view json)
    {
        const Handle<SceneObject> source = Template(json);
        const Handle<SceneObject> shown = Instantiate(source, root_);
        // NameAt answers with names, so the copy has to bear the one its template was given.
        shown->SetName(source->Name());
        RunFrames();
        return shown;
    }

    static Vec2 OnScreen(Vec2 point) { return Screen::Size() / 2.0f + point; }

    // Leaves the pointer down: a drag goes on with MoveTo and ends with Release.
    static void Press(Vec2 point)
    {
        Input::MovePointer(OnScreen(point));
        Input::PressPointer();
        RunFrames();
    }

    static void MoveTo(Vec2 point, int frames = 1)
    {
        const Vec2 from = Input::PointerPosition();
        for (int frame = 1; frame <= frames; ++frame) {
            // From y -100 to 100 in 5 frames this is 40 a frame, and the last step lands on the
            // point itself.
            Input::MovePointer(Lerp(from, OnScreen(point), static_cast<float>(frame) / frames));
            RunFrames();
        }
    }

    static void Release()
    {
        Input::ReleasePointer();
        RunFrames();
    }

    static void Tap(Vec2 point)
    {
        Press(point);
        Release();
    }

    static std::string NameAt(Vec2 point)
    {
        const Handle<SceneObject> hit = EventSystem::TapAt(OnScreen(point)).hit;
        return hit ? hit->Name() : "";
    }

    /// An object's rectangle on the canvas, in whole units: left, bottom, width, height.
    std::array<int, 4> BoxOf(const Handle<SceneObject>& object) const
    {
        const Rect box = object->GetComponent<RectTransform>()->BoundsIn(*root_);
        return {RoundToInt(box.x), RoundToInt(box.y), RoundToInt(box.width), RoundToInt(box.height)};
    }

    using Box = std::array<int, 4>;

    Handle<SceneObject> root_;
};

} // namespace lorimel
