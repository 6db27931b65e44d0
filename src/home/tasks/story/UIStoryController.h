#pragma once

#include "engine/core/Checked.h"
#include "home/tasks/story/StorySpeaker.h"
#include "ui/window/PopWindow.h"

#include <optional>

namespace lorimel {

class BoundChildren;
class StoryMovie;

/// The story's window. A line of dialogue slides in between two covers and waits for a tap; a movie line plays a film.
/// Stories are started through the StorySubSystem.
class UIStoryController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    enum class PortraitPos { Left = 1, Right = 2 };

    static void StartStory(int id);

    /// Calls back once the window has closed; without a window, never.
    static void ExitStory(std::function<void()> onExit);

    /// Remembers the player's choice; no line advances by itself yet.
    static void changeAutoPlay(bool isOn);

    /// Moves on like a tap, since a story must come to its end for whatever waits on it.
    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;

    void startStory(int id);
    void startMovie(const TableStory& line);
    Routine startDialog(const TableStory* line);
    void setDialogData(const TableStory& line, bool fade);
    void resetDialog();
    Tween animateCovers(bool show);
    StorySpeaker& SpeakerOf(const TableStory& line);

    void OnTap();
    void TryNext();
    void Skip();

    /// Some home guides begin as a story ends on a certain line.
    void CheckGuide() const;
    Routine Leave(std::function<void()> onExit);

    std::optional<StorySpeaker> left_;
    std::optional<StorySpeaker> right_;
    Handle<StoryMovie> movie_;

    /// Empty before the first line and after the last.
    Checked<const TableStory> currentStoryConfig_;

    /// A line is coming in, or the window is leaving, and taps are ignored.
    bool animating_ = false;
};

} // namespace lorimel
