#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/widgets/Control.h"

namespace lorimel {

class LabelBase;

/// Text that the player types. A tap gives it the keyboard and places the caret; a tap elsewhere takes it away.
/// Unless told otherwise it uses its children "Text" (a plain Label) and "Placeholder".
class InputField final : public Control {
    LORIMEL_DESCRIBE(InputField, Control, text_, multiLine_, characterLimit_, label_, placeholder_)

public:
    InputField() : Control(1) {}

    Signal<const std::string&> onValueChanged;
    /// On Enter in a single line, and on losing the keyboard.
    Signal<const std::string&> onEndEdit;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    /// 0 for none.
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }

    /// The height that would show all of the text at the present width.
    float PreferredHeight() const;

    bool IsFocused() const { return focused_; }
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ReadKeys();
    void Replace(std::size_t from, std::size_t to, std::string_view typed);
    void MoveCaret(std::size_t offset);
    std::size_t OffsetOnNearbyLine(int linesUp) const;
    void Show() const;

    std::string text_;
    bool multiLine_ = false;
    int characterLimit_ = 0;
    Handle<LabelBase> label_;
    Handle<SceneObject> placeholder_;

    bool focused_ = false;
    std::size_t caret_ = 0;
    double caretMovedAt_ = 0;
};

} // namespace lorimel
