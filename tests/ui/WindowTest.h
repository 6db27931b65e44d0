#pragma once

#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/LabelBase.h"
#include "gamedata/family/DecoMusic.h"
#include "support/GameTest.h"
#include "ui/window/UIManager.h"

namespace lorimel {

/// The booted game, with real taps on its windows and an ear for its sounds.
class WindowTest : public GameTest {
protected:
    static constexpr float kSettleSeconds = 0.8f;

    static Handle<UIWindow> Window(const std::string& name) { return UIManager::Instance().GetUIWindow(name); }
    static std::string TextOf(const std::string& window, std::string_view path)
    {
        return Window(window)->LabelAt(path)->Text();
    }

    /// Waits for the window to pop in. Fails when the child is covered.
    void Tap(const std::string& window, std::string_view path)
    {
        RunSeconds(kSettleSeconds);
        const std::optional<Vec2> point = EventSystem::FindTapPoint(*Window(window)->Child(path));
        ASSERT_TRUE(point) << window << "/" << path << " cannot be tapped";
        Input::MovePointer(*point);
        Input::PressPointer();
        RunFrames();
        Input::ReleasePointer();
        RunFrames();
    }

    std::ptrdiff_t TimesHeard(Sound sound) const { return std::ranges::count(heard_, DecoMusic::GetAudioName(sound)); }

    std::vector<std::string> heard_;

private:
    Subscription ear_ = DecoMusic::SoundPlayed().Subscribe([this](const std::string& name) { heard_.push_back(name); });
};

} // namespace lorimel
